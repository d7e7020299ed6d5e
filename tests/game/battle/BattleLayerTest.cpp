// The battle layer base: the tap batch, pause and resume through the HUD, rewards, holes and texts.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Hole.h"

using namespace engine;
using namespace battletest;

namespace {

bool paused(Node* node) {
    return node->isSchedulerAndActionsPaused();
}

}  // namespace

TEST_F(BattleTest, TapAsksEveryCreatureOnceAndReportsOneEvent) {
    buildBattle();
    // Killed first (it leaves the creatures in play during the tap), then hit, then missed.
    TestAnt* killed = addAnt({100, 500}, kWarriorKind, 1);
    TestAnt* hit = addAnt({120, 500}, kSprinterKind, 2);
    TestAnt* missed = addAnt({400, 500}, kBruteKind, 1);
    touchDown(1, {100, 500});
    touchUp(1, {100, 500});
    ASSERT_EQ(battle->reports.size(), 1u);
    const auto& report = battle->reports[0];
    EXPECT_EQ(report.type, kTapEvent);
    EXPECT_TRUE(report.withKills);
    EXPECT_EQ(report.kills, std::vector<std::string>{"1001"});
    EXPECT_EQ(report.where, Vec2(100, 500));
    EXPECT_EQ(killed->killedBy, std::vector<int>{kKilledByTap});
    EXPECT_EQ(hit->hurtBy, std::vector<int>{kKilledByTap});
    EXPECT_TRUE(missed->killedBy.empty() && missed->hurtBy.empty());
    EXPECT_FALSE(battle->creaturesInPlay->contains(killed));

    // The base zones: exactly 0.2 W in the strip starts no saw; exactly 2.5 rows up is a tap.
    battle->reports.clear();
    touchDown(3, {0.2f * W(), 100});
    touchUp(3, {0.2f * W(), 100});
    EXPECT_EQ(battle->getChildByTag(kSawTag), nullptr);
    EXPECT_TRUE(battle->reports.empty());
    touchDown(3, {300, H() / 6});
    touchUp(3, {300, H() / 6});
    EXPECT_EQ(battle->reports.size(), 1u);

    // Without kills: touched only when a creature answered 0.
    struct Case {
        int hurtAnswer;
        Vec2 at;
        bool touched;
    };
    for (const Case& c :
         {Case{0, {120, 500}, true}, Case{-1, {120, 500}, false}, Case{0, {600, 800}, false}}) {
        hit->hurtAnswer = c.hurtAnswer;
        hit->setHealth(5);
        battle->reports.clear();
        touchDown(2, c.at);
        touchUp(2, c.at);
        ASSERT_EQ(battle->reports.size(), 1u);
        EXPECT_FALSE(battle->reports[0].withKills);
        EXPECT_EQ(battle->reports[0].touched, c.touched);
    }
}

TEST_F(BattleTest, PauseWhileRunningHoldsTheBattleUntilTheResumeCountdownEnds) {
    buildBattle();
    TestAnt* ant = addAnt({300, 600});
    ASSERT_EQ(battle->gameState, kBattleRunning);
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->gameState, kBattlePausedWhileRunning);
    EXPECT_TRUE(paused(battle) && paused(ant));
    EXPECT_FALSE(paused(hud));
    EXPECT_FALSE(Director::shared().getTouchDispatcher().hasDelegate(battle));
    EXPECT_FALSE(hud->pauseButtonMenu->isEnabled());
    EXPECT_EQ(hud->stopCountingCalls, 1);
    EXPECT_EQ(hud->pauseMenusOpened, 1);
    // Paused or over, a pause is refused and changes nothing.
    hud->pauseButtonPressed();
    EXPECT_EQ(hud->pauseMenusOpened, 1);
    EXPECT_FALSE(battle->gamePauseRequest());

    hud->resumeButtonPressed();
    EXPECT_TRUE(hud->pauseButtonMenu->isEnabled());
    // A second press before the next frame (a double back key) finds the battle still paused: refused,
    // it leaves the resume countdown running.
    hud->pauseButtonPressed();
    EXPECT_EQ(hud->pauseMenusOpened, 1);
    step();
    ASSERT_EQ(battle->countDowns.size(), 1u);
    EXPECT_EQ(battle->countDowns[0], (std::vector<std::string>{"2", "1", "Tap!"}));
    EXPECT_EQ(battle->gameState, kBattleCountDown);
    const int frames = stepUntil([&] { return battle->resumeCalls > 0; });
    EXPECT_EQ(frames, 180);  // 3 s after the countdown began
    EXPECT_EQ(battle->gameState, kBattleRunning);
    EXPECT_FALSE(paused(battle) || paused(ant));
    EXPECT_TRUE(Director::shared().getTouchDispatcher().hasDelegate(battle));
    EXPECT_EQ(battle->startCalls, 1);  // only the fixture's start: play had started before the pause

    // Resume while running changes nothing; the battle's own end request is only granted while running.
    hud->resumeButtonPressed();
    step(200);
    EXPECT_EQ(battle->resumeCalls, 1);
    EXPECT_TRUE(battle->gameOverRequest());
    EXPECT_EQ(battle->gameState, kBattleOver);
    EXPECT_FALSE(battle->gameOverRequest());
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->gameState, kBattleOver);
    EXPECT_EQ(hud->pauseMenusOpened, 1);
}

TEST_F(BattleTest, PauseDuringACountdownStopsItAndTheResumeStartsPlay) {
    buildBattle();
    // The mode's opening countdown: labels and a tagged sequence on the battle layer.
    battle->startCountDown({"The Battle Begins", "2", "1", "Tap!"});
    int openingEnded = 0;
    Sequence* opening = Sequence::create({DelayTime::create(4), CallFunc::create([&] { ++openingEnded; })});
    opening->setTag(kCountDownSequenceTag);
    battle->runAction(opening);
    step(30);
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->gameState, kBattlePausedInCountDown);
    EXPECT_EQ(battle->getChildByTag(kCountDownLabelTag), nullptr);
    EXPECT_EQ(battle->getActionByTag(kCountDownSequenceTag), nullptr);

    // A pause during the resume countdown is granted (the countdown set state 0) and stops it.
    hud->resumeButtonPressed();
    step(60);
    EXPECT_EQ(battle->gameState, kBattleCountDown);
    hud->pauseButtonPressed();
    EXPECT_EQ(battle->gameState, kBattlePausedInCountDown);
    EXPECT_EQ(hud->getActionByTag(kCountDownSequenceTag), nullptr);
    EXPECT_EQ(hud->pauseMenusOpened, 2);

    hud->resumeButtonPressed();
    step(400);
    EXPECT_EQ(openingEnded, 0);
    EXPECT_EQ(battle->resumeCalls, 1);
    EXPECT_EQ(battle->startCalls, 2);  // the fixture's, then the resume's
    EXPECT_EQ(battle->gameState, kBattleRunning);
}

TEST_F(BattleTest, RewardsReachTheHudsCountersAndStocks) {
    buildBattle();
    SettingsStore& settings = SettingsStore::shared();
    battle->handleGivenReward(5, 30);
    battle->handleGivenReward(0, -50);
    EXPECT_EQ(gamePoints, -20);
    EXPECT_EQ(gameCoins, 5);
    EXPECT_EQ(hud->scoreLabel->getString(), "-20");
    EXPECT_EQ(hud->coinLabel->getString(), "5");

    // A reward refills an empty stock and readies its weapon, but leaves a weapon in use alone.
    settings.setInt("Bomb", 0);
    battle->bombState = kWeaponNoneLeft;
    battle->sawState = kWeaponInUse;
    battle->handleGivenReward(2, 1, 10);
    EXPECT_EQ(settings.getInt("Bomb", 0), 2);
    EXPECT_EQ(settings.getInt("Saw", 0), 6);
    EXPECT_EQ(battle->bombState, kWeaponReady);
    EXPECT_EQ(battle->sawState, kWeaponInUse);
    EXPECT_EQ(hud->bombCountLabel->getString(), "2");
    EXPECT_EQ(hud->sawCountLabel->getString(), "6");
    EXPECT_EQ(gameCoins, 15);
    EXPECT_FALSE(settings.hasPendingChanges());
    EXPECT_EQ(gamePoints, -20);

    // The base clock: 75 s read 01.15, an hour 60.00.
    for (int i = 0; i < 75; ++i)
        hud->timeCountLabelScheduler(1);
    EXPECT_EQ(static_cast<LabelBMFont*>(hud->infoLabel.get())->getString(), "01.15");
    gameTime = 3599;
    hud->timeCountLabelScheduler(1);
    EXPECT_EQ(static_cast<LabelBMFont*>(hud->infoLabel.get())->getString(), "60.00");

    // Without a HUD in the running scene a reward does nothing.
    hud->removeFromParent();
    battle->handleGivenReward(5, 30);
    EXPECT_EQ(gamePoints, -20);
}

TEST_F(BattleTest, HoleOpensClosesAndIsReplacedOnItsCell) {
    buildBattle();
    battle->createHole(6, 15, 3.0f);
    auto* hole = dynamic_cast<Hole*>(battle->getChildByTag(5174));
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getPosition(), gridCellToPoint(6, 15));
    EXPECT_NEAR(hole->getPositionX(), 4.5f * W() / 10, 1e-3);
    EXPECT_NEAR(hole->getPositionY(), 13.5f * H() / 15, 1e-3);
    step(179);
    EXPECT_EQ(battle->getChildByTag(5174), hole);
    const int closed = stepUntil([&] { return battle->getChildByTag(5174) == nullptr; });
    EXPECT_NEAR(179 + closed, 3.6 * 60, 2);

    // A second hole on the same cell replaces the first at once; the first one's timer then finds it
    // detached and does nothing. A pause holds holes open (their timers run on the battle layer).
    battle->createHole(3, 4, 1.0f);
    RefPtr<Hole> first = dynamic_cast<Hole*>(battle->getChildByTag(5000 + 3 * 12 + 3));
    step(30);
    battle->createHole(3, 4, 2.0f);
    RefPtr<Hole> second = dynamic_cast<Hole*>(battle->getChildByTag(5000 + 3 * 12 + 3));
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getParent(), nullptr);
    int holes = 0;
    for (const auto& child : battle->getChildren())
        holes += child->getTag() == 5039;
    EXPECT_EQ(holes, 1);
    step(60);  // the first hole's timer fires
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    hud->pauseButtonPressed();
    step(400);
    EXPECT_EQ(second->getParent(), battle);
    hud->resumeButtonPressed();
    step(300);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(BattleTest, WaveMessagesAndFloatingTextsShowAndGo) {
    buildBattle();
    auto labels = [&] {
        std::vector<LabelBMFont*> found;
        for (const auto& child : battle->getChildren())
            if (auto* label = dynamic_cast<LabelBMFont*>(child.get())) found.push_back(label);
        return found;
    };
    // An empty category shows nothing for 3 s, then its label is gone.
    battle->displayMessage(0);
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0]->getString(), "");
    EXPECT_EQ(labels()[0]->getOpacity(), 20);
    step(170);
    EXPECT_EQ(labels().size(), 1u);
    step(15);
    EXPECT_TRUE(labels().empty());
    battle->displayMessage(19);
    const std::string queen = labels()[0]->getString();
    EXPECT_TRUE(queen == "Behold the Queen!" || queen == "Can you defeat her?" ||
                queen == "Hell hath no fury!");
    step(200);

    // Sizes share one scale; style 2 is red in the wave font, the others use the bonus font.
    for (int size = 1; size <= 4; ++size)
        battle->displayMessage({100, 100}, "+5", size, size == 2 ? 2 : 3);
    for (LabelBMFont* label : labels()) {
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        const bool red = label->getColor() == Color3B{250, 16, 16};
        EXPECT_EQ(label->getFntFile(), red ? "oxu-wave-text.fnt" : "oxu-bonus-text.fnt");
    }
    step(35);
    EXPECT_TRUE(labels().empty());

    // Style 5 flies to the score bar at 100 points a second, style 1 five times as fast.
    const Vec2 corner(0, H()), bar(0.5f * W(), 0.95f * H());
    const float seconds = corner.distance(bar) / 100;
    battle->displayMessage(corner, "+45", 3, 5);
    battle->displayMessage(corner, "+1", 1, 1);
    const int fast = stepUntil([&] { return labels().size() == 1; });
    EXPECT_NEAR(fast, seconds / 5 * 60, 2);
    const int slow = stepUntil([&] { return labels().empty(); });
    EXPECT_NEAR(fast + slow, seconds * 60, 2);

    // Two bonus-chain messages in a frame leave only the second.
    battle->displayBonusChainMessage({320, 816}, "Bonus Chain 15 x 2");
    battle->displayBonusChainMessage({320, 816}, "Bonus Chain 15 x 3");
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0]->getString(), "Bonus Chain 15 x 3");
    EXPECT_EQ(labels()[0]->getTag(), kBonusChainLabelTag);
}
