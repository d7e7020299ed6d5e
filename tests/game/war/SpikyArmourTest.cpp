// The spiky ant's armour: taps turned away with a taunt, weapon hits that break it instead of killing,
// the falls, the plain look afterwards and the armour back after the pool.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "engine/scene/SpriteFrame.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/war/SpikyAnt.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

// Runs each scenario on a new ant, so health and armour never carry over between rows. Each step
// sends one hit straight to the collision handler, then checks its answer, the health, the armour
// flag and the sound, and finally waits out any fall or blink so that the next hit meets a walking
// ant.
TEST_F(WarTest, SpikyWeaponAgainstArmour) {
    enum Hit { kTapHit, kBombHit, kSawHit, kFireHit, kHalfFireHit, kSuperHit };
    // The handler answers -1 while the ant lives and its kind, 1002, when the hit kills. Health is
    // the value left after the hit and may be negative. An empty cue means that the step must be
    // silent.
    struct Step {
        Hit hit;
        int answer;
        float health;
        bool armourOff;
        bool fall;  // the armour falls now (0.4 s)
        const char* cue;
    };
    struct Scenario {
        const char* name;
        std::vector<Step> steps;
    };
    // Health starts at 4 and the armour breaks once a surviving hit leaves 1 or less. A bomb takes
    // 3, so 4 - 3 = 1 breaks it at once; a saw takes 1, so only the third breaks it (4, 3, 2, 1).
    // The super fireball takes 10 and kills outright, leaving 4 - 10 = -6 with the armour flag
    // still unset.
    const Scenario scenarios[] = {
        {"bomb breaks, any hit kills",
         {{kBombHit, -1, 1, true, true, "Spiky-Armor-Fall-Off.mp3"},
          {kTapHit, 1002, 0, true, false, "Warrior-Sprinter-tap-death.mp3"}}},
        {"saw twice hurts, third breaks",
         {{kSawHit, -1, 3, false, false, ""},
          {kSawHit, -1, 2, false, false, ""},
          {kSawHit, -1, 1, true, true, "Spiky-Armor-Fall-Off.mp3"},
          {kSawHit, 1002, 0, true, false, "Warrior-Sprinter-tap-death.mp3"}}},
        {"fresh fireball breaks",
         {{kFireHit, -1, 1, true, true, "Spiky-Armor-Fall-Off.mp3"},
          {kBombHit, 1002, -2, true, false, "Superfireball-death.mp3"}}},
        {"fireball with 2 left only hurts", {{kHalfFireHit, -1, 2, false, false, ""}}},
        {"super fireball kills in the armour",
         {{kSuperHit, 1002, -6, false, false, "Superfireball-death.mp3"}}},
        {"super fireball kills without it",
         {{kBombHit, -1, 1, true, true, "Spiky-Armor-Fall-Off.mp3"},
          {kSuperHit, 1002, -9, true, false, "Superfireball-death.mp3"}}},
        {"taps only taunt", {{kTapHit, -1, 4, false, false, "Spiky-Taunt.mp3"}}},
    };
    buildWar();
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        RefPtr<SpikyAnt> spiky = SpikyAnt::create(war->targets);
        ASSERT_TRUE(spiky);
        EXPECT_EQ(spiky->getHealth(), 4);
        EXPECT_EQ(spiky->armourBreakHealth, 1);
        place(spiky, {320, 600});
        spiky->antWalkActionAnimation();
        int index = 0;
        for (const Step& st : s.steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            AudioEngine::shared().clearRecord();
            // Read again for each step, since the ant may have walked on during the frames run for
            // the step before.
            const Vec2 at = spiky->getPosition();
            int answer = 0;
            switch (st.hit) {
                case kTapHit:
                    answer = spiky->handleCollisionEvent(touchAt(at));
                    break;
                case kBombHit:
                    // The temporary RefPtr lives until the end of this statement, so the bomb
                    // outlasts the handler call.
                    answer =
                        spiky->handleCollisionEvent(RefPtr<Bomb>(Bomb::create(touchAt(at), nullptr)).get());
                    break;
                case kSawHit:
                    answer =
                        spiky->handleCollisionEvent(RefPtr<Saw>(Saw::create(touchAt(at), nullptr)).get());
                    break;
                case kFireHit:
                // Both fireballs share this branch and differ only in the damage they carry: 3
                // brings 4 down to 1 and breaks the armour, 2 leaves 2 and does not. The braces
                // are needed because a later case label may not jump over the RefPtr's
                // initialisation.
                case kHalfFireHit: {
                    RefPtr<Fireballs> fireball = Fireballs::create(nullptr, at);
                    fireball->setDamageNumber(st.hit == kFireHit ? 3 : 2);
                    answer = spiky->handleCollisionEvent(fireball.get());
                    // The ball that breaks the armour spends all its damage on it; contrast the
                    // super fireball below, which keeps its full 10.
                    if (st.hit == kFireHit) {
                        EXPECT_EQ(fireball->getDamageNumber(), 0);
                    }
                    break;
                }
                case kSuperHit: {
                    RefPtr<SuperFireballs> super = SuperFireballs::create(nullptr);
                    super->setPosition(at);
                    answer = spiky->handleCollisionEvent(super.get());
                    EXPECT_EQ(super->getDamageNumber(), 10);
                    break;
                }
            }
            EXPECT_EQ(answer, st.answer);
            EXPECT_FLOAT_EQ(spiky->getHealth(), st.health);
            EXPECT_EQ(spiky->isArmourOff, st.armourOff ? 1 : 0);
            // The sound record is read only after a frame has run, and the waits below count this
            // frame too.
            warStep();
            // The whole record is compared, so a second sound in the same step fails as surely as
            // a wrong one.
            if (*st.cue) {
                EXPECT_EQ(effectsPlayed(), std::vector<std::string>{st.cue});
            } else {
                EXPECT_TRUE(effectsPlayed().empty());
            }
            // A kill ends the scenario; a dead ant has no fall or blink to wait for.
            if (answer > 0) break;
            if (st.fall) {
                // Hits and taps do nothing during the fall, which shows the fire and bomb frames or the
                // saw's.
                EXPECT_EQ(spiky->state, kCreatureHurt);
                const bool saw = st.hit == kSawHit;
                AudioEngine::shared().clearRecord();
                // Taps are silent here even though they answer -1: the taunt belongs to an ant
                // whose armour is still on.
                EXPECT_EQ(spiky->handleCollisionEvent(touchAt(spiky->getPosition())), -1);
                EXPECT_TRUE(effectsPlayed().empty());
                bool fallShown = false;
                // With the frame already run after the hit this makes 25 frames, about 0.42 s,
                // just past the 0.4 s fall. The right picture has to appear at least once, while
                // the other weapon's picture must be absent in every frame.
                for (int i = 0; i < 24; ++i) {
                    warStep();
                    for (const char* f : {"armor-falling-saw2.png", "armor-falling-fire-bomb2.png"})
                        fallShown = fallShown || shows(spiky, f);
                    EXPECT_FALSE(
                        shows(spiky, saw ? "armor-falling-fire-bomb2.png" : "armor-falling-saw2.png"));
                }
                EXPECT_TRUE(fallShown);
                EXPECT_EQ(spiky->state, kCreatureWalking);
                warStep();
                EXPECT_TRUE(shows(spiky, "warant-walk1.png") || shows(spiky, "warant-walk2.png"));
            } else if (spiky->state == kCreatureHurt) {
                // A hurt blink to 150: the spiky keeps following its path and gets its state back.
                AudioEngine::shared().clearRecord();
                EXPECT_EQ(spiky->handleCollisionEvent(touchAt(spiky->getPosition())), -1);
                EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Spiky-Taunt.mp3"});
                // Fourteen frames since the hit, about 0.23 s, are enough for the blink to end and
                // the walking state to return.
                warStep(13);
                EXPECT_EQ(spiky->state, kCreatureWalking);
            }
        }
        // The ant leaves both the scene and the list of creatures in play, so the next scenario
        // starts without it.
        spiky->removeFromParent();
        war->creaturesInPlay->remove(spiky);
    }
}

// Breaking the armour takes precedence over dying: a bomb on 2 health gives 2 - 3 = -1, yet the
// ant survives until one more hit, whatever damage that hit carries.
TEST_F(WarTest, SpikyAtMinusOneAndTheSpentFireball) {
    buildWar();
    RefPtr<SpikyAnt> spiky = SpikyAnt::create(war->targets);
    place(spiky, {320, 600});
    spiky->setHealth(2);
    RefPtr<Bomb> bomb = Bomb::create(touchAt({320, 600}), nullptr);
    EXPECT_EQ(spiky->handleCollisionEvent(bomb.get()), -1);
    EXPECT_EQ(spiky->getHealth(), -1);  // broken, alive at -1
    EXPECT_EQ(spiky->isArmourOff, 1);
    warStep(26);
    ASSERT_EQ(spiky->state, kCreatureWalking);
    // A fireball already spent in this frame kills it and flies on with 1.
    RefPtr<Fireballs> fireball = Fireballs::create(nullptr, {320, 600});
    // With no damage left the ball cannot lower the health, so the kill shows that contact alone
    // is enough once the armour is off.
    fireball->setDamageNumber(0);
    EXPECT_EQ(spiky->handleCollisionEvent(fireball.get()), kSpikyKind);
    EXPECT_EQ(fireball->getDamageNumber(), 1);
}

// The hurt state must hand back the state it interrupted, here attacking and not walking. The
// second half covers an ant killed with its armour on, and the reset made when an ant goes back to
// the pool.
TEST_F(WarTest, SpikyTauntsWhileBurningAndBreaksWhileCharging) {
    buildWar();
    RefPtr<SpikyAnt> spiky = SpikyAnt::create(war->targets);
    place(spiky, {320, 600}, kCreatureAttacking);
    spiky->antAttackActionAnimation();
    RefPtr<Bomb> bomb = Bomb::create(touchAt({320, 600}), nullptr);
    EXPECT_EQ(spiky->handleCollisionEvent(bomb.get()), -1);
    EXPECT_EQ(spiky->state, kCreatureHurt);
    // 26 frames are about 0.43 s, again just longer than the fall.
    warStep(26);
    // Back to charging, with the plain attack loop.
    EXPECT_EQ(spiky->state, kCreatureAttacking);
    EXPECT_NE(spiky->getActionByTag(kAttackAnimationTag), nullptr);
    EXPECT_TRUE(shows(spiky, "warant-walk1.png") || shows(spiky, "warant-walk2.png"));

    // Killed in its armour by the super fireball, it still taunts while it burns; its return re-arms it.
    RefPtr<SpikyAnt> other = SpikyAnt::create(war->targets);
    place(other, {320, 600});
    RefPtr<SuperFireballs> super = SuperFireballs::create(nullptr);
    super->setPosition(320, 600);
    EXPECT_EQ(other->handleCollisionEvent(super.get()), kSpikyKind);
    AudioEngine::shared().clearRecord();
    // The answer is -1 because the kill was already reported by the super fireball; a second
    // positive answer would count the same ant twice.
    EXPECT_EQ(other->handleCollisionEvent(touchAt({320, 600})), -1);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Spiky-Taunt.mp3"});
    EXPECT_EQ(floatingTexts().back(), "!");
    EXPECT_EQ(floatingLabels().back().colour, Color3B(250, 16, 16));
    // This is the first ant, with its armour gone and 1 health left, so the flag, the health and
    // the spiky picture all have to be restored.
    spiky->goBackToIdle();
    EXPECT_EQ(spiky->isArmourOff, 0);
    EXPECT_EQ(spiky->getHealth(), 4);
    EXPECT_TRUE(shows(spiky, "spikey-ant-walk1.png"));
    EXPECT_EQ(spiky->state, kCreatureAttacking);  // kept in the pool
}
