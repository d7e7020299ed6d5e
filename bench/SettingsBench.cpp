// Cost of a settings flush: the group of writes a battle's end makes (coins, stocks, a high score and a
// few medal keys), written in one transaction.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/platform/SettingsStore.h"

namespace {

void BM_FlushAfterABattle(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "oxu-settings-bench";
    std::filesystem::remove_all(dir);
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open(dir.string());
    int round = 0;
    for (auto _ : state) {
        ++round;
        store.setInt("NUMBEROFCOINS", 100 + round);
        store.setInt("Bomb", round % 7);
        store.setInt("Saw", round % 5);
        store.setInt("WARHIGHESTPOINTS", round * 10);
        store.setBool("BRAVEHEART", true);
        store.setBool("CHEAPSKATE", round % 2 == 0);
        store.setBool("MEDALOFTHEMISER", false);
        store.flush();
    }
    store.close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlushAfterABattle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
