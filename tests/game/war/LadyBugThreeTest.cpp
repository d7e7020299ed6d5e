// The colourful ladybug in both modes: what a tap costs or gives, where it runs off, and its return.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/battle/BattleGrid.h"
#include "game/war/LadyBugThree.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

TEST_F(WarTest, LadyBugTapByModeAndUpgrade) {
    struct Case {
        // 1 is War and 2 is Survival.
        int mode;
        const char* key;  // the upgrade set true, or null
        int answer;
        int points;
        const char* text;
        bool red;
    };
    // Each upgrade works in one mode only. DEATHDENIED turns the answer from -1 to 0 in War but
    // still costs 50 points; POSITIVEATTITUDE turns the loss into a gain in Survival.
    const Case cases[] = {
        {1, nullptr, -1, -50, "-50", true},
        {1, "DEATHDENIED", 0, -50, "-50", true},
        {1, "POSITIVEATTITUDE", -1, -50, "-50", true},  // Survival's upgrade changes nothing in War
        {2, nullptr, -1, -50, "-50", true},
        {2, "POSITIVEATTITUDE", -1, 50, "+50", false},
        {2, "DEATHDENIED", -1, -50, "-50", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.key ? c.key : ""));
        rebuildBattle();
        buildWar();
        // Starting at 20 shows that the total may go below zero: a penalty gives 20 - 50 = -30,
        // and the Survival bonus gives 70.
        gamePoints = 20;
        // The settings store is shared, so an upgrade switched on by an earlier case would still
        // be on. Both are cleared before the case sets its own.
        SettingsStore::shared().setBool("DEATHDENIED", false);
        SettingsStore::shared().setBool("POSITIVEATTITUDE", false);
        if (c.key) SettingsStore::shared().setBool(c.key, true);
        // The mode is set before the ladybug is created, as its speed depends on it: 125 in War
        // and 100 in Survival, each times speedFactor.
        BaseGamePlay::typeOfGamePlayClass = c.mode;
        BaseAnts::totalNoOfTimesLadyBugsKilled = 0;
        RefPtr<LadyBugThree> bug = LadyBugThree::create(war->targets);
        ASSERT_TRUE(bug);
        EXPECT_EQ(bug->getTag(), kLadyBugThreeKind);
        EXPECT_NEAR(bug->getSpeed(), (c.mode == 1 ? 125 : 100) * speedFactor, 1e-3);
        EXPECT_EQ(bug->getPosition(), Vec2(704, 1440));
        place(bug, {320, 600});

        // The tap reach is the drawn width, scale included, measured from the centre. The
        // comparison is strict: a tap exactly one width away misses, and one unit nearer hits.
        const float width = bug->getContentSize().width * bug->getScaleX();
        EXPECT_EQ(bug->handleCollisionEvent(touchAt({320 + width, 600})), -1);  // exactly one width: miss
        // A miss answers -1, as most hits do, so the untouched health is what proves the miss.
        EXPECT_EQ(bug->getHealth(), 1);
        EXPECT_EQ(bug->handleCollisionEvent(touchAt({320 + width - 1, 600})), c.answer);
        EXPECT_EQ(bug->state, kCreatureParked);
        EXPECT_EQ(gamePoints, 20 + c.points);
        EXPECT_EQ(BaseAnts::totalNoOfTimesLadyBugsKilled, 1);
        EXPECT_TRUE(effectPlayed("Ladybug-death.mp3"));
        const auto labels = floatingLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, c.text);
        // The colour test works both ways: a penalty must be in this red, and the bonus must not
        // be.
        EXPECT_EQ(labels[0].colour == Color3B(250, 16, 16), c.red);
        // A dying ladybug takes no more taps, and is back in its pool after its 0.4 s fade.
        EXPECT_EQ(bug->handleCollisionEvent(touchAt({320, 600})), -1);
        warStepUntil([&] { return !war->returns.empty(); }, 60);
        ASSERT_EQ(war->returns.size(), 1u);
        EXPECT_EQ(war->returns[0].kind, "LadyBugThree");
        // No start time is subtracted, because the war was rebuilt for this case and no frame was
        // stepped before the tap.
        EXPECT_NEAR(war->returns[0].at, 0.4, 2.5 * kFrame);
        EXPECT_EQ(bug->getPosition(), Vec2(704, 1440));
        // The parked ladybug is hidden by its zero scale, not by its opacity. Opacity and health
        // are restored, so the fade and the tap leave no trace on its next use.
        EXPECT_EQ(bug->getScaleX(), 0);
        EXPECT_EQ(bug->getOpacity(), 255);
        EXPECT_EQ(bug->getHealth(), 1);
        EXPECT_FALSE(war->creaturesInPlay->contains(bug));
    }
}

TEST_F(WarTest, LadyBugRunsOffThroughTheNearerBottomCorner) {
    buildWar();
    struct Case {
        int mode;
        const char* path;  // a straight walk down column 6 (x = 288) or 7 (x = 352)
        Vec2 corner;
        int stateWhileRunning;
    };
    // The middle is x 320, so column 6 at 288 leads to the left corner and column 7 at 352 to the
    // right one.
    const Case cases[] = {
        {1, "12-6,8-6", {0, 0}, kCreatureWalking},  // ends above 2.5 rows: still walking, still tappable
        {1, "12-7,8-7", {640, 0}, kCreatureWalking},
        {2, "12-6,8-6", {0, 0}, kCreatureAttacking},  // Survival: state 3 at the path's end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BaseGamePlay::typeOfGamePlayClass = c.mode;
        RefPtr<LadyBugThree> bug = LadyBugThree::create(war->targets);
        war->addChild(bug, 1);
        war->creaturesInPlay->add(bug);
        war->returns.clear();
        bug->startActivityAtGrid(c.path);
        EXPECT_EQ(bug->state, kCreatureWalking);
        ASSERT_NE(bug->getActionByTag(kPathActionTag), nullptr);
        // The path action disappearing marks the end of the walk. The two further frames let the
        // run-off begin before the state is checked.
        warStepUntil([&] { return !bug->getActionByTag(kPathActionTag); }, 600);
        warStep(2);
        EXPECT_EQ(bug->state, c.stateWhileRunning);
        // It reaches the corner and then hands itself back.
        Vec2 last = bug->getPosition();
        // The position is kept from before each step, since the return itself moves the ladybug
        // away from the corner.
        for (int i = 0; i < 600 && war->returns.empty(); ++i) {
            last = bug->getPosition();
            warStep();
        }
        ASSERT_EQ(war->returns.size(), 1u);
        EXPECT_LE(last.distance(c.corner), bug->getSpeed() * kFrame + 1e-3);
    }
    // Exactly in the middle it takes the right-hand corner.
    EXPECT_EQ(nearerBottomCorner({320, 400}), Vec2(640, 0));
    EXPECT_EQ(nearerBottomCorner({319.9f, 400}), Vec2(0, 0));
}

TEST_F(WarTest, WarLadyBugStopsAtTheWeaponStripAndTakesNoTaps) {
    buildWar();
    BaseGamePlay::typeOfGamePlayClass = 1;
    RefPtr<LadyBugThree> bug = LadyBugThree::create(war->targets);
    // The limit is strict: at exactly weaponStripTop() the ladybug keeps walking, and half a unit
    // lower it switches to attacking.
    place(bug, {320, weaponStripTop()});
    bug->antsUpdate();
    EXPECT_EQ(bug->state, kCreatureWalking);  // exactly on the line: walking
    bug->setPositionY(weaponStripTop() - 0.5f);
    bug->antsUpdate();
    EXPECT_EQ(bug->state, kCreatureAttacking);
    EXPECT_EQ(bug->handleCollisionEvent(touchAt(bug->getPosition())), -1);
    // An accepted War tap without the upgrade also answers -1, so the health still being 1 is the
    // real sign of refusal.
    EXPECT_EQ(bug->getHealth(), 1);

    // Survival has no such line.
    BaseGamePlay::typeOfGamePlayClass = 2;
    RefPtr<LadyBugThree> survivalBug = LadyBugThree::create(war->targets);
    // A height of 10 is far below the strip, where a War ladybug would have switched state.
    place(survivalBug, {320, 10});
    survivalBug->antsUpdate();
    EXPECT_EQ(survivalBug->state, kCreatureWalking);
}

TEST_F(WarTest, CreatureWithoutItsFirstFrameIsNotBuilt) {
    buildWar();
    // The frames are removed only after the war is built, so that the ladybug's own creation is
    // what meets the gap. It then logs the reason and gives back null, which callers must expect.
    SpriteFrameCache::shared().removeAll();
    EXPECT_EQ(LadyBugThree::create(war->targets), nullptr);
    EXPECT_TRUE(logged("LadyBugThree: its first frame is missing"));
}
