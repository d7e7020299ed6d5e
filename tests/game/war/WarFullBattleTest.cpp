// A whole War battle on the generated art, frame by frame at 1/60 s without drawing, played by a bot: every
// frame it taps every creature in play on the battlefield, swipes each ready fireball at the nearest
// armoured creature (taps cannot break an armour) and fires the super fireball when it is ready. The battle
// runs through its 19 waves to the Queen's death and the results page, which pays the chain bonus's coins
// and keeps and reports the best score.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "WarFixture.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/LoadingPage.h"
#include "game/app/PlatformCalls.h"
#include "game/battle/BattleGrid.h"
#include "game/war/BlueAnts.h"
#include "game/war/Queen.h"
#include "game/war/SpikyAnt.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeBackgroudLayer.h"
#include "game/war/WarModeGameOver.h"
#include "game/war/WarModeMenuLayer.h"

using namespace engine;
using namespace battletest;

namespace {

// The War battle layer as it is, noting its waves and its ends.
class RecordingWar : public WarMode {
public:
    static RecordingWar* create() { return createWithInit<RecordingWar>(); }

    struct Wave {
        int number;
        int type;  // the pattern type whose list it took from; 0 for the Queen's wave
    };
    std::vector<Wave> waves;
    int gameOvers = 0;
    double overAt = -1;
    double clock = 0;
    size_t peakInPlay = 0;

    void gameController() override {
        std::array<size_t, 6> before{};
        for (int i = 0; i < 6; ++i)
            before[i] = patternLists[i].size();
        const int number = isGamePlayStarted ? gameControlPointer : 1;
        WarMode::gameController();
        int type = 0;
        for (int i = 0; i < 6; ++i)
            if (patternLists[i].size() < before[i]) type = i + 1;
        waves.push_back({number, type});
    }
    void gameOver(GameOverType type) override {
        if (gameState != kBattleOver) {
            ++gameOvers;
            overAt = clock;
        }
        WarMode::gameOver(type);
    }
};

class WarFullBattleTest : public wartest::WarTest {
protected:
    void SetUp() override {
        WarTest::SetUp();
        for (const char* sheet : LoadingPage::spriteSheets())
            SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    }

    static bool onBattlefield(const BaseAnts* creature) {
        const Vec2 p = creature->getPosition();
        // Below the score bar and the pause button, above the weapon strip.
        return p.x > 0 && p.x < 640 && p.y > weaponStripTop() && p.y < 0.9f * 960;
    }
    static bool armoured(const BaseAnts* creature) {
        if (dynamic_cast<const SpikyAnt*>(creature)) return creature->isArmourOff == 0;
        return dynamic_cast<const Queen*>(creature) != nullptr;
    }

    // One frame of the bot's play.
    void play(RecordingWar* war) {
        int id = 100;
        const auto inPlay = war->creaturesInPlay->snapshot();
        for (const auto& creature : inPlay) {
            if (creature->state == kCreatureParked || !onBattlefield(creature)) continue;
            const Vec2 at = creature->getPosition();
            touchDown(++id, at);
            touchUp(id, at);
        }
        for (const auto& target : war->targets->snapshot()) {
            auto* blueAnt = dynamic_cast<BlueAnts*>(target.get());
            if (!blueAnt || !blueAnt->isFireBallAvailable()) continue;
            const BaseAnts* nearest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const auto& creature : war->creaturesInPlay->snapshot()) {
                if (!armoured(creature) || !onBattlefield(creature)) continue;
                const float d = creature->getPosition().distance(blueAnt->getPosition());
                if (d < best) best = d, nearest = creature.get();
            }
            if (!nearest) continue;
            touchDown(++id, blueAnt->getPosition());
            touchUp(id, nearest->getPosition());
        }
        if (war->superFireBallState == 1) {
            const Vec2 button(0.92f * 640, 3.2f * 960 / 15);
            touchDown(++id, button);
            touchUp(id, button);
        }
    }
};

}  // namespace

TEST_F(WarFullBattleTest, ABotPlaysTheNineteenWavesToTheQueensDeath) {
    SettingsStore::shared().setInt("NUMBEROFCOINS", 0);
    scene = Scene::create();
    scene->setTag(kBattleSceneTag);
    scene->addChild(WarModeBackgroudLayer::create());
    RecordingWar* war = RecordingWar::create();
    ASSERT_NE(war, nullptr);
    scene->addChild(war, 0, kBattleLayerTag);
    scene->addChild(WarModeMenuLayer::create());
    Director::shared().runWithScene(scene);
    RefPtr<RecordingWar> keep = war;

    double changedAt = -1;
    const int limit = 60 * 60 * 30;  // half an hour of play
    for (int frame = 0; frame < limit; ++frame) {
        if (war->gameState == kBattleRunning) play(war);
        step();
        war->clock += gametest::kFrame;
        war->peakInPlay = std::max(war->peakInPlay, war->creaturesInPlay->count());
        if (Director::shared().getRunningScene() != scene) {
            changedAt = war->clock;
            break;
        }
    }
    std::printf("War battle: %.0f s of play, %d waves, peak of creatures in play %zu\n", war->clock,
                static_cast<int>(war->waves.size()), war->peakInPlay);
    RecordProperty("peakCreaturesInPlay", static_cast<int>(war->peakInPlay));

    // The waves in order, the difficulty of each normal pair kept for its second wave.
    ASSERT_EQ(war->waves.size(), 19u);
    for (size_t i = 0; i < 19; ++i) {
        const int w = static_cast<int>(i) + 1;
        EXPECT_EQ(war->waves[i].number, w);
        if (w == 19) {
            EXPECT_EQ(war->waves[i].type, 0);
        } else if (w % 3 == 0) {
            EXPECT_EQ(war->waves[i].type, w == 9 || w == 18 ? WarMode::kLeprechaunBonus : WarMode::kCoinBonus)
                << w;
        } else {
            EXPECT_GE(war->waves[i].type, WarMode::kEasy) << w;
            EXPECT_LE(war->waves[i].type, WarMode::kInsane) << w;
            if (w % 3 == 2) EXPECT_EQ(war->waves[i].type, war->waves[i - 1].type) << w;
        }
    }
    EXPECT_EQ(war->waves[0].type, WarMode::kEasy);

    // One end, the Queen's death, and the results page asked for 5 s later.
    EXPECT_EQ(war->gameOvers, 1);
    EXPECT_EQ(WarMode::warModeGameOverType, kQueenSlain);
    ASSERT_GT(changedAt, 0);
    EXPECT_NEAR(changedAt - war->overAt, 5, 0.1);
    step(40);
    Scene* results = Director::shared().getRunningScene();
    ASSERT_FALSE(results->getChildren().empty());
    EXPECT_NE(dynamic_cast<WarModeGameOver*>(results->getChildren().front().get()), nullptr);

    // Every coin of the battle banked, once, and the chain bonus's coins paid by the results page; the
    // stocks raised only by Braveheart (the bot used no bomb or saw); the best score and its one report.
    EXPECT_GT(gameCoins, 0);
    EXPECT_GE(WarMode::chainBonus, 1000);
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", -1),
              gameCoins + 10 * (WarMode::chainBonus / 1000));
    EXPECT_TRUE(SettingsStore::shared().getBool("BRAVEHEART", false));
    EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 5 + 2);
    EXPECT_EQ(SettingsStore::shared().getInt("Saw", 0), 5 + 2);
    EXPECT_GT(medalCountInGameOver, 0);
    EXPECT_EQ(SettingsStore::shared().getInt("WARHIGHESTPOINTS", 0), WarMode::chainBonus + gamePoints);
    EXPECT_EQ(PlatformCalls::requests.warScoreReports, 1);
    EXPECT_EQ(PlatformCalls::requests.lastWarScore, WarMode::chainBonus + gamePoints);
}
