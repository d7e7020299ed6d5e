#pragma once

#include <cstdint>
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
// cannot be opened.
bool readInputScript(const std::string& path, float width, float height, std::vector<InputEvent>& out,
                     long& length);
bool parseInputScript(const std::string& text, const std::string& sourceName, float width, float height,
                      std::vector<InputEvent>& out, long& length);

// `count` random taps, drags and back keys spread over `frames` frames of a width x height window,
// the same for the same seed. Each touch has a pointer id of its own.
std::vector<InputEvent> monkeyInput(long count, long frames, uint32_t seed, float width, float height);

// Merges input sorted by frame, keeping the order of equal frames (first list first).
std::vector<InputEvent> mergeInput(std::vector<InputEvent> a, const std::vector<InputEvent>& b);

}  // namespace desktop
