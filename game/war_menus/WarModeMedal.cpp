#include "game/war_menus/WarModeMedal.h"

#include "game/pages/MenuPage.h"

engine::Scene* WarModeMedal::scene() {
    return MenuPage::sceneWithPage<WarModeMedal>("WarModeMedal", 52);
}

WarModeMedal* WarModeMedal::create() {
    return engine::createWithInit<WarModeMedal>();
}

bool WarModeMedal::init() {
    return engine::Layer::init();
}
