// The blue fireball ants: the damage they take and the look it leaves, their death and the end of the
// battle, and their fireball cycle.
#include <gtest/gtest.h>

#include "WarFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/war/BlueAnts.h"
#include "game/war/WarriorsAnt.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

class BlueAntsTest : public WarTest {
protected:
    BlueAnts* post(int n) {
        BlueAnts* blue = BlueAnts::create(war->targets);
        EXPECT_NE(blue, nullptr);
        blue->setPosition((2.7f + 1.5f * (n - 1)) * 64, 64);
        blue->setBlueAntsNo(n);
        war->targets->add(blue);
        war->addChild(blue, 0);
        return blue;
    }
    // An attacker of the given damage standing on the blue ant, charging.
    WarriorsAnt* attackerOn(BlueAnts* blue, float damage) {
        WarriorsAnt* ant = WarriorsAnt::create(kRedWarrior, war->targets);
        place(ant, blue->getPosition(), kCreatureAttacking);
        ant->setDamage(damage);
        return ant;
    }
};

TEST_F(BlueAntsTest, DamageLeavesALookOrKills) {
    struct Case {
        bool steroids;
        float damage;
        float health;
        const char* look;  // null: dead
    };
    const Case cases[] = {
        {false, 1, 3, "blue-mh-idle-%d.png"},
        {false, 3, 1, "blue-lh-idle-%d.png"},
        {false, 10, -6, nullptr},
        {false, 2, 2, "blue-lh-idle-%d.png"},
        {true, 1, 4, "blue-fh-idle-%d.png"},
        {true, 3, 2, "blue-lh-idle-%d.png"},
        {true, 10, -5, nullptr},
        {true, 2, 3, "blue-mh-idle-%d.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steroids) + " " + std::to_string(c.damage));
        rebuildBattle();
        buildWar();
        SettingsStore::shared().setBool("BLUESTEROIDS", c.steroids);
        RefPtr<BlueAnts> blue = post(2);
        post(3);
        EXPECT_EQ(blue->getLives(), c.steroids ? 5 : 4);
        RefPtr<WarriorsAnt> ant = attackerOn(blue, c.damage);
        // Out of reach nothing happens.
        ant->setPosition(blue->getPosition() + Vec2(200, 0));
        EXPECT_EQ(blue->handleCollisionEvent(ant.get()), -1);
        EXPECT_EQ(ant->state, kCreatureAttacking);
        ant->setPosition(blue->getPosition());
        ant->antsUpdate();
        EXPECT_EQ(ant->state, kCreatureHitTarget);
        EXPECT_FLOAT_EQ(blue->getHealth(), c.health);
        EXPECT_EQ(floatingTexts(),
                  std::vector<std::string>{"-" + std::to_string(static_cast<int>(c.damage))});
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{c.look ? "Bluefireball-ants-life-lose.mp3"
                                                                   : "Bluefireball-ants-death.mp3"});
        EXPECT_EQ(war->targets->contains(blue), c.look != nullptr);
        warStep(2);
        if (c.look) {
            EXPECT_TRUE(showsOneOf(blue, c.look, 3));
        } else {
            EXPECT_TRUE(showsOneOf(blue, "blue-death%d.png", 5));
            EXPECT_TRUE(war->callsOf("over").empty());  // another blue ant stands
            warStep(30);
            EXPECT_EQ(blue->getParent(), nullptr);  // gone once its death has played
        }
    }
}

TEST_F(BlueAntsTest, LastBlueAntEndsTheBattleBeforeItsDeathPlays) {
    for (int counter : {18, 19}) {
        SCOPED_TRACE(counter);
        rebuildBattle();
        buildWar();
        BaseGamePlay::gameControlPointer = counter;
        RefPtr<BlueAnts> blue = post(1);
        RefPtr<WarriorsAnt> ant = attackerOn(blue, 10);
        blue->handleCollisionEvent(ant.get());
        const auto over = war->callsOf("over");
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(over[0].n, counter > 18 ? kLastDefenderFellLateInWar : kLastDefenderFell);
        EXPECT_EQ(blue->getParent(), war);
        EXPECT_EQ(war->callsOf("remove").size(), 1u);
        EXPECT_EQ(war->callsOf("remove")[0].n, 1);
    }
}

TEST_F(BlueAntsTest, FireballCycle) {
    buildWar();
    RefPtr<BlueAnts> blue = post(3);
    // The first fireball is begun after 3 to 6 whole seconds, and ready 2 s later.
    warStepUntil([&] { return blue->fireBallState == 1; }, 600);
    const double begun = war->clock;
    EXPECT_TRUE(std::fabs(begun - std::round(begun)) < 2 * kFrame && begun > 2.9 && begun < 6.1) << begun;
    // A swipe while it is being made throws nothing and does not restart the delay.
    warStep(30);
    EXPECT_TRUE(blue->fireBallThrowRequest(1.0f));
    EXPECT_TRUE(war->callsOf("throw").empty());
    warStepUntil([&] { return blue->isFireBallAvailable(); }, 600);
    EXPECT_NEAR(war->clock - begun, 2.0, 2 * kFrame);
    ASSERT_EQ(war->callsOf("create").size(), 1u);
    EXPECT_EQ(war->callsOf("create")[0].n, 3);
    EXPECT_EQ(war->callsOf("create")[0].point, blue->getPosition());
    // A throw sends slot 3's fireball and begins the next one at once.
    EXPECT_TRUE(blue->fireBallThrowRequest(0.5f));
    ASSERT_EQ(war->callsOf("throw").size(), 1u);
    EXPECT_EQ(war->callsOf("throw")[0].n, 3);
    EXPECT_FLOAT_EQ(war->callsOf("throw")[0].value, 0.5f);
    EXPECT_EQ(blue->fireBallState, 1);
    warStepUntil([&] { return blue->isFireBallAvailable(); }, 600);
    // Its death takes the ready fireball back and ends the cycle.
    RefPtr<WarriorsAnt> ant = attackerOn(blue, 10);
    blue->handleCollisionEvent(ant.get());
    ASSERT_EQ(war->callsOf("remove").size(), 1u);
    EXPECT_EQ(war->getChildByTag(kFireballTagBase + 3), nullptr);
    warStep(600);
    EXPECT_EQ(war->callsOf("create").size(), 2u);
}
