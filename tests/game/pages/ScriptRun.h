#pragma once

// The built desktop program run headless with its generated art on a script of timed input, for the
// tests that walk the pages as a player does and compare the screenshots taken on the way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/media/Image.h"

namespace pagetest {

struct ScriptRun {
    std::filesystem::path dir;  // holds "data" (the settings store) and "shots"
    std::string output;         // standard output and error
    bool exitedCleanly = false;

    // Runs `script` in a fresh folder named after `name`, with the random source seeded by `seed`; with
    // `javaHost` the program starts the Java host (a sanitizer build leaves SIGSEGV and leaks to the VM).
    // `prepare`, when given, is called with the folder before the program starts (to seed its settings).
    static ScriptRun run(const std::string& name, const std::string& script, int seed, bool javaHost = false,
                         const std::function<void(const std::filesystem::path&)>& prepare = {}) {
        ScriptRun r;
        r.dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(r.dir);
        std::filesystem::create_directories(r.dir);
        if (prepare) prepare(r.dir);
        std::ofstream(r.dir / "input.txt") << script;
        const std::string command =
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") +
            (javaHost ? "ASAN_OPTIONS=handle_segv=0:detect_leaks=0:abort_on_error=1 '" : "'") + OXU_PROGRAM +
            "' --headless " + (javaHost ? "" : "--no-java ") + "--seed " + std::to_string(seed) +
            " --data-dir '" + (r.dir / "data").string() + "' --shot '" + (r.dir / "shots").string() +
            "' --script '" + (r.dir / "input.txt").string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            r.output.append(buffer, n);
        const int status = pclose(pipe);
        r.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return r;
    }

    // Reads the screenshot NAME.png.
    bool shot(const std::string& name, engine::Image& out) const {
        return engine::readImageFile((dir / "shots" / (name + ".png")).string(), out);
    }

    void removeFolder() const { std::filesystem::remove_all(dir); }
};

// The share of pixels that differ between two pictures of one size.
inline double differingShare(const engine::Image& a, const engine::Image& b) {
    size_t differing = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
            30)
            ++differing;
    return static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

}  // namespace pagetest
