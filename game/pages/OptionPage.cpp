#include "game/pages/OptionPage.h"

#include "game/pages/MenuPage.h"

engine::Scene* OptionPage::scene() {
    return MenuPage::sceneWithPage<OptionPage>("OptionPage");
}

OptionPage* OptionPage::create() {
    return engine::createWithInit<OptionPage>();
}

bool OptionPage::init() {
    return engine::Layer::init();
}
