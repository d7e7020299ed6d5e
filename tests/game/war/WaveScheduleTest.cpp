// The wave patterns as read and checked, and the arithmetic of the wave schedule.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "game/war/WavePatterns.h"
#include "tests/game/GameTest.h"

using namespace engine;
using WaveSchedule::Mix;

namespace {

// The reader reports what it skips only through the log, so the pattern tests need the base
// fixture's logLines and logged(). The schedule tests are plain arithmetic and do without it.
class WavePatternTest : public gametest::GameTest {};

}  // namespace

// The rows pin the thresholds from both sides. From 2, a share of 80 percent moves up, 50 to below
// 80 stays, and less than 50 moves down. From 3, moving up takes all the ants (40 of 40), while 39
// of 40 stays and 31 of 40 falls to 2. From 4, 39 of 40 already falls to 3.
TEST(WaveSchedule, DifficultyFollowsTheShareOfAntsKilled) {
    struct Case {
        int current, killed, sent, next;
    };
    // Columns are the current type, ants killed, ants sent and the expected next type. Row {2, 5,
    // 0, 1} keeps a wave without ants from dividing by zero: its share counts as 0, so the type
    // drops.
    const Case cases[] = {
        {0, 40, 40, 1},  // the first wave is always easy
        {2, 32, 40, 3},  // 80
        {2, 31, 40, 2},  // 77.5
        {2, 19, 40, 1},  // 47.5
        {2, 20, 40, 2},  // 50
        {2, 5, 0, 1},    // none sent: 0
        {1, 4, 5, 2},   {1, 79, 100, 1}, {3, 40, 40, 4}, {3, 39, 40, 3},
        {3, 31, 40, 2}, {4, 39, 40, 3},  {4, 50, 40, 4},  // more kills than ants sent (released ants,
                                                          // beetles)
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaveSchedule::nextNormalPatternType(c.current, c.killed, c.sent), c.next)
            << c.current << ": " << c.killed << "/" << c.sent;
}

// Normal mixes round each share down, so a wave may send fewer ants than asked: 5 of type 1 become
// 3 + 1, which is 4. The Queen's mixes round up, so 5 of type 1 become 3, 2 and 2.
TEST(WaveSchedule, MixesAreTakenInSinglePrecision) {
    struct Case {
        bool queen;
        int ants, type;
        Mix mix;
        int sent;
    };
    // The last column is the number of ants sent. For normal rows it is the sum of the mix's first
    // four numbers; the fifth is left out, so {4, 2, 1, 1, 2} sends 8.
    const Case cases[] = {
        {false, 5, 1, {3, 1, 0, 0, 1}, 4},   // 5 x 0.6 is 3 in single precision
        {false, 7, 1, {4, 1, 0, 0, 1}, 5},   //
        {false, 10, 3, {4, 2, 2, 1, 1}, 9},  // 10 x 0.1 is 1
        {false, 10, 4, {4, 2, 1, 1, 2}, 8},  //
        {false, 9, 5, {}, 0},                // no row for bonus types
        {false, 0, 2, {}, 0},                //
        {true, 4, 1, {2, 1, 1, 0, 0}, 4},    // the Queen's release
        {true, 5, 1, {3, 2, 2, 0, 0}, 5},    // 5 x 0.25 gives 2
        {true, 6, 4, {0, 0, 3, 3, 0}, 6},    //
        {true, 4, 7, {}, 0},
    };
    for (const Case& c : cases) {
        // Both branches below compare several values, so the trace names the row in any failure,
        // for instance "5 queen 1".
        SCOPED_TRACE(std::to_string(c.ants) + (c.queen ? " queen " : " normal ") + std::to_string(c.type));
        if (c.queen) {
            EXPECT_EQ(WaveSchedule::queenMix(c.ants, c.type), c.mix);
            // The Queen's count is checked through its own function because it is not the sum of
            // her mix: {3, 2, 2, 0, 0} adds up to 7, yet 5 are sent.
            EXPECT_EQ(WaveSchedule::queenMixAntsSent(c.ants, c.type), c.sent);
        } else {
            EXPECT_EQ(WaveSchedule::normalWaveMix(c.ants, c.type), c.mix);
            EXPECT_EQ(WaveSchedule::antsOf(WaveSchedule::normalWaveMix(c.ants, c.type)), c.sent);
        }
    }
    // The shares are added before any rounding, so the total comes back to the ants asked for.
    EXPECT_EQ(WaveSchedule::queenMixAntsSent(5, 2), 5);  // 1.25 + 2.5 + 1.25
    // Rounding each share up first would give 2 + 1 + 1, which is 4 instead of 3.
    EXPECT_EQ(WaveSchedule::queenMixAntsSent(3, 1), 3);  // 1.5 + 0.75 + 0.75
    // Easy and medium share their music, as do hard and insane.
    for (auto [type, music] : {std::pair{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {6, 6}, {7, 7}})
        EXPECT_EQ(WaveSchedule::musicTypeOf(type), music);
}

// One file is read under two types, so the second reading shows that the type alone can turn an
// entry away.
TEST_F(WavePatternTest, EntriesThatCannotBePlayedAreSkippedAndNamed) {
    // An entry holds its kind, a list of paths, the count, the interval and the duration; LA and
    // NB carry one extra number between count and interval. Numbers may be written as string,
    // integer or real. In the first pattern, entries 1 and 2 are good and 3 to 8 each break one
    // rule.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Root</key><array>
  <array>
    <array><string>NA</string><array><string>5-3,2-3</string></array><string>5</string><string>1.5</string><string>10</string></array>
    <array><string>LA</string><array><string>17-5,2-5</string></array><integer>2</integer><integer>4</integer><real>2.5</real><string>8</string></array>
    <array><string>NA</string><array><string>5-3</string></array><string>5</string><string>1.5</string></array>
    <array><string>NA</string><array></array><string>5</string><string>1.5</string><string>10</string></array>
    <array><string>NA</string><array><string>5-3</string></array><string>-2</string><string>1.5</string><string>10</string></array>
    <array><string>NA</string><array><string>5-3</string></array><string>4</string><string>soon</string><string>10</string></array>
    <array><string>XX</string><array><string>5-3</string></array><string>4</string><string>1</string><string>10</string></array>
    <array><string>NA</string><array><string>5-3</string></array><string>1e12</string><string>1</string><string>10</string></array>
  </array>
  <array>
    <array><string>NB</string><array><string>17-2,2-9</string><string>17-9,2-2</string></array><string>6</string><string>2</string><string>0.5</string><string>12</string></array>
    <array><string>LB</string><array><string>17-2,2-9</string></array><string>1</string><string>1</string><string>15</string></array>
  </array>
</array></dict></plist>)";
    const Value file = readPlistData(xml, "test");

    // The name given here is the one the log lines begin with. Type 2 is a normal type, so NA and
    // LA are accepted.
    const auto patterns = WavePatterns::read(file, 2, "Pattern_2.plist");
    ASSERT_EQ(patterns.size(), 2u);
    // Two of eight entries remain. This check must stop the test on failure, since the lines below
    // index into the pattern.
    ASSERT_EQ(patterns[0].size(), 2u);
    const WaveEntry& ants = patterns[0][0];
    EXPECT_EQ(ants.kind, WaveEntry::kAnts);
    EXPECT_EQ(ants.paths, std::vector<std::string>{"5-3,2-3"});
    EXPECT_EQ(ants.count, 5);
    EXPECT_FLOAT_EQ(ants.interval, 1.5f);
    EXPECT_FLOAT_EQ(ants.duration, 10);
    const WaveEntry& leaves = patterns[0][1];
    EXPECT_EQ(leaves.kind, WaveEntry::kLeaves);
    EXPECT_EQ(leaves.count, 2);
    EXPECT_EQ(leaves.extra, 4);
    EXPECT_FLOAT_EQ(leaves.interval, 2.5f);
    EXPECT_FLOAT_EQ(leaves.duration, 8);
    ASSERT_EQ(patterns[1].size(), 2u);
    EXPECT_EQ(patterns[1][0].kind, WaveEntry::kCoinBonus);
    EXPECT_EQ(patterns[1][0].extra, 2);
    EXPECT_EQ(patterns[1][1].kind, WaveEntry::kLeprechaunBonus);
    EXPECT_FLOAT_EQ(patterns[1][1].duration, 15);
    // Patterns and entries are numbered from 1 but elements from 0, so element 2 is the count
    // ("-2", "1e12") and element 3 the interval ("soon").
    for (const char* line : {"Pattern_2.plist: pattern 1, entry 3 skipped: too few elements",
                             "Pattern_2.plist: pattern 1, entry 4 skipped: no paths",
                             "Pattern_2.plist: pattern 1, entry 5 skipped: element 2 is negative",
                             "Pattern_2.plist: pattern 1, entry 6 skipped: element 3 is no number",
                             "Pattern_2.plist: pattern 1, entry 7 skipped: unknown kind \"XX\"",
                             "Pattern_2.plist: pattern 1, entry 8 skipped: element 2 is too large"})
        EXPECT_TRUE(logged(line)) << line;

    // A bonus file has no mix for ants or leaves; a file without patterns gives none.
    logLines.clear();
    // A pattern that loses all its entries keeps its place in the list, so the coin and leprechaun
    // entries are still found at index 1.
    const auto bonus = WavePatterns::read(file, 5, "Pattern_5.plist");
    EXPECT_EQ(bonus[0].size(), 0u);
    EXPECT_EQ(bonus[1].size(), 2u);
    EXPECT_TRUE(logged("Pattern_5.plist: pattern 1, entry 1 skipped: NA in a bonus pattern file"));
    EXPECT_TRUE(logged("Pattern_5.plist: pattern 1, entry 2 skipped: LA in a bonus pattern file"));
    EXPECT_TRUE(
        WavePatterns::read(readPlistData("<plist><dict/></plist>", "x"), 1, "Pattern_1.plist").empty());
    EXPECT_TRUE(logged("Pattern_1.plist: no list of patterns under \"Root\""));
}

TEST_F(WavePatternTest, TheShippedFilesLoadWhole) {
    FileUtils::shared().setSearchPaths({OXU_DATA_DIR});
    // Indexed by type - 1: the four normal types have 14 patterns each, type 5 has 6 and type 6
    // has 3. Adding or removing a shipped pattern means changing this table.
    const size_t expected[] = {14, 14, 14, 14, 6, 3};
    for (int type = 1; type <= 6; ++type) {
        const auto patterns = WavePatterns::load(type);
        EXPECT_EQ(patterns.size(), expected[type - 1]) << type;
        for (const WavePattern& pattern : patterns)
            EXPECT_FALSE(pattern.empty()) << type;
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list. A silent log means no entry was skipped.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}
