// Cost of the busiest Survival frame's logic, drawing off: a wave of 33 warriors, a level-4 brute event,
// a hole event's sprinters and the three ladybug groups in play at once, a saw cutting, a tap in the
// crowd, the food shield up and a mission banner moving. The scene is built anew every 120 frames, so
// every measured frame stays within the saw's run and the shield.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameGround.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/LoadingPage.h"
#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalMode.h"
#include "game/survival/SurvivalModeMenuLayer.h"
#include "game/survival/SurvivalWarriorsAnt.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

SurvivalMode* buildBusyBattle() {
    Director& d = Director::shared();
    d.reset();
    d.setWinSize({640, 960});
    d.setDrawingEnabled(false);
    SettingsStore& s = SettingsStore::shared();
    s.setInt("Bomb", 5);
    s.setInt("Saw", 5);
    s.setBool("BURGERSELECTED", true);
    Scene* scene = SurvivalMode::scene();
    d.runWithScene(scene);
    auto* battle = dynamic_cast<SurvivalMode*>(scene->getChildByTag(kBattleLayerTag));
    auto* hud = dynamic_cast<SurvivalModeMenuLayer*>(scene->getChildByTag(kBattleHudTag));
    while (battle->gameState != kBattleRunning)
        d.mainLoop(kFrame);
    battle->targets->front()->setLives(1e6f);
    battle->targets->front()->setHealth(1e6f);
    // Enough warriors in the pool for a whole wave of 33.
    while (battle->warriorPool->count() < 33) {
        SurvivalWarriorsAnt* warrior = SurvivalWarriorsAnt::create(kRedWarrior, battle->targets);
        battle->addChild(warrior, 1);
        battle->warriorPool->add(warrior);
    }
    battle->warriorLevel = 7;
    battle->warriorPattern();
    battle->specialBruteLevel = 4;
    battle->startSpecialBruteEvent();
    battle->specialHoleLevel = 1;
    battle->startSpecialHoleEvent();
    battle->ladyBugOneLevel = battle->ladyBugTwoLevel = 3;
    battle->ladyBugThreeLevel = 2;
    battle->ladyBugOnePattern();
    battle->ladyBugTwoPattern();
    battle->ladyBugThreePattern();
    battle->handleGivenReward(0, battle->shieldThreshold);
    battle->activateShield();
    for (int i = 0; i < 90; ++i)
        d.mainLoop(kFrame);
    // The saw, grabbed from its corner and held in the middle of the field.
    TouchDispatcher& touches = d.getTouchDispatcher();
    touches.touchBegan(1, {40, 60});
    touches.touchMoved(1, {320, 560});
    hud->queueBanner(0);
    return battle;
}

void BM_BusiestSurvivalFrame(benchmark::State& state) {
    const auto dir = setUpGameGround("oxu-survival-bench", OXU_ASSET_DIR);
    Director& d = Director::shared();
    SurvivalMode* battle = nullptr;
    int frames = 0;
    size_t inPlay = 0;
    for (auto _ : state) {
        if (frames % 120 == 0) {
            state.PauseTiming();
            battle = buildBusyBattle();
            inPlay = battle->creaturesInPlay->count();
            state.ResumeTiming();
        }
        // A tap in the crowd every frame, then the frame itself.
        if (!battle->creaturesInPlay->empty()) {
            const Vec2 at = battle->creaturesInPlay->front()->getPosition();
            d.getTouchDispatcher().touchBegan(2, at);
            d.getTouchDispatcher().touchEnded(2, at);
        }
        d.mainLoop(kFrame);
        ++frames;
    }
    state.counters["creatures_in_play_at_start"] = static_cast<double>(inPlay);
    d.reset();
    AudioEngine::shared().shutdown();
    SettingsStore::shared().close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusiestSurvivalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
