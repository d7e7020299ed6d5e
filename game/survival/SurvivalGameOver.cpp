#include "game/survival/SurvivalGameOver.h"

#include "game/pages/MenuPage.h"

engine::Scene* SurvivalGameOver::scene() {
    return MenuPage::sceneWithPage<SurvivalGameOver>("SurvivalGameOver", 52);
}

SurvivalGameOver* SurvivalGameOver::create() {
    return engine::createWithInit<SurvivalGameOver>();
}

bool SurvivalGameOver::init() {
    return engine::Layer::init();
}
