// The fireball and the super fireball: flight times, damage carried through creatures, reports.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/battle/Fireballs.h"
#include "game/battle/SuperFireballs.h"
#include "game/battle/WeaponFlight.h"

using namespace engine;
using namespace battletest;

TEST_F(BattleTest, FlightTimeIsTheDistanceToTheDisplacementPointOverTheSpeed) {
    Director::shared().setWinSize({480, 800});
    speedFactor = 800 / 480.5f;
    buildBattle();
    Fireballs* fireball = Fireballs::create(battle->creaturesInPlay, {100, 80});
    ASSERT_NE(fireball, nullptr);
    battle->addChild(fireball, 3);
    fireball->activateFireball(static_cast<float>(kPi / 2));
    auto* flight = dynamic_cast<FiniteTimeAction*>(fireball->getActionByTag(kWeaponFlightActionTag));
    ASSERT_NE(flight, nullptr);
    EXPECT_NEAR(flight->getDuration(), 0.7607, 1e-3);  // not 833.33 / speed = 0.8342

    SuperFireballs* super = SuperFireballs::create(battle->creaturesInPlay);
    ASSERT_NE(super, nullptr);
    battle->addChild(super, 2);
    super->setPosition(240, -50);
    super->activateSuperFireball();
    flight = dynamic_cast<FiniteTimeAction*>(super->getActionByTag(kWeaponFlightActionTag));
    ASSERT_NE(flight, nullptr);
    EXPECT_NEAR(flight->getDuration(), 1.6173, 1e-3);
    const int frames = stepUntil([&] { return !battle->reportsOf(kSuperFireballEvent).empty(); });
    EXPECT_NEAR(frames, 1.6173 * 60, 2);
    EXPECT_NEAR(battle->reportsOf(kSuperFireballEvent)[0].where.y, 950, 1);  // moved by (0, 1000)
}

TEST_F(BattleTest, FireballDamageIsUsedUpByWhatItHitsAndTheSuperFireballsNever) {
    buildBattle();
    // Three one-life ants and a fourth on one spot: the fireball of 3 kills three, the fourth only blinks,
    // and the fireball ends the next frame. A brute of 5 lives takes all 3 of another fireball's damage.
    std::vector<TestAnt*> row;
    for (int i = 0; i < 4; ++i)
        row.push_back(addAnt({320, 400}, kWarriorKind, 1));
    TestAnt* brute = addAnt({100, 400}, kBruteKind, 5);

    RefPtr<Fireballs> fireball = Fireballs::create(battle->creaturesInPlay, {320, 380});
    battle->addChild(fireball, 3);
    fireball->activateFireball(static_cast<float>(kPi / 2));
    Fireballs* second = Fireballs::create(battle->creaturesInPlay, {100, 380});
    battle->addChild(second, 3);
    second->activateFireball(static_cast<float>(kPi / 2));
    step();
    EXPECT_FLOAT_EQ(fireball->getDamageNumber(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row[i]->killedBy, std::vector<int>{kKilledByFire});
    EXPECT_TRUE(row[3]->killedBy.empty());
    EXPECT_EQ(row[3]->hurtBy, std::vector<int>{kKilledByFire});
    EXPECT_FLOAT_EQ(row[3]->getHealth(), 1);
    EXPECT_FLOAT_EQ(brute->getHealth(), 2);
    step();
    const auto reports = battle->reportsOf(kFireballEvent);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kills, (std::vector<std::string>{"1001", "1001", "1001"}));
    EXPECT_TRUE(reports[1].kills.empty());
    EXPECT_EQ(fireball->getParent(), nullptr);

    // The super fireball keeps its 10 through everything it meets, reports each flight's own kills and
    // parks below the screen, its animation still running.
    addAnt({320, 300}, kWarriorKind, 9);
    addAnt({320, 500}, kSprinterKind, 1);
    SuperFireballs* super = SuperFireballs::create(battle->creaturesInPlay);
    battle->addChild(super, 2);
    super->setPosition(320, 200);
    super->activateSuperFireball();
    stepUntil([&] { return !battle->reportsOf(kSuperFireballEvent).empty(); });
    // On its way: the nine-life warrior, the ant the first fireball only hurt, the sprinter.
    EXPECT_EQ(battle->reportsOf(kSuperFireballEvent)[0].kills,
              (std::vector<std::string>{"1001", "1001", "1004"}));
    EXPECT_FLOAT_EQ(super->getDamageNumber(), 10);
    EXPECT_EQ(super->getPosition(), Vec2(320, -480));
    EXPECT_EQ(super->getParent(), battle);
    EXPECT_EQ(super->numberOfRunningActions(), 1u);
    addAnt({320, 600}, kSpikyKind, 1);
    super->setPosition(320, 500);
    super->activateSuperFireball();
    stepUntil([&] { return battle->reportsOf(kSuperFireballEvent).size() == 2; });
    EXPECT_EQ(battle->reportsOf(kSuperFireballEvent)[1].kills, std::vector<std::string>{"1002"});
}

TEST_F(BattleTest, FireballReturnsOnlyBeforeItsLaunch) {
    buildBattle();
    Fireballs* kept = Fireballs::create(battle->creaturesInPlay, {300, 100});
    battle->addChild(kept, 0, kFireballTagBase + 1);
    kept->weaponsReturn();
    ASSERT_EQ(battle->reports.size(), 1u);
    EXPECT_EQ(battle->reports[0].type, kFireballEvent);
    EXPECT_FALSE(battle->reports[0].withKills);
    EXPECT_EQ(battle->getChildByTag(kFireballTagBase + 1), nullptr);

    // Launched, it cannot be taken back; one that hits nothing reports an empty list when its move ends.
    Fireballs* thrown = Fireballs::create(battle->creaturesInPlay, {300, 100});
    battle->addChild(thrown, 3, kFireballTagBase + 2);
    thrown->activateFireball(0);
    thrown->weaponsReturn();
    EXPECT_EQ(battle->reports.size(), 1u);
    stepUntil([&] { return battle->getChildByTag(kFireballTagBase + 2) == nullptr; });
    ASSERT_EQ(battle->reports.size(), 2u);
    EXPECT_TRUE(battle->reports[1].withKills);
    EXPECT_TRUE(battle->reports[1].kills.empty());

    // Without its first frame a fireball is not made.
    SpriteFrameCache::shared().removeAll();
    EXPECT_EQ(Fireballs::create(battle->creaturesInPlay, {0, 0}), nullptr);
    EXPECT_EQ(SuperFireballs::create(battle->creaturesInPlay), nullptr);
}
