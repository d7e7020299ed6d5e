// The creature base: walking a grid path through the sampler, turning, the attack, and its states.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/base/Integer.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/PathSampler.h"
#include "game/battle/TextObject.h"

using namespace engine;
using namespace battletest;

TEST_F(BattleTest, CreatureWalksItsPathOneSampleAFrameThenAttacksTheFood) {
    buildBattle();
    BaseGamePlay::typeOfGamePlayClass = 2;
    TestAnt* food = TestAnt::create(battle->targets, 0, 10, 0);
    food->setPosition(320, 100);
    battle->addChild(food);
    battle->targets->add(food);

    TestAnt* ant = TestAnt::create(battle->targets, kWarriorKind, 1, 100);
    battle->addChild(ant, 1);
    ant->startActivityAtGrid("12-6,10-6,8-6");
    const Vec2 first = gridCellToPoint(6, 12), last = gridCellToPoint(6, 8);
    EXPECT_EQ(ant->getPosition(), first);
    EXPECT_EQ(ant->state, kCreatureWalking);
    RefPtr<PathSampler> sampler = dynamic_cast<PathSampler*>(ant->getActionByTag(kPathActionTag));
    ASSERT_TRUE(sampler);
    // Path length / speed.
    EXPECT_NEAR(sampler->getDuration(), first.distance(last) / ant->getSpeed(), 1e-4);

    int frames = 0;
    while (ant->getActionByTag(kPathActionTag) && frames < 600) {
        step();
        ++frames;
        if (ant->getActionByTag(kPathActionTag)) {
            // The sample queued by the frame's actions was taken by the same frame's update.
            EXPECT_TRUE(sampler->samples.empty()) << frames;
            EXPECT_EQ(ant->attackCalls, 0);
        }
        if (frames > 5 && frames < sampler->getDuration() * 30) {
            EXPECT_NEAR(ant->getRotation(), 0, 1e-3);  // walking straight down
        }
    }
    ASSERT_LT(frames, 600);
    EXPECT_EQ(static_cast<int>(ant->samplesTaken.size()), frames - 1);
    EXPECT_EQ(ant->samplesTaken.front(), first);
    // The final sample is the last point and is never taken; the one before lies within one frame's
    // travel of it. The path's time being up, the creature attacks.
    EXPECT_EQ(std::vector<Vec2>(sampler->samples.begin(), sampler->samples.end()), std::vector<Vec2>{last});
    EXPECT_LE(ant->samplesTaken.back().distance(last), ant->getSpeed() * kFrame + 1e-3);
    EXPECT_EQ(ant->attackCalls, 1);
    EXPECT_EQ(ant->state, kCreatureAttacking);

    // It closes in on a point in the middle of the food and then goes back to idle.
    stepUntil([&] { return ant->idleCalls > 0; }, 600);
    EXPECT_EQ(ant->idleCalls, 1);
    EXPECT_LE(std::fabs(ant->getPositionX() - 320), 11);
    EXPECT_LE(std::fabs(ant->getPositionY() - 100), 11);
}

TEST_F(BattleTest, CreatureTurnsToFaceItsMotionAndCrossesTheWarAttackLine) {
    buildBattle();
    BaseGamePlay::typeOfGamePlayClass = 1;
    const float attackLine = 4.5f * H() / 15;
    struct Case {
        Vec2 from, to;
        float rotation;
        int state;
    };
    const Case cases[] = {
        {{300, 600}, {300, 590}, 0, kCreatureWalking},         // down
        {{300, 590}, {300, 600}, 180, kCreatureWalking},       // up
        {{300, 600}, {310, 600}, -90, kCreatureWalking},       // right
        {{310, 600}, {300, 600}, 90, kCreatureWalking},        // left
        {{300, 600}, {300, 600}, 33, kCreatureWalking},        // still: keeps its rotation
        {{300, 600}, {290, 590}, 45, kCreatureWalking},        // down-left
        {{290, 590}, {300, 610}, 206, kCreatureWalking},       // up-right: 180 + 26.57 cut to 26
        {{300, 300}, {300, attackLine}, 0, kCreatureWalking},  // exactly on the line
        {{300, 300}, {300, attackLine - 0.01f}, 0, kCreatureAttacking},
    };
    for (const Case& c : cases) {
        TestAnt* ant = TestAnt::create(battle->targets, kWarriorKind, 1, 100);
        ant->state = kCreatureWalking;
        ant->setRotation(33);
        ant->lastPosition = c.from;
        ant->setPosition(c.to);
        ant->antsUpdate();
        EXPECT_NEAR(ant->getRotation(), c.rotation, 1e-3) << c.to.x << "," << c.to.y;
        EXPECT_EQ(ant->state, c.state) << c.to.x << "," << c.to.y;
        EXPECT_EQ(ant->lastPosition, c.to);
    }
}

TEST_F(BattleTest, CreatureStartsAtAPointTowardsTheNearestTargetAndKeepsItsStates) {
    buildBattle();
    BaseGamePlay::typeOfGamePlayClass = 1;
    // Two targets equally near the waypoint's end: the first in the array is chosen.
    for (Vec2 at : {Vec2(200, 100), Vec2(440, 100), Vec2(600, 900)}) {
        TestAnt* blue = TestAnt::create(battle->targets, 0, 3, 0);
        blue->setPosition(at);
        battle->targets->add(blue);
    }
    TestAnt* ant = TestAnt::create(battle->targets, kWarriorKind, 1, 100);
    battle->addChild(ant, 1);
    ant->startActivityAtPosition({320, 500}, {320, 600});
    auto* sampler = dynamic_cast<PathSampler*>(ant->getActionByTag(kPathActionTag));
    ASSERT_NE(sampler, nullptr);
    const std::vector<Vec2>& path = sampler->getControlPoints()->points;
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], Vec2(320, 500));
    EXPECT_NEAR(path[1].x, 320, 1e-3);  // 100 half-scale points straight away from the reference
    EXPECT_NEAR(path[1].y, 400, 1e-3);
    EXPECT_EQ(path[2], Vec2(200, 100));

    // attack() acts only on a walking creature.
    for (int s : {kCreatureParked, kCreatureHurt, kCreatureAttacking, kCreatureHitTarget}) {
        ant->state = s;
        const size_t actions = ant->numberOfRunningActions();
        ant->attack();
        EXPECT_EQ(ant->state, s);
        EXPECT_EQ(ant->numberOfRunningActions(), actions);
    }
    // War: the walk stops, the path action stops, the state stays walking (the attack line decides).
    ant->state = kCreatureWalking;
    ant->attack();
    EXPECT_EQ(ant->state, kCreatureWalking);
    EXPECT_EQ(ant->getActionByTag(kPathActionTag), nullptr);

    ant->resetToState(TextObject::create("7"));
    EXPECT_EQ(ant->state, kCreatureWalking);
    ant->resetToState(TextObject::create("4"));
    EXPECT_EQ(ant->state, kCreatureHitTarget);
    ant->resetToState(Integer::create(2));
    EXPECT_EQ(ant->state, kCreatureHurt);
    ant->resetToState();
    EXPECT_EQ(ant->state, kCreatureWalking);
}
