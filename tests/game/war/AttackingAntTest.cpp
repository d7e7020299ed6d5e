// The four attacking ants: their hit tests, attack lines, hurts and deaths, their charge at the blue
// ants and their return to the pool.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "engine/scene/SpriteFrame.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/war/BlueAnts.h"
#include "game/war/BruteAnt.h"
#include "game/war/SpikyAnt.h"
#include "game/war/SprinterAnt.h"
#include "game/war/WarriorsAnt.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

namespace {

// Lets the tables name an ant by its kind. Callers put the result into a RefPtr at once, so that
// it outlives its removal from the scene and the creature list.
AttackingAnt* makeAnt(int kind, CreatureArray* targets) {
    switch (kind) {
        case kWarriorKind:
            return WarriorsAnt::create(kRedWarrior, targets);
        case kSprinterKind:
            return SprinterAnt::create(targets);
        case kBruteKind:
            return BruteAnt::create(targets);
        // Stands for the spiky ant and also gives the function a result on each path. A new kind
        // needs its own case, or it would silently become a spiky ant.
        default:
            return SpikyAnt::create(targets);
    }
}

// Who calls on the ant in a table row: a finger, or one of four weapons built for that row.
enum Asker { kTap, kBombAsker, kSawAsker, kFireAsker, kSuperAsker };

}  // namespace

TEST_F(WarTest, AttackingAntHitTable) {
    struct Case {
        int kind;
        Asker asker;
        // As the other tests show, 0 is parked, 1 walking and 2 hurt. An ant in state 0 or 2
        // ignores the touches and weapons tried on it here.
        int state;
        float health;  // 0: the kind's lives
        float y;
        float tapOffset;  // in displayed widths, from the ant's centre
        // The number of the ant's kind if the hit kills it, otherwise -1, even when the hit took
        // health.
        int answer;
        float healthAfter;
        int stateAfter;
        int points;
        const char* cue;  // "" none
    };
    // The table tries the strip's edge itself and half a unit above it: at 160 a warrior is out of
    // reach, at 160.5 it is hit.
    const float strip = 160;  // H/6
    // Full lives are 1 for warrior and sprinter, 3 for the brute, 4 for the spiky. Bomb and fresh
    // fireball take 3, the saw 1, the super fireball 10: a bombed warrior ends at 1 - 3 = -2, a
    // brute under the super fireball at 3 - 10 = -7. The spiky with 2 lives ends at -1 after a
    // bomb and still survives, since that blow only costs it its armour.
    const Case cases[] = {
        // Taps: the whole displayed width; the warrior only above the strip.
        {kWarriorKind, kTap, 1, 0, 600, 0, 1001, 0, 0, 100, "Warrior-Sprinter-tap-death.mp3"},
        {kWarriorKind, kTap, 1, 0, 600, 1, -1, 1, 1, 0, ""},
        {kWarriorKind, kTap, 1, 0, 600, 0.98f, 1001, 0, 0, 100, "Warrior-Sprinter-tap-death.mp3"},
        {kWarriorKind, kTap, 1, 0, strip, 0, -1, 1, 1, 0, ""},
        {kWarriorKind, kTap, 1, 0, strip + 0.5f, 0, 1001, 0, 0, 100, "Warrior-Sprinter-tap-death.mp3"},
        {kSprinterKind, kTap, 3, 0, strip, 0, 1004, 0, 0, 125, "Warrior-Sprinter-tap-death.mp3"},
        {kBruteKind, kTap, 4, 0, 100, 0, -1, 2, 2, 0, "brute_ant_tap.mp3"},
        {kSpikyKind, kTap, 1, 0, 600, 0, -1, 4, 1, 0, "Spiky-Taunt.mp3"},
        {kWarriorKind, kTap, 2, 0, 600, 0, -1, 1, 2, 0, ""},  // blinking: ignored
        {kSprinterKind, kTap, 0, 0, 600, 0, -1, 1, 0, 0, ""},
        // Bomb and saw: only above the strip, by their damage.
        {kWarriorKind, kBombAsker, 1, 0, strip, 0, -1, 1, 1, 0, ""},
        {kWarriorKind, kBombAsker, 3, 0, strip + 0.5f, 0, 1001, -2, 0, 100, "Superfireball-death.mp3"},
        {kBruteKind, kBombAsker, 1, 0, 600, 0, 1003, 0, 0, 175, "Superfireball-death.mp3"},
        {kSpikyKind, kBombAsker, 1, 0, 600, 0, -1, 1, 2, 0, "Spiky-Armor-Fall-Off.mp3"},
        {kSpikyKind, kBombAsker, 1, 2, 600, 0, -1, -1, 2, 0, "Spiky-Armor-Fall-Off.mp3"},
        {kBruteKind, kSawAsker, 1, 0, 600, 0, -1, 2, 2, 0, ""},
        {kSprinterKind, kSawAsker, 1, 0, 600, 0, 1004, 0, 0, 125, "Warrior-Sprinter-tap-death.mp3"},
        {kSpikyKind, kSawAsker, 3, 0, 600, 0, -1, 3, 2, 0, ""},
        {kWarriorKind, kBombAsker, 0, 0, 600, 0, -1, 1, 0, 0, ""},
        {kWarriorKind, kSawAsker, 2, 0, 600, 0, -1, 1, 2, 0, ""},
        // Fireballs: only above the strip; a fresh one kills a full brute.
        {kWarriorKind, kFireAsker, 1, 0, strip, 0, -1, 1, 1, 0, ""},
        {kBruteKind, kFireAsker, 3, 0, 600, 0, 1003, 0, 0, 175, "Superfireball-death.mp3"},
        {kSpikyKind, kFireAsker, 1, 0, 600, 0, -1, 1, 2, 0, "Spiky-Armor-Fall-Off.mp3"},
        // The super fireball: the brute only while walking; the spiky dies in its armour.
        {kBruteKind, kSuperAsker, 3, 0, 600, 0, -1, 3, 3, 0, ""},
        {kBruteKind, kSuperAsker, 4, 0, 600, 0, -1, 3, 4, 0, ""},
        {kBruteKind, kSuperAsker, 1, 0, 600, 0, 1003, -7, 0, 175, "Superfireball-death.mp3"},
        {kWarriorKind, kSuperAsker, 4, 0, 600, 0, 1001, -9, 0, 100, "Superfireball-death.mp3"},
        {kSpikyKind, kSuperAsker, 3, 0, 600, 0, 1002, -6, 0, 150, "Superfireball-death.mp3"},
        {kSprinterKind, kSuperAsker, 1, 0, strip, 0, -1, 1, 1, 0, ""},
    };
    // One war serves the whole table, so each row must reset the points and the sounds and take
    // its ant out again.
    buildWar();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(row++));
        AudioEngine::shared().clearRecord();
        gamePoints = 0;
        RefPtr<AttackingAnt> ant = makeAnt(c.kind, war->targets);
        ASSERT_TRUE(ant);
        place(ant, {320, c.y}, c.state);
        // Must follow the creation, which gives the ant its full lives. The one row that uses it
        // starts a spiky at 2.
        if (c.health != 0) ant->setHealth(c.health);
        const Vec2 at = ant->getPosition();
        // The width as displayed, scale included, so an offset of 1 is one whole ant width from
        // the centre. That misses, while 0.98 still hits.
        const float width = ant->getContentSize().width * ant->getScaleX();
        int answer = 0;
        switch (c.asker) {
            case kTap:
                answer = ant->handleCollisionEvent(touchAt({at.x + c.tapOffset * width, at.y}));
                break;
            case kBombAsker: {
                // The weapon is handed to the ant directly and its own update never runs, so the
                // row tests the ant's answer alone.
                RefPtr<Bomb> bomb = Bomb::create(touchAt(at), war->creaturesInPlay);
                answer = ant->handleCollisionEvent(bomb.get());
                break;
            }
            case kSawAsker: {
                RefPtr<Saw> saw = Saw::create(touchAt(at), war->creaturesInPlay);
                answer = ant->handleCollisionEvent(saw.get());
                break;
            }
            case kFireAsker: {
                RefPtr<Fireballs> fireball = Fireballs::create(war->creaturesInPlay, at);
                answer = ant->handleCollisionEvent(fireball.get());
                break;
            }
            case kSuperAsker: {
                RefPtr<SuperFireballs> super = SuperFireballs::create(war->creaturesInPlay);
                // Unlike the other weapons it is created without a place, so it has to be moved
                // onto the ant by hand.
                super->setPosition(at);
                answer = ant->handleCollisionEvent(super.get());
                break;
            }
        }
        EXPECT_EQ(answer, c.answer);
        EXPECT_FLOAT_EQ(ant->getHealth(), c.healthAfter);
        EXPECT_EQ(ant->state, c.stateAfter);
        EXPECT_EQ(gamePoints, c.points);
        warStep();  // an armour fall starts in the next frame
        const auto cues = effectsPlayed();
        if (*c.cue) {
            // The whole list is compared, so a second cue on top of the expected one fails the row
            // too.
            EXPECT_EQ(cues, std::vector<std::string>{c.cue});
        } else {
            EXPECT_TRUE(cues.empty());
        }
        // The weapons of later rows are given the same creature list and must not find this ant in
        // it.
        ant->removeFromParent();
        war->creaturesInPlay->remove(ant);
    }
}

TEST_F(WarTest, AttackingAntsChargeBelowTheirAttackLines) {
    buildWar();
    // The state is the one expected after a single update. The window is 640 by 960 unless a row
    // names another.
    struct Case {
        int kind;
        float y;
        int state;
        Size window = {640, 960};
    };
    const float line = 288;  // 4.5 rows, 0.3 H
    // The warrior and brute rows show a strict limit: at 288 the warrior walks on, at 287.99 both
    // charge. The spiky's limit is 288 x 1.1 = 316.8 and includes that value.
    const Case cases[] = {
        {kWarriorKind, line, kCreatureWalking},
        {kWarriorKind, line - 0.01f, kCreatureAttacking},
        {kBruteKind, line - 0.01f, kCreatureAttacking},
        {kSpikyKind, 316.8f, kCreatureAttacking},  // 1.1 x the line, boundary included
        {kSpikyKind, 316.81f, kCreatureWalking},
        // 800 high: the line works out at 239.999985, so the spiky's is 263.99998, below 0.33 H.
        {kWarriorKind, 239.999985f, kCreatureWalking, {480, 800}},
        {kSpikyKind, 263.99997f, kCreatureAttacking, {480, 800}},
        {kSpikyKind, 264, kCreatureWalking, {480, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(c.y));
        // Set before the ant is made and updated, because the attack line depends on the window
        // height.
        Director::shared().setWinSize(c.window);
        RefPtr<AttackingAnt> ant = makeAnt(c.kind, war->targets);
        place(ant, {320, c.y});
        // The walk must already be running, or finding no walk animation after the switch to
        // attack would prove nothing.
        ant->antWalkActionAnimation();
        // One direct update with no frame in between, so the ant is judged at exactly the height
        // in the table. A single step of walking would blur limits this fine.
        ant->antsUpdate();
        EXPECT_EQ(ant->state, c.state);
        // The two animations exclude each other: a charging ant has the attack one and no walk, a
        // walking ant the reverse.
        EXPECT_EQ(ant->getActionByTag(kAttackAnimationTag) != nullptr, c.state == kCreatureAttacking);
        EXPECT_EQ(ant->getActionByTag(kWalkAnimationTag) == nullptr, c.state == kCreatureAttacking);
        ant->removeFromParent();
        war->creaturesInPlay->remove(ant);
    }
    // The window size belongs to the shared director, so it is put back for the tests that follow.
    Director::shared().setWinSize({640, 960});
}

TEST_F(WarTest, BruteTappedThreeTimes) {
    buildWar();
    RefPtr<BruteAnt> brute = BruteAnt::create(war->targets);
    place(brute, {320, 600});
    brute->antWalkActionAnimation();
    struct Tap {
        int answer;
        int look;
        float speed;
        const char* walkFrames;
        const char* cue;
    };
    // Each tap takes one of the three lives, moves the look on by one and slows the brute by 30:
    // 120, then 90, then 60, before the speed factor. The third tap kills and is checked after the
    // loop.
    const Tap taps[] = {
        {-1, 1, 90, "brute-ant-mh-walk%d.png", "brute_ant_tap.mp3"},
        {-1, 2, 60, "brute-ant-lh-walk%d.png", "brute_ant_tap.mp3"},
    };
    for (const Tap& t : taps) {
        AudioEngine::shared().clearRecord();
        EXPECT_EQ(brute->handleCollisionEvent(touchAt({320, 600})), t.answer);
        EXPECT_EQ(brute->healthLook, t.look);
        EXPECT_NEAR(brute->getSpeed(), t.speed * speedFactor, 1e-3);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{t.cue});
        EXPECT_EQ(brute->state, kCreatureHurt);
        // Starts at full opacity and keeps the minimum over the frames, so the blink's depth is
        // found without knowing in which frame it occurs.
        int lowest = 255;
        for (int i = 0; i < 14; ++i) {
            warStep();
            lowest = std::min<int>(lowest, brute->getOpacity());
        }
        EXPECT_EQ(lowest, 160);  // the blink's lowest point
        // The brute has to be walking again before the next tap, because a blinking ant ignores
        // touches.
        EXPECT_EQ(brute->state, kCreatureWalking);
        EXPECT_EQ(brute->getOpacity(), 255);
        // One more frame lets the new walk animation put up its first picture, which belongs to
        // the worse look.
        warStep(1);
        EXPECT_TRUE(showsOneOf(brute, t.walkFrames, 3)) << brute->getActionByTag(kWalkAnimationTag);
    }
    AudioEngine::shared().clearRecord();
    // The last life goes, 3 - 3 = 0, so the answer changes from -1 to the kind, and the death
    // picture is up without waiting for a frame.
    EXPECT_EQ(brute->handleCollisionEvent(touchAt({320, 600})), kBruteKind);
    EXPECT_TRUE(brute->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName("brute-death.png")));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Brute-tap-Death.mp3"});
    EXPECT_EQ(BaseAnts::totalNoOfTimesBrutesKilled, 1);
    warStepUntil([&] { return !war->returns.empty(); }, 60);
    ASSERT_EQ(war->returns.size(), 1u);
    // The body stays for a while before it goes back. Three frames of tolerance absorb the
    // rounding to whole steps.
    EXPECT_NEAR(war->returns[0].at, 0.4 + 28 * kFrame, 3 * kFrame);
    // Back in the pool: full look, speed 120, full health.
    EXPECT_EQ(brute->healthLook, 0);
    // The ant is used again, so the slower speed and the damaged look must not carry over into its
    // next life.
    EXPECT_NEAR(brute->getSpeed(), 120 * speedFactor, 1e-3);
    EXPECT_EQ(brute->getHealth(), 3);
    // Parked to the right of and above the 640 by 960 window, out of sight.
    EXPECT_EQ(brute->getPosition(), Vec2(704, 1440));
}

TEST_F(WarTest, FireballOfThreeThroughFourWarriors) {
    buildWar();
    std::vector<RefPtr<WarriorsAnt>> warriors;
    // All four stand on one spot, under the fireball, so a single update has to deal with them
    // together.
    for (int i = 0; i < 4; ++i) {
        warriors.emplace_back(WarriorsAnt::create(kRedWarrior, war->targets));
        place(warriors.back(), {320, 600});
    }
    RefPtr<Fireballs> fireball = Fireballs::create(war->creaturesInPlay, {320, 600});
    war->addChild(fireball, 3);
    // The fireball pays one point of damage for each warrior with one life: 3, 2, 1, 0. The fourth
    // is reached with nothing left.
    fireball->weaponsUpdate();
    EXPECT_EQ(fireball->killedList, (std::vector<std::string>{"1001", "1001", "1001"}));
    EXPECT_EQ(fireball->getDamageNumber(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(warriors[i]->state, kCreatureParked);
    // The fourth only blinks and walks on.
    EXPECT_EQ(warriors[3]->state, kCreatureHurt);
    // A hit of zero damage still sets off the blink but costs no health, so the warrior recovers
    // by itself.
    EXPECT_EQ(warriors[3]->getHealth(), 1);
    warStep(13);
    EXPECT_EQ(warriors[3]->state, kCreatureWalking);
}

TEST_F(WarTest, ChargingAntsHitOneBlueAntAndGoBackToThePool) {
    buildWar();
    RefPtr<BlueAnts> blue = BlueAnts::create(war->targets);
    ASSERT_TRUE(blue);
    // Set at 268.8 by 64, far below the attack line at 288, so the ants start their charge well
    // before they reach it.
    blue->setPosition(0.42f * 640, 64);
    blue->setBlueAntsNo(2);
    war->targets->add(blue);
    war->addChild(blue, 0);

    // The pool state differs by kind: the warrior is parked on its return, while the sprinter and
    // the brute keep the state of their hit.
    struct Case {
        int kind;
        int stateInPool;
    };
    const Case cases[] = {{kWarriorKind, kCreatureParked},
                          {kSprinterKind, kCreatureHitTarget},
                          {kBruteKind, kCreatureHitTarget}};
    // Carried through the cases, as the three ants wear down the same blue ant: 4, 3, 2, -1.
    float expectedHealth = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        RefPtr<AttackingAnt> ant = makeAnt(c.kind, war->targets);
        war->addChild(ant, 1);
        war->creaturesInPlay->add(ant);
        // Emptied for each ant, so that exactly one return can be expected from it.
        war->returns.clear();
        ant->startActivityAtGrid("7-5,5-5,3-5");
        // No attack is scheduled at the path's end: the line starts the charge.
        warStepUntil([&] { return ant->state != kCreatureWalking; }, 600);
        EXPECT_EQ(ant->state, kCreatureAttacking);
        EXPECT_LT(ant->getPositionY(), 288);
        // The path must be stopped when the charge begins, or two movements would pull at the ant
        // at once.
        EXPECT_EQ(ant->getActionByTag(kPathActionTag), nullptr);
        warStepUntil([&] { return ant->state == kCreatureHitTarget; }, 600);
        // The damage is due at the moment the state changes, not when the ant gets back to the
        // pool, so it is checked before the wait that follows.
        expectedHealth -= ant->getDamage();
        EXPECT_FLOAT_EQ(blue->getHealth(), expectedHealth);
        warStepUntil([&] { return !war->returns.empty(); }, 600);
        ASSERT_EQ(war->returns.size(), 1u);
        EXPECT_EQ(war->returns[0].creature, ant.get());
        EXPECT_EQ(ant->state, c.stateInPool);
        EXPECT_FLOAT_EQ(blue->getHealth(), expectedHealth);  // one hit per charge
        // An ant that has gone back must leave the creature list as well, or weapons would still
        // find it.
        EXPECT_FALSE(war->creaturesInPlay->contains(ant));
    }
    // 4 - 1 - 1 - 3: the brute's hit was fatal.
    EXPECT_FALSE(war->targets->contains(blue));
    // The end of the war is reported once, by the fatal third hit alone.
    ASSERT_EQ(war->callsOf("over").size(), 1u);
}
