// oxu: the program a player runs. It hosts the game library the way the Java host activity does:
// it opens the window (or runs headless), starts the game with the native init, runs frames, and turns
// the mouse, the keyboard and the window's state into the library's touch, back-key, background and
// foreground entry points. When a JDK is installed the Java host runs inside the process, so the
// game's host calls go through the real JNI bridge. See host/desktop/README.md.
#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/media/RenderDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/desktop/InputScript.h"
#include "host/desktop/JavaHost.h"
#include "host/jni/EntryPoints.h"

namespace fs = std::filesystem;
using desktop::InputEvent;

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;
constexpr long kDefaultHeadlessFrames = 600;
// A window frame never advances the game by more than this, however long the program was held up.
constexpr double kLongestWindowStep = 0.25;

// The stop signal received (SIGTERM, SIGINT), 0 while none came. The frame loop reads it between frames
// and ends the run the ordinary way, so the scene exits and the settings are flushed.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) {
    stopSignal = signal;
}

// Installed after SDL has started, so these replace the handlers SDL may install for the same signals.
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

struct Options {
    bool headless = false;
    bool drawEveryFrame = false;
    bool java = true;
    int width = 640;
    int height = 960;
    long frames = -1;  // -1: no limit given
    std::string script;
    std::string shotDir = ".";
    bool seedGiven = false;
    uint32_t seed = 0;
    std::string dataDir;
    std::string assetsDir;
    long monkey = 0;
};

const char* const kUsage =
    "usage: oxu [--headless] [--draw] [--size WxH] [--frames N] [--script FILE] [--shot DIR]\n"
    "           [--seed N] [--data-dir DIR] [--assets DIR] [--monkey N] [--no-java]\n"
    "See host/desktop/README.md.\n";

bool readLong(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < low || v > high) return false;
    out = v;
    return true;
}

// False (with a message) when the arguments cannot be used.
bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "oxu: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--draw") {
            o.drawEveryFrame = true;
        } else if (a == "--no-java") {
            o.java = false;
        } else if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--size") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "oxu: --size takes WxH, each from 16 to 8192 (got \"%s\")\n", v);
                return false;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--frames" || a == "--monkey" || a == "--seed") {
            if (!value(v)) return false;
            const long high = a == "--seed" ? 4294967295L : 1000000000L;
            if (!readLong(v, 0, high, n)) {
                std::fprintf(stderr, "oxu: %s takes a whole number from 0 to %ld (got \"%s\")\n", a.c_str(),
                             high, v);
                return false;
            }
            if (a == "--frames") o.frames = n;
            if (a == "--monkey") o.monkey = n;
            if (a == "--seed") {
                o.seedGiven = true;
                o.seed = static_cast<uint32_t>(n);
            }
        } else if (a == "--script" || a == "--shot" || a == "--data-dir" || a == "--assets") {
            if (!value(v)) return false;
            (a == "--script"     ? o.script
             : a == "--shot"     ? o.shotDir
             : a == "--data-dir" ? o.dataDir
                                 : o.assetsDir) = v;
        } else {
            std::fprintf(stderr, "oxu: unknown argument \"%s\"\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    return true;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/oxu";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/oxu";
    return "oxu-data";
}

std::string shotPath(const Options& o, const std::string& name) {
    fs::path p = fs::path(o.shotDir) / name;
    if (p.extension() != ".png") p += ".png";
    return p.string();
}

// The program's state while it runs.
struct Run {
    Options options;
    desktop::JavaHost java;
    std::vector<InputEvent> input;  // the script's
    size_t next = 0;                // the first script event not yet applied
    std::unique_ptr<desktop::MonkeyInput> monkey;
    std::vector<InputEvent> monkeyDue;
    bool quit = false;
    bool inBackground = false;
    bool shotFailed = false;
    long backKeys = 0;
    long touches = 0;

    void goBackground() {
        if (inBackground) return;
        inBackground = true;
        oxu::enterBackground();
    }
    void goForeground() {
        if (!inBackground) return;
        inBackground = false;
        oxu::enterForeground();
    }

    void apply(const InputEvent& e) {
        using Kind = InputEvent::Kind;
        switch (e.kind) {
            case Kind::Down:
                ++touches;
                oxu::touchBegan(e.id, e.x, e.y);
                break;
            case Kind::Move:
                oxu::touchMoved(e.id, e.x, e.y);
                break;
            case Kind::Up:
                oxu::touchEnded(e.id, e.x, e.y);
                break;
            case Kind::Back:
                ++backKeys;
                oxu::backKey();
                break;
            case Kind::Background:
                goBackground();
                break;
            case Kind::Foreground:
                goForeground();
                break;
            case Kind::Quit:
                quit = true;
                break;
            case Kind::Shot: {
                const std::string path = shotPath(options, e.name);
                if (engine::RenderDevice::saveScreenshot(path)) {
                    std::printf("oxu: screenshot %s\n", path.c_str());
                } else {
                    std::printf("oxu: screenshot %s could not be saved\n", path.c_str());
                    shotFailed = true;
                }
                break;
            }
        }
    }

    // Applies the input due before frame `frame`: the script's, then the monkey's.
    void applyInput(long frame) {
        while (!quit && next < input.size() && input[next].frame <= frame)
            apply(input[next++]);
        if (!monkey) return;
        monkeyDue.clear();
        monkey->eventsBefore(frame, monkeyDue);
        for (const InputEvent& e : monkeyDue)
            if (!quit) apply(e);
    }

    // The window's events: the mouse's left button is touch 0, Escape and Backspace the back key; a
    // window that is minimised or loses the focus sends the game to the background.
    void pollEvents() {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) {
                quit = true;
            } else if (options.headless) {
                continue;
            } else if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT) {
                ++touches;
                oxu::touchBegan(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
            } else if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK)) {
                oxu::touchMoved(0, static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
            } else if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT) {
                oxu::touchEnded(0, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
            } else if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
                       (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE ||
                        ev.key.keysym.sym == SDLK_AC_BACK)) {
                ++backKeys;
                oxu::backKey();
            } else if (ev.type == SDL_WINDOWEVENT) {
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        goBackground();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        goForeground();
                        break;
                    default:
                        break;
                }
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Line by line, so that the program's lines and the engine's log keep their order in a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Run run;
    Options& o = run.options;
    if (!parseOptions(argc, argv, o)) return 2;

    if (o.headless) {
        // No sound device either; the renderer picks SDL's offscreen video driver itself.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!o.seedGiven) o.seed = std::random_device{}();
    engine::Random::shared().seed(o.seed);
    std::printf("oxu: seed %u\n", o.seed);

    // Services the host provides before the game starts: files, settings, the Java host.
    std::error_code ec;
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    fs::create_directories(o.dataDir, ec);
    engine::FileUtils::shared().setWritablePath(o.dataDir);
    engine::SettingsStore::shared().open(o.dataDir);
    if (o.assetsDir.empty() && fs::is_directory(OXU_DEFAULT_ASSETS, ec)) o.assetsDir = OXU_DEFAULT_ASSETS;
    if (!o.assetsDir.empty()) engine::FileUtils::shared().addSearchPath(o.assetsDir);
    fs::create_directories(o.shotDir, ec);

    std::string why = "started with --no-java";
    if (o.java && run.java.start(shotPath(o, "share"), why)) {
        std::printf("oxu: the Java host runs in-process; host calls go through JNI\n");
    } else {
        std::printf("oxu: no Java host (%s): host methods are missing and their calls do nothing\n",
                    why.c_str());
    }

    const auto mode = o.headless ? engine::RenderDevice::Mode::Headless : engine::RenderDevice::Mode::Window;
    if (!engine::RenderDevice::open(mode, o.width, o.height, "OXU")) {
        std::fprintf(stderr, "oxu: cannot open the %s\n", o.headless ? "headless renderer" : "window");
        if (!o.headless) {
            run.java.stop();
            return 1;
        }
    }
    catchStopSignals();
    engine::Director& director = engine::Director::shared();
    director.setDrawingEnabled(!o.headless || o.drawEveryFrame);
    std::printf("oxu: %s %d x %d, renderer %s\n", o.headless ? "headless" : "window", o.width, o.height,
                engine::RenderDevice::rendererName().c_str());

    oxu::surfaceCreated(o.width, o.height);

    const float w = static_cast<float>(o.width), h = static_cast<float>(o.height);
    long scriptLength = 0;
    if (!o.script.empty() && !desktop::readInputScript(o.script, w, h, run.input, scriptLength)) {
        std::fprintf(stderr, "oxu: cannot read the script %s\n", o.script.c_str());
        run.java.stop();
        engine::RenderDevice::close();
        return 2;
    }
    long limit = o.frames;
    if (o.monkey > 0) {
        const long spread = limit >= 0 ? limit : std::max(o.monkey * 10, scriptLength);
        if (o.monkey > desktop::kMaxMonkeyPerFrame * std::max(1l, spread)) {
            std::fprintf(stderr, "oxu: --monkey %ld over %ld frames is more than %ld events a frame\n",
                         o.monkey, spread, desktop::kMaxMonkeyPerFrame);
            run.java.stop();
            engine::RenderDevice::close();
            return 2;
        }
        run.monkey = std::make_unique<desktop::MonkeyInput>(o.monkey, spread, o.seed, w, h);
        if (limit < 0) limit = spread;
    }
    if (limit < 0 && o.headless) {
        limit = o.script.empty() ? kDefaultHeadlessFrames : scriptLength;
        if (o.script.empty())
            std::printf("oxu: headless without --frames: stopping after %ld frames\n", limit);
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frame = 0;
    while (true) {
        if (stopSignal) {
            std::printf("oxu: stopped by %s\n", stopSignal == SIGINT ? "SIGINT" : "SIGTERM");
            break;
        }
        run.pollEvents();
        run.applyInput(frame);
        if (director.hasEnded() && o.monkey > 0 && !run.quit && (limit < 0 || frame < limit)) {
            // A random player quits now and then (the back key on the home page); the soak goes on with
            // a fresh launch, as a player would open the game again.
            std::printf("oxu: the game ended at frame %ld; the monkey starts it again\n", frame);
            director.reset();
            if (auto* app = engine::Application::shared()) app->applicationDidFinishLaunching();
        }
        if (run.quit || director.hasEnded() || (limit >= 0 && frame >= limit)) break;
        run.java.frame();
        double dt = kHeadlessStep;
        if (!o.headless) {
            // Pace the window at the director's animation interval, on the real clock.
            const auto interval = std::chrono::duration<double>(director.getAnimationInterval());
            auto now = Clock::now();
            if (now - last < interval) std::this_thread::sleep_for(interval - (now - last));
            now = Clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestWindowStep);
            last = now;
        }
        oxu::frame(dt);
        ++frame;
    }

    std::printf("oxu: ran %ld frames", frame);
    if (o.monkey > 0) std::printf(" (%ld touches, %ld back keys)", run.touches, run.backKeys);
    std::printf("%s\n", director.hasEnded() ? "; the game ended" : "");
    std::fflush(stdout);

    // The scene exits first, so that anything it writes on its way out is flushed with the store.
    director.reset();
    engine::SettingsStore::shared().close();
    run.java.stop();
    // SDL's video stays up to the end: the renderer keeps the GL driver loaded for the whole process.
    engine::RenderDevice::close();
    return run.shotFailed ? 1 : 0;
}
