// Survival's touch zones and the food shield: charging by points, raising from its button, the dome's
// timeline, and lowering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurvivalFixture.h"

using namespace engine;
using namespace survivaltest;

namespace {

using TouchAndShieldTest = SurvivalBattleTest;

// The zones are strict at their borders on the 640 x 960 window. The saw takes a touch at x = 64
// but not at x = 96, and the bomb takes one at x = 576 but not at x = 544. The shield button
// shares the bomb's side but sits higher, so y = 192 reaches it while y = 288 does not.
TEST_F(TouchAndShieldTest, EachZoneTakesItsWeaponOrTheShieldAndEveryTouchTaps) {
    struct Case {
        const char* what;
        Vec2 at;
        // For a weapon 0 is none left, 1 is ready and 2 is out under a finger. For the shield 0 is
        // charging, 1 is ready and 2 is up. Only a state of 1 may change, and only by a touch in
        // its own zone.
        int saw, bomb, shield;                 // states before
        int sawAfter, bombAfter, shieldAfter;  // and after
    };
    const Case cases[] = {
        {"saw corner", {0.1f * W, 0.1f * H}, 1, 1, 0, 2, 1, 0},
        {"saw corner, none left", {0.1f * W, 0.1f * H}, 0, 1, 0, 0, 1, 0},
        {"saw corner's edge", {0.15f * W, 0.1f * H}, 1, 1, 0, 1, 1, 0},
        {"bomb corner", {0.9f * W, 0.1f * H}, 1, 1, 0, 1, 2, 0},
        {"bomb corner's edge", {0.85f * W, 0.1f * H}, 1, 1, 0, 1, 1, 0},
        {"shield button, ready", {0.9f * W, 0.2f * H}, 1, 1, 1, 1, 1, 2},
        {"shield button, charging", {0.9f * W, 0.2f * H}, 1, 1, 0, 1, 1, 0},
        {"shield button, up", {0.9f * W, 0.2f * H}, 1, 1, 2, 1, 1, 2},
        {"above the shield button", {0.9f * W, 0.3f * H}, 1, 1, 1, 1, 1, 1},
        {"left of the shield button", {0.85f * W, 0.2f * H}, 1, 1, 1, 1, 1, 1},
        {"the field", {0.5f * W, 0.5f * H}, 1, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle for each row keeps a weapon brought out by one row from reaching the next.
        // The states can be set only once the battle runs, because touches are ignored during the
        // countdown.
        rebuildBattle();
        stepUntil([&] { return battle->gameState == kBattleRunning; });
        battle->sawState = c.saw;
        battle->bombState = c.bomb;
        battle->shieldState = c.shield;
        TapCounter* counter = addTapCounter();
        touchDown(1, c.at);
        EXPECT_EQ(battle->sawState, c.sawAfter);
        EXPECT_EQ(battle->bombState, c.bombAfter);
        EXPECT_EQ(battle->shieldState, c.shieldAfter);
        EXPECT_EQ(counter->taps, 1) << "every touch also taps";
        touchCancel(1, c.at);
    }
}

// Touch ids 1 and 2 are held down together, so a move must be matched to the weapon its own id
// brought out. Moving id 2 puts the bomb exactly on the finger and leaves the saw, and then the
// other way round.
TEST_F(TouchAndShieldTest, BothWeaponsInUseEachFollowsItsOwnTouch) {
    startBattle();
    touchDown(1, {0.1f * W, 0.05f * H});  // the saw
    touchDown(2, {0.9f * W, 0.05f * H});  // the bomb
    ASSERT_EQ(battle->sawState, kWeaponInUse);
    ASSERT_EQ(battle->bombState, kWeaponInUse);
    Node* saw = battle->getChildByTag(kSawTag);
    Node* bomb = battle->getChildByTag(kBombTag);
    ASSERT_TRUE(saw && bomb);
    touchMove(2, {400, 500});
    EXPECT_EQ(bomb->getPosition(), Vec2(400, 500));
    EXPECT_NE(saw->getPosition(), Vec2(400, 500));
    touchMove(1, {200, 300});
    EXPECT_EQ(bomb->getPosition(), Vec2(400, 500));
    touchUp(2, {400, 500});
    touchUp(1, {200, 300});
}

TEST_F(TouchAndShieldTest, ATouchWhileTheSawIsMissingIsNotClaimed) {
    startBattle();
    // The state says the saw is in use, but no touch has brought one out, so there is no saw node
    // to follow the finger.
    battle->sawState = kWeaponInUse;
    TapCounter* counter = addTapCounter();
    EXPECT_FALSE(claims({320, 480}));
    EXPECT_EQ(counter->taps, 1) << "its tap stands";
}

TEST_F(TouchAndShieldTest, NoTouchIsTakenBeforePlayNorDuringAPause) {
    buildBattle();
    TapCounter* counter = addTapCounter();
    tap({320, 480});
    EXPECT_EQ(counter->taps, 0) << "the countdown";
    stepUntil([&] { return battle->gameState == kBattleRunning; });
    tap({320, 480});
    EXPECT_EQ(counter->taps, 1);
    hud->pauseButtonPressed();
    tap({320, 480});
    EXPECT_EQ(counter->taps, 1) << "the pause";
}

TEST_F(TouchAndShieldTest, TheShieldChargesRisesFlashesBeepsAndFalls) {
    startBattle();
    Sprite* icon = hud->getFullShieldIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getOpacity(), 50);
    // A ladybug's penalty lowers the charge; the charge counts from zero.
    battle->handleGivenReward(0, 100);
    battle->handleGivenReward(0, -50);
    EXPECT_EQ(battle->shieldPoints, 50);
    // 100 - 50 + 9949 = 9999, one point short of the full charge. The next point makes 10000,
    // which readies the shield and sets the points back to zero.
    battle->handleGivenReward(0, 9949);
    EXPECT_EQ(battle->shieldState, 0);
    battle->handleGivenReward(0, 1);
    EXPECT_EQ(battle->shieldState, 1);
    EXPECT_EQ(battle->shieldPoints, 0);
    EXPECT_EQ(icon->getOpacity(), 255);
    step(6);
    EXPECT_GT(icon->getScaleX(), 1.0f) << "the icon pulses";
    // A ready shield waits; points do not count toward the next charge.
    battle->handleGivenReward(0, 20000);
    EXPECT_EQ(battle->shieldPoints, 0);

    AudioEngine::shared().clearRecord();
    tap({0.9f * W, 0.2f * H});
    EXPECT_EQ(battle->shieldState, 2);
    EXPECT_EQ(icon->getOpacity(), 50);
    EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    EXPECT_EQ(played("Food-Shield-Appear.mp3"), 1);
    // The dome is fetched once and read in every frame below, even after the shield has fallen at
    // 10 s. This relies on it staying a child of the battle and only turning transparent.
    Node* dome = battle->getChildByTag(4000);
    ASSERT_NE(dome, nullptr);

    std::vector<double> beeps;
    double firstTint = -1, lastTint = -1, down = -1;
    // 660 frames are 11 s, one second more than the shield lasts, so its fall is seen inside the
    // loop.
    for (int frame = 1; frame <= 11 * 60; ++frame) {
        // The record only gives a running total, so comparing it before and after a single step
        // dates each beep to its frame.
        const int before = played("Food-Shield-Time-Over.mp3");
        step();
        const double t = frame / 60.0;
        if (played("Food-Shield-Time-Over.mp3") > before) beeps.push_back(t);
        const Color3B c = dome->getColor();
        // A drop in green or blue counts as tinted. Only the first and last such frames are kept,
        // so the dome may return to white in between.
        if (c.g != 255 || c.b != 255) {
            if (firstTint < 0) firstTint = t;
            lastTint = t;
        }
        if (down < 0 && battle->shieldState == 0) down = t;
    }
    // This must stop the test on a wrong count, since the lines below index three beeps. The
    // tolerance of 0.04 s is a little over two frames.
    ASSERT_EQ(beeps.size(), 3u);
    EXPECT_NEAR(beeps[0], 6.8, 0.04);
    EXPECT_NEAR(beeps[1], 7.8, 0.04);
    EXPECT_NEAR(beeps[2], 8.8, 0.04);
    EXPECT_NEAR(firstTint, 6.8, 0.04);
    EXPECT_NEAR(lastTint, 9.6, 0.04);
    EXPECT_NEAR(down, 10.0, 0.04);
    EXPECT_EQ(played("Food-Shield-Disppear.mp3"), 1);
    EXPECT_EQ(dome->getOpacity(), 0);
    EXPECT_EQ(battle->getChildByTag(111222)->getOpacity(), 0);
    EXPECT_EQ(battle->getChildByTag(111222)->getPosition(), Vec2(320, 480));
    EXPECT_EQ(icon->getOpacity(), 50);
}

TEST_F(TouchAndShieldTest, KillsWhileTheShieldIsUpAreCounted) {
    startBattle();
    // One reward of 10000 fills the whole charge, so the shield can be raised directly without its
    // button.
    battle->handleGivenReward(0, 10000);
    battle->activateShield();
    const std::vector<std::string> three = {"1001", "1001", "1003"};
    battle->weaponTerminationMessage(kTapEvent, three, {320, 480});
    battle->weaponTerminationMessage(kBombEvent, three, {320, 480});
    // Three kills by tap and three by bomb make 6, so the kind of weapon does not matter. After 11
    // s the shield is down, and three more kills neither add to the count nor clear it.
    EXPECT_EQ(battle->killsDuringShield, 6);
    step(11 * 60);
    battle->weaponTerminationMessage(kTapEvent, three, {320, 480});
    EXPECT_EQ(battle->killsDuringShield, 6) << "the count of the shield that fell";
}

}  // namespace
