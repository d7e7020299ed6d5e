// The built desktop program, headless with its generated art, walked by a script through the Survival
// menu pages: the home page's mode stones, the Survival selection page and its food tab, the mission page
// paged to its last page and back, the help page turned back to its last page and closed, and back to
// the home page's mode stones. Photographed on the way.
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
    "shot modes\n"
    "tap 13% 82%\n"  // Survival
    "wait 2s\n"
    "shot selection\n"
    "tap 74% 22.5%\n"  // the food tab
    "wait 0.5s\n"
    "shot foods\n"
    "tap 13% 82%\n"  // Missions: the stones sink, then the fade
    "wait 2.5s\n"
    "shot missions\n"
    "@NEXT"  // nine times next, each bounce run out
    "shot missions-last\n"
    "tap 10% 95.5%\n"  // back
    "wait 2s\n"
    "tap 50% 95.5%\n"  // help
    "wait 1s\n"
    "shot help\n"
    "tap 30% 3%\n"  // previous: the last page
    "wait 0.3s\n"
    "shot help-last\n"
    "tap 95% 3%\n"  // close
    "wait 2s\n"
    "shot selection-again\n"
    "back\n"  // the home page on its mode stones
    "wait 1.5s\n"
    "shot modes-again\n";

std::string script() {
    std::string nexts;
    for (int i = 0; i < 9; ++i)
        nexts += "tap 57% 77%\nwait 0.3s\n";
    std::string s = kScript;
    s.replace(s.find("@NEXT"), 5, nexts);
    return s;
}

TEST(SurvivalMenusRoadRun, TheSelectionMissionAndHelpPagesAreWalkedAndLeftForTheModeStones) {
    const auto run = pagetest::ScriptRun::run("oxu-survival-menus-road", script(), 13);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    engine::Image modes, selection, foods, missions, missionsLast, help, helpLast, selectionAgain, modesAgain;
    for (auto [name, image] :
         {std::pair{"modes", &modes}, std::pair{"selection", &selection}, std::pair{"foods", &foods},
          std::pair{"missions", &missions}, std::pair{"missions-last", &missionsLast},
          std::pair{"help", &help}, std::pair{"help-last", &helpLast},
          std::pair{"selection-again", &selectionAgain}, std::pair{"modes-again", &modesAgain}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(modes, selection), 0.2) << "the selection page with its panel";
    EXPECT_GT(pagetest::differingShare(selection, foods), 0.005) << "the foods' rows";
    EXPECT_LT(pagetest::differingShare(selection, foods), 0.2);
    EXPECT_GT(pagetest::differingShare(selection, missions), 0.1) << "the mission page";
    EXPECT_GT(pagetest::differingShare(missions, missionsLast), 0.005) << "the last page's missions";
    EXPECT_GT(pagetest::differingShare(missions, help), 0.2) << "the help page";
    EXPECT_GT(pagetest::differingShare(help, helpLast), 0.05) << "the food shield page";
    EXPECT_LT(pagetest::differingShare(selection, selectionAgain), 0.02) << "a fresh selection page";
    EXPECT_LT(pagetest::differingShare(modes, modesAgain), 0.02) << "back on the mode stones";
    run.removeFolder();
}

}  // namespace
