// The built desktop program, headless with its generated art, walked by a script from the loading page
// to the War selection page and back to the end of the application, photographed on the way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/media/Image.h"

namespace fs = std::filesystem;

namespace {

// Window coordinates from the top-left, as the script takes them: the middle stone stands at 0.19 H.
const char* const kScript =
    "wait 60\n"
    "shot loading\n"
    "wait 3.5s\n"
    "shot home\n"
    "tap 50% 81%\n"  // mode
    "wait 3s\n"  // the swap, and the intro's title smoke gone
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

// The share of pixels that differ between two pictures of one size.
double differingShare(const engine::Image& a, const engine::Image& b) {
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
            30)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

TEST(MenuRoadRun, LoadingHomeAndWarSelectionAreWalkedWithTapsAndTheBackKey) {
    const fs::path dir = fs::temp_directory_path() / ("oxu-menu-road-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << kScript;
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + OXU_PROGRAM +
                                "' --headless --no-java --seed 5 --data-dir '" + (dir / "data").string() +
                                "' --shot '" + (dir / "shots").string() + "' --script '" +
                                (dir / "input.txt").string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("; the game ended"), std::string::npos) << output;

    engine::Image loading, home, modes, war, homeAgain;
    for (auto [name, image] :
         {std::pair{"loading", &loading}, std::pair{"home", &home}, std::pair{"modes", &modes},
          std::pair{"war", &war}, std::pair{"home-again", &homeAgain}})
        ASSERT_TRUE(engine::readImageFile((dir / "shots" / (std::string(name) + ".png")).string(), *image))
            << name << "\n"
            << output;
    EXPECT_GT(differingShare(loading, home), 0.2) << "the home page follows the loading page";
    EXPECT_GT(differingShare(home, war), 0.2) << "the War selection page shows its carousel";
    // The stones swap their buttons; the rest of the page stays.
    EXPECT_GT(differingShare(home, modes), 0.005);
    EXPECT_LT(differingShare(home, modes), 0.2);
    EXPECT_LT(differingShare(modes, homeAgain), 0.02) << "back on the mode buttons";
    fs::remove_all(dir);
}

}  // namespace
