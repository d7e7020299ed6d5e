// The HUD base: its buttons, the weapon stocks and the banner queue the mode HUDs use.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/platform/SettingsStore.h"

using namespace engine;
using namespace battletest;

TEST_F(BattleTest, HudKeepsTheWeaponStocks) {
    SettingsStore::shared().setInt("Bomb", 1);
    buildBattle();
    EXPECT_EQ(hud->getTag(), kBattleHudTag);
    EXPECT_NE(scene->getChildByTag(kBattleBackdropTag), nullptr);
    EXPECT_EQ(hud->bombCountLabel->getString(), "1");
    EXPECT_EQ(hud->sawCountLabel->getString(), "5");
    EXPECT_EQ(hud->scoreLabel->getString(), "0");

    // A bomb that came back unspent changes no stock; a spent last bomb empties the button.
    battle->bombState = kWeaponInUse;
    hud->weaponTerminationMessage(kBombEvent, false);
    EXPECT_EQ(battle->bombState, kWeaponReady);
    EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 1);
    battle->bombState = kWeaponInUse;
    hud->weaponTerminationMessage(kBombEvent, true);
    EXPECT_EQ(battle->bombState, kWeaponNoneLeft);
    EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 0);
    EXPECT_EQ(hud->bombCountLabel->getString(), "0");
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    battle->sawState = kWeaponInUse;
    hud->weaponTerminationMessage(kSawEvent, true);
    EXPECT_EQ(battle->sawState, kWeaponReady);
    EXPECT_EQ(hud->sawCountLabel->getString(), "4");
    // Other events are not the HUD's business.
    hud->weaponTerminationMessage(kFireballEvent, true);
    EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 4);
}

TEST_F(BattleTest, HudShowsQueuedBannersOneAtATime) {
    buildBattle();
    const float H = 960;
    // Three banners queued at once, as a battle controller queues them on the HUD it finds in the
    // running scene: the first shows at once, the others 3.5 s apart.
    for (int banner : {1, 2, 3})
        BaseGamePlayMenuLayer::runningHud()->queueBanner(banner);
    EXPECT_EQ(hud->bannersShown, std::vector<int>{1});
    EXPECT_EQ(hud->queued(), 3u);
    step(20);
    EXPECT_NEAR(hud->box()->getPositionY(), 0.8f * H, 1e-3);
    const int second = stepUntil([&] { return hud->bannersShown.size() == 2; });
    EXPECT_NEAR(20 + second, 3.5 * 60, 2);
    const int third = stepUntil([&] { return hud->bannersShown.size() == 3; });
    EXPECT_NEAR(third, 3.5 * 60, 2);
    EXPECT_EQ(hud->bannersShown, (std::vector<int>{1, 2, 3}));

    // After the last banner has left, one queued within the 1 s gap starts at once, and only once.
    stepUntil([&] { return !hud->showing(); });
    EXPECT_EQ(hud->queued(), 0u);
    step(30);
    hud->queueBanner(4);
    EXPECT_EQ(hud->bannersShown.back(), 4);
    step(600);
    EXPECT_EQ(hud->bannersShown, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(hud->box()->getChildrenCount(), 0u);  // every name label has gone with its banner
    // The banners go on while the battle is paused.
    hud->pauseButtonPressed();
    hud->queueBanner(5);
    step(20);
    EXPECT_NEAR(hud->box()->getPositionY(), 0.8f * H, 1e-3);
}
