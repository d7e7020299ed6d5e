// The built desktop program, headless with its generated art, walked by a script through the front-end
// pages: the first home page's intro, the share fan, the options with the music switched off, the
// encyclopedia gliding after a flick, the credits held under a finger, and every back on the way home,
// where a later home page stands still. Photographed on the way; the switch is found in the store.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left, as the script takes them, on the 640 x 960 window. The options
// box (560 x 640) rests centred: the music switch at (208, 288), the encyclopedia at (320, 576) and
// the credits at (320, 672); the back buttons at (10 %, 95.5 %).
const char* const kScript =
    "wait 60\n"
    "wait 2.4s\n"  // the loading page's fade to the home page has just ended
    "shot intro\n"
    "wait 5s\n"  // the intro and its smoke are over
    "shot home\n"
    "tap 90% 15%\n"  // share: the fan opens
    "wait 0.6s\n"
    "shot share\n"
    "tap 90% 15%\n"  // and closes
    "wait 1.2s\n"
    "tap 13% 82%\n"  // options
    "wait 2.5s\n"
    "shot options\n"
    "tap 208 288\n"  // music off
    "wait 10\n"
    "shot music-off\n"
    "tap 320 576\n"  // encyclopedia
    "wait 1.2s\n"
    "shot encyclopedia\n"
    "down 320 700\n"  // a flick upwards
    "move 320 650\n"
    "wait 1\n"
    "move 320 600\n"
    "wait 1\n"
    "move 320 550\n"
    "up 320 550\n"
    "wait 1s\n"
    "shot glided\n"
    "tap 10% 95.5%\n"  // back to the options
    "wait 2.5s\n"
    "tap 320 672\n"  // credits
    "wait 5s\n"      // the text has come up into the frame's window
    "down 320 500\n"
    "wait 5\n"
    "shot held\n"
    "wait 30\n"
    "shot still-held\n"
    "up 320 500\n"
    "wait 30\n"
    "shot scrolled\n"
    "tap 10% 95.5%\n"  // back to the options
    "wait 2.5s\n"
    "back\n"  // home
    "wait 1.5s\n"
    "shot home-again\n"
    "wait 2s\n"
    "shot home-later\n"
    "back\n"  // ends the application
    "wait 60\n";

using pagetest::differingShare;

TEST(FrontPagesRoadRun, HomeOptionsEncyclopediaCreditsAndBackHome) {
    const pagetest::ScriptRun run = pagetest::ScriptRun::run("oxu-front-pages", kScript, 7);
    ASSERT_TRUE(run.exitedCleanly) << run.output;
    EXPECT_NE(run.output.find("; the game ended"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("OptionPage Dealloc"), std::string::npos) << run.output;

    const std::vector<std::string> names = {"intro",      "home",         "share",      "options",
                                            "music-off",  "encyclopedia", "glided",     "held",
                                            "still-held", "scrolled",     "home-again", "home-later"};
    std::map<std::string, engine::Image> shot;
    for (const std::string& name : names)
        ASSERT_TRUE(run.shot(name, shot[name])) << name << "\n" << run.output;
    EXPECT_GT(differingShare(shot["intro"], shot["home"]), 0.02) << "the intro was still on its way";
    EXPECT_GT(differingShare(shot["home"], shot["share"]), 0.005) << "the fan is open";
    EXPECT_GT(differingShare(shot["home"], shot["options"]), 0.2);
    EXPECT_GT(differingShare(shot["options"], shot["music-off"]), 0.002)
        << "the switch shows its new picture";
    EXPECT_LT(differingShare(shot["options"], shot["music-off"]), 0.05);
    EXPECT_GT(differingShare(shot["encyclopedia"], shot["glided"]), 0.02) << "the content glided on";
    EXPECT_LT(differingShare(shot["held"], shot["still-held"]), 0.001) << "held under the finger";
    EXPECT_GT(differingShare(shot["still-held"], shot["scrolled"]), 0.01) << "scrolling again";
    EXPECT_LT(differingShare(shot["home"], shot["home-again"]), 0.02)
        << "the still picture, as the intro ended";
    EXPECT_LT(differingShare(shot["home-again"], shot["home-later"]), 0.01) << "nothing moves in";

    engine::SettingsStore& store = engine::SettingsStore::shared();
    ASSERT_TRUE(store.open((run.dir / "data").string()));
    EXPECT_TRUE(store.getBool("isMusicBgOff", false));
    EXPECT_FALSE(store.getBool("isFXBgOff", false));
    store.close();
    run.removeFolder();
}

}  // namespace
