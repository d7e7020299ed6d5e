// Cost of start-up: the launch hook up to the loading page's first frame, which loads the thirteen
// sprite sheets from the generated assets (decoding their images) with cold caches each time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameApplication.h"

namespace {

void BM_LaunchToTheLoadingPage(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "oxu-startup-bench";
    std::filesystem::remove_all(dir);
    engine::SettingsStore::shared().open(dir.string());
    engine::FileUtils::shared().setSearchPaths({OXU_ASSET_DIR});
    engine::Director& director = engine::Director::shared();
    director.setDrawingEnabled(false);
    GameApplication app;
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        director.setDrawingEnabled(false);
        engine::SpriteFrameCache::shared().removeAll();
        engine::TextureCache::shared().removeAll();
        state.ResumeTiming();
        app.applicationDidFinishLaunching();
        director.mainLoop(director.getAnimationInterval());
    }
    director.reset();
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LaunchToTheLoadingPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
