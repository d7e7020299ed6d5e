#include "game/survival_menus/SurvivalSelection.h"

#include "game/pages/MenuPage.h"
#include "game/survival/SurvivalMode.h"

engine::Scene* SurvivalSelection::scene() {
    return MenuPage::sceneWithPage<SurvivalSelection>("SurvivalSelection", 52);
}

SurvivalSelection* SurvivalSelection::create() {
    return engine::createWithInit<SurvivalSelection>();
}

bool SurvivalSelection::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    return true;
}

void SurvivalSelection::touchEnded(engine::Touch*) {
    if (leaving) return;
    leaving = MenuPage::replaceSceneWithFade(SurvivalMode::scene());
}
