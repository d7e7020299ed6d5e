/*
 * Produces timed input events for a desktop run from two sources, a text script and a seeded
 * random generator. For a script, readInputScript checks the file's size and line lengths, then
 * parseInputScript stamps each event with a running frame count. MonkeyInput is asked as the
 * frames go by: eventsBefore begins gestures at an even rate and holds their later moves and lifts
 * in pending until their frame comes. Both append to the caller's vector without clearing it.
 */
#include "host/desktop/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/base/Log.h"

namespace desktop {

namespace {

using Kind = InputEvent::Kind;

bool readNumber(const std::string& word, double& out) {
    // strtod reads nothing from an empty word, which would pass the end check below as 0. That
    // check turns down "12px", and isfinite turns down "inf", "nan" and numbers too large for a
    // double.
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(out);
}

// A coordinate: pixels, or a percentage of the window's extent ("25%").
bool readCoordinate(const std::string& word, float extent, float& out) {
    double v;
    if (!word.empty() && word.back() == '%') {
        if (!readNumber(word.substr(0, word.size() - 1), v)) return false;
        // 25% of a window 800 pixels wide gives 200. Nothing is clamped, so -5 or 120% lands
        // outside the window.
        out = static_cast<float>(v / 100.0 * extent);
        return true;
    }
    if (!readNumber(word, v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool readId(const std::string& word, int& out) {
    double v;
    // The ceiling of a million keeps the cast within an int; 3.0 passes as 3, while 3.5 does not.
    if (!readNumber(word, v) || v != std::floor(v) || v < 0 || v > 1e6) return false;
    out = static_cast<int>(v);
    return true;
}

// Frames of a wait: a whole number of frames, or seconds ("1.5s") at 60 frames a second.
bool readWait(const std::string& word, long& out) {
    double v;
    bool seconds = !word.empty() && word.back() == 's';
    if (!readNumber(seconds ? word.substr(0, word.size() - 1) : word, v) || v < 0 || v > 1e9) return false;
    // Seconds go to the nearest frame, so 0.01s (0.6 frames) waits 1. A plain count is not
    // rounded, and 2.5 fails the test below.
    if (seconds) v = std::round(v * 60.0);
    if (v != std::floor(v)) return false;
    out = static_cast<long>(v);
    return true;
}

}  // namespace

bool parseInputScript(const std::string& text, const std::string& sourceName, float width, float height,
                      std::vector<InputEvent>& out, long& length) {
    std::istringstream in(text);
    std::string line;
    long frame = 0;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        const std::string& command = w[0];
        const size_t args = w.size() - 1;
        auto fail = [&](const char* why) {
            engine::log("%s:%d: %s; the line is skipped: %s", sourceName.c_str(), number, why, line.c_str());
        };

        InputEvent e;
        e.frame = frame;
        if (command == "down" || command == "move" || command == "up" || command == "tap") {
            if (args != 2 && args != 3) {
                fail("a touch takes X Y and an optional pointer id");
                continue;
            }
            if (!readCoordinate(w[1], width, e.x) || !readCoordinate(w[2], height, e.y)) {
                fail("a position is pixels or a percentage");
                continue;
            }
            if (args == 3 && !readId(w[3], e.id)) {
                fail("a pointer id is a whole number from 0");
                continue;
            }
            if (command == "tap") {
                e.kind = Kind::Down;
                out.push_back(e);
                e.kind = Kind::Up;
                // The lift comes one frame after the press and the script goes on from there:
                // after "wait 10", a tap presses at 10 and lifts at 11, and a shot on the next
                // line is stamped 11. Apart from tap, only wait moves the count.
                e.frame = ++frame;
            } else {
                e.kind = command == "down" ? Kind::Down : command == "move" ? Kind::Move : Kind::Up;
            }
            out.push_back(e);
        } else if (command == "wait") {
            long n;
            if (args != 1 || !readWait(w[1], n)) {
                fail("wait takes a number of frames, or of seconds with an s");
                continue;
            }
            frame += n;
        } else if (command == "shot") {
            if (args != 1) {
                fail("shot takes one file name");
                continue;
            }
            e.kind = Kind::Shot;
            e.name = w[1];
            out.push_back(e);
        } else if (command == "back" || command == "background" || command == "foreground" ||
                   command == "quit") {
            if (args != 0) {
                fail("this command takes no arguments");
                continue;
            }
            e.kind = command == "back"         ? Kind::Back
                     : command == "background" ? Kind::Background
                     : command == "foreground" ? Kind::Foreground
                                               : Kind::Quit;
            out.push_back(e);
        } else {
            fail("unknown command");
        }
    }
    // A trailing wait counts: a tap followed by "wait 60" gives 61, though the last event is at 1.
    length = frame;
    return true;
}

bool readInputScript(const std::string& path, float width, float height, std::vector<InputEvent>& out,
                     long& length) {
    std::error_code ec;
    // On some systems a folder opens like a file and then yields no data, which would pass for an
    // empty script. The error_code form does not throw on a missing path, which the open below
    // then reports.
    if (std::filesystem::is_directory(path, ec)) {
        engine::log("the script \"%s\" is a folder, not a file", path.c_str());
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::log("cannot read the script \"%s\"", path.c_str());
        return false;
    }
    // Read at most one byte past the limit, so that an endless file (a device, a pipe) is refused too.
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        engine::log("the script \"%s\" is larger than %zu bytes", path.c_str(), kMaxScriptBytes);
        return false;
    }
    size_t lineStart = 0, number = 1;
    // The index runs one past the last character so that a final line without a newline is
    // measured too. One overlong line refuses the whole file, whereas a malformed command costs
    // only its own line.
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\n') continue;
        if (at - lineStart > kMaxScriptLine) {
            engine::log("%s:%zu: the line is longer than %zu characters", path.c_str(), number,
                        kMaxScriptLine);
            return false;
        }
        lineStart = at + 1;
        ++number;
    }
    return parseInputScript(text, path, width, height, out, length);
}

// At least one frame, since eventsBefore divides by frames.
MonkeyInput::MonkeyInput(long count, long frames, uint32_t seed, float width, float height)
    : count(std::max(0l, count)), frames(std::max(1l, frames)), width(width), height(height), rng(seed) {}

void MonkeyInput::eventsBefore(long frame, std::vector<InputEvent>& out) {
    // Frames passed over between two calls are caught up one by one. For 10 gestures over 4
    // frames, due runs 2, 5, 7, 10 and then stays at 10. The 128-bit product keeps a large count
    // from overflowing.
    for (; nextFrame <= frame; ++nextFrame) {
        // Events begun by the end of frame f: count * (f + 1) / frames, spread evenly over the frames.
        const long due = nextFrame + 1 >= frames
                             ? count
                             : static_cast<long>(static_cast<__int128>(count) * (nextFrame + 1) / frames);
        // What is left from earlier frames goes out before this frame's new presses, which keeps
        // the output in frame order.
        while (pending.size() && pending.begin()->first < nextFrame) {
            out.push_back(pending.begin()->second);
            pending.erase(pending.begin());
        }
        while (started < due) {
            start(nextFrame, out);
            ++started;
        }
    }
    while (!pending.empty() && pending.begin()->first <= frame) {
        out.push_back(pending.begin()->second);
        pending.erase(pending.begin());
    }
}

void MonkeyInput::start(long frame, std::vector<InputEvent>& out) {
    auto below = [this](uint32_t n) { return n ? rng() % n : 0u; };
    auto coordinate = [&](float extent) {
        return static_cast<float>(below(static_cast<uint32_t>(extent) + 1));
    };
    InputEvent e;
    e.frame = frame;
    // Gestures can overlap, so each takes its own pointer id, starting again from 0 after a
    // million.
    e.id = static_cast<int>(started % 1000000);
    const uint32_t kind = below(100);
    // Of the 100 values, 0 to 69 give a tap, 70 to 91 a drag and 92 to 99 the back key.
    if (kind >= 92) {
        e.kind = Kind::Back;
        out.push_back(e);
        return;
    }
    e.kind = Kind::Down;
    e.x = coordinate(width);
    e.y = coordinate(height);
    out.push_back(e);
    // A tap lifts after a frame or two; a drag moves for up to 20 frames first.
    const long moves = kind < 70 ? 0 : 1 + static_cast<long>(below(20));
    for (long m = 0; m < moves; ++m) {
        ++e.frame;
        e.kind = Kind::Move;
        // Each move shifts by -60 to 60 pixels from the last position, held inside the window.
        e.x = std::clamp(e.x + static_cast<float>(below(121)) - 60.0f, 0.0f, width);
        e.y = std::clamp(e.y + static_cast<float>(below(121)) - 60.0f, 0.0f, height);
        pending.emplace(e.frame, e);
    }
    e.frame += 1 + static_cast<long>(below(2));
    e.kind = Kind::Up;
    pending.emplace(e.frame, e);
}

}  // namespace desktop
