// The coin and leprechaun beetles: what a tap pays, where they run off, and the leprechaun's count.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/war/CoinBettle.h"
#include "game/war/LeprechaunBettle.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

namespace {

// Steps until the creature hands itself back; answers where it was in the frame before.
template <class Test>
Vec2 runOff(Test& test, BaseAnts* beetle) {
    // The starting position covers the case where the loop body does not run at all.
    Vec2 last = beetle->getPosition();
    // The 2000 step limit keeps a beetle that does not hand itself back from hanging the test. The
    // caller's check on the number of returns then reports it.
    for (int i = 0; i < 2000 && test.returnsEmpty(); ++i) {
        // This is read before the step because the return moves the beetle to its parking place at
        // (704, 1440), which would hide the corner it reached.
        last = beetle->getPosition();
        test.oneFrame();
    }
    return last;
}

}  // namespace

class BeetleTest : public WarTest {
public:
    // This and oneFrame are public because runOff is a free function and cannot reach protected
    // members.
    bool returnsEmpty() const { return war->returns.empty(); }
    void oneFrame() { warStep(); }

protected:
    void SetUp() override {
        WarTest::SetUp();
        buildWar();
    }
};

TEST_F(BeetleTest, CornersTheyRunOffTo) {
    struct Case {
        bool leprechaun;
        Vec2 from;
        Vec2 corner;
    };
    // The two beetles decide differently. At x 320 the coin beetle goes right and the leprechaun
    // left, which turns right from 321. The coin beetle heads for y 0 even from 800, while the
    // leprechaun goes down from 480 but up to 960 from 700.
    const Case cases[] = {
        {false, {320, 200}, {640, 0}},  // exactly in the middle: the right-hand corner
        {false, {319, 200}, {0, 0}},   {false, {500, 800}, {640, 0}}, {true, {320, 480}, {0, 0}},
        {true, {321, 480}, {640, 0}},  {true, {100, 700}, {0, 960}},  {true, {600, 900}, {640, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        // One war serves all cases. A return left from the case before would stop runOff at once
        // and spoil the count of one below.
        war->returns.clear();
        RefPtr<BaseAnts> beetle;
        if (c.leprechaun) {
            beetle = LeprechaunBettle::create(war->targets);
        } else {
            beetle = CoinBettle::create(war->targets);
        }
        ASSERT_TRUE(beetle);
        // Placing the beetle in the attacking state and calling attack directly skips the walk, so
        // the run starts from exactly the listed point.
        place(beetle, c.from, kCreatureAttacking);
        beetle->attack();
        const Vec2 last = runOff(*this, beetle);
        // The position is from the frame before the return, so it may fall short of the corner by
        // up to one frame of travel. The 1e-3 covers rounding.
        EXPECT_LE(last.distance(c.corner), beetle->getSpeed() * kFrame + 1e-3);
        ASSERT_EQ(war->returns.size(), 1u);
        EXPECT_EQ(beetle->getPosition(), Vec2(704, 1440));
        beetle->removeFromParent();
    }
}

TEST_F(BeetleTest, CoinBeetleStartedLowRunsOffAtOnceAndStillPaysWhenTapped) {
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        SettingsStore::shared().setBool("DOUBLEIT", doubled);
        RefPtr<CoinBettle> beetle = CoinBettle::create(war->targets);
        war->addChild(beetle, 1);
        war->creaturesInPlay->add(beetle);
        beetle->startActivityAtPosition({300, 200}, {300, 300});
        warStep(2);
        EXPECT_EQ(beetle->state, kCreatureAttacking);
        // No walk is left after two frames: the path action is gone and the beetle is already
        // running off.
        EXPECT_EQ(beetle->getActionByTag(kPathActionTag), nullptr);
        // Bombs pass over it.
        RefPtr<Bomb> bomb = Bomb::create(touchAt(beetle->getPosition()), nullptr);
        // The bomb is answered with 0, just as the killing tap is below. That the tap still pays
        // afterwards is what shows the bomb left the beetle alive.
        EXPECT_EQ(beetle->handleCollisionEvent(bomb.get()), 0);
        // A tap while it runs off kills it: answer 0, coins, 50 points, a coin flying to the counter.
        gamePoints = gameCoins = 0;
        // These statics outlive each beetle. Without the reset the second pass would count 2
        // instead of 1.
        BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern = 0;
        CoinBettle::isAnyCoinBeetleKilled = false;
        const double tapped = war->clock;
        EXPECT_EQ(beetle->handleCollisionEvent(touchAt(beetle->getPosition())), 0);
        // The upgrade doubles the coins only; the points stay at 50 in both passes.
        EXPECT_EQ(gameCoins, doubled ? 2 : 1);
        EXPECT_EQ(gamePoints, 50);
        EXPECT_TRUE(CoinBettle::isAnyCoinBeetleKilled);
        EXPECT_EQ(BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern, 1);
        EXPECT_TRUE(effectPlayed("Golden-Beetle-tap.mp3"));
        EXPECT_TRUE(shows(beetle, "coin-beetle-death.png"));
        Node* coin = nullptr;
        // The flying coin is recognised by its z order of 30 among the children of the war.
        for (const auto& child : war->getChildren())
            if (child->getZOrder() == 30) coin = child.get();
        ASSERT_NE(coin, nullptr);
        // A dying beetle takes no taps.
        EXPECT_EQ(beetle->handleCollisionEvent(touchAt(beetle->getPosition())), -1);
        war->returns.clear();
        warStepUntil([&] { return !war->returns.empty(); }, 60);
        ASSERT_EQ(war->returns.size(), 1u);
        EXPECT_NEAR(war->returns[0].at - tapped, 0.4, 2 * kFrame);
        beetle->removeFromParent();
        war->clock = 0;
    }
}

TEST_F(BeetleTest, CoinBeetleWhosePathEndsHighWaitsThere) {
    RefPtr<CoinBettle> beetle = CoinBettle::create(war->targets);
    war->addChild(beetle, 1);
    war->creaturesInPlay->add(beetle);
    // Paths name the row first, while gridCellToPoint takes the column first, so the end cell
    // "12-5" is gridCellToPoint(5, 12).
    beetle->startActivityAtGrid("14-5,12-5");
    warStep(400);
    EXPECT_EQ(beetle->state, kCreatureWalking);
    EXPECT_LE(beetle->getPosition().distance(gridCellToPoint(5, 12)), beetle->getSpeed() * kFrame);
    EXPECT_TRUE(war->returns.empty());
}

TEST_F(BeetleTest, LeprechaunPaysEveryTapReportsItsCountAndStartsAgain) {
    RefPtr<LeprechaunBettle> beetle = LeprechaunBettle::create(war->targets);
    place(beetle, {320, 600});
    gameCoins = 0;
    for (int i = 0; i < 40; ++i) {
        // Paid and refused taps both answer -1, so the coins and the tap count have to tell them
        // apart.
        EXPECT_EQ(beetle->handleCollisionEvent(touchAt({320, 600})), -1);
        if (i == 0) {
            // Taps in the next 0.05 s are refused and pay nothing.
            warStep(2);
            EXPECT_EQ(beetle->handleCollisionEvent(touchAt({320, 600})), -1);
            EXPECT_EQ(gameCoins, 1);
        }
        // Four frames at 60 a second are about 0.067 s, past the 0.05 s refusal, so the next tap
        // counts. The two frames above are only about 0.033 s.
        warStep(4);
    }
    EXPECT_EQ(beetle->noOfTimesTapped, 40);
    EXPECT_EQ(gameCoins, 40);
    EXPECT_EQ(beetle->getHealth(), 9999);
    beetle->goBackToIdle();
    ASSERT_EQ(war->returns.size(), 1u);
    // The count goes out with the return before it is cleared, so the record holds 40 while the
    // beetle already reads 0.
    EXPECT_EQ(war->returns[0].tapped, 40);
    EXPECT_EQ(beetle->noOfTimesTapped, 0);

    // Below 2.5 rows it takes no more taps.
    place(beetle, {320, weaponStripTop() - 1});
    beetle->antsUpdate();
    EXPECT_EQ(beetle->state, kCreatureAttacking);
    // Unlike the coin beetle, the leprechaun pays nothing once it is attacking. The coins staying
    // at 40 prove the refusal, as the answer is -1 either way.
    EXPECT_EQ(beetle->handleCollisionEvent(touchAt(beetle->getPosition())), -1);
    EXPECT_EQ(gameCoins, 40);
}
