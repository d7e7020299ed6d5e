// Runs the built desktop program headless, as a player or a CI job would, and checks its exit code,
// what it prints and the screenshots it saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/Image.h"

namespace fs = std::filesystem;

namespace {

// Each test builds an argument list, has a launcher run the program as a child process, and gets
// back its merged output and one exit number to match against expected text and files. One
// launcher goes through a shell and simply waits; the other forks directly, because it needs the
// child's pid to signal it in mid-run. The fixture gives each test its own folder, and the
// arguments point data and screenshots into it, so tests do not share settings. A finished run
// must exit with 0 and a refused command line with 2.
struct Result {
    // Stays -1 when the pipe cannot be opened, a value no ended process can report.
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Single quotes make the shell take everything literally, but a single quote cannot be escaped
// inside them. It closes the quotes, adds an escaped quote and opens them again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs oxu with `args` (and `env`, "NAME=value" words, in its environment).
Result runOxu(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    // The order of words matters: env takes its options first, then the NAME=value words, then the
    // program to start.
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY";
    for (const auto& e : env)
        command += " " + quoted(e);
    command += " " + quoted(OXU_PROGRAM);
    for (const auto& a : args)
        command += " " + quoted(a);
    // popen passes on standard output only, so error messages have to be merged into it here.
    command += " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    // Reads to the end before pclose, since a child facing a full, unread pipe would block.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        r.output.append(buffer, n);
    int status = pclose(pipe);
    // A death by signal n becomes 128 + n, the number shells use too: 139 for signal 11.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

// Starts oxu with `args`, waits until it prints `ready`, sends it `signal` and waits for it to end.
Result signalOxu(const std::vector<std::string>& args, const std::string& ready, int signal) {
    Result r;
    int out[2];
    if (pipe(out) != 0) return r;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::vector<char*> argv{const_cast<char*>(OXU_PROGRAM)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(OXU_PROGRAM, argv.data());
        // Reached only if execv fails. _exit ends the forked copy without running the test
        // program's exit handlers or flushing its buffers a second time.
        _exit(127);
    }
    // The parent must drop its own write end, or read would never report end of file and the loop
    // below would hang after the child exits.
    close(out[1]);
    char buffer[4096];
    ssize_t n;
    bool sent = false;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        r.output.append(buffer, static_cast<size_t>(n));
        // Searches all the output so far, as `ready` may be split between two reads. If it never
        // appears, no signal is sent and the loop lasts until the child closes its output.
        if (!sent && r.output.find(ready) != std::string::npos) {
            kill(child, signal);
            sent = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart; the removal clears leftovers of
        // an earlier process with the same id.
        dir = fs::temp_directory_path() / ("oxu-e2e-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // A failed test leaves its folder behind for inspection.
        if (!HasFailure()) fs::remove_all(dir);
    }

    std::string writeScript(const std::string& text) {
        const fs::path p = dir / "input.txt";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the program starts. A second call in the same test overwrites the first script.
        std::ofstream(p) << text;
        return p.string();
    }
    std::vector<std::string> common() {
        return {"--headless", "--data-dir", (dir / "data").string(), "--shot", (dir / "shots").string()};
    }

    fs::path dir;
};

#define EXPECT_PRINTS(result, text)                                                                  \
    EXPECT_NE((result).output.find(text), std::string::npos) << "missing \"" << (text) << "\" in:\n" \
                                                             << (result).output

const char* const kTapScript =
    "# wait for the first scene, tap the middle of the window, take a picture\n"
    "wait 120\n"
    "tap 50% 50%\n"
    "wait 2s\n"
    "shot after-tap\n"
    "not-a-command 1 2\n"
    "wait 60\n";

TEST_F(HeadlessRun, AScriptTapsAndSavesAScreenshotAtTheWindowSize) {
    auto args = common();
    // "--script" comes last so that the path pushed next becomes its value.
    for (const char* a : {"--no-java", "--seed", "7", "--size", "480x720", "--script"})
        args.push_back(a);
    args.push_back(writeScript(kTapScript));
    Result r = runOxu(args);

    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string shot = (dir / "shots" / "after-tap.png").string();
    EXPECT_PRINTS(r, "oxu: seed 7");
    EXPECT_PRINTS(r, "oxu: headless 480 x 720");
    EXPECT_PRINTS(r, "oxu: screenshot " + shot);
    EXPECT_PRINTS(r, "input.txt:6: unknown command");
    EXPECT_PRINTS(r, "no Java host");
    // 120 + 1 (the tap) + 120 + 60 frames, then the script has ended.
    EXPECT_PRINTS(r, "oxu: ran 301 frames");
    engine::Image image;
    ASSERT_TRUE(engine::readImageFile(shot, image)) << shot;
    EXPECT_EQ(image.width, 480);
    EXPECT_EQ(image.height, 720);
    EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
}

TEST_F(HeadlessRun, TheJavaHostRunsInsideTheProgram) {
    auto args = common();
    for (const char* a : {"--frames", "200", "--script"})
        args.push_back(a);
    // The waits add up to 110 frames, so the run has to go on after the script ends to reach its
    // 200.
    args.push_back(writeScript("wait 100\ntap 10 10\nback\nbackground\nwait 10\nforeground\nshot java\n"));
    // The Java VM uses SIGSEGV on purpose and keeps what it allocates: a sanitizer build must leave both
    // to it (these options mean nothing to other builds).
    Result r = runOxu(args, {"ASAN_OPTIONS=handle_segv=0:detect_leaks=0:abort_on_error=1"});

    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_PRINTS(r, "the Java host runs in-process");
    EXPECT_PRINTS(r, "oxu: ran 200 frames");
    engine::Image image;
    ASSERT_TRUE(engine::readImageFile((dir / "shots" / "java.png").string(), image));
    // No "--size" was passed, so this is the default window.
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 960);
}

TEST_F(HeadlessRun, AMonkeyRunOfRandomInputNeverCrashes) {
    auto args = common();
    for (const char* a : {"--no-java", "--seed", "11", "--monkey", "400", "--frames", "2400", "--draw"})
        args.push_back(a);
    Result r = runOxu(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_PRINTS(r, "oxu: ran 2400 frames (");
}

TEST_F(HeadlessRun, SigtermAndSigintEndTheRunCleanlyWithTheSettingsFlushed) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        auto args = common();
        // Far more frames than could run in a test, so in practice only the signal ends it.
        for (const char* a : {"--no-java", "--frames", "1000000000"})
            args.push_back(a);
        Result r = signalOxu(args, "oxu: headless", signal);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_PRINTS(r, signal == SIGTERM ? "oxu: stopped by SIGTERM" : "oxu: stopped by SIGINT");
        EXPECT_PRINTS(r, "oxu: ran ");
        // The store was closed the ordinary way: no write-ahead log is left to replay.
        EXPECT_TRUE(fs::exists(dir / "data" / "settings.db"));
        EXPECT_FALSE(fs::exists(dir / "data" / "settings.db-wal")) << r.output;
    }
}

// The monkey makes its events as the run goes: a hundred million of them spread over a billion frames
// cost nothing up front, and a script that quits after 30 frames ends the run.
TEST_F(HeadlessRun, AHugeMonkeyRunMakesItsEventsAsItGoes) {
    auto args = common();
    for (const char* a : {"--no-java", "--seed", "3", "--monkey", "100000000", "--script"})
        args.push_back(a);
    args.push_back(writeScript("wait 30\nquit\n"));
    Result r = runOxu(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_PRINTS(r, "oxu: ran 30 frames (");
}

TEST_F(HeadlessRun, BadArgumentsStopTheProgramWithAMessage) {
    const std::string longLine = writeScript("wait 1\n" + std::string(5000, 'x') + "\n");
    // Each row pairs arguments with a piece of the expected message. The last asks for 100000000 /
    // 300, about 333333 events a frame, against a limit of 100. "/dev/zero" never ends, so the
    // size limit has to stop the reading itself.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--size", "640by960"}, "--size takes WxH"},
        {{"--frames", "-3"}, "--frames takes a whole number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--fly"}, "unknown argument \"--fly\""},
        {{"--headless", "--no-java", "--script", "/nonexistent/input.txt"}, "cannot read the script"},
        {{"--headless", "--no-java", "--script", dir.string()}, "is a folder"},
        {{"--headless", "--no-java", "--script", "/dev/zero"}, "larger than 1048576 bytes"},
        {{"--headless", "--no-java", "--script", longLine}, "input.txt:2: the line is longer than 4096"},
        {{"--headless", "--no-java", "--monkey", "100000000", "--frames", "300"},
         "more than 100 events a frame"},
    };
    for (const auto& [args, message] : cases) {
        // "--headless" is left to the rows, because the first four must be refused without it.
        std::vector<std::string> all = {"--data-dir", (dir / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        Result r = runOxu(all);
        EXPECT_EQ(r.exitCode, 2) << args[0] << "\n" << r.output;
        EXPECT_PRINTS(r, message);
    }
}

}  // namespace
