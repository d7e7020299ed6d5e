// The built desktop program with the Java host, headless with its generated art, walked by a script
// through three lost War battles and their results page: the first battle fought with fireballs, its
// results photographed while they count up and after, its score shared and the offer wall opened and
// closed by the back key; then play again, the store (back to the home page), and the main menu.
#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace {

// Fireballs thrown straight up by swipes through the four blue ants, twenty times over.
std::string swipes() {
    std::string s;
    for (int round = 0; round < 20; ++round) {
        for (int x : {27, 42, 57, 72}) {
            const std::string at = std::to_string(x) + "% ";
            s += "down " + at + "99%\nwait 1\nmove " + at + "93%\nwait 1\nmove " + at + "85%\nup " + at +
                 "85%\nwait 2\n";
        }
        s += "wait 1.5s\n";
    }
    return s;
}

// Window coordinates from the top-left: the middle stone at 0.19 H (mode, War, play, play again), the
// store stone at (0.89 W, 0.18 H), the main-menu stone at (0.1 W, 0.18 H), the share button at
// (0.9 W, 0.95 H) with Twitter at 0.76 H below it, the free gift at (0.9 W, 0.05 H).
const std::string kToBattle =
    "tap 50% 81%\n"  // mode
    "wait 3s\n"
    "tap 50% 81%\n"  // War
    "wait 2s\n"
    "tap 50% 81%\n";  // play

std::string script(double countingAt) {
    return "wait 60\nwait 3.5s\n" + kToBattle + "wait 8s\n" + swipes() +  //
           "wait " + std::to_string(countingAt) +
           "s\n"
           "shot counting\n"
           "wait 12s\n"  // the page has long finished counting: a margin for the battle's length
           "shot results\n"
           "tap 90% 5%\n"  // share: the fan opens
           "wait 0.6s\n"
           "shot share\n"
           "tap 90% 24%\n"  // Twitter
           "wait 1.2s\n"
           "tap 90% 95%\n"  // free gift: the offer wall opens
           "wait 10\n"
           "back\n"  // closes the wall and nothing else
           "wait 1.2s\n"
           "shot still-results\n"
           "tap 50% 81%\n"  // play again
           "wait 2s\n"
           "shot battle-again\n"
           "wait 100s\n"
           "shot results-again\n"
           "tap 89% 82%\n"  // store
           "wait 2.5s\n"
           "shot store\n"
           "tap 10% 95.5%\n"  // the store's back: the home page
           "wait 2s\n" +
           kToBattle +
           "wait 100s\n"
           "tap 10% 82%\n"  // main menu
           "wait 2s\n"
           "shot home\n"
           "back\n"  // ends the application
           "wait 60\n";
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(WarResultsRoadRun, ThreeLostBattlesLeaveByPlayAgainTheStoreAndTheMainMenu) {
    const pagetest::ScriptRun run = pagetest::ScriptRun::run("oxu-war-results", script(48), 3, true);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    if (run.output.find("the Java host runs in-process") == std::string::npos)
        GTEST_SKIP() << "no Java host here\n" << run.output;
    EXPECT_NE(run.output.find("; the game ended"), std::string::npos) << run.output;

    engine::SettingsStore& store = engine::SettingsStore::shared();
    ASSERT_TRUE(store.open((run.dir / "data").string()));
    const int best = store.getInt("WARHIGHESTPOINTS", 0);
    store.close();
    EXPECT_GT(best, 0) << "the fireballs scored";

    // The first page's share carries its battle's total, which the later battles did not beat.
    const std::string shared = "twitterScoreShare(";
    const size_t at = run.output.find(shared);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
    EXPECT_NE(line.find(", " + std::to_string(best) + ")"), std::string::npos) << line;
    EXPECT_EQ(occurrences(run.output, "updateTopScoreLeaderboard(1, " + std::to_string(best) + ")"), 3u)
        << "each page reports the stored best";
    EXPECT_EQ(occurrences(run.output, "freeGiftCancel()"), 1u);

    std::map<std::string, engine::Image> shot;
    for (const char* name :
         {"counting", "results", "share", "still-results", "battle-again", "results-again", "store", "home"})
        ASSERT_TRUE(run.shot(name, shot[name])) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(shot["counting"], shot["results"]), 0.001) << "still counting";
    EXPECT_GT(pagetest::differingShare(shot["results"], shot["share"]), 0.005) << "the fan is open";
    EXPECT_LT(pagetest::differingShare(shot["share"], shot["still-results"]), 0.05) << "the page stayed";
    EXPECT_GT(pagetest::differingShare(shot["still-results"], shot["battle-again"]), 0.2);
    EXPECT_GT(pagetest::differingShare(shot["battle-again"], shot["results-again"]), 0.2);
    EXPECT_GT(pagetest::differingShare(shot["results-again"], shot["store"]), 0.2);
    EXPECT_GT(pagetest::differingShare(shot["results-again"], shot["home"]), 0.2);
    run.removeFolder();
}

}  // namespace
