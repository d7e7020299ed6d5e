// The built desktop program, headless with its generated art, walked by a script through the Survival
// results page: a battle left to the ants ends on it, play again leads into a new battle, which ends on
// the results page again, and its home button leads back to the home page. Photographed on the way.
#include <string>

#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left, as the script takes them, on the 640 x 960 window.
const char* const kScript =
    "wait 60\n"
    "wait 2.4s\n"
    "wait 5s\n"  // the home page's intro is over
    "shot home\n"
    "tap 50% 81%\n"  // mode
    "wait 1.2s\n"
    "tap 13% 82%\n"  // Survival
    "wait 2s\n"
    "tap 50% 81%\n"  // Play: the stones sink, then the battle
    "wait 0.6s\n"
    "wait 20s\n"     // the ants eat the food; the results page follows and counts up
    "shot results\n"
    "tap 50% 81%\n"  // play again
    "wait 3s\n"
    "shot again\n"
    "wait 20s\n"
    "shot results-again\n"
    "tap 10% 82%\n"  // main menu
    "wait 2s\n"
    "shot home-again\n";

TEST(SurvivalResultsRoadRun, TheResultsPageLeadsIntoANewBattleAndHome) {
    const auto run = pagetest::ScriptRun::run("oxu-survival-results-road", kScript, 11);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    engine::Image home, results, again, resultsAgain, homeAgain;
    for (auto [name, image] :
         {std::pair{"home", &home}, std::pair{"results", &results}, std::pair{"again", &again},
          std::pair{"results-again", &resultsAgain}, std::pair{"home-again", &homeAgain}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(home, results), 0.2) << "the results page after the battle";
    EXPECT_GT(pagetest::differingShare(results, again), 0.2) << "a new battle";
    EXPECT_LT(pagetest::differingShare(results, resultsAgain), 0.05) << "the results page once more";
    EXPECT_LT(pagetest::differingShare(home, homeAgain), 0.05) << "back on the home page";
    run.removeFolder();
}

}  // namespace
