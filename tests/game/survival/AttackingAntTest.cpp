// The attacking ants: their kinds, the brute's hits and looks, taps, weapons, deaths, attack points and
// the bite on the way.
#include <gtest/gtest.h>

#include <cmath>

#include "CreatureFixture.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/survival/BruteAntSurvival.h"
#include "game/survival/SurvivalSprinterAnt.h"
#include "game/survival/SurvivalWarriorsAnt.h"

using namespace engine;
using namespace survivaltest;

namespace {

// Tries the ants one at a time against a food target and a layer that records the rewards and
// returned ants it is handed. place() sets an ant on the field, handleCollisionEvent() gives it a
// touch or weapon, and step() or stepUntil() lets its actions run. The call answers -1 while the
// ant lives on or is not reached, and the ant's kind when it dies. A hurt ant takes no further hit
// until its blink is over: 0.2 s is 12 frames at 60 a second, and one more lets it walk again.
// Both records grow throughout a test.
constexpr int kBlinkFrames = 13;  // a little over the 0.2 s blink

// Beyond the right and top edges: (704, 1440) for a 640 x 960 window. Ants wait here both when new
// and after they have been returned.
Vec2 parked() {
    const Size win = Director::shared().getWinSize();
    return {1.1f * win.width, 1.5f * win.height};
}

}  // namespace

// A new ant must be invisible as well as away from the field, hence the check for an X scale of 0
// beside the one for the position.
TEST_F(SurvivalCreatureTest, AntsAreBuiltParkedWithTheNumbersOfTheirKind) {
    buildSurvival();
    struct Case {
        BaseAnts* ant;
        int tag;
        float lives, speed, damage;
        int points;
        const char* frame;
    };
    CreatureArray* t = survival->targets;
    const Case cases[] = {
        {SurvivalWarriorsAnt::create(kRedWarrior, t), 1001, 1, 100, 1, 50, "warant-walk1.png"},
        {SurvivalWarriorsAnt::create(kBlueWarrior, t), 1001, 1, 100, 1, 50, "bluewar-ant-walk1.png"},
        {SurvivalSprinterAnt::create(t), 1004, 1, 180, 1, 75, "sprint-walk1.png"},
        {BruteAntSurvival::create(t), 1003, 7, 100, 3, 50, "brute-ant-fh-walk1.png"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.ant, nullptr);
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(c.ant->getTag(), c.tag);
        EXPECT_EQ(c.ant->getLives(), c.lives);
        EXPECT_EQ(c.ant->getHealth(), c.lives);
        // The table holds the base speed and the ant carries it times speedFactor. Walking times
        // further down are therefore worked out from getSpeed().
        EXPECT_FLOAT_EQ(c.ant->getSpeed(), c.speed * speedFactor);
        EXPECT_EQ(c.ant->getDamage(), c.damage);
        EXPECT_EQ(c.ant->getPoints(), c.points);
        EXPECT_EQ(c.ant->getCoins(), 0);
        EXPECT_EQ(c.ant->state, kCreatureParked);
        EXPECT_EQ(c.ant->getPosition(), parked());
        EXPECT_EQ(c.ant->getScaleX(), 0);
        EXPECT_TRUE(shows(c.ant, c.frame));
    }
}

TEST_F(SurvivalCreatureTest, BruteTakesSevenSpacedTapsShowingItsHealthAndLooks) {
    buildSurvival();
    BruteAntSurvival* brute = BruteAntSurvival::create(survival->targets);
    place(brute, {320, 750});
    // The look after each hit: 1 while 6, 5 or 4 health is left, 2 for 3, 2 or 1.
    const std::vector<int> looks = {1, 1, 1, 2, 2, 2};
    for (int hit = 1; hit <= 6; ++hit) {
        SCOPED_TRACE(hit);
        AudioEngine::shared().clearRecord();
        EXPECT_EQ(brute->handleCollisionEvent(touchAt(brute->getPosition())), -1);
        EXPECT_EQ(brute->getHealth(), 7 - hit);
        EXPECT_EQ(brute->look, looks[hit - 1]);
        EXPECT_TRUE(effectPlayed("brute_ant_tap.mp3"));
        const auto labels = floatingLabels();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back().text, std::to_string(7 - hit) + "/7");
        EXPECT_TRUE(labels.back().red);
        // A tap in the blink is ignored.
        step(5);
        EXPECT_EQ(brute->state, kCreatureHurt);
        EXPECT_EQ(brute->handleCollisionEvent(touchAt(brute->getPosition())), -1);
        EXPECT_EQ(brute->getHealth(), 7 - hit);
        // Completes 13 frames since the hit that counted. The ignored tap at frame 5 must not
        // start the blink again, or it would last until about frame 17 and the ant would still be
        // hurt here.
        step(kBlinkFrames - 5);
        EXPECT_EQ(brute->state, kCreatureWalking);
        EXPECT_EQ(brute->getOpacity(), 255);
        EXPECT_NE(brute->getActionByTag(kWalkAnimationTag), nullptr);
    }
    AudioEngine::shared().clearRecord();
    // The seventh tap takes the last health, so the answer changes from -1 to the kind and the
    // death cue replaces the tap cue.
    EXPECT_EQ(brute->handleCollisionEvent(touchAt(brute->getPosition())), kBruteKind);
    EXPECT_TRUE(effectPlayed("Brute-tap-Death.mp3"));
    EXPECT_FALSE(effectPlayed("brute_ant_tap.mp3"));
    EXPECT_TRUE(shows(brute, "brute-death.png"));
    EXPECT_EQ(BaseAnts::totalNoOfTimesBrutesKilled, 1);
    ASSERT_EQ(survival->rewards.size(), 1u);
    EXPECT_EQ(survival->rewards[0].coins, 0);
    EXPECT_EQ(survival->rewards[0].points, 50);

    // The 0.4 s fade, then the return with the full look.
    const int frames = stepUntil([&] { return !survival->returns.empty(); });
    // 0.4 s at 60 frames a second is 24 frames; the tolerance covers the frames on which actions
    // start and end.
    EXPECT_NEAR(frames, 24, 2);
    ASSERT_EQ(survival->returnsOf("BruteAntSurvival").size(), 1u);
    EXPECT_EQ(survival->returns[0].state, kCreatureParked);
    EXPECT_EQ(brute->getPosition(), parked());
    EXPECT_EQ(brute->getScaleX(), 0);
    EXPECT_EQ(brute->getOpacity(), 255);
    // The same object walks again later, so its return has to restore health, opacity, look and
    // frame to what a new brute has.
    EXPECT_EQ(brute->getHealth(), 7);
    EXPECT_EQ(brute->look, BruteAntSurvival::kFullHealth);
    EXPECT_TRUE(shows(brute, "brute-ant-fh-walk1.png"));
}

TEST_F(SurvivalCreatureTest, BombsAndTheSawHurtAndKillAntsAndFireballsPassOverTheBrute) {
    buildSurvival();
    BruteAntSurvival* brute = BruteAntSurvival::create(survival->targets);
    place(brute, {320, 750});
    RefPtr<Bomb> bomb = Bomb::create(touchAt(brute->getPosition()), survival->creaturesInPlay);
    ASSERT_NE(bomb, nullptr);

    // A bomb takes 3 health: 7, 4, 1. The same bomb serves for every hit, since hurting an ant
    // does not use it up, but the blink must pass in between.
    EXPECT_EQ(brute->handleCollisionEvent(bomb.get()), -1);
    EXPECT_EQ(brute->getHealth(), 4);
    EXPECT_EQ(brute->look, BruteAntSurvival::kMediumHealth);
    EXPECT_EQ(floatingTexts().back(), "4/7");
    step(kBlinkFrames);
    EXPECT_EQ(brute->handleCollisionEvent(bomb.get()), -1);
    EXPECT_EQ(brute->getHealth(), 1);
    EXPECT_EQ(brute->look, BruteAntSurvival::kLowHealth);
    EXPECT_EQ(floatingTexts().back(), "1/7");
    step(kBlinkFrames);

    // Fireballs never hurt it.
    RefPtr<Fireballs> fireball = Fireballs::create(survival->creaturesInPlay, brute->getPosition());
    RefPtr<SuperFireballs> super = SuperFireballs::create(survival->creaturesInPlay);
    ASSERT_NE(fireball, nullptr);
    ASSERT_NE(super, nullptr);
    // Moved onto the brute, so that the -1 below cannot come from distance.
    super->setPosition(brute->getPosition());
    EXPECT_EQ(brute->handleCollisionEvent(fireball.get()), -1);
    EXPECT_EQ(brute->handleCollisionEvent(super.get()), -1);
    EXPECT_EQ(brute->getHealth(), 1);
    // The fireball keeps its full 3, so passing over a brute costs it nothing and it can still
    // burn other ants.
    EXPECT_EQ(fireball->getDamageNumber(), 3);

    AudioEngine::shared().clearRecord();
    // With 1 health left, the bomb's 3 are more than enough: damage beyond the remaining health
    // still counts as one ordinary kill.
    EXPECT_EQ(brute->handleCollisionEvent(bomb.get()), kBruteKind);
    EXPECT_TRUE(effectPlayed("Superfireball-death.mp3"));
    EXPECT_NE(brute->numberOfRunningActions(), 0u);  // the burn and the 0.8 s fade
    const int frames = stepUntil([&] { return !survival->returns.empty(); });
    // 0.8 s is 48 frames, twice as long as the fade after a tap.
    EXPECT_NEAR(frames, 48, 2);

    // The saw takes one health per contact, the blink in between.
    SurvivalSprinterAnt* sprinter = SurvivalSprinterAnt::create(survival->targets);
    // The brute is back from its return with 7 health. The first contact leaves 6, the second
    // falls in the blink and is ignored, and the one after the blink leaves 5.
    place(brute, {320, 750});
    place(sprinter, {100, 750});
    RefPtr<Saw> saw = Saw::create(touchAt(brute->getPosition()), survival->creaturesInPlay);
    ASSERT_NE(saw, nullptr);
    EXPECT_EQ(brute->handleCollisionEvent(saw.get()), -1);
    EXPECT_EQ(brute->handleCollisionEvent(saw.get()), -1);
    EXPECT_EQ(brute->getHealth(), 6);
    step(kBlinkFrames);
    EXPECT_EQ(brute->handleCollisionEvent(saw.get()), -1);
    EXPECT_EQ(brute->getHealth(), 5);
    // Out of the saw's circle nothing; in it a one-life ant dies with its death frame.
    EXPECT_EQ(sprinter->handleCollisionEvent(saw.get()), -1);
    saw->setPosition(sprinter->getPosition());
    AudioEngine::shared().clearRecord();
    EXPECT_EQ(sprinter->handleCollisionEvent(saw.get()), kSprinterKind);
    EXPECT_TRUE(effectPlayed("Warrior-Sprinter-tap-death.mp3"));
    EXPECT_TRUE(shows(sprinter, "sprint-death.png"));
    EXPECT_EQ(BaseAnts::totalNoOfTimesSprintersKilled, 1);

    // A fireball spends on a warrior as much as it has health and burns it.
    SurvivalWarriorsAnt* warrior = SurvivalWarriorsAnt::create(kBlueWarrior, survival->targets);
    place(warrior, {500, 500});
    fireball->setPosition(warrior->getPosition());
    EXPECT_EQ(warrior->handleCollisionEvent(fireball.get()), kWarriorKind);
    // The warrior had 1 health, so 3 - 1 = 2 is left for the next ants.
    EXPECT_EQ(fireball->getDamageNumber(), 2);
    EXPECT_EQ(survival->rewards.back().points, 50);
}

TEST_F(SurvivalCreatureTest, TapsReachStrictlyWithinOneFrameWidthAndSkipParkedAndHurtAnts) {
    buildSurvival();
    CreatureArray* t = survival->targets;
    struct Case {
        const char* name;
        BaseAnts* ant;
        float width;  // of its frame
        int kind;
    };
    const Case cases[] = {
        {"red warrior", SurvivalWarriorsAnt::create(kRedWarrior, t), 46, kWarriorKind},
        {"sprinter", SurvivalSprinterAnt::create(t), 40, kSprinterKind},
        {"brute", BruteAntSurvival::create(t), 60, kBruteKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 at(320, 700);
        place(c.ant, at);
        // The touch is right on the ant, so only its state can be the reason that nothing happens.
        for (int s : {kCreatureParked, kCreatureHurt}) {
            c.ant->state = s;
            EXPECT_EQ(c.ant->handleCollisionEvent(touchAt(at)), -1);
            EXPECT_EQ(c.ant->getHealth(), c.ant->getLives());
        }
        // The loop above left the ant hurt. It has to walk again, or the miss below would prove
        // nothing about distance.
        c.ant->state = kCreatureWalking;
        // Exactly one width away is out and half a point less is in: for the red warrior 46 misses
        // and 45.5 hits. The miss is tried sideways and the hit upwards, so the frame's width sets
        // the reach in both directions.
        EXPECT_EQ(c.ant->handleCollisionEvent(touchAt(at + Vec2(c.width, 0))), -1);
        EXPECT_EQ(c.ant->getHealth(), c.ant->getLives());
        // One that has bitten is still killed, and pays.
        c.ant->state = kCreatureHitTarget;
        // One health left lets a single tap kill the brute too, which would otherwise take seven.
        c.ant->setHealth(1);
        const size_t rewards = survival->rewards.size();
        EXPECT_EQ(c.ant->handleCollisionEvent(touchAt(at + Vec2(0, c.width - 0.5f))), c.kind);
        ASSERT_EQ(survival->rewards.size(), rewards + 1);
        EXPECT_EQ(survival->rewards.back().points, c.ant->getPoints());
        EXPECT_EQ(survival->rewards.back().coins, 0);
    }
}

TEST_F(SurvivalCreatureTest, EachAntGoesForItsPointOnTheFood) {
    buildSurvival();
    const Vec2 centre = food->getPosition();
    // The warrior: the nearest target.
    SurvivalWarriorsAnt* warrior = SurvivalWarriorsAnt::create(kRedWarrior, survival->targets);
    place(warrior, {100, 100});
    EXPECT_EQ(warrior->attackPoint(), centre);
    // The brute: the food's position.
    BruteAntSurvival* brute = BruteAntSurvival::create(survival->targets);
    place(brute, {100, 100});
    EXPECT_EQ(brute->attackPoint(), centre);
    // The sprinter: whole points in the middle half of the food's box (180 points across at 1.5 times).
    SurvivalSprinterAnt* sprinter = SurvivalSprinterAnt::create(survival->targets);
    place(sprinter, {100, 100});
    float lowX = 1e9, highX = -1e9;
    // Each call picks a new point, so many are drawn. The middle half of 180 points is 90 across,
    // which gives the 45 on either side of the centre.
    for (int i = 0; i < 200; ++i) {
        const Vec2 p = sprinter->attackPoint();
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_GE(p.x, centre.x - 45);
        EXPECT_LE(p.x, centre.x + 45);
        EXPECT_GE(p.y, centre.y - 45);
        EXPECT_LE(p.y, centre.y + 45);
        lowX = std::min(lowX, p.x);
        highX = std::max(highX, p.x);
    }
    // A fixed or narrow choice would pass the limits above; a spread of more than 60 of the
    // possible 90 shows that the points really vary.
    EXPECT_GT(highX - lowX, 60);

    // The attack runs there from whatever state and then the ant goes back.
    sprinter->state = kCreatureHurt;
    // Called directly, the attack does not ask for a walking ant: it overwrites the hurt state set
    // just before.
    sprinter->attack();
    EXPECT_EQ(sprinter->state, kCreatureAttacking);
    stepUntil([&] { return !survival->returns.empty(); });
    ASSERT_EQ(survival->returnsOf("SurvivalSprinterAnt").size(), 1u);
    EXPECT_EQ(survival->returns[0].state, kCreatureHitTarget);  // it bit on its way
    EXPECT_EQ(food->getHealth(), 4);
}

TEST_F(SurvivalCreatureTest, AntsWalkTheirPathBiteOnceAndTheBruteAttacksASecondEarly) {
    buildSurvival();
    // A path down the middle column to just above the plate.
    const std::string path = "15-6,12-6,10-6";
    // The path text gives row and then column, while gridCellToPoint() takes the column first. All
    // its cells lie in column 6, so the straight distance between the ends is the whole length
    // walked.
    const float length = gridCellToPoint(6, 15).distance(gridCellToPoint(6, 10));

    SurvivalWarriorsAnt* warrior = SurvivalWarriorsAnt::create(kRedWarrior, survival->targets);
    place(warrior, parked(), kCreatureParked);
    warrior->startActivityAtGrid(path);
    EXPECT_EQ(warrior->state, kCreatureWalking);
    EXPECT_NE(warrior->getActionByTag(kWalkAnimationTag), nullptr);
    int frames = stepUntil([&] { return warrior->state != kCreatureWalking; });
    // The warrior walks the full path before its state changes, so the time is simply length over
    // speed.
    EXPECT_NEAR(frames, length / warrior->getSpeed() * 60, 2);
    stepUntil([&] { return !survival->returns.empty(); });
    ASSERT_EQ(survival->returnsOf("SurvivalWarriorsAnt").size(), 1u);
    EXPECT_EQ(survival->returns[0].state, kCreatureParked);  // the warrior parks in state 0
    EXPECT_EQ(food->getHealth(), 4);
    EXPECT_EQ(warrior->getPosition(), parked());

    BruteAntSurvival* brute = BruteAntSurvival::create(survival->targets);
    place(brute, parked(), kCreatureParked);
    brute->startActivityAtGrid(path);
    frames = stepUntil([&] { return brute->state != kCreatureWalking; });
    // The brute leaves the path one second before its end, hence the 1 taken off the walking time.
    EXPECT_NEAR(frames, (length / brute->getSpeed() - 1) * 60, 2);
    // The path action must be gone by then, or it would go on moving the brute against its attack.
    EXPECT_EQ(brute->getActionByTag(kPathActionTag), nullptr);
    stepUntil([&] { return survival->returns.size() == 2; });
    EXPECT_EQ(survival->returns[1].state, kCreatureHitTarget);  // kept until its next start
    // The warrior's bite took 1 and left 4; the brute's takes 3 and leaves 1.
    EXPECT_EQ(food->getHealth(), 1);

    // A brute hit just before its attack walks back in and bites nothing.
    food->setHealth(5);
    brute->startActivityAtGrid(path);
    // Stops 0.1 s, or 6 frames, before the attack is due. The blink from the next tap lasts 12
    // frames, so the brute is hurt at the very moment it should attack.
    stepUntil([&] { return brute->state != kCreatureWalking; },
              static_cast<int>((length / brute->getSpeed() - 1.1f) * 60));
    ASSERT_EQ(brute->state, kCreatureWalking);
    brute->handleCollisionEvent(touchAt(brute->getPosition()));
    step(kBlinkFrames);
    EXPECT_EQ(brute->state, kCreatureWalking);
    stepUntil([&] { return survival->returns.size() == 3; });
    // The attack that fell in the blink is not made up for: the brute returns still walking, and
    // the food keeps all its 5 health.
    EXPECT_EQ(survival->returns[2].state, kCreatureWalking);
    EXPECT_EQ(food->getHealth(), 5);
}
