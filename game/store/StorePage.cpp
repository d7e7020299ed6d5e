#include "game/store/StorePage.h"

#include "game/pages/MenuPage.h"

engine::Scene* StorePage::scene() {
    return MenuPage::sceneWithPage<StorePage>("StorePage", 52);
}

StorePage* StorePage::create() {
    return engine::createWithInit<StorePage>();
}

bool StorePage::init() {
    return engine::Layer::init();
}
