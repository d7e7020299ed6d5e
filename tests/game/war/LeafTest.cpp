// The leaf: what breaks it, its counters, its release and its return, and the speed of its next walk.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/war/Leaf.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

TEST_F(WarTest, LeafWeaponTable) {
    enum Hit { kTapHit, kBombHit, kSawHit, kFireHit, kSuperHit };
    struct Case {
        Hit hit;
        int contacts;  // hits, each after the previous blink
        const char* breakFrames;
        int byTapping, byBomb;
    };
    // A leaf has 3 health. A bomb or either fireball breaks it at the first contact, while the saw
    // and taps take one health each time and need three. Only a break by bomb or by tapping is
    // counted; the saw and the fireballs raise neither counter.
    const Case cases[] = {
        {kBombHit, 1, "leaf-break-bomb%d.png", 0, 1},      {kFireHit, 1, "leaf-break-fireball%d.png", 0, 0},
        {kSuperHit, 1, "leaf-break-fireball%d.png", 0, 0}, {kSawHit, 3, "leaf-break-saw%d.png", 0, 0},
        {kTapHit, 3, "leaf-break-normal%d.png", 1, 0},
    };
    buildWar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breakFrames);
        // The counters are static and the war is shared by all cases, so the counters, calls and
        // returns must all start empty for each weapon.
        Leaf::totalNoOfLeavesDestroyedByBomb = Leaf::totalNoOfLeavesDestroyedByTapping = 0;
        war->calls.clear();
        war->returns.clear();
        RefPtr<Leaf> leaf = Leaf::create();
        ASSERT_TRUE(leaf);
        EXPECT_EQ(leaf->getTag(), -1);
        // The 3 ants and pattern type 2 have no effect on the hits. They are set to be found again
        // in the release call, as n and value.
        leaf->setNoOfAntsHaveToCreateOnBreak(3);
        leaf->patternType = 2;
        place(leaf, {300, 700});
        // The leaf is placed without a walk, so it is given by hand the scale that a walk would
        // set. The box used for the taps and the release depends on it.
        leaf->setScale(1.66f * creatureScale());
        const Vec2 at = leaf->getPosition();
        for (int i = 0; i < c.contacts; ++i) {
            int answer = 0;
            switch (c.hit) {
                case kTapHit:
                    // Anywhere inside its box.
                    answer = leaf->handleCollisionEvent(touchAt(at + Vec2(50, 60)));
                    break;
                case kBombHit:
                    // The temporary RefPtr lives until the end of the whole statement, so the raw
                    // pointer stays valid during the call.
                    answer =
                        leaf->handleCollisionEvent(RefPtr<Bomb>(Bomb::create(touchAt(at), nullptr)).get());
                    break;
                case kSawHit:
                    answer = leaf->handleCollisionEvent(RefPtr<Saw>(Saw::create(touchAt(at), nullptr)).get());
                    break;
                case kFireHit: {
                    RefPtr<Fireballs> fireball = Fireballs::create(nullptr, at);
                    answer = leaf->handleCollisionEvent(fireball.get());
                    // A plain fireball has no damage left after the leaf, whereas the super
                    // fireball below reads 10 after the same contact.
                    EXPECT_EQ(fireball->getDamageNumber(), 0);
                    break;
                }
                case kSuperHit: {
                    RefPtr<SuperFireballs> super = SuperFireballs::create(nullptr);
                    super->setPosition(at);
                    answer = leaf->handleCollisionEvent(super.get());
                    EXPECT_EQ(super->getDamageNumber(), 10);
                    break;
                }
            }
            // Even the breaking hit answers -1, so the result has to be read from state, health
            // and counters.
            EXPECT_EQ(answer, -1);
            if (i + 1 < c.contacts) {
                EXPECT_EQ(leaf->state, kCreatureHurt);
                // Hits are ignored through the 0.2 s blink.
                EXPECT_EQ(leaf->handleCollisionEvent(touchAt(at)), -1);
                // After the first contact health is 2 and after the second 1. If the extra tap had
                // counted, it would be one lower.
                EXPECT_FLOAT_EQ(leaf->getHealth(), 2 - i);
                // Thirteen frames at 60 a second are about 0.217 s, just past the blink, so the
                // next contact is accepted.
                warStep(13);
                EXPECT_EQ(leaf->state, kCreatureWalking);
            }
        }
        // The leaf is parked on the breaking hit itself, before its break animation has played.
        EXPECT_EQ(leaf->state, kCreatureParked);
        EXPECT_EQ(Leaf::totalNoOfLeavesDestroyedByTapping, c.byTapping);
        EXPECT_EQ(Leaf::totalNoOfLeavesDestroyedByBomb, c.byBomb);
        // Released 0.001 s after the break, from its box, with its type.
        const Rect box = nodeBox(leaf);
        EXPECT_TRUE(war->callsOf("spread-leaf").empty());
        EXPECT_LE(warStepUntil([&] { return !war->callsOf("spread-leaf").empty(); }), 2);
        ASSERT_EQ(war->callsOf("spread-leaf").size(), 1u);
        const auto release = war->callsOf("spread-leaf")[0];
        EXPECT_EQ(release.n, 3);
        EXPECT_EQ(release.value, 2);
        EXPECT_EQ(release.box.origin, box.origin);
        EXPECT_EQ(release.box.size, box.size);
        bool breakShown = false;
        warStepUntil([&] {
            // The frames are checked on every step and the result is kept, since the leaf need not
            // show a break frame any more once it has returned.
            breakShown = breakShown || showsOneOf(leaf, c.breakFrames, 3);
            return !war->returns.empty();
        });
        EXPECT_TRUE(breakShown);
        EXPECT_NEAR(war->clock - release.at, 0.5, 3 * kFrame);
        EXPECT_EQ(leaf->getHealth(), 3);
        EXPECT_EQ(leaf->getPosition(), Vec2(704, 1440));
        leaf->removeFromParent();
    }
}

TEST_F(WarTest, LeafArrivalsCountAsTapsAndTheNextWalkKeepsItsSpeed) {
    buildWar();
    RefPtr<Leaf> leaf = Leaf::create();
    war->addChild(leaf, 2);
    war->creaturesInPlay->add(leaf);
    // The same leaf walks twice, which shows that a returned leaf can start afresh. The tapping
    // counter must read 1 and then 2, though nobody taps.
    for (int arrival = 1; arrival <= 2; ++arrival) {
        war->returns.clear();
        // The path leads on to row 3, but the leaf breaks on the way, at 8.5 rows or y 544.
        leaf->startActivityAtGrid("13-5,10-5,3-5");
        EXPECT_EQ(leaf->getPosition(), gridCellToPoint(5, 13));
        warStep(2);
        EXPECT_NEAR(leaf->getScaleX(), 1.66f * creatureScale(), 1e-5);
        warStepUntil([&] { return leaf->state == kCreatureParked; }, 2000);
        EXPECT_NEAR(leaf->getPositionY(), 8.5f * 64, 1e-3);  // straight down to 8.5 rows
        EXPECT_EQ(leaf->getPositionX(), gridCellToPoint(5, 13).x);
        EXPECT_EQ(Leaf::totalNoOfLeavesDestroyedByTapping, arrival);
        // The leaf is parked before it is handed back, so the loop waits for the return before
        // starting it again.
        warStepUntil([&] { return !war->returns.empty(); });
    }

    // Hurt to 2 by a tap (look medium, next speed 75), then broken by a bomb.
    leaf->startActivityAtGrid("13-5,10-5");
    warStep(30);
    leaf->handleCollisionEvent(touchAt(leaf->getPosition()));
    EXPECT_EQ(leaf->healthLook, 1);
    // Without this wait the bomb would fall within the blink and be ignored.
    warStep(13);
    RefPtr<Bomb> bomb = Bomb::create(touchAt(leaf->getPosition()), nullptr);
    leaf->handleCollisionEvent(bomb.get());
    EXPECT_EQ(Leaf::totalNoOfLeavesDestroyedByBomb, 1);
    war->returns.clear();
    warStepUntil([&] { return !war->returns.empty(); });
    // The return resets the look but not the speed, so the slower pace earned by the tap carries
    // over to the next walk.
    EXPECT_EQ(leaf->healthLook, 0);
    EXPECT_NEAR(leaf->getSpeed(), 75 * speedFactor, 1e-3);
    // Its next walk is at 75, in the full look.
    leaf->startActivityAtGrid("13-5,10-5");
    warStep(2);
    EXPECT_TRUE(showsOneOf(leaf, "leaf-walk-fh-%d.png", 3));
    const float start = leaf->getPositionY();
    warStep(60);
    // Sixty frames make one second, so the distance walked equals the speed. Two frames of travel
    // are allowed as error.
    EXPECT_NEAR(start - leaf->getPositionY(), 75 * speedFactor, 2 * 75 * speedFactor * kFrame);
}

TEST_F(WarTest, ParkedLeafIgnoresHits) {
    buildWar();
    RefPtr<Leaf> leaf = Leaf::create();
    // The leaf lies exactly where the hits land, so only its parked state can turn them away.
    place(leaf, {300, 700}, kCreatureParked);
    EXPECT_EQ(leaf->handleCollisionEvent(touchAt({300, 700})), -1);
    EXPECT_EQ(leaf->handleCollisionEvent(RefPtr<Bomb>(Bomb::create(touchAt({300, 700}), nullptr)).get()), -1);
    // Accepted hits answer -1 too, so the full health is the proof. A bomb that counted would have
    // broken the leaf at once.
    EXPECT_EQ(leaf->getHealth(), 3);
}
