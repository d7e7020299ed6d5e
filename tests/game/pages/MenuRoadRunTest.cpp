// The built desktop program, headless with its generated art, walked by a script from the loading page
// to the War selection page and back to the end of the application, photographed on the way.
#include <string>

#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left, as the script takes them: the middle stone stands at 0.19 H.
const char* const kScript =
    "wait 60\n"
    "shot loading\n"
    "wait 3.5s\n"
    "shot home\n"
    "tap 50% 81%\n"  // mode
    "wait 3s\n"      // the swap, and the intro's title smoke gone
    "shot modes\n"
    "tap 50% 81%\n"  // War
    "wait 2s\n"
    "shot war\n"
    "back\n"
    "wait 1.5s\n"
    "shot home-again\n"
    "back\n"  // the back item: the main state
    "wait 1.2s\n"
    "back\n"  // ends the application
    "wait 60\n";

TEST(MenuRoadRun, LoadingHomeAndWarSelectionAreWalkedWithTapsAndTheBackKey) {
    const pagetest::ScriptRun run = pagetest::ScriptRun::run("oxu-menu-road", kScript, 5);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    EXPECT_NE(run.output.find("; the game ended"), std::string::npos) << run.output;

    engine::Image loading, home, modes, war, homeAgain;
    for (auto [name, image] :
         {std::pair{"loading", &loading}, std::pair{"home", &home}, std::pair{"modes", &modes},
          std::pair{"war", &war}, std::pair{"home-again", &homeAgain}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(loading, home), 0.2) << "the home page follows the loading page";
    EXPECT_GT(pagetest::differingShare(home, war), 0.2) << "the War selection page shows its carousel";
    // The stones swap their buttons; the rest of the page stays.
    EXPECT_GT(pagetest::differingShare(home, modes), 0.005);
    EXPECT_LT(pagetest::differingShare(home, modes), 0.2);
    EXPECT_LT(pagetest::differingShare(modes, homeAgain), 0.02) << "back on the mode buttons";
    run.removeFolder();
}

}  // namespace
