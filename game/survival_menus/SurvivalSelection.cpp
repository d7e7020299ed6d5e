#include "game/survival_menus/SurvivalSelection.h"

#include "game/pages/MenuPage.h"

engine::Scene* SurvivalSelection::scene() {
    return MenuPage::sceneWithPage<SurvivalSelection>("SurvivalSelection", 52);
}

SurvivalSelection* SurvivalSelection::create() {
    return engine::createWithInit<SurvivalSelection>();
}

bool SurvivalSelection::init() {
    return engine::Layer::init();
}
