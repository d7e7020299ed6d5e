// The authored game data: the wave-pattern files and the Survival path file keep the rules their loaders
// apply, the normal waves get harder from easy to insane, and a War battle lasts the intended time. Then the
// rules themselves, on small broken fixtures.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "DataRules.h"
#include "engine/platform/Plist.h"
#include "game/war/WavePatterns.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using namespace datarules;

namespace {

// The folder comes from the build as the macro OXU_DATA_DIR, so the tests read the committed files
// wherever they are run from.
Value readData(const std::string& name) {
    return engine::readPlistFile(std::string(OXU_DATA_DIR) + "/" + name);
}

// The type number is part of the file name: type 3 reads "Pattern_3.plist".
std::string patternFile(int type) {
    return "Pattern_" + std::to_string(type) + ".plist";
}

// Puts each problem on a line of its own, starting with the line break, so that the list hangs
// below the text of a failed expectation. No problems give an empty string.
std::string lines(const Problems& problems) {
    std::string out;
    for (const std::string& p : problems)
        out += "\n  " + p;
    return out;
}

// Looks for a fragment inside any of the problems instead of comparing whole lists. A fixture may
// break several rules at once, and the location prefix and the figures in a message are then free
// to differ.
bool mentions(const Problems& problems, const std::string& fragment) {
    for (const std::string& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

// Builds every nested level of a fixture: an entry is a list, a pattern is a list of entries, and
// a file's "Root" is a list of patterns or tables.
Value list(std::vector<Value> items) {
    return Value(ValueVector(std::move(items)));
}

// Builds a list of path texts, which serves both as the second element of a wave entry and as a
// whole Survival table.
Value paths(std::vector<std::string> texts) {
    ValueVector v;
    for (std::string& t : texts)
        v.emplace_back(std::move(t));
    return Value(std::move(v));
}

// ---- the committed files

TEST(DataFiles, WavePatternFilesKeepTheRules) {
    // Types 1 to 4 are the normal waves from easy to insane, 5 is the coin bonus and 6 the
    // leprechaun bonus. The type selects the rules, so it has to go to the check together with the
    // file.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(patternFile(type));
        const Value file = readData(patternFile(type));
        const Problems problems = checkWavePatternFile(file, type);
        EXPECT_TRUE(problems.empty()) << lines(problems);
    }
}

TEST(DataFiles, SurvivalPathFileKeepsTheRules) {
    const Problems problems = checkSurvivalPathFile(readData("SurvivalPath.plist"));
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

// Means rather than totals, so that files holding different numbers of patterns can be compared
// with each other.
struct FileFigures {
    double waveSeconds = 0;     // mean over the file's patterns
    double antsPerMinute = 0;   // mean over the file's patterns
    double antsPerPattern = 0;  // mean over the file's patterns
    double antInterval = 0;     // mean interval of the file's "NA" entries
};

// Sums over the file's patterns first and divides at the end. Creature counts and times come from
// patternTiming, so they follow the same rounding and skipping as the checks.
FileFigures figures(int type) {
    const Value file = readData(patternFile(type));
    const ValueVector& patterns = file["Root"].asArray();
    FileFigures f;
    int entries = 0;
    for (const Value& pattern : patterns) {
        const PatternTiming t = patternTiming(pattern, type);
        f.waveSeconds += t.waveSeconds();
        // A rate for each pattern, averaged later, so a long pattern weighs no more than a short
        // one. Five easy ants in a wave of 18 s make 60 * 5 / 18 = 16.7 ants per minute.
        f.antsPerMinute += 60.0 * t.mixCreatures / t.waveSeconds();
        f.antsPerPattern += t.mixCreatures;
        // Averages over entries, not over patterns: a pattern with three "NA" entries counts three
        // times. "LA" entries stay out because their element 3 is the number of ants per leaf, not
        // the interval.
        for (const Value& entry : pattern.asArray())
            if (entry[0].asString() == "NA") {
                f.antInterval += entry[3].asDouble();
                ++entries;
            }
    }
    // An empty file keeps its figures at 0 instead of dividing by zero, and the strict comparisons
    // of the difficulty test then fail on it.
    if (!patterns.empty()) {
        f.waveSeconds /= patterns.size();
        f.antsPerMinute /= patterns.size();
        f.antsPerPattern /= patterns.size();
    }
    // The bonus files are made of other kinds of entry, so for them the sum and the divisor are
    // both 0 and the interval stays 0.
    if (entries > 0) f.antInterval /= entries;
    return f;
}

// Three things must change together from each type to the next: more ants in a pattern, more ants
// per minute and a shorter gap between ants. The comparisons are strict, so two types with equal
// figures fail.
TEST(DataFiles, NormalWavesGetHarderFromEasyToInsane) {
    std::vector<FileFigures> f;
    for (int type = 1; type <= 4; ++type)
        f.push_back(figures(type));
    // f[0] holds type 1, so index i stands for type i + 1, which is why the trace names
    // patternFile(i + 1) against patternFile(i).
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(patternFile(i + 1) + " against " + patternFile(i));
        EXPECT_GT(f[i].antsPerPattern, f[i - 1].antsPerPattern);
        EXPECT_GT(f[i].antsPerMinute, f[i - 1].antsPerMinute);
        EXPECT_LT(f[i].antInterval, f[i - 1].antInterval);
    }
}

// A battle: a 4 s countdown, then waves 1-2, 4-5, 7-8, 10-11, 13-14 and 16-17 in pairs of one normal type
// (the first pair easy; each later pair at most one type harder than the one before), coin bonus waves 3, 6,
// 12 and 15, leprechaun bonus waves 9 and 18, and the Queen, who reaches the blue ants about 31 s after she
// enters when nothing kills her first. Each wave lasts its timeline and 6 s more.
TEST(DataFiles, AWarBattleLastsTenToFifteenMinutes) {
    // Seven slots let a wave type index the array directly, without an offset.
    double wave[7] = {};
    for (int type = 1; type <= 6; ++type)
        wave[type] = figures(type).waveSeconds;
    const double countdown = 4, queen = 32;
    // Each row gives the types of the six pairs of one battle. The rows start at 1 and never climb
    // by more than one, and they span the slowest climb (all easy) to the quickest (1, 2, 3, 4 and
    // then insane to the end).
    const std::vector<std::vector<int>> pairsOfTypes = {
        {1, 1, 1, 1, 1, 1}, {1, 2, 2, 2, 2, 2}, {1, 2, 3, 3, 3, 3}, {1, 2, 3, 4, 4, 4}, {1, 1, 2, 2, 3, 3}};
    for (const auto& pairs : pairsOfTypes) {
        // Four coin waves and two leprechaun waves are common to all battles; the pairs then add
        // twelve normal waves. With 36 s for the countdown and the Queen, the 18 waves must last
        // between 564 / 18 = 31.3 s and 864 / 18 = 48 s on average to stay within the bounds.
        double seconds = countdown + 4 * wave[5] + 2 * wave[6] + queen;
        for (int type : pairs)
            seconds += 2 * wave[type];
        // Spells the row out as digits, such as "112233", so that a failure tells which climb
        // broke the limit.
        std::string types;
        for (int type : pairs)
            types += std::to_string(type);
        EXPECT_GE(seconds, 10 * 60.0) << "normal pairs of types " << types;
        EXPECT_LE(seconds, 15 * 60.0) << "normal pairs of types " << types;
    }
}

// ---- the rules

TEST(DataRules, ReadsCellsAndPathsStrictly) {
    // For texts that must be refused the expected cell is left at its default, and the loop below
    // compares cells only where `ok` is true.
    struct Case {
        const char* text;
        bool ok;
        Cell cell;
    };
    const Case cases[] = {
        {"16-5", true, {16, 5}}, {"1-12", true, {1, 12}}, {"0-13", true, {0, 13}}, {"5-", false, {}},
        {"-5", false, {}},       {"5", false, {}},        {"a-b", false, {}},      {"5-6-7", false, {}},
        {" 5-6", false, {}},     {"5 -6", false, {}},     {"", false, {}},
    };
    for (const Case& c : cases) {
        // Starts from a value that no text can give, so an accepted text whose cell was not
        // written would show up in the comparison.
        Cell cell{-1, -1};
        EXPECT_EQ(parseCell(c.text, cell), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(cell, c.cell) << c.text;
        }
    }
    std::vector<Cell> cells;
    // Stops the test here on failure, because the next line reads the cells.
    ASSERT_TRUE(parsePath("17-6,12-6", cells));
    EXPECT_EQ(cells, (std::vector<Cell>{{17, 6}, {12, 6}}));
    // An empty piece between commas, after the last comma or in an empty text is an empty cell
    // text, and one bad cell refuses the whole path.
    EXPECT_FALSE(parsePath("17-6,,12-6", cells));
    EXPECT_FALSE(parsePath("17-6,", cells));
    EXPECT_FALSE(parsePath("", cells));
}

TEST(DataRules, PlacesCellsOnTheGrid) {
    // In this window a column and a row are both 64 points. Cells are written row first, points x
    // first: {16, 11} gives x = 10 * 64 - 32 = 608 and y = 15 * 64 - 32 = 928.
    const engine::Size w(640, 960);
    EXPECT_EQ(cellPoint({2, 2}, w), engine::Vec2(32, 32));
    EXPECT_EQ(cellPoint({16, 11}, w), engine::Vec2(608, 928));
    EXPECT_TRUE(isOnScreen({2, 2}));
    EXPECT_TRUE(isOnScreen({16, 11}));
    // One cell just past each border: below row 2, above row 16, left of column 2 and right of
    // column 11.
    for (Cell off : {Cell{1, 6}, Cell{17, 6}, Cell{8, 1}, Cell{8, 12}})
        EXPECT_FALSE(isOnScreen(off));
    // The sampler starts on the first cell and ends on the last.
    const auto route = sampleRoute({{17, 6}, {12, 6}}, 125, w);
    // An empty route would make front() and back() undefined, so the test must end before reaching
    // them.
    ASSERT_GE(route.size(), 2u);
    EXPECT_EQ(route.front(), cellPoint({17, 6}, w));
    EXPECT_EQ(route.back(), cellPoint({12, 6}, w));
}

TEST(DataRules, MixesAntsAndTimesAPatternAsTheScheduleDoes) {
    // Each share is rounded down by itself, so ants get lost: 7 easy ants make 4.2, 1.4, 0, 0 and
    // 1.4, which is 4 + 1 + 1 = 6. Type 5 has no shares and gives an empty mix.
    EXPECT_EQ(normalWaveMix(7, 1), (std::array<int, 5>{4, 1, 0, 0, 1}));
    EXPECT_EQ(normalWaveMix(5, 1), (std::array<int, 5>{3, 1, 0, 0, 1}));
    EXPECT_EQ(normalWaveMix(5, 2), (std::array<int, 5>{2, 1, 0, 0, 1}));
    EXPECT_EQ(normalWaveMix(10, 3), (std::array<int, 5>{4, 2, 2, 1, 1}));
    EXPECT_EQ(normalWaveMix(10, 5), (std::array<int, 5>{}));

    // Five easy ants 1.5 s apart from t = 2: sent at 3, 4.5, 6, 7.5 and 9 s; the next wave at 2 + 10 + 6 s.
    const Value one = list({list({"NA", paths({"17-6,5-6"}), "5", "1.5", "10"})});
    const PatternTiming t = patternTiming(one, 1);
    EXPECT_DOUBLE_EQ(t.lastSend, 9.0);
    EXPECT_DOUBLE_EQ(t.waveSeconds(), 18.0);
    EXPECT_EQ(t.creatures, 5);

    // Two leaves of five medium ants (four each: 2 warriors, a sprinter and a coin beetle), then an entry of
    // an unknown kind, which sends nothing and takes no time.
    const Value two =
        list({list({"LA", paths({"17-6"}), "2", "5", "3", "8"}), list({"XX", paths({}), "1", "1"})});
    const PatternTiming l = patternTiming(two, 2);
    // For a leaf entry `creatures` counts the leaves, since those are what the entry sends one
    // after another, while `mixCreatures` counts the ants they carry: 2 * 4 = 8. The timeline ends
    // at 2 + 8 = 10 s because the unknown entry adds no duration.
    EXPECT_EQ(l.leaves, 2);
    EXPECT_EQ(l.creatures, 2);
    EXPECT_EQ(l.mixCreatures, 8);
    EXPECT_DOUBLE_EQ(l.timelineEnd, 10.0);
}

// Hostile counts: beyond six digits they are refused, and the sums made of the largest ones stop at the top
// of the int range.
TEST(DataRules, HugeCountsAreRefusedAndTheirSumsSaturate) {
    // The count is stored as a plist integer here, so the limit has to hold for numbers as well as
    // for text.
    const Problems problems =
        checkWavePattern(list({list({"NA", paths({"17-6,4-6"}), Value(INT_MAX), "1", "8"})}), 1);
    EXPECT_TRUE(mentions(problems, "not a whole number")) << lines(problems);
    // The same huge count comes once as text and once as numbers. Each of the first two entries
    // makes almost a million leaves times almost a million ants, near 10^12, so both the product
    // and the running total need the cap.
    const Value huge = list({list({"LA", paths({"17-6"}), "999999", "999999", "1", "8"}),
                             list({"LA", paths({"17-6"}), Value(999999), Value(999999), "1", "8"}),
                             list({"NA", paths({"17-6,4-6"}), Value(-5), "1", "8"})});
    const PatternTiming t = patternTiming(huge, 1);
    EXPECT_EQ(t.mixCreatures, INT_MAX);
    EXPECT_EQ(t.leaves, 2 * 999999);
    EXPECT_EQ(t.creatures, 2 * 999999) << "the negative count is refused";
}

// The rules carry their own copy of the share table; this comparison ties it to the schedule's. It
// covers types without shares (0, 5 and 6) and zero ants, and enough counts to catch a difference
// in rounding. A change to either copy has to be made in both.
TEST(DataRules, MixTheWayTheBattleDoes) {
    for (int type = 0; type <= 6; ++type)
        for (int ants = 0; ants <= 60; ++ants)
            EXPECT_EQ(normalWaveMix(ants, type), WaveSchedule::normalWaveMix(ants, type))
                << ants << " of " << type;
}

TEST(DataRules, AcceptsWellFormedEntriesOfEveryKind) {
    const struct {
        int type;
        Value entry;
    } cases[] = {
        {1, list({"NA", paths({"17-6,12-6,5-6", "12-4,8-4,4-5"}), "5", "1.5", "10"})},
        {4, list({"LA", paths({"17-5", "12-8"}), "2", "10", "2.5", "8"})},
        {5, list({"NB", paths({"17-3,13-9,10-3,12-8,8-4,5-5"}), "6", "0", "1", "10"})},
        {6, list({"LB", paths({"17-2,15-10,13-3,11-10,9-3,7-10,8-3,10-9,8-6"}), "1", "1", "20"})},
        // Numbers stored as plist numbers read the same way.
        {2, list({"NA", paths({"17-6,5-6"}), Value(5), Value(1.5), Value(10)})},
    };
    // Each entry is checked as a pattern of its own, so the minimum number of patterns in a file
    // plays no part. The coin beetle entry also shows that 0 ladybugs are allowed.
    for (const auto& c : cases) {
        const Problems problems = checkWavePattern(list({c.entry}), c.type);
        EXPECT_TRUE(problems.empty()) << c.entry[0].asString() << lines(problems);
    }
}

TEST(DataRules, FlagsBrokenWaveEntries) {
    // Each row names its fault for the failure text and gives a fragment of the message it must
    // cause.
    const struct {
        const char* fault;
        int type;
        Value entry;
        const char* reported;
    } cases[] = {
        {"ant starting mid-field", 1, list({"NA", paths({"8-6,4-6"}), "5", "1", "8"}), "neither walking in"},
        {"ant path ending high", 1, list({"NA", paths({"17-6,7-6"}), "5", "1", "8"}),
         "above the attack line"},
        {"ant off the side", 1, list({"NA", paths({"17-6,12-12,4-6"}), "5", "1", "8"}),
         "outside columns 2-11"},
        {"bad cell", 1, list({"NA", paths({"17-6,4-6x"}), "5", "1", "8"}), "not a list of row-column cells"},
        {"count in words", 1, list({"NA", paths({"17-6,4-6"}), "five", "1", "8"}), "not a whole number"},
        {"decimal comma", 1, list({"NA", paths({"17-6,4-6"}), "5", "1,5", "8"}), "not a number of seconds"},
        {"zero interval", 1, list({"NA", paths({"17-6,4-6"}), "5", "0", "8"}), "interval must be above 0"},
        {"missing duration", 1, list({"NA", paths({"17-6,4-6"}), "5", "1"}), "4 elements, not 5"},
        {"no paths", 1, list({"NA", paths({}), "5", "1", "8"}), "not a non-empty list"},
        {"unknown kind", 1, list({"XA", paths({"17-6,4-6"}), "5", "1", "8"}), "unknown kind"},
        {"creatures after the timeline", 1, list({"NA", paths({"17-6,4-6"}), "10", "2", "5"}),
         "after its timeline ends"},
        {"leaf starting low", 1, list({"LA", paths({"10-6"}), "1", "5", "1", "6"}),
         "a leaf starts in row 10"},
        {"coin beetles in an easy file", 1,
         list({"NB", paths({"17-3,13-9,10-3,12-8,8-4,5-5"}), "6", "0", "1", "10"}), "do not belong"},
        {"ants in a coin bonus file", 5, list({"NA", paths({"17-6,4-6"}), "5", "1", "8"}), "do not belong"},
        {"coin beetle path too short", 5, list({"NB", paths({"17-6,4-6"}), "5", "1", "1", "10"}),
         "on screen only"},
        {"coin beetle popping up", 5, list({"NB", paths({"12-6,4-6"}), "5", "1", "1", "10"}),
         "starts on screen"},
        {"leprechaun in the strip", 6, list({"LB", paths({"17-6,10-6,3-6"}), "1", "1", "20"}), "below row 5"},
        {"leprechaun passing by", 6, list({"LB", paths({"17-6,10-6"}), "1", "1", "20"}), "tapped for only"},
        {"no leprechaun", 6, list({"LB", paths({"17-6,10-6"}), "0", "1", "20"}), "at least 1 needed"},
    };
    // Other problems may come along: the entry with 0 leprechauns also has a path that is too
    // short. In the row with creatures after the timeline, ten ants 2 s apart end at 2 + 1 + 9 * 2
    // = 21 s, while the timeline ends at 2 + 5 = 7 s.
    for (const auto& c : cases) {
        const Problems problems = checkWavePattern(list({c.entry}), c.type);
        EXPECT_TRUE(mentions(problems, c.reported)) << c.fault << lines(problems);
    }
    // Every hole opens when the wave begins, so a late entry's hole outlasts the wave.
    const Value lateHole = list({list({"NA", paths({"17-6,4-6"}), "5", "1", "20"}),
                                 list({"NA", paths({"14-6,4-6"}), "5", "1", "6"})});
    // The second entry starts at 2 + 20 = 22 s, so its hole closes at 2 * 22 + 5 * 1 + 0.6 = 49.6
    // s, but the wave lasts only 2 + 26 + 6 = 34 s. The first entry's ants walk in from row 17 and
    // have no hole.
    const Problems problems = checkWavePattern(lateHole, 1);
    EXPECT_TRUE(mentions(problems, "the hole of \"14-6,4-6\" stays open until 49.6 s")) << lines(problems);
}

TEST(DataRules, FlagsBrokenWavePatternFiles) {
    // A pattern without problems for type 1, so the number of patterns or the empty one is what
    // the fixtures below break.
    const Value pattern = list({list({"NA", paths({"17-6,5-6"}), "5", "1.5", "10"})});
    // What a missing or malformed file reads as.
    EXPECT_TRUE(mentions(checkWavePatternFile(Value(ValueMap{}), 1), "no list of patterns under \"Root\""));
    const Value three(ValueMap{{"Root", list({pattern, pattern, pattern})}});
    EXPECT_TRUE(mentions(checkWavePatternFile(three, 1), "holds 3 patterns; one battle can ask for 12"));
    // Four patterns are enough for type 5, so the count is not reported. Patterns are numbered
    // from 1 in messages, which makes the empty one "pattern 2".
    const Value emptyPattern(ValueMap{{"Root", list({pattern, list({}), pattern, pattern})}});
    EXPECT_TRUE(
        mentions(checkWavePatternFile(emptyPattern, 5), "pattern 2: is not a non-empty list of entries"));
}

TEST(DataRules, FlagsBrokenSurvivalTables) {
    // The table number decides which rules apply, so each path is put in the table whose rule it
    // breaks.
    const struct {
        const char* fault;
        int table;
        std::vector<std::string> paths;
        const char* reported;
    } cases[] = {
        {"warrior appearing mid-field", 0, {"9-3,9-5"}, "starts on screen"},
        {"warrior stopping far from the plate", 0, {"17-3,15-3"}, "grid steps from the plate (at most"},
        {"hole off screen", 6, {"17-3,10-5"}, "is not on screen in rows 4-16"},
        {"hole in the weapon strip", 6, {"3-3,8-5"}, "is not on screen in rows 4-16"},
        {"hole next to the plate", 6, {"10-5,9-6"}, "grid steps from the plate (at least"},
        {"hole on the shield button", 6, {"4-11,8-8"}, "shield button"},
        {"brute event from five places",
         2,
         {"17-6,11-6", "17-7,11-7", "1-6,7-6", "1-7,7-7", "9-1,9-5", "9-1,10-5"},
         "5 distinct first cells"},
        {"ladybug ending off screen", 3, {"17-3,12-1"}, "must end on screen"},
        {"fly staying on screen", 7, {"12-0,14-6,10-6"}, "must leave the screen"},
        {"fly dashing across", 7, {"12-0,12-13"}, "on screen only"},
        {"snail over the plate", 9, {"9-0,9-13"}, "comes within"},
        {"snail crawling off past the plate", 9, {"16-0,11-6"}, "crawl to the bottom corner"},
        {"snail barely showing", 9, {"14-0,14-4"}, "on screen only"},
        {"one-cell path", 1, {"17-5"}, "at least two cells"},
        {"cell beyond the border", 1, {"19-5,11-6"}, "beyond rows 0-18"},
    };
    // A single path in the hole table also brings the report about too few distinct first cells.
    // The brute fixture has six paths, but its last two both start at 9-1, which leaves five.
    for (const auto& c : cases) {
        const Problems problems = checkSurvivalTable(c.table, paths(c.paths));
        EXPECT_TRUE(mentions(problems, c.reported)) << c.fault << lines(problems);
    }
    EXPECT_TRUE(mentions(checkSurvivalTable(5, list({})), "is not a non-empty list of paths"));
    EXPECT_TRUE(mentions(checkSurvivalPathFile(Value(ValueMap{})), "no list of path tables"));
    // The tables' contents don't matter here: the wrong number of tables is reported before any
    // table is looked at.
    std::vector<Value> nine(9, paths({"17-5,11-6"}));
    EXPECT_TRUE(
        mentions(checkSurvivalPathFile(Value(ValueMap{{"Root", list(nine)}})), "holds 9 tables, not 10"));
}

}  // namespace
