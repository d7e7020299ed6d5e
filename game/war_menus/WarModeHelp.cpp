#include "game/war_menus/WarModeHelp.h"

#include "game/pages/MenuPage.h"

engine::Scene* WarModeHelp::scene() {
    return MenuPage::sceneWithPage<WarModeHelp>("WarModeHelp");
}

WarModeHelp* WarModeHelp::create() {
    return engine::createWithInit<WarModeHelp>();
}

bool WarModeHelp::init() {
    return engine::Layer::init();
}
