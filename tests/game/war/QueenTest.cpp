// The Queen: her hit table and releases, the wind-up against hits and the armour fall, her attack, her
// death and the battle won a second later; and her shock wave.
#include <gtest/gtest.h>

#include <fstream>

#include "WarFixture.h"
#include "engine/platform/FileUtils.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/war/BlueAnts.h"
#include "game/war/Queen.h"
#include "game/war/ShockWave.h"

using namespace engine;
using namespace wartest;
using gametest::kFrame;

class QueenTest : public WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        buildWar();
        newQueen();
    }
    // A fresh Queen in play (the old one gone), and the calls forgotten.
    void newQueen() {
        if (queen) {
            queen->removeFromParent();
            war->creaturesInPlay->remove(queen);
        }
        war->calls.clear();
        queen = Queen::create(war->targets);
        ASSERT_TRUE(queen);
        war->addChild(queen, 1);
        war->creaturesInPlay->add(queen);
    }
    // Started, then held standing at a point in state 1.
    void standAt(Vec2 at) {
        queen->startQueenActivity(1);
        queen->stopAllActions();
        queen->setPosition(at);
        queen->setScale(1.5f * creatureScale());
        queen->antWalkActionAnimation();
    }
    void bomb() {
        queen->handleCollisionEvent(RefPtr<Bomb>(Bomb::create(touchAt(queen->getPosition()), nullptr)).get());
    }
    int super() {
        RefPtr<SuperFireballs> s = SuperFireballs::create(nullptr);
        s->setPosition(queen->getPosition());
        return queen->handleCollisionEvent(s.get());
    }
    void blueAntsAtPosts(int count) {
        for (int n = 1; n <= count; ++n) {
            BlueAnts* blue = BlueAnts::create(war->targets);
            blue->setPosition((2.7f + 1.5f * (n - 1)) * 64, 64);
            blue->setBlueAntsNo(n);
            war->targets->add(blue);
            war->addChild(blue, 0);
            blues.emplace_back(blue);
        }
    }
    RefPtr<Queen> queen;
    std::vector<RefPtr<BlueAnts>> blues;
};

TEST_F(QueenTest, EntranceAndLifeBar) {
    queen->startQueenActivity(1);
    EXPECT_EQ(queen->getTag(), kQueenKind);
    EXPECT_EQ(queen->getHealth(), 65);
    EXPECT_EQ(queen->armourBarMax, 15);
    EXPECT_EQ(queen->lifeBarMax, 50);
    EXPECT_EQ(queen->getPosition(), Vec2(320, 1.1f * 960));
    for (int tag = 91100; tag <= 91104; ++tag)
        EXPECT_NE(war->getChildByTag(tag), nullptr) << tag;
    // About 17.1 s to 8.5 rows, then the wind-up.
    warStepUntil([&] { return queen->queenState == 3; }, 1200);
    EXPECT_NEAR(war->clock, (1.1 * 960 - 8.5 * 64) / (15 * speedFactor), 2 * kFrame);
    EXPECT_NEAR(queen->getScaleX(), 1.5f * creatureScale(), 1e-5);
    EXPECT_NE(queen->getActionByTag(802), nullptr);
    EXPECT_NE(queen->getActionByTag(kQueenWaveAnimationTag), nullptr);
    warStepUntil([&] { return !war->callsOf("wave").empty(); }, 120);
    EXPECT_EQ(war->callsOf("wave")[0].point, queen->getPosition());
    EXPECT_EQ(queen->queenState, 1);
    EXPECT_TRUE(effectPlayed("Shockwave.mp3"));
    // The march to 2.5 rows, and the attack there.
    warStepUntil([&] { return queen->queenState == 4; }, 1200);
    EXPECT_NEAR(queen->getPositionY(), 2.5f * 64, 1e-3);
    EXPECT_NE(queen->getActionByTag(kAttackAnimationTag), nullptr);
}

TEST_F(QueenTest, HealthTableAndTheTwoReleases) {
    standAt({320, 600});
    // Armoured: taps do nothing and leave the flag.
    EXPECT_EQ(queen->handleCollisionEvent(touchAt({320, 600})), -1);
    EXPECT_EQ(queen->getHealth(), 65);
    EXPECT_TRUE(Queen::isQueenKilledOnlyUsingWeapon);
    bomb();
    EXPECT_EQ(queen->getHealth(), 62);
    EXPECT_EQ(queen->queenState, 2);
    warStep(13);
    EXPECT_EQ(queen->queenState, 1);
    // The saw deals half its damage.
    queen->handleCollisionEvent(RefPtr<Saw>(Saw::create(touchAt({320, 600}), nullptr)).get());
    EXPECT_EQ(queen->getHealth(), 61.5f);
    warStep(13);
    EXPECT_EQ(super(), -1);
    EXPECT_EQ(queen->getHealth(), 51.5f);
    warStep(13);
    EXPECT_NEAR(war->getChildByTag(91100)->getScaleX(), 1.5f / 15, 1e-5);
    EXPECT_NEAR(war->getChildByTag(91101)->getScaleX(), 1, 1e-5);
    // The hit to 50 or below drops the armour; 4 ants come 0.4 s later.
    AudioEngine::shared().clearRecord();
    EXPECT_EQ(super(), -1);
    EXPECT_EQ(queen->getHealth(), 41.5f);
    EXPECT_EQ(queen->isArmourOff, 1);
    EXPECT_EQ(queen->healthLook, 1);
    warStep();
    const auto taunts = effectsPlayed();
    EXPECT_TRUE(taunts == std::vector<std::string>{"Taunt-1.mp3"} ||
                taunts == std::vector<std::string>{"Taunt-2.mp3"});
    const double fell = war->clock;
    warStepUntil([&] { return !war->callsOf("spread-queen").empty(); }, 60);
    EXPECT_NEAR(war->clock - fell, 0.4, 2 * kFrame);
    EXPECT_EQ(war->callsOf("spread-queen")[0].n, 4);
    EXPECT_EQ(war->callsOf("spread-queen")[0].value, 1);
    EXPECT_EQ(queen->queenState, 1);
    warStep();
    EXPECT_NEAR(war->getChildByTag(91101)->getScaleX(), 41.5f / 50, 1e-5);
    EXPECT_EQ(war->getChildByTag(91100)->getScaleX(), 0);

    // Taps now hurt her and clear the flag, but make no release.
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(queen->handleCollisionEvent(touchAt({320, 600})), -1);
        warStep(13);
    }
    EXPECT_FALSE(Queen::isQueenKilledOnlyUsingWeapon);
    EXPECT_EQ(queen->getHealth(), 24.5f);
    EXPECT_EQ(war->callsOf("spread-queen").size(), 1u);
    // The first weapon hit at or below 25 releases 4 more, 0.1 s later, once.
    bomb();
    EXPECT_EQ(queen->healthLook, 2);
    warStep(13);
    EXPECT_EQ(war->callsOf("spread-queen").size(), 2u);
    bomb();
    warStep(13);
    EXPECT_EQ(war->callsOf("spread-queen").size(), 2u);
    EXPECT_EQ(queen->getHealth(), 18.5f);
}

TEST_F(QueenTest, WindUpCancelledByAHitButNotByTheArmourFall) {
    // A hit that leaves the armour on cancels the shock wave; she walks on 0.5 s later.
    standAt({320, 8.5f * 64});
    queen->readyToThrowShockWave();
    warStep(10);
    bomb();
    EXPECT_EQ(queen->queenState, 1);
    EXPECT_EQ(queen->getActionByTag(802), nullptr);
    warStep(28);
    EXPECT_GE(queen->getPositionY(), 8.5f * 64 - 1e-3);
    warStep(6);
    EXPECT_LT(queen->getPositionY(), 8.5f * 64);
    warStep(120);
    EXPECT_TRUE(war->callsOf("wave").empty());

    // An armour fall early in the wind-up: state 3 comes back and the wave is still thrown.
    newQueen();
    standAt({320, 8.5f * 64});
    queen->setHealth(52);
    queen->readyToThrowShockWave();
    warStep(5);
    bomb();
    EXPECT_EQ(queen->queenState, 2);
    warStep(26);
    EXPECT_EQ(queen->queenState, 3);
    warStepUntil([&] { return !war->callsOf("wave").empty(); }, 60);
    EXPECT_EQ(war->callsOf("wave").size(), 1u);

    // A fall late in the wind-up: the throw comes first; the march is not undone by the fall's end.
    newQueen();
    standAt({320, 8.5f * 64});
    queen->setHealth(52);
    queen->readyToThrowShockWave();
    warStep(44);
    bomb();
    warStepUntil([&] { return !war->callsOf("wave").empty(); }, 60);
    warStep(40);
    EXPECT_EQ(queen->queenState, 1);
    EXPECT_LT(queen->getPositionY(), 8.5f * 64);  // marching
}

TEST_F(QueenTest, AHitJustBeforeTheLastRowStillLetsHerAttack) {
    standAt({320, 2.5f * 64 + 15 * speedFactor * 0.1f});
    queen->reStartRunAfterThrowingShockWave();
    warStep();
    bomb();  // 0.1 s before she arrives; her blink lasts 0.2 s
    EXPECT_EQ(queen->queenState, 2);
    warStep(20);
    EXPECT_EQ(queen->queenState, 4);
    warStep(20);
    EXPECT_EQ(queen->queenState, 4);
}

TEST_F(QueenTest, AttackKillsEveryCoveredBlueAntAndIgnoresHits) {
    blueAntsAtPosts(4);
    standAt({320, 2.5f * 64});
    queen->attack();
    warStep();
    // Her 300 px box covers the two middle posts and reaches into the outer ones.
    for (const auto& blue : blues)
        EXPECT_LE(blue->getHealth(), 0);
    EXPECT_TRUE(war->targets->empty());
    ASSERT_EQ(war->callsOf("over").size(), 1u);
    EXPECT_EQ(war->callsOf("over")[0].n, kLastDefenderFell);
    EXPECT_EQ(super(), -1);
    EXPECT_EQ(queen->handleCollisionEvent(touchAt(queen->getPosition())), -1);
    EXPECT_EQ(queen->getHealth(), 65);
}

TEST_F(QueenTest, DeathPaysAndWinsOneSecondLater) {
    standAt({320, 600});
    queen->isArmourOff = 1;
    queen->setHealth(1);
    gamePoints = gameCoins = 0;
    EXPECT_EQ(queen->handleCollisionEvent(touchAt({320, 600})), kQueenKind);
    EXPECT_FALSE(Queen::isQueenKilledOnlyUsingWeapon);
    EXPECT_EQ(queen->queenState, 0);
    EXPECT_EQ(gamePoints, 5000);
    EXPECT_EQ(gameCoins, 50);
    bool blood = false;
    for (const auto& child : war->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(child.get()))
            blood = blood || (s->getTexture() && s->getPosition() == Vec2(320, 600) && s != queen.get());
    EXPECT_TRUE(blood);
    EXPECT_TRUE(war->callsOf("over").empty());
    warStepUntil([&] { return !war->callsOf("over").empty(); }, 120);
    EXPECT_NEAR(war->clock, 1.0, 2 * kFrame);
    EXPECT_EQ(war->callsOf("over")[0].n, kQueenSlain);
    for (int tag = 91100; tag <= 91104; ++tag)
        EXPECT_EQ(war->getChildByTag(tag), nullptr) << tag;
}

TEST_F(QueenTest, ShockWaveHurtsEachCoveredBlueAntOnce) {
    blueAntsAtPosts(4);
    blues[0]->setHealth(2);
    RefPtr<ShockWave> wave = ShockWave::create(war->targets);
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->animations.size(), 1u);
    EXPECT_EQ(wave->animations[0]->getFrames().size(), 7u);
    EXPECT_NEAR(wave->getScaleX(), 2.5f * creatureScale(), 1e-5);
    wave->activateShockWave();
    war->addChild(wave, 0);
    warStep(10);
    EXPECT_LE(blues[0]->getHealth(), 0);
    for (size_t i = 1; i < blues.size(); ++i)
        EXPECT_EQ(blues[i]->getHealth(), 2) << i;
    EXPECT_EQ(war->targets->count(), 3u);
    warStepUntil([&] { return wave->getParent() == nullptr; }, 60);
    EXPECT_NEAR(war->clock, 0.7, 2 * kFrame);
}

TEST_F(QueenTest, ShockWaveWithoutItsFrameListStillHurtsAndLeaves) {
    // A wave sheet whose "frames" are empty, found before the generated one.
    std::ofstream(assets() / "zenqo-v2-0-char-wave.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict/>"
           "</dict></plist>\n";
    FileUtils::shared().setSearchPaths({assets().string(), OXU_ASSET_DIR});  // forgets the files found
    blueAntsAtPosts(1);
    RefPtr<ShockWave> wave = ShockWave::create(war->targets);
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->animations.empty());
    EXPECT_TRUE(logged("ShockWave: the wave sheet lists no frames"));
    wave->activateShockWave();
    war->addChild(wave, 0);
    warStep(2);
    EXPECT_EQ(blues[0]->getHealth(), 2);
    warStepUntil([&] { return wave->getParent() == nullptr; }, 60);
    EXPECT_NEAR(war->clock, 0.7, 2 * kFrame);
}
