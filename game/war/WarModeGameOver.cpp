#include "game/war/WarModeGameOver.h"

#include "game/pages/MenuPage.h"

engine::Scene* WarModeGameOver::scene() {
    return MenuPage::sceneWithPage<WarModeGameOver>("WarModeGameOver");
}

WarModeGameOver* WarModeGameOver::create() {
    return engine::createWithInit<WarModeGameOver>();
}

bool WarModeGameOver::init() {
    return engine::Layer::init();
}
