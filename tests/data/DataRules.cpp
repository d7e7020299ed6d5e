/*
 * Checks wave patterns and Survival path tables by redoing the game's arithmetic on them, and
 * returns the broken rules as a list of messages. The public checks create that list and hand it
 * down in a Report, whose location prefix grows from pattern or table to entry to path. Texts are
 * parsed and their cells bounded first; the path rules then work on cells, on grid distances, or
 * on a route sampled frame by frame in several window sizes. Checking goes on after most faults,
 * so one run shows many of them. The timing figures and the checks read entries through the same
 * function and so skip the same unreadable ones.
 */
#include "DataRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

using engine::Size;
using engine::Value;
using engine::Vec2;

namespace datarules {

namespace {

// The game's numbers that the rules rest on.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kSpeedDivisor = 480.5;  // creature speeds are scaled by H / 480.5
// Together with the next constant this puts the first creature of a pattern 3 s into the wave.
constexpr double kTimelineStart = 2.0;   // a pattern's timeline starts 2 s after its wave begins
constexpr double kFirstSend = 1.0;       // an entry sends its first creature 1 s after its own start
constexpr double kHoleClosing = 0.6;     // a hole's closing animation

// War: ants walk in one row above the top edge or climb out of a hole on screen, and must cross the attack
// line (y < 0.3 H, below row 6) to charge the blue ants at the bottom.
constexpr int kWalkInRow = 17;
constexpr int kLowestHoleRow = 9;
constexpr int kHighestHoleRow = 16;
// The point of row 5 lies at 3.5 / 15 = 0.233 H, under the attack line. Row 6 lies at 4.5 / 15 =
// 0.3 H, exactly on it, and the game's test is a strict "less than".
constexpr int kLastAttackRow = 5;
// A leaf walks straight down to the point of row 10 and breaks there.
constexpr int kLowestLeafRow = 11;
// A leprechaun beetle stops taking taps below 2.5 rows (y < H/6, below row 4).
constexpr int kLowestLeprechaunRow = 5;
constexpr int kLeafPool = 40;
constexpr float kSlowestAntSpeed = 90;  // samples the ant routes finest
constexpr float kCoinBeetleSpeed = 120;
constexpr float kLeprechaunSpeed = 100;
// A coin bonus wave must let a player tap every beetle ("Greedy"), and a leprechaun must stay within reach
// for the forty taps of "One Does Not Simply".
constexpr double kCoinBeetleSeconds = 3.0;
constexpr double kLeprechaunSeconds = 10.0;

// Survival: the plate stands in the middle of the screen; an ant within 85 points times the creature scale
// of it bites (85 points in the 640 x 960 window the art is drawn for).
constexpr int kSurvivalTables = 10;
// Scales by the mean of the width and height ratios: 85 points at 640x960, 42.5 at 320x480, and 85
// * (1.6875 + 2.5) / 2 = 178 at 1080x2400.
double biteReach(Size w) {
    return 85.0 * (w.width / 640.0 + w.height / 960.0) / 2;
}
// Grid steps as gridStepsFromCentre measures them, not points, so this limit and the next are the
// same in every window.
constexpr double kNearPlateSteps = 3.5;  // where attackers leave their path for the plate
constexpr double kHoleAwaySteps = 3.0;
constexpr int kLowestHoleRowSurvival = 4;  // above the weapon strip (2.5 rows)
constexpr int kDistinctEntryCells = 6;     // the special events send up to twelve brutes or open six holes
constexpr float kFlySpeed = 175;
constexpr float kSnailSpeed = 100;
constexpr double kFlySeconds = 3.0;
constexpr double kSnailSeconds = 4.0;

// Used only in messages, but the order is the order of the tables in the file, and
// checkSurvivalPath picks its rules by the same index.
constexpr const char* kTableNames[kSurvivalTables] = {
    "warriors",      "brute pairs", "special brute event", "ladybug one",   "ladybug two",
    "ladybug three", "holes",       "bonus fly one",       "bonus fly two", "snail"};

// One decimal for messages only; the comparisons use the full value. A time of 2.96 s therefore
// prints as 3.0 and is still below a limit of 3. A very long number is cut at the buffer's end.
std::string text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string text(Size w) {
    return std::to_string(int(w.width)) + "x" + std::to_string(int(w.height));
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Collects problems under a location prefix ("pattern 3, entry 2").
class Report {
public:
    // Keeps a reference to the caller's list, so a Report must not outlive it. An empty `where`
    // means messages without a prefix.
    Report(Problems& out, std::string where) : out(out), where(std::move(where)) {}
    // Returns a new Report on the same list and leaves this one unchanged, so a loop can derive
    // one for each entry: "pattern 3" and "entry 2" join to "pattern 3, entry 2".
    Report at(const std::string& more) const { return {out, where.empty() ? more : where + ", " + more}; }
    void add(const std::string& what) const { out.push_back(where.empty() ? what : where + ": " + what); }

private:
    Problems& out;
    std::string where;
};

// A count as the schedule reads it: an integer, or text that is nothing but decimal digits; at most six
// digits either way (0 to 999999).
bool readCount(const Value& v, int& out) {
    if (v.type() == Value::Type::Integer) {
        // On refusal `out` keeps its old value.
        if (v.asInt() < 0 || v.asInt() > 999999) return false;
        out = v.asInt();
        return true;
    }
    if (!v.isString()) return false;
    const std::string s = v.asString();
    // Six digits at most keep the conversion below within int.
    if (s.empty() || s.size() > 6) return false;
    // atoi alone would take " 5", "+5" or "5x" as 5, so every character has to be a digit first.
    // Leading zeros are allowed: "007" is 7.
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = std::atoi(s.c_str());
    return true;
}

// Seconds as the schedule reads them: a number, or text that is wholly one finite number.
bool readSeconds(const Value& v, double& out) {
    if (v.isNumber()) {
        out = v.asDouble();
        return std::isfinite(out);
    }
    if (!v.isString()) return false;
    const std::string s = v.asString();
    if (s.empty()) return false;
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it can't use, so text is accepted only when it stopped
    // at the very end: "1,5" ends after the 1. It also reads "inf" and "nan", which the finite
    // test refuses. Negative values pass here; checkPattern asks for more than 0.
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// Describes the layout of one kind of entry: kind, paths, one or two counts, interval, duration.
// `elements` must therefore equal counts + 4, because readEntry finds the last two by their
// distance from the counts.
struct EntryKind {
    const char* name;
    size_t elements;  // the kind and the paths included
    int counts;       // count elements after the paths; the interval and the duration follow them
    const char* countNames[2];
    // The smallest count that makes sense, checked by checkPattern and not while reading. It is 0
    // for colourful ladybugs, so a coin wave may go without them.
    int leastCount[2];
};

constexpr EntryKind kKinds[] = {
    {"NA", 5, 1, {"the number of ants", ""}, {1, 0}},
    {"LA", 6, 2, {"the number of leaves", "the ants per leaf"}, {1, 1}},
    {"NB", 6, 2, {"the number of coin beetles", "the number of colourful ladybugs"}, {1, 0}},
    {"LB", 5, 1, {"the number of leprechaun beetles", ""}, {1, 0}},
};

// The pointer leads into the constant table, so an Entry can keep it for as long as it likes. Null
// means the name is unknown.
const EntryKind* findKind(const std::string& name) {
    for (const EntryKind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// A type outside 1 to 6 accepts no kind at all.
bool kindBelongsTo(const EntryKind& kind, int patternType) {
    const std::string name = kind.name;
    if (patternType >= 1 && patternType <= 4) return name == "NA" || name == "LA";
    if (patternType == 5) return name == "NB";
    if (patternType == 6) return name == "LB";
    return false;
}

int leastPatterns(int patternType) {
    // One battle asks for up to 12 normal waves of any one type, 4 coin and 2 leprechaun bonus waves.
    if (patternType == 5) return 4;
    if (patternType == 6) return 2;
    return 12;
}

// One entry as readEntry fills it. `kind` stays null when the kind could not be told, and
// counts[1] stays 0 for kinds with a single count.
struct Entry {
    const EntryKind* kind = nullptr;
    std::vector<std::string> paths;
    int counts[2] = {0, 0};
    double interval = 0;
    double duration = 0;
};

// Reads an entry's shape; false when it is not one the schedule can run. Faults go to `report` when given.
bool readEntry(const Value& v, Entry& e, const Report* report) {
    // Reports and yields false in one step, so it can end the function or just clear `ok`.
    // `report` is null when patternTiming reads the entry, since checkPattern has already reported
    // the same faults.
    auto fail = [&](const std::string& what) {
        if (report) report->add(what);
        return false;
    };
    if (!v.isArray() || v.size() == 0 || !v[0].isString())
        return fail("is not a list whose first element names its kind");
    // Set before the other checks, so that after a failure the caller can still tell an unknown
    // kind from a known one with bad contents.
    e.kind = findKind(v[0].asString());
    if (!e.kind) return fail("unknown kind " + quoted(v[0].asString()));
    // The exact size is needed before any element past the first is read: the highest index below
    // is 3 + counts, which is 4 for "NA" and 5 for "LA".
    if (v.size() != e.kind->elements)
        return fail(std::string(e.kind->name) + " entry has " + std::to_string(v.size()) + " elements, not " +
                    std::to_string(e.kind->elements));
    // From here on faults are collected instead of ending the function, so one pass reports every
    // bad element. An entry that fails may be half filled.
    bool ok = true;
    const Value& paths = v[1];
    if (!paths.isArray() || paths.size() == 0) ok = fail("its paths are not a non-empty list");
    for (size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].isString())
            e.paths.push_back(paths[i].asString());
        else
            ok = fail("path " + std::to_string(i + 1) + " is not text");
    }
    for (int c = 0; c < e.kind->counts; ++c)
        if (!readCount(v[2 + c], e.counts[c]))
            ok = fail(std::string(e.kind->countNames[c]) +
                      " is not a whole number: " + quoted(v[2 + c].asString()));
    if (!readSeconds(v[2 + e.kind->counts], e.interval))
        ok = fail("the interval is not a number of seconds: " + quoted(v[2 + e.kind->counts].asString()));
    if (!readSeconds(v[3 + e.kind->counts], e.duration))
        ok = fail("the duration is not a number of seconds: " + quoted(v[3 + e.kind->counts].asString()));
    return ok;
}

// Counts made of counts stop at the top of the int range.
int saturated(long long n) {
    // Only the top is capped. The argument is long long, so callers must widen before they add or
    // multiply.
    return static_cast<int>(std::min<long long>(n, INT_MAX));
}

int sum(const std::array<int, 5>& a) {
    // The leading 0ll makes the whole addition long long; five large ints could otherwise
    // overflow.
    return saturated(0ll + a[0] + a[1] + a[2] + a[3] + a[4]);
}

// How many things the entry sends one after another, which sets the time of its last send. Ants
// are counted after rounding, so 5 of type 2 count as 4; a leaf counts as one, whatever it
// carries.
int entryCreatures(const Entry& e, int patternType) {
    const std::string k = e.kind->name;
    if (k == "NA") return sum(normalWaveMix(e.counts[0], patternType));
    if (k == "NB") return saturated(0ll + e.counts[0] + e.counts[1]);
    return e.counts[0];  // leaves, leprechaun beetles
}

int entryMixCreatures(const Entry& e, int patternType) {
    const std::string k = e.kind->name;
    if (k == "NA") return sum(normalWaveMix(e.counts[0], patternType));
    // 999999 leaves times nearly as many ants is about 10^12, far beyond int, so the product is
    // formed as long long and then capped.
    if (k == "LA") return saturated(1ll * e.counts[0] * sum(normalWaveMix(e.counts[1], patternType)));
    return 0;
}

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float l2 = ab.lengthSquared();
    // The projection is clamped to the segment, so a point beyond an end is measured to that end.
    // When both ends coincide, t is 0 and the division by zero is avoided.
    const float t = l2 > 0 ? std::clamp((p - a).dot(ab) / l2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t).distance(p);
}

bool inWindow(Vec2 p, Size w) {
    // The edges count as inside.
    return p.x >= 0 && p.x <= w.width && p.y >= 0 && p.y <= w.height;
}

// Seconds the route spends inside the window, counted up to the first sample for which `stop` holds.
template <typename Stop>
double secondsInWindow(const std::vector<Vec2>& route, Size w, Stop stop) {
    int frames = 0;
    for (Vec2 p : route) {
        // Ends the count for good at the first stopping sample, even if the route later comes
        // back. That sample itself is not counted. Since samples are one frame apart, 180 of them
        // make 3 s.
        if (stop(p)) break;
        if (inWindow(p, w)) ++frames;
    }
    return frames * kFrameSeconds;
}

double secondsInWindow(const std::vector<Vec2>& route, Size w) {
    return secondsInWindow(route, w, [](Vec2) { return false; });
}

// ---- War paths

void checkAntPath(const std::vector<Cell>& cells, const Report& r, const std::vector<Size>& windows) {
    // Doesn't return: parsePath guarantees at least one cell, so the checks below still have a
    // first and a last cell to read.
    if (cells.size() < 2) r.add("an ant path needs at least two cells");
    for (Cell c : cells)
        if (c.column < 2 || c.column > 11) {
            r.add("column " + std::to_string(c.column) + " lies outside columns 2-11");
            // One report is enough for a path, however many of its cells are out.
            break;
        }
    const Cell first = cells.front();
    // Row 17's point lies half a row above the top edge. Rows 9 to 16 are on screen, where the ant
    // has to climb out of a hole.
    if (first.row != kWalkInRow && !(first.row >= kLowestHoleRow && first.row <= kHighestHoleRow))
        r.add("starts in row " + std::to_string(first.row) +
              ", neither walking in (row 17) nor out of a hole on screen (rows 9-16)");
    if (cells.back().row > kLastAttackRow)
        r.add("ends in row " + std::to_string(cells.back().row) + ", above the attack line (row 5 or below)");
    for (Size w : windows) {
        const auto route = sampleRoute(cells, kSlowestAntSpeed, w);
        // The column rule isn't enough, because the curve swings past its cells at sharp turns,
        // and the points of columns 2 and 11 are only half a column from the edge.
        if (std::any_of(route.begin(), route.end(), [&](Vec2 p) { return p.x < 0 || p.x > w.width; })) {
            r.add("the route bulges out of the window sideways at " + text(w));
            break;
        }
    }
}

// Only the first cell matters, since a leaf walks straight down from it; a path of one cell is
// fine here.
void checkLeafPath(const std::vector<Cell>& cells, const Report& r) {
    const Cell first = cells.front();
    if (first.row < kLowestLeafRow || first.row > kWalkInRow)
        r.add("a leaf starts in row " + std::to_string(first.row) + ", not in rows 11-17");
    if (first.column < 2 || first.column > 11)
        r.add("a leaf starts in column " + std::to_string(first.column) + ", outside columns 2-11");
}

// Bonus creatures walk in from off screen and stay on screen for the rest of their path.
void checkBonusEntry(const std::vector<Cell>& cells, const Report& r) {
    if (cells.size() < 2) r.add("a bonus path needs at least two cells");
    if (isOnScreen(cells.front())) r.add("starts on screen instead of walking in");
    // Starting at the second cell is valid for a path of one cell too: the range is then empty.
    if (std::any_of(cells.begin() + 1, cells.end(), [](Cell c) { return !isOnScreen(c); }))
        r.add("leaves the screen after its first cell");
}

void checkCoinBeetlePath(const std::vector<Cell>& cells, const Report& r, const std::vector<Size>& windows) {
    checkBonusEntry(cells, r);
    // A last cell in row 5 or lower also makes sure that the route gets under the line at which
    // the time below stops counting.
    if (cells.back().row > kLastAttackRow)
        r.add("ends in row " + std::to_string(cells.back().row) +
              ", above the line where coin beetles run off (row 5 or below)");
    for (Size w : windows) {
        const auto route = sampleRoute(cells, kCoinBeetleSpeed, w);
        // Time in view before the run-off line at 0.3 H, which is all the player has for tapping
        // the beetle.
        const double s = secondsInWindow(route, w, [&](Vec2 p) { return p.y < 0.3 * w.height; });
        if (s < kCoinBeetleSeconds) {
            r.add("a coin beetle is on screen only " + text(s) + " s before it runs off at " + text(w) +
                  " (at least " + text(kCoinBeetleSeconds) + " s)");
            break;
        }
    }
}

void checkLeprechaunPath(const std::vector<Cell>& cells, const Report& r, const std::vector<Size>& windows) {
    checkBonusEntry(cells, r);
    // The point of row 4 lies at 2.5 / 15 = H / 6, right on the limit for taps, so row 5 is the
    // lowest row with some room. The first cell is left to checkBonusEntry.
    if (std::any_of(cells.begin() + 1, cells.end(), [](Cell c) { return c.row < kLowestLeprechaunRow; }))
        r.add("dips below row 5, where a leprechaun takes no more taps");
    for (Size w : windows) {
        const auto route = sampleRoute(cells, kLeprechaunSpeed, w);
        // The curve may dip lower than its cells, so the route is also cut off at the tap limit
        // itself.
        const double s = secondsInWindow(route, w, [&](Vec2 p) { return p.y < w.height / 6; });
        if (s < kLeprechaunSeconds) {
            r.add("a leprechaun can be tapped for only " + text(s) + " s at " + text(w) + " (at least " +
                  text(kLeprechaunSeconds) + " s)");
            break;
        }
    }
}

void checkWarPath(const EntryKind& kind, const std::string& path, const Report& r,
                  const std::vector<Size>& windows) {
    std::vector<Cell> cells;
    // Returns on failure because `cells` would be empty and the checks further on read its first
    // and last cell.
    if (!parsePath(path, cells)) {
        r.add("is not a list of row-column cells");
        return;
    }
    // One border cell outside the visible grid is allowed on each side, so that creatures can
    // start out of sight. Out of bounds ends the checks, as the path rules would only repeat the
    // fault.
    for (Cell c : cells)
        if (c.row < 1 || c.row > kWalkInRow || c.column < 1 || c.column > 12) {
            r.add("cell " + std::to_string(c.row) + "-" + std::to_string(c.column) +
                  " lies beyond the grid's border cells (rows 1-17, columns 1-12)");
            return;
        }
    const std::string k = kind.name;
    if (k == "NA") checkAntPath(cells, r, windows);
    if (k == "LA") checkLeafPath(cells, r);
    if (k == "NB") checkCoinBeetlePath(cells, r, windows);
    if (k == "LB") checkLeprechaunPath(cells, r, windows);
}

// ---- Survival paths

bool nearPlate(Cell c) {
    // Distance in a circle around the plate, not in rows and columns apart: 11-6 is hypot(0.5, 2)
    // = 2.1 steps away, 15-3 is 6.9.
    return gridStepsFromCentre(c) <= kNearPlateSteps;
}

// The faults are tried in order for each window, and the first one found ends the loop, so a snail
// path gets at most one of these messages.
void checkSnailPath(const std::vector<Cell>& cells, const Report& r, const std::vector<Size>& windows) {
    for (Size w : windows) {
        const Vec2 centre(w.width / 2, w.height / 2);
        const auto route = sampleRoute(cells, kSnailSpeed, w);
        double nearest = 1e9;
        for (Vec2 p : route)
            nearest = std::min<double>(nearest, p.distance(centre));
        // The snail must not come near enough to bite, so touching the reach counts as a fault.
        // Both sides grow with the window, but differently when its shape changes, hence the test
        // in each window.
        if (nearest <= biteReach(w)) {
            r.add("the snail comes within " + text(nearest) + " points of the plate at " + text(w) +
                  " (must stay beyond " + text(biteReach(w)) + ")");
            break;
        }
        // At the end of its path the snail crawls straight to the nearer bottom corner.
        const Vec2 end = cellPoint(cells.back(), w);
        // With both corners equally far, the right one is taken.
        const Vec2 corner =
            end.distance(Vec2(0, 0)) < end.distance(Vec2(w.width, 0)) ? Vec2(0, 0) : Vec2(w.width, 0);
        // Measured exactly on the straight line, as no samples exist for the crawl. For
        // "16-0,11-6" at 640x960 the path ends at (288, 608), and the line to the left corner
        // passes 83.7 points from the centre, within the reach of 85.
        const double run = distanceToSegment(centre, end, corner);
        if (run <= biteReach(w)) {
            r.add("the snail's crawl to the bottom corner passes within " + text(run) +
                  " points of the plate at " + text(w));
            break;
        }
        // Covers the path only; the crawl to the corner adds nothing to the time.
        const double s = secondsInWindow(route, w);
        if (s < kSnailSeconds) {
            r.add("the snail is on screen only " + text(s) + " s at " + text(w) + " (at least " +
                  text(kSnailSeconds) + " s)");
            break;
        }
    }
}

void checkFlyPath(const std::vector<Cell>& cells, const Report& r, const std::vector<Size>& windows) {
    // The test looks at the last cell alone. Cells in between may lie on or off screen as long as
    // the time in view is long enough.
    if (isOnScreen(cells.back())) r.add("a bonus fly must leave the screen at its last cell");
    for (Size w : windows) {
        const double s = secondsInWindow(sampleRoute(cells, kFlySpeed, w), w);
        if (s < kFlySeconds) {
            r.add("the fly is on screen only " + text(s) + " s at " + text(w) + " (at least " +
                  text(kFlySeconds) + " s)");
            break;
        }
    }
}

// The distance rule applies only to a cell that passed the first test, so a hole off screen gets
// one message, not two. The cell 10-5 is hypot(1.5, 1) = 1.8 steps away and fails it.
void checkHoleCell(Cell first, const Report& r) {
    if (!isOnScreen(first) || first.row < kLowestHoleRowSurvival)
        r.add("the hole cell " + std::to_string(first.row) + "-" + std::to_string(first.column) +
              " is not on screen in rows 4-16");
    else if (gridStepsFromCentre(first) < kHoleAwaySteps)
        r.add("the hole opens " + text(gridStepsFromCentre(first)) + " grid steps from the plate (at least " +
              text(kHoleAwaySteps) + ")");
    // The shield button covers x > 0.85 W between 2.5 and 3.5 rows: column 11 of row 4.
    if (first.row == 4 && first.column == 11) r.add("the hole opens on the shield button");
}

void checkSurvivalPath(int index, const std::string& path, const Report& r, const std::vector<Size>& windows,
                       std::set<std::pair<int, int>>& firstCells) {
    std::vector<Cell> cells;
    if (!parsePath(path, cells)) {
        r.add("is not a list of row-column cells");
        return;
    }
    // sampleRoute would give a single point for one cell, which has no way to go, so nothing more
    // is checked.
    if (cells.size() < 2) {
        r.add("a path needs at least two cells");
        return;
    }
    // Wider than in War: rows up to 18 and columns 0 and 13 lie two cells outside the visible
    // grid.
    for (Cell c : cells)
        if (c.row < 0 || c.row > 18 || c.column < 0 || c.column > 13) {
            r.add("cell " + std::to_string(c.row) + "-" + std::to_string(c.column) +
                  " lies beyond rows 0-18 and columns 0-13");
            return;
        }
    const Cell first = cells.front();
    // Recorded only after the bounds test, so unreadable paths and wild cells don't help to reach
    // the number of distinct first cells that checkTable wants.
    firstCells.insert({first.row, first.column});
    if (index == 6)
        checkHoleCell(first, r);
    else if (isOnScreen(first))
        r.add("starts on screen; only the hole paths do (everything else walks in)");
    // Indexes 0 to 2 and 6 belong to attackers that leave their path for the plate, so their last
    // cell has to be close to it.
    if ((index <= 2 || index == 6) && !nearPlate(cells.back()))
        r.add("ends " + text(gridStepsFromCentre(cells.back())) + " grid steps from the plate (at most " +
              text(kNearPlateSteps) + ")");
    if (index >= 3 && index <= 5 && !isOnScreen(cells.back())) r.add("a ladybug path must end on screen");
    if (index == 7 || index == 8) checkFlyPath(cells, r, windows);
    if (index == 9) checkSnailPath(cells, r, windows);
}

void checkPattern(const Value& pattern, int patternType, const std::vector<Size>& windows,
                  const Report& report) {
    if (!pattern.isArray() || pattern.size() == 0) {
        report.add("is not a non-empty list of entries");
        return;
    }
    for (size_t i = 0; i < pattern.size(); ++i) {
        const Report r = report.at("entry " + std::to_string(i + 1));
        Entry e;
        const bool readable = readEntry(pattern[i], e, &r);
        // Without a kind there is nothing to compare the entry with, and readEntry has reported
        // why.
        if (!e.kind) continue;
        if (!kindBelongsTo(*e.kind, patternType))
            r.add(std::string(e.kind->name) + " entries do not belong in pattern files of type " +
                  std::to_string(patternType));
        // Placed after the kind test, so a wrong kind is reported even for an entry with bad
        // contents. Past this point the counts and times can be relied on.
        if (!readable) continue;
        for (int c = 0; c < e.kind->counts; ++c)
            if (e.counts[c] < e.kind->leastCount[c])
                r.add(std::string(e.kind->countNames[c]) + " is " + std::to_string(e.counts[c]) +
                      ", at least " + std::to_string(e.kind->leastCount[c]) + " needed");
        if (!(e.interval > 0)) r.add("the interval must be above 0 s");
        if (!(e.duration > 0)) r.add("the duration must be above 0 s");
        for (const std::string& path : e.paths)
            checkWarPath(*e.kind, path, r.at("path " + quoted(path)), windows);
    }
    // Taken from the whole pattern, since the limits below concern the wave and not one entry.
    // Unreadable entries add neither creatures nor time.
    const PatternTiming timing = patternTiming(pattern, patternType);
    // Every hole of a pattern opens when its wave begins and closes 2 t + n * interval seconds later (t the
    // entry's start, n its ants), then takes 0.6 s to close; it should be gone before the next wave begins.
    double t = kTimelineStart;
    for (const Value& v : pattern.asArray()) {
        // A new Entry for each round, because readEntry appends to its paths and does not clear
        // them.
        Entry e;
        if (!readEntry(v, e, nullptr)) continue;
        if (std::string(e.kind->name) == "NA") {
            // For a first entry (t = 2) with five ants 1.5 s apart this gives 4 + 7.5 + 0.6 = 12.1
            // s, well inside a wave of 18 s. The factor 2 on t is what makes late entries fail.
            const double closed = 2 * t + e.counts[0] * e.interval + kHoleClosing;
            for (const std::string& path : e.paths) {
                std::vector<Cell> cells;
                // Ants that walk in start in row 17, which is not on screen, so they have no hole
                // to close.
                if (!parsePath(path, cells) || !isOnScreen(cells.front())) continue;
                if (closed > timing.waveSeconds())
                    report.add("the hole of " + quoted(path) + " stays open until " + text(closed) +
                               " s, after the next wave begins at " + text(timing.waveSeconds()) + " s");
            }
        }
        // Must advance just as patternTiming does, skipped entries included, or the holes would be
        // timed against another timeline.
        t += e.duration;
    }
    if (timing.lastSend > timing.timelineEnd)
        report.add("sends its last creature " + text(timing.lastSend) +
                   " s into the wave, after its timeline ends at " + text(timing.timelineEnd) + " s");
    // Adds up the leaves of all entries, as if none had left the field before the last one comes.
    if (timing.leaves > kLeafPool)
        report.add("sends " + std::to_string(timing.leaves) + " leaves; the battle holds " +
                   std::to_string(kLeafPool));
}

void checkTable(int index, const Value& table, const std::vector<Size>& windows, const Report& report) {
    if (!table.isArray() || table.size() == 0) {
        report.add("is not a non-empty list of paths");
        return;
    }
    // Shared by all paths of the table and filled by checkSurvivalPath; a set keeps each first
    // cell once.
    std::set<std::pair<int, int>> firstCells;
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].isString()) {
            report.add("path " + std::to_string(i + 1) + " is not text");
            continue;
        }
        const std::string path = table[i].asString();
        checkSurvivalPath(index, path, report.at("path " + quoted(path)), windows, firstCells);
    }
    // Only the special brute event and the holes need many different places; the other tables may
    // repeat a first cell.
    if ((index == 2 || index == 6) && static_cast<int>(firstCells.size()) < kDistinctEntryCells)
        report.add("has " + std::to_string(firstCells.size()) + " distinct first cells; at least " +
                   std::to_string(kDistinctEntryCells) + " needed");
}

}  // namespace

bool parseCell(const std::string& text, Cell& cell) {
    const size_t dash = text.find('-');
    // Both sides of the first dash need one to four digits. text.size() - dash counts the dash
    // too, hence the 5. The cap keeps atoi within int.
    if (dash == std::string::npos || dash == 0 || dash + 1 == text.size() || dash > 4 ||
        text.size() - dash > 5)
        return false;
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string row = text.substr(0, dash), column = text.substr(dash + 1);
    // A second dash, a blank or a sign lands in one of the parts and fails here: "5-6-7" splits
    // into "5" and "6-7".
    if (!digits(row) || !digits(column)) return false;
    cell = {std::atoi(row.c_str()), std::atoi(column.c_str())};
    return true;
}

bool parsePath(const std::string& text, std::vector<Cell>& cells) {
    std::vector<Cell> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        Cell c;
        // After a trailing comma `start` equals the size, which substr allows; the piece is empty
        // and parseCell refuses it.
        if (!parseCell(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), c))
            return false;
        out.push_back(c);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Written only when the whole text was read, so a refused path leaves the caller's cells as
    // they were. Success means at least one cell.
    cells = std::move(out);
    return true;
}

Vec2 cellPoint(Cell cell, Size window) {
    // The window holds 10 columns and 15 rows. Cells are numbered from a border cell outside it,
    // so column 1 and row 1 have their points half a cell beyond the edge, at negative
    // coordinates.
    const float cw = window.width / 10, rh = window.height / 15;
    return {(cell.column - 1) * cw - cw / 2, (cell.row - 1) * rh - rh / 2};
}

bool isOnScreen(Cell cell) {
    return cell.column >= 2 && cell.column <= 11 && cell.row >= 2 && cell.row <= 16;
}

double gridStepsFromCentre(Cell cell) {
    // The middle of the window is halfway between columns 6 and 7 (5 of 10 columns) and on row 9
    // (7.5 of 15 rows). A column and a row count as equal steps, even in windows where cells are
    // not square.
    return std::hypot(cell.column - 6.5, cell.row - 9.0);
}

// Gives the creature's position at every frame, from the first cell to the last. The time comes
// from the straight distances between the cells; the positions follow a smooth curve through them.
std::vector<Vec2> sampleRoute(const std::vector<Cell>& path, float baseSpeed, Size window) {
    if (path.empty()) return {};
    std::vector<Vec2> points;
    for (Cell c : path)
        points.push_back(cellPoint(c, window));
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += points[i - 1].distance(points[i]);
    // Speed grows with the height, so a vertical route takes equally long in every window, while a
    // sideways one is quicker in a narrow window. At 960 points a base speed of 120 is about 240
    // points per second.
    const double speed = baseSpeed * window.height / kSpeedDivisor;
    // One cell, or cells that all coincide, would make the duration 0 and the division by it below
    // meaningless.
    if (length <= 0 || speed <= 0) return {points.front()};

    const int n = static_cast<int>(points.size());
    // Time is shared equally among n stretches, one for each cell, whatever their length. The last
    // stretch runs from the last cell to itself: with two cells, the way between them takes the
    // first half, and in the second the route swings a little past the end and returns.
    const double segment = 1.0 / n;
    // The curve needs a neighbour on both sides of a stretch; beyond the ends the end cell is
    // repeated.
    auto at = [&](int i) { return points[std::clamp(i, 0, n - 1)]; };
    auto sample = [&](double t) {
        int p;
        double u;
        // At t = 1 the division would give stretch n, one too many, so the end is set by hand.
        // With u = 1 the result is exactly the last cell.
        if (t >= 1) {
            p = n - 1;
            u = 1;
        } else {
            p = static_cast<int>(t / segment);
            u = (t - segment * p) / segment;
        }
        const double s = 0.25;  // (1 - tension) / 2
        const double u2 = u * u, u3 = u2 * u;
        // The weights of a cardinal spline, which add up to 1. At u = 0 only b2 is left and at u =
        // 1 only b3, so the curve passes through every cell.
        const double b1 = s * (-u3 + 2 * u2 - u);
        const double b2 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
        const double b3 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
        const double b4 = s * (u3 - u2);
        const Vec2 p0 = at(p - 1), p1 = at(p), p2 = at(p + 1), p3 = at(p + 2);
        return Vec2(float(b1 * p0.x + b2 * p1.x + b3 * p2.x + b4 * p3.x),
                    float(b1 * p0.y + b2 * p1.y + b3 * p2.y + b4 * p3.y));
    };
    const double duration = length / speed;
    // Rounded up so that the end is not missed: 0.04 s is 2.4 frames, which makes 3 steps and 4
    // samples, the last one held at 1.
    const int frames = static_cast<int>(std::ceil(duration / kFrameSeconds));
    std::vector<Vec2> route;
    route.reserve(frames + 1);
    for (int k = 0; k <= frames; ++k)
        route.push_back(sample(std::min(1.0, k * kFrameSeconds / duration)));
    return route;
}

const std::vector<Size>& referenceWindows() {
    // Three shapes, 2:3, 9:16 and 9:20, the first in two sizes. The list is built on first use and
    // lives until the program ends, so the reference stays valid.
    static const std::vector<Size> windows = {{320, 480}, {640, 960}, {720, 1280}, {1080, 2400}};
    return windows;
}

std::array<int, 5> normalWaveMix(int ants, int patternType) {
    // A row for each type from 1 to 4, a column for each kind of creature in the mix. The first,
    // second and last columns are warriors, sprinters and coin beetles.
    static constexpr float shares[4][5] = {
        {0.6f, 0.2f, 0.0f, 0.0f, 0.2f},
        {0.5f, 0.2f, 0.1f, 0.0f, 0.2f},
        {0.4f, 0.2f, 0.2f, 0.1f, 0.1f},
        {0.4f, 0.2f, 0.1f, 0.1f, 0.2f},
    };
    std::array<int, 5> mix{};
    if (patternType < 1 || patternType > 4 || ants <= 0) return mix;
    for (int i = 0; i < 5; ++i) {
        // Rounding down in single precision has to agree with the battle's own mix, which a test
        // compares count by count. Small counts can vanish: one easy ant gives 0.6, 0.2 and 0.2,
        // so nothing is sent.
        const float product = static_cast<float>(ants) * shares[patternType - 1][i];
        mix[i] = static_cast<int>(std::floor(product));
    }
    return mix;
}

// Walks the entries as a timeline: each starts where the durations of the readable ones before it
// end. The pattern need not have passed the checks.
PatternTiming patternTiming(const Value& pattern, int patternType) {
    PatternTiming timing;
    double t = kTimelineStart;
    for (const Value& v : pattern.asArray()) {
        Entry e;
        if (!readEntry(v, e, nullptr)) continue;
        const int creatures = entryCreatures(e, patternType);
        // With no creature the formula would put a send one interval before the first, so such an
        // entry leaves lastSend alone but still takes its duration. The maximum is needed because
        // an early entry can go on sending after a later one has finished.
        if (creatures > 0)
            timing.lastSend = std::max(timing.lastSend, t + kFirstSend + (creatures - 1) * e.interval);
        timing.creatures = saturated(0ll + timing.creatures + creatures);
        timing.mixCreatures = saturated(0ll + timing.mixCreatures + entryMixCreatures(e, patternType));
        if (std::string(e.kind->name) == "LA") timing.leaves = saturated(0ll + timing.leaves + e.counts[0]);
        t += e.duration;
    }
    // The end of the timeline, not of the wave; waveSeconds() adds the pause before the next one.
    timing.timelineEnd = t;
    return timing;
}

Problems checkWavePattern(const Value& pattern, int patternType, const std::vector<Size>& windows) {
    Problems problems;
    // The empty prefix lets messages start at "entry 1", as there is no file around the pattern.
    checkPattern(pattern, patternType, windows, Report(problems, ""));
    return problems;
}

Problems checkWavePatternFile(const Value& file, int patternType, const std::vector<Size>& windows) {
    Problems problems;
    const Value& root = file["Root"];
    if (!root.isArray()) {
        problems.push_back("no list of patterns under \"Root\"");
        return problems;
    }
    // Too few patterns are reported, but those present are still checked.
    if (static_cast<int>(root.size()) < leastPatterns(patternType))
        problems.push_back("holds " + std::to_string(root.size()) + " patterns; one battle can ask for " +
                           std::to_string(leastPatterns(patternType)));
    for (size_t i = 0; i < root.size(); ++i)
        checkPattern(root[i], patternType, windows, Report(problems, "pattern " + std::to_string(i + 1)));
    return problems;
}

Problems checkSurvivalTable(int index, const Value& table, const std::vector<Size>& windows) {
    Problems problems;
    checkTable(index, table, windows, Report(problems, ""));
    return problems;
}

Problems checkSurvivalPathFile(const Value& file, const std::vector<Size>& windows) {
    Problems problems;
    const Value& root = file["Root"];
    if (!root.isArray()) {
        problems.push_back("no list of path tables under \"Root\"");
        return problems;
    }
    if (root.size() != kSurvivalTables)
        problems.push_back("holds " + std::to_string(root.size()) + " tables, not " +
                           std::to_string(kSurvivalTables));
    // Stops at ten tables even when the file has more, since neither names nor rules exist for
    // further ones; fewer tables are checked as far as they go.
    for (int i = 0; i < std::min<int>(root.size(), kSurvivalTables); ++i)
        checkTable(i, root[i], windows,
                   Report(problems, "table " + std::to_string(i) + " (" + kTableNames[i] + ")"));
    return problems;
}

}  // namespace datarules
