// Cost of the busiest War frame, on the generated assets: every pool of the battle in play at once and
// walking on screen (158 creatures, more than twice the peak a whole battle reaches), the Queen coming in,
// the leaves, four fireballs in flight and a saw running. Three measures of that frame:
// - its logic, one mainLoop of 1/60 s with drawing off;
// - the frame drawn through the engine on the headless renderer, flushed and finished;
// - the same triangles handed straight to SDL, one call per texture run (the floor, as in the rendering
//   benchmark), and the ratio of the two.
// The battle is built anew every 60 frames outside the timing, so every measured frame has the crowd, the
// fireballs and the saw.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "bench/GameGround.h"
#include "bench/HeadlessSdl.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/SdlRenderer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "game/app/GameGlobals.h"
#include "game/app/LoadingPage.h"
#include "game/battle/BaseAnts.h"
#include "game/war/Leaf.h"
#include "game/war/WarMode.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 640, kHeight = 960;
constexpr int kRebuildEvery = 60;

struct Busy {
    WarMode* war = nullptr;
    size_t inPlay = 0;
};

// The busiest battle: play started, then every pooled creature sent at once on paths spread over the
// field, the Queen called, a fireball thrown by each blue ant and the saw dragged into the crowd.
Busy buildBusiestBattle() {
    Director& d = Director::shared();
    d.reset();
    d.setWinSize({kWidth, kHeight});
    d.setDrawingEnabled(false);
    SettingsStore::shared().setInt("Bomb", 5);
    SettingsStore::shared().setInt("Saw", 5);
    Random::shared().seed(3);
    Scene* scene = WarMode::scene();
    d.runWithScene(scene);
    auto* war = dynamic_cast<WarMode*>(scene->getChildByTag(kBattleLayerTag));
    while (war->gameState != kBattleRunning)
        d.mainLoop(kFrame);
    for (auto& list : war->patternLists)
        list.clear();  // no further wave: the crowd below is the whole load
    for (const auto& blueAnt : war->targets->snapshot()) {
        blueAnt->setLives(1e6f);
        blueAnt->setHealth(1e6f);
    }
    int n = 0;
    auto send = [&](CreatureArray* pool) {
        for (const auto& creature : pool->snapshot()) {
            pool->remove(creature);
            war->creaturesInPlay->add(creature);
            const int row = 5 + n % 12, column = 2 + n % 10;
            char path[32];
            std::snprintf(path, sizeof path, "%d-%d,3-%d", row, column, 2 + (n * 7) % 10);
            creature->startActivityAtGrid(path);
            ++n;
        }
    };
    for (CreatureArray* pool :
         {war->warriorPool.get(), war->sprinterPool.get(), war->brutePool.get(), war->spikyPool.get(),
          war->coinBeetlePool.get(), war->ladyBugThreePool.get(), war->leprechaunPool.get()})
        send(pool);
    for (const auto& creature : war->leafPool->snapshot()) {
        if (auto* leaf = dynamic_cast<Leaf*>(creature.get())) {
            leaf->patternType = WarMode::kHard;
            leaf->setNoOfAntsHaveToCreateOnBreak(4);
        }
    }
    send(war->leafPool);
    war->callQueen(1);
    for (int i = 0; i < 30; ++i)
        d.mainLoop(kFrame);
    for (int slot = 1; slot <= 4; ++slot) {
        const BaseAnts* blueAnt = war->targets->at(static_cast<size_t>(slot - 1));
        if (!blueAnt) continue;
        war->createFireBall(blueAnt->getPosition(), slot);
        war->throwFireBall(slot, 1.2f + 0.25f * static_cast<float>(slot));
    }
    TouchDispatcher& touches = d.getTouchDispatcher();
    touches.touchBegan(1, {40, 60});
    touches.touchMoved(1, {320, 520});
    return {war, war->creaturesInPlay->count()};
}

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    setUpGameGround("oxu-war-bench", OXU_ASSET_DIR);
}

void BM_BusiestWarFrame(benchmark::State& state) {
    setUpOnce();
    Director& d = Director::shared();
    Busy busy;
    int frames = 0;
    for (auto _ : state) {
        if (frames % kRebuildEvery == 0) {
            state.PauseTiming();
            busy = buildBusiestBattle();
            state.ResumeTiming();
        }
        d.mainLoop(kFrame);
        ++frames;
    }
    state.counters["creatures_in_play"] = static_cast<double>(busy.inPlay);
    d.reset();
}
BENCHMARK(BM_BusiestWarFrame)->Unit(benchmark::kMicrosecond);

// --- the frame drawn ---------------------------------------------------------------------------------

struct Drawing : HeadlessSdl {
    std::unique_ptr<SdlRenderer> renderer;

    // The frame's triangles, one run per texture and blend, for the plain-SDL floor.
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    std::map<const Texture2D*, SDL_Texture*> textures;

    Drawing() : HeadlessSdl(kWidth, kHeight) {
        renderer = std::make_unique<SdlRenderer>(sdl, Size(kWidth, kHeight));
    }

    SDL_Texture* plainTexture(const Texture2D* texture) {
        auto found = textures.find(texture);
        if (found != textures.end()) return found->second;
        const Image& image = texture->getImage();
        SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                           image.height);
        SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures[texture] = t;
        return t;
    }

    void capture(const Node* scene) {
        runs.clear();
        struct Capture : Renderer {
            Drawing* owner;
            void drawTriangles(const Texture2D* texture, const Vertex* vs, size_t n, const uint16_t* is,
                               size_t ni, BlendFunc blend) override {
                SDL_Texture* t = texture ? owner->plainTexture(texture) : nullptr;
                const SDL_BlendMode mode = blend == kBlendAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
                if (owner->runs.empty() || owner->runs.back().texture != t ||
                    owner->runs.back().blend != mode)
                    owner->runs.push_back({t, mode, {}, {}});
                Run& run = owner->runs.back();
                const int base = static_cast<int>(run.vertices.size());
                for (size_t i = 0; i < n; ++i)
                    run.vertices.push_back({{vs[i].position.x, kHeight - vs[i].position.y},
                                            {vs[i].color.r, vs[i].color.g, vs[i].color.b, vs[i].color.a},
                                            {vs[i].uv.x, vs[i].uv.y}});
                for (size_t i = 0; i < ni; ++i)
                    run.indices.push_back(base + is[i]);
            }
            Size getTargetSize() const override { return Size(kWidth, kHeight); }
        } c;
        c.owner = this;
        c.drawScene(scene);
    }
};

Drawing& drawing() {
    static Drawing d;
    return d;
}

double engineSeconds = 0, sdlSeconds = 0;

void BM_BusiestWarFrameDrawn(benchmark::State& state) {
    setUpOnce();
    Drawing& draw = drawing();
    int frames = 0;
    for (auto _ : state) {
        if (frames % kRebuildEvery == 0) {
            state.PauseTiming();
            buildBusiestBattle();
            state.ResumeTiming();
        }
        draw.renderer->clear({0, 0, 0, 255});
        draw.renderer->drawScene(Director::shared().getRunningScene());
        draw.renderer->flush();
        draw.finish();
        ++frames;
    }
    state.SetLabel(draw.name);
}
BENCHMARK(BM_BusiestWarFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BusiestWarFramePlainSdl(benchmark::State& state) {
    setUpOnce();
    Drawing& draw = drawing();
    int frames = 0;
    for (auto _ : state) {
        if (frames % kRebuildEvery == 0) {
            state.PauseTiming();
            buildBusiestBattle();
            draw.capture(Director::shared().getRunningScene());
            state.ResumeTiming();
        }
        SDL_SetRenderDrawColor(draw.sdl, 0, 0, 0, 255);
        SDL_RenderClear(draw.sdl);
        for (const Drawing::Run& run : draw.runs) {
            if (run.texture) SDL_SetTextureBlendMode(run.texture, run.blend);
            SDL_RenderGeometry(draw.sdl, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
        }
        draw.finish();
        ++frames;
    }
    state.SetLabel(draw.name);
}
BENCHMARK(BM_BusiestWarFramePlainSdl)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.benchmark_name().starts_with("BM_BusiestWarFrameDrawn"))
                engineSeconds = r.GetAdjustedRealTime();
            if (r.benchmark_name().starts_with("BM_BusiestWarFramePlainSdl"))
                sdlSeconds = r.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (engineSeconds > 0 && sdlSeconds > 0)
        std::printf("renderer %s: the busiest War frame drawn %.3f ms, plain SDL %.3f ms, ratio %.2f\n",
                    drawing().name.c_str(), engineSeconds, sdlSeconds, engineSeconds / sdlSeconds);
    Director::shared().reset();
    AudioEngine::shared().shutdown();
    SettingsStore::shared().close();
    return 0;
}
