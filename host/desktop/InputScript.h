#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace desktop {

// One thing the desktop program does to the game between two frames.
struct InputEvent {
    enum class Kind { Down, Move, Up, Back, Background, Foreground, Shot, Quit };
    long frame = 0;  // applied before frame `frame` runs (frames count from 0)
    Kind kind = Kind::Back;
    int id = 0;          // touches: the pointer id
    float x = 0, y = 0;  // touches: window pixels, y growing downwards
    std::string name;    // screenshots: the file name
};

// The input a script file describes, in window coordinates of a width x height window; see
// host/desktop/README.md for the format. `length` is the frame at which the script ends (after its last
// wait). A line that cannot be read is logged with its number and skipped. False (logged) when the file
// cannot be opened, is a folder, is larger than kMaxScriptBytes or has a line longer than kMaxScriptLine.
inline constexpr size_t kMaxScriptBytes = 1 << 20;
inline constexpr size_t kMaxScriptLine = 4096;
bool readInputScript(const std::string& path, float width, float height, std::vector<InputEvent>& out,
                     long& length);
bool parseInputScript(const std::string& text, const std::string& sourceName, float width, float height,
                      std::vector<InputEvent>& out, long& length);

// `count` random taps, drags and back keys spread evenly over `frames` frames of a width x height window,
// the same for the same seed. Each touch has a pointer id of its own. The events are made as the run
// reaches their frame, so memory holds only the touches under way (at most kMaxMonkeyPerFrame events start
// in a frame).
inline constexpr long kMaxMonkeyPerFrame = 100;
class MonkeyInput {
public:
    MonkeyInput(long count, long frames, uint32_t seed, float width, float height);
    // Appends the events due before frame `frame`; frames are asked for in increasing order.
    void eventsBefore(long frame, std::vector<InputEvent>& out);

private:
    void start(long frame, std::vector<InputEvent>& out);

    long count, frames;
    float width, height;
    std::mt19937 rng;
    long started = 0;                         // events begun so far
    long nextFrame = 0;                       // the first frame whose new events are not made yet
    std::multimap<long, InputEvent> pending;  // the rest of the touches under way, by frame
};

}  // namespace desktop
