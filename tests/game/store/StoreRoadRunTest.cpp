// The built desktop program with the Java host, headless with its generated art, walked by a script: the
// store opened from the War selection page and from the home page, each time back to where it came
// from, and the small coin pack bought with the player gone from the store before the host answers.
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left on the 640 x 960 window. The store's box (560 x 640) rests
// centred: the coin tab at (79.7 %, 23.3 %), the first row at (50 %, 34.2 %); the pop-up's Buy at
// (74.4 %, 61.25 %). The stones' buttons stand at 18 % from the bottom.
const char* const kScript =
    "wait 60\n"
    "wait 8s\n"      // the home page's intro is over
    "tap 50% 81%\n"  // mode
    "wait 1.2s\n"
    "tap 50% 81%\n"  // War
    "wait 2.5s\n"
    "shot war\n"
    "tap 89% 82%\n"  // the War selection page's store stone
    "wait 2.5s\n"
    "shot store-from-war\n"
    "back\n"
    "wait 2.5s\n"
    "shot war-again\n"
    "back\n"  // home, on the mode buttons
    "wait 1.5s\n"
    "back\n"  // the main buttons
    "wait 1.5s\n"
    "tap 89% 82%\n"  // the home page's store stone
    "wait 2.5s\n"
    "shot store\n"
    "tap 79.7% 23.3%\n"  // the coin tab
    "wait 20\n"
    "shot coins\n"
    "tap 50% 34.2%\n"  // the small coin pack
    "wait 20\n"
    "tap 74.4% 61.25%\n"  // Buy
    "wait 5\n"
    "back\n"  // leaves before the host answers (60 frames after Buy)
    "wait 2s\n"
    "shot home\n"
    "wait 30\n";

TEST(StoreRoadRun, TheStoreReturnsToItsOpenersAndASmallPackBoughtBeforeLeavingIsCredited) {
    const pagetest::ScriptRun run = pagetest::ScriptRun::run("oxu-store-road", kScript, 9, true);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    ASSERT_NE(run.output.find("the Java host runs in-process"), std::string::npos) << run.output;
    const size_t asked = run.output.find("host: purchaseInAppItem(0)");
    const size_t answered = run.output.find("host: answering purchaseInAppComplete(0)");
    ASSERT_NE(asked, std::string::npos) << run.output;
    ASSERT_NE(answered, std::string::npos) << run.output;
    EXPECT_LT(asked, answered);

    engine::Image war, storeFromWar, warAgain, store, coins, home;
    for (auto [name, image] : {std::pair{"war", &war}, std::pair{"store-from-war", &storeFromWar},
                               std::pair{"war-again", &warAgain}, std::pair{"store", &store},
                               std::pair{"coins", &coins}, std::pair{"home", &home}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(war, storeFromWar), 0.2) << "the store follows the War page";
    EXPECT_LT(pagetest::differingShare(war, warAgain), 0.05) << "and returns to it";
    EXPECT_LT(pagetest::differingShare(storeFromWar, store), 0.05) << "the same store from the home page";
    EXPECT_GT(pagetest::differingShare(store, coins), 0.02) << "the coin tab";
    EXPECT_GT(pagetest::differingShare(store, home), 0.2) << "back home";

    auto& settings = engine::SettingsStore::shared();
    ASSERT_TRUE(settings.open((run.dir / "data").string()));
    EXPECT_EQ(settings.getInt("NUMBEROFCOINS", 0), 2100);
    EXPECT_EQ(settings.getInt("COINPACKREQUESTS", -1), 0);
    settings.close();
    run.removeFolder();
}

}  // namespace
