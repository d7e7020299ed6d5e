// The built desktop program, headless with its generated art, walked by a script from the War selection
// page's Play into a War battle: its countdown and first wave, the HUD, the pause menu with its music
// switch, the back key, the restart and the way home.
#include <string>

#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/ScriptRun.h"

namespace {

// Window coordinates from the top-left. The pause menu's box (520 x 480) is centred, so its buttons
// stand at music (34%, 32.5%), restart (66%, 42.5%), main menu (50%, 62.5%).
const char* const kScript =
    "wait 3.5s\n"
    "tap 50% 81%\n"  // mode
    "wait 3s\n"
    "tap 50% 81%\n"  // War
    "wait 2s\n"
    "tap 50% 81%\n"  // Play
    "wait 1.5s\n"
    "shot countdown\n"
    "wait 9s\n"  // play has begun, and the first wave walks
    "shot wave\n"
    "tap 95% 5%\n"  // pause
    "wait 1s\n"
    "shot paused\n"
    "tap 34% 32.5%\n"  // music off
    "wait 0.5s\n"
    "back\n"  // resume
    "wait 4s\n"
    "shot resumed\n"
    "back\n"  // pause again
    "wait 1s\n"
    "tap 66% 42.5%\n"  // restart
    "wait 2s\n"
    "shot restarted\n"
    "tap 95% 5%\n"
    "wait 1s\n"
    "tap 50% 62.5%\n"  // main menu
    "wait 2s\n"
    "shot home\n"
    "quit\n";

TEST(WarRoadRun, PlayLeadsIntoABattleWithItsPauseMenu) {
    const pagetest::ScriptRun run = pagetest::ScriptRun::run("oxu-war-road", kScript, 11);
    ASSERT_TRUE(run.exitedCleanly) << run.output;

    engine::Image countdown, wave, paused, resumed, restarted, home;
    for (auto [name, image] :
         {std::pair{"countdown", &countdown}, std::pair{"wave", &wave}, std::pair{"paused", &paused},
          std::pair{"resumed", &resumed}, std::pair{"restarted", &restarted}, std::pair{"home", &home}})
        ASSERT_TRUE(run.shot(name, *image)) << name << "\n" << run.output;
    EXPECT_GT(pagetest::differingShare(countdown, wave), 0.001) << "the countdown gives way to the wave";
    EXPECT_GT(pagetest::differingShare(wave, paused), 0.3) << "the pause menu dims the battle";
    EXPECT_GT(pagetest::differingShare(paused, resumed), 0.3) << "the back key resumed the battle";
    EXPECT_GT(pagetest::differingShare(restarted, home), 0.3) << "the main menu left the battle";
    EXPECT_EQ(run.output.find("could not be built"), std::string::npos) << run.output;

    // The music switch was stored at once.
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    ASSERT_TRUE(settings.open((run.dir / "data").string()));
    EXPECT_TRUE(settings.getBool("isMusicBgOff", false));
    settings.close();
    run.removeFolder();
}

}  // namespace
