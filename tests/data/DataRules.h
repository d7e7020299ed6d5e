#pragma once

// Rules for the authored game data: the War wave-pattern files ("Pattern_1.plist" to "Pattern_6.plist") and
// the Survival path tables ("SurvivalPath.plist"). The data tests apply them to the committed files; a loader
// can apply the same checks to what it reads and log every problem it gets back. Each problem is one line of
// text that says where it is (pattern, entry, path) and what is wrong.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

namespace datarules {

using Problems = std::vector<std::string>;

// A grid cell as the data writes it, "row-column": rows count up from the bottom edge, columns from the left.
struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// "r-c" with decimal digits on both sides of one hyphen, nothing else; false leaves `cell` untouched.
bool parseCell(const std::string& text, Cell& cell);
// Cells separated by commas, in walking order; false when the text is empty or any piece is not a cell.
bool parsePath(const std::string& text, std::vector<Cell>& cells);

// The cell's point in a window of the given size: ((c - 1.5) W/10, (r - 1.5) H/15).
engine::Vec2 cellPoint(Cell cell, engine::Size window);
// Whether the cell's point lies on screen (within W/20 and H/30 of the edges): columns 2-11, rows 2-16.
bool isOnScreen(Cell cell);
// Distance of the cell from the middle of the screen (the Survival plate), counted in grid steps with a
// column step and a row step taken as equal (they are, on the 2:3 window the art is drawn for).
double gridStepsFromCentre(Cell cell);

// Where a creature walking the path stands, frame by frame at 60 frames per second: the samples of the
// path sampler (a cardinal spline of tension 0.5 through the cells' points) for a creature of the given base
// speed, which the window scales by H/480.5.
std::vector<engine::Vec2> sampleRoute(const std::vector<Cell>& path, float baseSpeed, engine::Size window);

// The windows at which the size-dependent rules are checked: 320 x 480, the smallest portrait window;
// 640 x 960, the 2:3 window the art is drawn for; and two taller phone windows, where sideways walks take
// the least time.
const std::vector<engine::Size>& referenceWindows();

// How many warriors, sprinters, brutes, spiky ants and coin beetles the normal-wave mix of pattern type 1 to
// 4 makes of n ants: each the whole part of n times its share, in single precision. All zero for other types.
std::array<int, 5> normalWaveMix(int ants, int patternType);

// The timeline of one wave pattern as the War schedule lays it out: it starts 2 s after the wave begins,
// each entry sends its j-th creature 1 + j * interval seconds after its own start and moves the timeline on
// by its duration, and the next wave is asked for 6 s after the timeline ends.
struct PatternTiming {
    double timelineEnd = 0;  // seconds after the wave began
    double lastSend = 0;     // when the last creature of the pattern is sent
    int creatures = 0;       // everything the entries send (a leaf counts once)
    int mixCreatures = 0;    // the ants of the normal-wave mix, those the leaves release included
    int leaves = 0;

    double waveSeconds() const { return timelineEnd + 6.0; }
};
// Only well-formed entries of a known kind count; anything else adds nothing, as in the schedule.
PatternTiming patternTiming(const engine::Value& pattern, int patternType);

// One pattern of a wave-pattern file of the given type (1 easy, 2 medium, 3 hard, 4 insane, 5 coin bonus,
// 6 leprechaun bonus).
Problems checkWavePattern(const engine::Value& pattern, int patternType,
                          const std::vector<engine::Size>& windows = referenceWindows());
// A whole wave-pattern file, as read: a dictionary whose "Root" lists enough patterns for one battle.
Problems checkWavePatternFile(const engine::Value& file, int patternType,
                              const std::vector<engine::Size>& windows = referenceWindows());

// One Survival path table, by its index 0 to 9 (0 warriors, 1 brute pairs, 2 special brute event, 3 to 5
// ladybugs one to three, 6 holes, 7 bonus fly one, 8 bonus fly two, 9 snail).
Problems checkSurvivalTable(int index, const engine::Value& table,
                            const std::vector<engine::Size>& windows = referenceWindows());
// The whole Survival path file, as read: a dictionary whose "Root" holds exactly the ten tables.
Problems checkSurvivalPathFile(const engine::Value& file,
                               const std::vector<engine::Size>& windows = referenceWindows());

}  // namespace datarules
