// The Survival HUD: its items, the clock, the score and coin missions with their banners and rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "game/app/LabelText.h"

using namespace engine;
using namespace survivaltest;

namespace {

using SurvivalHudTest = SurvivalBattleTest;

// Gives an empty string when infoLabel holds something other than a LabelBMFont, so a wrong label
// type fails the comparison with "00:00" instead of crashing the test.
std::string clockText(SurvivalModeMenuLayer* hud) {
    auto* label = dynamic_cast<LabelBMFont*>(hud->infoLabel.get());
    return label ? label->getString() : std::string();
}

// The mission texts on the banner box (its caption aside).
std::vector<std::string> bannerTexts(Node* box) {
    // Both filters are needed: a child that is no LabelTTF has no text to read, and the caption is
    // dropped so that an empty result means no mission banner is up. The tests below use that
    // emptiness as their sign that nothing shows.
    std::vector<std::string> texts;
    for (Node* child : box->getChildren())
        if (auto* label = dynamic_cast<LabelTTF*>(child);
            label && label->getString() != "Mission Unlocked!!!")
            texts.push_back(label->getString());
    return texts;
}

TEST_F(SurvivalHudTest, TheHudCarriesTheClockTheShieldButtonAndTheBannerBox) {
    // Written before buildBattle, and the second half writes false and builds again: the tree
    // shadow is looked for in a HUD made under the setting, not in one that already stands.
    SettingsStore::shared().setBool("PICNICCLOTHSELECTED", true);
    buildBattle();
    EXPECT_EQ(hud->getTag(), kBattleHudTag);
    EXPECT_EQ(imageOf(hud->getChildren().front()), "war-bg-1-treeshadow.png") << "under every HUD item";
    EXPECT_EQ(clockText(hud), "00:00");
    EXPECT_EQ(hud->infoLabel->getParent(), hud->scoreBar.get());
    ASSERT_NE(hud->getFullShieldIcon(), nullptr);
    EXPECT_EQ(hud->getFullShieldIcon()->getOpacity(), 50);
    Node* button = hud->getFullShieldIcon()->getParent();
    EXPECT_NEAR(button->getPositionX(), 0.926f * W, 0.01);
    EXPECT_NEAR(button->getPositionY(), 0.19491f * H, 0.01);
    ASSERT_NE(hud->getAchieveBox(), nullptr);
    // The box rests at 1.2 H, beyond a full height of 1.0 H, until a banner brings it in.
    EXPECT_EQ(hud->getAchieveBox()->getPosition(), Vec2(0.5f * W, 1.2f * H));
    // Texts are indexed from zero, so mission n has its text at n - 1. The 39 missions fill 0 to
    // 38, and entry 39 stays empty.
    ASSERT_EQ(hud->getMissionTexts().size(), 40u);
    EXPECT_EQ(hud->getMissionTexts()[39], "");

    SettingsStore::shared().setBool("PICNICCLOTHSELECTED", false);
    rebuildBattle();
    EXPECT_NE(imageOf(hud->getChildren().front()), "war-bg-1-treeshadow.png");
}

TEST_F(SurvivalHudTest, TheClockCountsWholeMinutesAndStandsStillInAPause) {
    startBattle();
    // step counts frames at 60 to the second: 59 * 60 = 3540 frames bring the clock to 00:59, and
    // 60 more carry it into the minutes.
    step(59 * 60);
    EXPECT_EQ(clockText(hud), "00:59");
    step(60);
    EXPECT_EQ(clockText(hud), "01:00");
    EXPECT_EQ(gameTime, 60);
    hud->pauseButtonPressed();
    // Five seconds of frames still run here. Both the counter and its label must hold at 60, so a
    // pause may not merely freeze the text.
    step(5 * 60);
    EXPECT_EQ(gameTime, 60);
    EXPECT_EQ(clockText(hud), "01:00");
}

TEST_F(SurvivalHudTest, ScoreMissionsQueueTheirBannersInOrderWithTheirUnlocksAndRewards) {
    SettingsStore& s = SettingsStore::shared();
    // With the burger off, MISSION17 stays out of the queue, and the fries bring MISSION21 in.
    // Both settings must stand before the reward is given.
    s.setBool("BURGERSELECTED", false);
    s.setBool("FRENCHFRIESSELECTED", true);
    startBattle();
    // One reward reaching 20,000 without weapons: MISSION04, then MISSION21.
    battle->handleGivenReward(0, 20000);
    EXPECT_TRUE(s.getBool("MISSION04", false));
    EXPECT_TRUE(s.getBool("MISSION21", false));
    EXPECT_TRUE(s.getBool("MUSIC2UNLOCKED", false));
    EXPECT_TRUE(s.getBool("PIZZAUNLOCKED", false));
    // The untouched food adds MISSION03 and MISSION08, after them.
    EXPECT_EQ(numberOfMissionsAchievedAtOneGameplay, 4);
    // The queue holds text indexes, one below the mission number: 3 is MISSION04, 20 is MISSION21.
    // The banner on show is still at the front, so all four are counted.
    EXPECT_EQ(hud->bannerQueue(), (std::deque<int>{3, 20, 2, 7}));
    EXPECT_EQ(bannerTexts(hud->getAchieveBox()), std::vector<std::string>{"Score 20,000"});
    // The second banner starts 3.5 s after the first.
    const int frames = stepUntil([&] {
        const auto texts = bannerTexts(hud->getAchieveBox());
        return !texts.empty() && texts.front() != "Score 20,000";
    });
    EXPECT_NEAR(frames, 3.5 * 60, 2);
    EXPECT_EQ(bannerTexts(hud->getAchieveBox()).front(), hud->getMissionTexts()[20]);

    // MISSION32 pays five bombs and five saws at once.
    const int bombs = s.getInt("Bomb", 0);
    // Brings the total to 75,000. The bomb count is read just before, so the check measures this
    // reward alone.
    battle->handleGivenReward(0, 55000);
    EXPECT_TRUE(s.getBool("MISSION32", false));
    EXPECT_EQ(s.getInt("Bomb", 0), bombs + 5);
    EXPECT_EQ(hud->bombCountLabel->getString(), std::to_string(bombs + 5));

    // The coin mission reads the coins before the same reward's coins.
    battle->handleGivenReward(149, 0);
    battle->handleGivenReward(1, 0);
    EXPECT_FALSE(s.getBool("MISSION36", false));
    battle->handleGivenReward(0, 0);
    EXPECT_TRUE(s.getBool("MISSION36", false));
}

TEST_F(SurvivalHudTest, AMissionInTheGapAfterABannerShowsAtOnceAndOnce) {
    startBattle();
    battle->handleGivenReward(0, 20000);  // MISSION04, 17, 03 and 08
    ASSERT_EQ(hud->bannerQueue().size(), 4u);
    // Steps at most 20 seconds of frames while the four banners play out one after another.
    stepUntil([&] { return hud->bannerQueue().empty(); }, 60 * 20);
    step(30);                             // within the 1 s gap after the last banner left
    battle->handleGivenReward(0, 15000);  // MISSION16
    EXPECT_EQ(bannerTexts(hud->getAchieveBox()), std::vector<std::string>{"Score 35,000"});
    int shown = 0;
    // Only a change from no text to text counts as a showing. Starting with true leaves out the
    // banner already up, so a count of 0 means it never came back in the 360 frames.
    bool was = true;  // it shows now
    for (int i = 0; i < 6 * 60; ++i) {
        step();
        const bool now = !bannerTexts(hud->getAchieveBox()).empty();
        if (now && !was) ++shown;
        was = now;
    }
    EXPECT_EQ(shown, 0) << "the pending call of the gap does not show it again";
    EXPECT_TRUE(hud->bannerQueue().empty());
}

TEST_F(SurvivalHudTest, NegativePointsAreCountedAsLost) {
    startBattle();
    battle->handleGivenReward(0, 600);
    // 600 - 499 leaves 101 points, but the loss is kept as its own sum. At 499 it is one short of
    // the 500 that MISSION09 and MISSION20 need; the next -51 makes it 550.
    battle->handleGivenReward(0, -499);
    EXPECT_EQ(hud->pointsLost, 499);
    EXPECT_EQ(gamePoints, 101);
    EXPECT_FALSE(SettingsStore::shared().getBool("MISSION09", false));
    battle->handleGivenReward(0, -51);
    EXPECT_TRUE(SettingsStore::shared().getBool("MISSION09", false));
    EXPECT_TRUE(SettingsStore::shared().getBool("MISSION20", false));
    EXPECT_EQ(hud->bannerQueue(), (std::deque<int>{8, 19}));
    // A gain does not pay back the loss: pointsLost stays at 550.
    battle->handleGivenReward(0, 50);
    EXPECT_EQ(hud->pointsLost, 550);
}

TEST_F(SurvivalHudTest, TheClockTestsTheTimeMissionsAtTheirTick) {
    startBattle();
    // The points are there from the start, so only the time is open: nothing at 59 seconds,
    // achieved at the tick that makes 60.
    battle->handleGivenReward(0, 8000);
    step(59 * 60);
    EXPECT_FALSE(SettingsStore::shared().getBool("MISSION30", false));
    step(60);
    EXPECT_TRUE(SettingsStore::shared().getBool("MISSION30", false));
}

}  // namespace
