// The built desktop program, headless with its generated art, walked by a script into a Survival battle:
// the home page's mode stones, the Survival selection page, the countdown, a few taps, the pause menu by
// the back key and back again, and a battle left to the ants until the food is eaten and the results
// page follows. Photographed on the way; the battle's coins are found banked in the store.
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left, as the script takes them, on the 640 x 960 window.
const char* const kScript =
    "wait 60\n"
    "wait 2.4s\n"
    "wait 5s\n"      // the home page's intro is over
    "tap 50% 81%\n"  // mode
    "wait 1.2s\n"
    "tap 13% 82%\n"  // Survival
    "wait 2s\n"
    "shot selection\n"
    "tap 50% 81%\n"  // Play: the stones sink, the fade, then "Get Ready" and "Tap!"
    "wait 0.6s\n"
    "wait 1.2s\n"
    "shot countdown\n"
    "wait 1.6s\n"  // play has begun: the first wave walks in
    "tap 50% 10%\n"
    "tap 40% 15%\n"
    "shot battle\n"
    "back\n"  // the pause menu
    "wait 1.5s\n"
    "shot paused\n"
    "back\n"      // resumed after the countdown "2", "1", "Tap!"
    "wait 60s\n"  // the ants eat the food; the results page follows 3 s later
    "shot results\n";

TEST(SurvivalRoadRun, ABattleIsEnteredPausedResumedAndLostToTheAnts) {
    const auto run = pagetest::ScriptRun::run("oxu-survival-road", kScript, 11);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    engine::Image selection, countdown, battle, paused, results;
    for (auto [name, image] :
         {std::pair{"selection", &selection}, std::pair{"countdown", &countdown},
          std::pair{"battle", &battle}, std::pair{"paused", &paused}, std::pair{"results", &results}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(selection, countdown), 0.2) << "the battle's backdrop and plate";
    EXPECT_GT(pagetest::differingShare(battle, paused), 0.1) << "the pause menu over the battle";
    EXPECT_GT(pagetest::differingShare(battle, results), 0.2) << "the results page after the battle";

    engine::SettingsStore& store = engine::SettingsStore::shared();
    ASSERT_TRUE(store.open((run.dir / "data").string()));
    EXPECT_GE(store.getInt("NUMBEROFCOINS", -1), 0);
    store.close();
    run.removeFolder();
}

}  // namespace
