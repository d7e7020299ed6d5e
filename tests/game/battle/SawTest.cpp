// The saw: grab, run, cut, take-over and return, and the HUD's stock, in one table of scenarios.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "BattleFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/ProgressTimer.h"
#include "game/app/Sounds.h"
#include "game/battle/Saw.h"

using namespace engine;
using namespace battletest;

namespace {

constexpr const char* kRunSound = "Default-Saw-Use.wav";

}  // namespace

TEST_F(BattleTest, SawScenarios) {
    const Vec2 button(50, 50), field(300, 600), further(500, 600);
    struct Scenario {
        const char* name;
        std::function<void()> play;  // ends with the saw's event over
        bool spent;
        std::vector<std::string> kills;
        Vec2 where;
    };
    const Scenario scenarios[] = {
        {"released in the strip",
         [&] {
             touchDown(1, button);
             step();
             touchUp(1, button);
         },
         false,
         {},
         {}},
        {"a foreign touch neither moves nor releases a waiting saw",
         [&] {
             touchDown(1, button);
             touchDown(2, {600, 800});
             touchMove(2, {600, 700});
             touchUp(2, {600, 700});
             step();
             EXPECT_EQ(battle->getChildByTag(kSawTag)->getPosition(), button);
             touchUp(1, button);
         },
         false,
         {},
         {}},
        {"run that cuts, is let go, taken over and dragged on",
         [&] {
             addAnt(field, kWarriorKind);
             addAnt(further, kBruteKind);
             touchDown(1, button);
             touchMove(1, field);
             step();  // above the strip: the run starts and cuts in this very frame
             auto* saw = static_cast<Saw*>(battle->getChildByTag(kSawTag));
             EXPECT_EQ(saw->isActivated, 1);
             EXPECT_EQ(saw->killedList, std::vector<std::string>{"1001"});
             touchUp(1, field);
             step(30);
             EXPECT_EQ(battle->getChildByTag(kSawTag), saw);  // lying where it was let go, still cutting
             touchDown(2, field + Vec2(20, 20));              // inside its box: taken over
             touchMove(2, further);
             EXPECT_EQ(saw->getPosition(), further);
             step(300);
         },
         true,
         {"1001", "1003"},
         further},
        {"run that kills nothing, its finger cancelled by the system",
         [&] {
             touchDown(1, button);
             touchMove(1, field);
             step();
             touchCancel(1, field);
             step(30);
             EXPECT_NE(battle->getChildByTag(kSawTag), nullptr);
             step(300);
         },
         true,
         {},
         field},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        rebuildBattle();
        ASSERT_EQ(battle->sawState, kWeaponReady);
        s.play();
        const auto sawReports = battle->reportsOf(kSawEvent);
        ASSERT_EQ(sawReports.size(), 1u);
        EXPECT_EQ(sawReports[0].withKills, s.spent);
        EXPECT_EQ(battle->getChildByTag(kSawTag), nullptr);
        EXPECT_EQ(battle->sawState, kWeaponReady);
        const auto effects = effectsPlayed();
        EXPECT_EQ(std::find(effects.begin(), effects.end(), kRunSound) != effects.end(), s.spent);
        // No time bar or progress timer stays behind.
        for (const auto& child : battle->getChildren()) {
            EXPECT_NE(child->getTag(), kTimelineBarTag);
            EXPECT_EQ(dynamic_cast<ProgressTimer*>(child.get()), nullptr);
        }
        if (s.spent) {
            EXPECT_EQ(sawReports[0].kills, s.kills);
            EXPECT_EQ(sawReports[0].where, s.where);
            EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 4);
            EXPECT_EQ(hud->sawCountLabel->getString(), "4");
            EXPECT_EQ(Saw::totalNoOfSawUsed, 1);
            EXPECT_EQ(Sounds::sawSoundTag, 0u);
        } else {
            EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 5);
            EXPECT_EQ(Saw::totalNoOfSawUsed, 0);
        }
    }
}

TEST_F(BattleTest, SawRunLastsFiveSecondsOfUnpausedTime) {
    buildBattle();
    touchDown(1, {50, 50});
    touchMove(1, {300, 600});
    step();
    touchUp(1, {300, 600});
    auto* saw = static_cast<Saw*>(battle->getChildByTag(kSawTag));
    ASSERT_NE(saw, nullptr);
    ProgressTimer* timer = saw->getTimelineTimer();
    Node* bar = battle->getChildByTag(kTimelineBarTag);
    ASSERT_TRUE(timer && bar);
    EXPECT_EQ(timer->getParent(), battle);
    step(59);
    // The pause freezes the bar and the blade; the pause does not send a saw back.
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->getChildByTag(kSawTag), saw);
    const float percentage = timer->getPercentage();
    const float blade = saw->getChildByTag(kSawBladeTag)->getRotation();
    EXPECT_NEAR(percentage, 80, 1);
    step(600);
    EXPECT_EQ(timer->getPercentage(), percentage);
    EXPECT_EQ(saw->getChildByTag(kSawBladeTag)->getRotation(), blade);
    EXPECT_TRUE(battle->reports.empty());
    hud->resumeButtonPressed();
    const int rest = stepUntil([&] { return battle->getChildByTag(kSawTag) == nullptr; });
    // The battle resumes in the 181st frame after the press (the countdown's first step, then 3 s).
    const int unpaused = 60 + rest - 181;
    EXPECT_NEAR(unpaused, 1 + 300, 1);  // the frame it started in, then 5 s
}

// The battle fades out while a saw runs: the run still ends, and its end still lowers the stock, through
// the HUD of the saw's own scene (the running scene is the fade).
TEST_F(BattleTest, ASawRunEndingDuringAFadeLowersTheStock) {
    buildBattle();
    touchDown(1, {50, 50});
    touchMove(1, {300, 600});
    step();
    touchUp(1, {300, 600});
    ASSERT_NE(battle->getChildByTag(kSawTag), nullptr);
    step(240);
    Director::shared().replaceScene(TransitionFade::create(3.0f, Scene::create()));
    step();
    ASSERT_NE(dynamic_cast<TransitionScene*>(Director::shared().getRunningScene()), nullptr);
    const int frames = stepUntil([&] { return battle->getChildByTag(kSawTag) == nullptr; }, 120);
    EXPECT_LT(frames, 120);
    EXPECT_NE(dynamic_cast<TransitionScene*>(Director::shared().getRunningScene()), nullptr)
        << "still fading";
    EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 4);
    EXPECT_EQ(hud->sawCountLabel->getString(), "4");
    EXPECT_EQ(battle->sawState, kWeaponReady);
}

TEST_F(BattleTest, SawThatCannotBeBuiltLeavesTheButtonReady) {
    buildBattle();
    TextureCache::shared().removeAll();
    touchDown(1, {50, 50});
    EXPECT_TRUE(logged("the saw could not be built"));
    EXPECT_EQ(battle->sawState, kWeaponReady);
    EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 5);
    touchUp(1, {50, 50});
}
