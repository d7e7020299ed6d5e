#pragma once

// The numbers of the Survival spawn schedule: which patterns a tick of the one-second clock runs, how
// the patterns and the special events grow with their levels, and where each level stops growing. The
// controller's tick and events read them.
namespace SurvivalSchedule {

// The patterns of a tick (t counts the ticks run outside events, from 0).
struct TickPatterns {
    bool warriors = false;
    bool hole = false;
    bool ladyBugOne = false;
    bool ladyBugTwo = false;
    bool ladyBugThree = false;
    bool brutes = false;
};

constexpr TickPatterns patternsAtTick(int t) {
    TickPatterns p;
    p.warriors = t % 7 == 0;
    if (t > 0) {
        p.hole = t % 13 == 0;
        p.ladyBugOne = t % 25 == 0;
        p.ladyBugTwo = t % 50 == 0;
        p.ladyBugThree = t % 75 == 0;
        p.brutes = t % 15 == 0;
    }
    return p;
}

// The levels stop growing here.
inline constexpr int kWarriorLevelCap = 7;
inline constexpr int kLadyBugOneLevelCap = 3;
inline constexpr int kLadyBugTwoLevelCap = 3;
inline constexpr int kLadyBugThreeLevelCap = 2;
inline constexpr int kSpecialHoleLevelCap = 1;
inline constexpr int kSpecialBruteLevelCap = 4;

// Answers the level to use now and raises the stored one unless it has reached its cap.
constexpr int takeLevel(int& level, int cap) {
    const int used = level;
    if (level < cap) ++level;
    return used;
}

constexpr int warriorWaveSize(int level) {
    return 12 + 3 * level;
}
constexpr int ladyBugGroupSize(int level) {
    return level + 1;
}
// The special hole event: its holes, its sprinters and its seconds.
constexpr int specialHoleCount(int level) {
    return (level + 2) * 2;
}
constexpr int specialHoleSprinters(int level) {
    return 6 * level + 12;
}
constexpr float specialHoleSeconds(int level) {
    return static_cast<float>(6 * level + 12);
}
// The brutes the special brute event asks for.
constexpr int specialBruteCount(int level) {
    return (level + 2) * 2;
}

// Bonus events come when their kill counters pass these marks.
inline constexpr int kKillsForFlyOne = 60;
inline constexpr int kKillsForSnail = 200;
inline constexpr int kKillsForFlyTwo = 250;

// The codes of the events waiting in the queue.
inline constexpr int kAwaitSpecialHole = 2;
inline constexpr int kAwaitSpecialBrute = 3;
inline constexpr int kAwaitFlyOne = 4;
inline constexpr int kAwaitFlyTwo = 5;
inline constexpr int kAwaitSnail = 6;

// The running event.
inline constexpr int kNoEvent = 0;
inline constexpr int kSpecialHoleEvent = 1;
inline constexpr int kSpecialBruteEvent = 2;
inline constexpr int kFlyOneEvent = 3;
inline constexpr int kFlyTwoEvent = 4;
inline constexpr int kSnailEvent = 5;

}  // namespace SurvivalSchedule
