#include "game/war_menus/WarModeMedal.h"

#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/pages/MenuPage.h"

engine::Scene* WarModeMedal::scene() {
    return MenuPage::sceneWithPage<WarModeMedal>("WarModeMedal", 52);
}

WarModeMedal* WarModeMedal::create() {
    return engine::createWithInit<WarModeMedal>();
}

bool WarModeMedal::init() {
    if (!engine::Layer::init()) return false;
    if (isMedalPageLaunchedFromPauseMenu) setKeypadEnabled(true);
    return true;
}

void WarModeMedal::keyBackClicked() {
    if (!isMedalPageLaunchedFromPauseMenu) return;
    engine::RefPtr<WarModeMedal> keep = this;
    Sounds::itemOtherButtonTapped();
    setKeypadEnabled(false);
    isMedalPageLaunchedFromPauseMenu = false;
    removeFromParentAndCleanup(true);
    isReturnedFromMedalPage = true;
}
