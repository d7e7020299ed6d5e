// The built desktop program, headless with its generated art, walked by a script through the War medal
// page (seven medals browsed, Ka-Ching bought with 2500 coins) and the War help page (nine pages by
// buttons and swipes), each left back to the War selection page.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/media/Image.h"
#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace fs = std::filesystem;
using pagetest::differingShare;

namespace {

// Window coordinates from the top-left, as the script takes them. The medal page's box stands at
// 0.65 H from the top, its second row at 0.6875 H; the Buy button of the Ka-Ching pop-up at
// (0.744 W, 0.7625 H); the help page's buttons at 0.03 H.
const char* const kScript =
    "wait 3.5s\n"
    "tap 50% 81%\n"  // mode
    "wait 1.2s\n"
    "tap 50% 81%\n"  // War
    "wait 2s\n"
    "shot war\n"
    "tap 13% 82%\n"  // the medals stone
    "wait 2s\n"
    "shot medal-1\n"
    "tap 80% 20%\n"  // next medal, four times: Wealth
    "wait 0.5s\n"
    "tap 80% 20%\n"
    "wait 0.5s\n"
    "tap 80% 20%\n"
    "wait 0.5s\n"
    "tap 80% 20%\n"
    "wait 0.5s\n"
    "shot medal-5\n"
    "down 70% 65%\n"  // a swipe over the box: its second page
    "wait 2\n"
    "move 50% 65%\n"
    "wait 2\n"
    "up 30% 65%\n"
    "wait 0.5s\n"
    "tap 50% 68.75%\n"  // Ka-Ching
    "wait 0.5s\n"
    "shot ka-ching\n"
    "tap 74.4% 76.25%\n"  // Buy
    "wait 0.5s\n"
    "shot sold\n"
    "wait 3s\n"
    "tap 80% 20%\n"  // the last two medals, and round to the first
    "wait 0.5s\n"
    "tap 80% 20%\n"
    "wait 0.5s\n"
    "tap 80% 20%\n"
    "wait 0.5s\n"
    "shot medal-1-again\n"
    "back\n"
    "wait 2s\n"
    "shot war-after-medals\n"
    "tap 50% 95.5%\n"  // help
    "wait 1.5s\n"
    "shot help-1\n"
    "tap 70% 3%\n"  // next, four times
    "wait 10\n"
    "tap 70% 3%\n"
    "wait 10\n"
    "tap 70% 3%\n"
    "wait 10\n"
    "tap 70% 3%\n"
    "wait 10\n"
    "shot help-5\n"
    "down 80% 50%\n"  // four swipes to the left
    "up 20% 50%\n"
    "wait 10\n"
    "down 80% 50%\n"
    "up 20% 50%\n"
    "wait 10\n"
    "down 80% 50%\n"
    "up 20% 50%\n"
    "wait 10\n"
    "down 80% 50%\n"
    "up 20% 50%\n"
    "wait 10\n"
    "shot help-9\n"
    "tap 30% 3%\n"  // one back
    "wait 10\n"
    "shot help-8\n"
    "tap 95% 3%\n"  // close
    "wait 2s\n"
    "shot war-after-help\n";

TEST(WarMenusRoadRun, MedalsAreBrowsedKaChingIsBoughtAndTheHelpIsPagedThrough) {
    // A player who has played before and holds 2500 coins.
    const pagetest::ScriptRun run =
        pagetest::ScriptRun::run("oxu-war-menus-road", kScript, 5, false, [](const fs::path& dir) {
            auto& settings = engine::SettingsStore::shared();
            ASSERT_TRUE(settings.open((dir / "data").string()));
            settings.setBool("ISFIRSTTIME", true);
            settings.setBool("ISFIRSTTIMEV2.2", true);
            settings.setBool("PARKSCENESELECTED", true);
            settings.setInt("NUMBEROFCOINS", 2500);
            ASSERT_TRUE(settings.flush());
            settings.close();
        });
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    EXPECT_NE(run.output.find("Medal Page"), std::string::npos) << run.output;
    const fs::path& dir = run.dir;
    const std::string& output = run.output;

    auto& settings = engine::SettingsStore::shared();
    ASSERT_TRUE(settings.open((dir / "data").string()));
    EXPECT_EQ(settings.getInt("NUMBEROFCOINS", 0), 50);
    EXPECT_TRUE(settings.getBool("KACHING", false));
    EXPECT_FALSE(settings.getBool("MEDALOFWEALTH", false));
    settings.close();
    settings.clearForTesting();

    auto shot = [&](const char* name) {
        engine::Image image;
        EXPECT_TRUE(run.shot(name, image)) << name << "\n" << output;
        return image;
    };
    const engine::Image war = shot("war"), medal1 = shot("medal-1"), medal5 = shot("medal-5"),
                        kaChing = shot("ka-ching"), sold = shot("sold"), medal1Again = shot("medal-1-again"),
                        warAfterMedals = shot("war-after-medals"), help1 = shot("help-1"),
                        help5 = shot("help-5"), help9 = shot("help-9"), help8 = shot("help-8"),
                        warAfterHelp = shot("war-after-help");
    EXPECT_GT(differingShare(war, medal1), 0.2) << "the medal page follows the War selection page";
    EXPECT_GT(differingShare(medal1, medal5), 0.02) << "another medal";
    EXPECT_GT(differingShare(medal5, kaChing), 0.05) << "the Ka-Ching pop-up";
    EXPECT_GT(differingShare(kaChing, sold), 0.05) << "the pop-up went, the banner comes";
    EXPECT_LT(differingShare(medal1, medal1Again), 0.02) << "round to the first medal";
    EXPECT_GT(differingShare(war, help1), 0.2) << "the help page";
    EXPECT_GT(differingShare(help1, help5), 0.02);
    EXPECT_GT(differingShare(help5, help9), 0.02);
    EXPECT_GT(differingShare(help9, help8), 0.02);
    // Back on the War selection page both times; the coin count shows 50 in both.
    EXPECT_LT(differingShare(warAfterMedals, warAfterHelp), 0.02);
    EXPECT_GT(differingShare(warAfterMedals, help8), 0.2);
    run.removeFolder();
}

}  // namespace
