// Survival's spawning: the tick's patterns and their growth, the special events' sizes and lengths, one
// event at a time with the waiting queue, and the tick standing still during every event.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "game/battle/Hole.h"
#include "game/survival/SurvivalSchedule.h"

using namespace engine;
using namespace survivaltest;
using namespace SurvivalSchedule;

namespace {

using SpawningTest = SurvivalBattleTest;

TEST(SurvivalScheduleTest, TheTickTableGrowsItsPatterns) {
    // What one tick sends. The zero defaults let an expected value state a full tick, so a pattern
    // that fires when it should not also fails the comparison.
    struct Sent {
        int warriors = 0, holes = 0, ladyBugOne = 0, ladyBugTwo = 0, ladyBugThree = 0, brutes = 0;
        bool operator==(const Sent&) const = default;
    };
    std::map<int, Sent> sent;
    // One level for each growing pattern, kept across the loop. takeLevel hands out the present
    // level and moves it on up to the cap, so a group's size depends on how often its pattern has
    // fired, not on the tick number.
    int warrior = 0, one = 0, two = 0, three = 0;
    for (int t = 0; t <= 150; ++t) {
        const TickPatterns p = patternsAtTick(t);
        Sent s;
        // A level is taken only on a tick where the pattern is due; taking it on each tick would
        // run straight to the cap. The waves at ticks 0, 7 and 14 thus get levels 0, 1 and 2: 12,
        // 15 and 18 warriors.
        if (p.warriors) s.warriors = warriorWaveSize(takeLevel(warrior, kWarriorLevelCap));
        if (p.hole) s.holes = 1;
        if (p.ladyBugOne) s.ladyBugOne = ladyBugGroupSize(takeLevel(one, kLadyBugOneLevelCap));
        if (p.ladyBugTwo) s.ladyBugTwo = ladyBugGroupSize(takeLevel(two, kLadyBugTwoLevelCap));
        if (p.ladyBugThree) s.ladyBugThree = ladyBugGroupSize(takeLevel(three, kLadyBugThreeLevelCap));
        if (p.brutes) s.brutes = 2;
        sent[t] = s;
    }
    EXPECT_EQ(sent[0], (Sent{12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[7], (Sent{15, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[13], (Sent{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(sent[14], (Sent{18, 0, 0, 0, 0, 0}));
    EXPECT_EQ(sent[15], (Sent{0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(sent[25], (Sent{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(sent[50], (Sent{0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(sent[75], (Sent{0, 0, 3, 0, 1, 2}));
    // Several patterns can share a tick and each keeps its own level: the third ladybug pattern,
    // first seen at 75 with 1, sends 2 here. No wave comes, as 150 is not a multiple of 7.
    EXPECT_EQ(sent[150], (Sent{0, 0, 4, 3, 2, 2}));
    EXPECT_EQ(sent[140].warriors, 33) << "the wave stops growing at 33";
    // The special events.
    EXPECT_EQ(specialHoleCount(0), 4);
    EXPECT_EQ(specialHoleSprinters(0), 12);
    EXPECT_EQ(specialHoleSeconds(0), 12.0f);
    // One level up adds 2 holes, 6 sprinters and 6 seconds, which keeps three sprinters to a hole:
    // 12 for 4, 18 for 6.
    EXPECT_EQ(specialHoleCount(1), 6);
    EXPECT_EQ(specialHoleSprinters(1), 18);
    EXPECT_EQ(specialHoleSeconds(1), 18.0f);
    int brute = 0;
    std::vector<int> brutes;
    // Six takes with growth for only five: the last two both give 12, since the level stays at its
    // cap.
    for (int i = 0; i < 6; ++i)
        brutes.push_back(specialBruteCount(takeLevel(brute, kSpecialBruteLevelCap)));
    EXPECT_EQ(brutes, (std::vector<int>{4, 6, 8, 10, 12, 12}));
}

TEST_F(SpawningTest, AWaveOfFifteenWithFourPooledSendsFourAndGrowsThePool) {
    // Built but not started, so no first wave is in play and the count below holds only what
    // warriorPattern sends.
    buildBattle();
    while (battle->warriorPool->count() > 4)
        battle->warriorPool->removeFront();
    // Level 1 asks for 15 warriors, but only 4 are pooled. The wave sends those 4, leaves one new
    // warrior in the pool for later, and still moves on to level 2.
    battle->warriorLevel = 1;
    battle->warriorPattern();
    EXPECT_EQ(battle->creaturesInPlay->count(), 4u);
    EXPECT_EQ(battle->warriorPool->count(), 1u);
    EXPECT_EQ(battle->warriorLevel, 2);
}

// Counts only direct children of the battle layer, which is where the holes are put.
int holesOpen(Node* battle) {
    int n = 0;
    for (Node* child : battle->getChildren())
        if (dynamic_cast<Hole*>(child)) ++n;
    return n;
}

TEST_F(SpawningTest, TheSpecialHoleEventsOpenHolesSendSprintersAndEndAfterTheirSeconds) {
    startBattle();
    // Takes the first wave out, so that the 12 counted below are the event's sprinters alone.
    battle->creaturesInPlay->clear();
    const int tick = battle->tickCount;
    battle->specialHoleSchedule(0);
    EXPECT_EQ(battle->runningEvent, kSpecialHoleEvent);
    EXPECT_GE(holesOpen(battle), 1);
    EXPECT_LE(holesOpen(battle), 4);
    EXPECT_EQ(battle->creaturesInPlay->count(), 12u);
    // The event lasts 12 seconds, or 720 frames. 717 frames leave it running and 4 more end it,
    // which holds the length to within a few frames.
    step(12 * 60 - 3);
    EXPECT_EQ(battle->runningEvent, kSpecialHoleEvent);
    EXPECT_EQ(battle->tickCount, tick) << "no tick during the event";
    step(4);
    EXPECT_EQ(battle->runningEvent, kNoEvent);
    // One second of 60 frames and two to spare: the tick starts a fresh second at the event's end
    // instead of catching up on the time it missed.
    step(62);
    EXPECT_EQ(battle->tickCount, tick + 1) << "the tick again, one second after the end";
}

TEST_F(SpawningTest, TheBruteEventWaitsForItsLastBrute) {
    startBattle();
    // Level 3 stands for 10 brutes in the row 4, 6, 8, 10, 12, and starting the event moves the
    // level on to 4.
    battle->specialBruteLevel = 3;
    battle->specialBruteSchedule(0);
    EXPECT_EQ(battle->runningEvent, kSpecialBruteEvent);
    EXPECT_EQ(battle->specialBrutes->count(), 10u);
    EXPECT_EQ(battle->specialBruteLevel, 4);
    stepUntil([&] { return battle->specialBrutes->empty(); }, 60 * 60);
    EXPECT_EQ(battle->runningEvent, kNoEvent);
    // An event that obtains no brute ends at once; its timer is armed again.
    while (!battle->brutePool->empty())
        battle->brutePool->removeFront();
    // With the pool drained there is no last brute whose return could end the event, so it has to
    // end within this very call or the tick would stand still for good.
    battle->specialBruteSchedule(0);
    EXPECT_EQ(battle->runningEvent, kNoEvent);
    const int tick = battle->tickCount;
    step(61);
    EXPECT_EQ(battle->tickCount, tick + 1);
}

TEST_F(SpawningTest, OnlyTheEventsOwnBrutesEndIt) {
    startBattle();
    battle->normalBrutePattern();
    ASSERT_EQ(battle->creaturesInPlay->count(), 14u) << "the first wave and a pair";
    // The first wave has 12 warriors, so 12 and 13 are the pair. The RefPtr keeps this brute alive
    // while it leaves play and until the pool is checked at the end.
    RefPtr<BaseAnts> pairBrute = battle->creaturesInPlay->at(13);
    battle->startSpecialBruteEvent();
    ASSERT_EQ(battle->specialBrutes->count(), 4u);
    pairBrute->goBackToIdle();
    EXPECT_EQ(battle->runningEvent, kSpecialBruteEvent) << "a brute of a pair";
    // Walks a copy, because each return takes a brute out of specialBrutes while the loop runs.
    // The event must still be running before each return, the last one included.
    for (const auto& brute : battle->specialBrutes->snapshot()) {
        EXPECT_EQ(battle->runningEvent, kSpecialBruteEvent);
        brute->goBackToIdle();
    }
    EXPECT_EQ(battle->runningEvent, kNoEvent) << "the event's last brute";
    EXPECT_TRUE(battle->brutePool->contains(pairBrute));
}

TEST_F(SpawningTest, EventsDueDuringAnEventWaitAndRunOneAfterTheOther) {
    startBattle();
    battle->specialHoleSchedule(0);
    const int tick = battle->tickCount;
    // The brute timer and two bursts of kills while the hole event runs.
    battle->specialBruteSchedule(0);
    // One kill on top of 60 passes the mark and queues a fly. Doing it twice shows that the queue
    // keeps duplicates and the order of arrival.
    battle->killsTowardFlyOne = 60;
    battle->weaponTerminationMessage(kTapEvent, {"1001"}, {});
    battle->killsTowardFlyOne = 60;
    battle->weaponTerminationMessage(kTapEvent, {"1001"}, {});
    EXPECT_EQ(battle->awaitingEvents, (std::deque<int>{kAwaitSpecialBrute, kAwaitFlyOne, kAwaitFlyOne}));
    std::vector<int> events;
    stepUntil(
        [&] {
            // Notes only changes of the running event, so the two flies in a row appear as one
            // entry. Stepping stops at the first kNoEvent, so a frame without an event between two
            // queued ones would cut the list short.
            if (events.empty() || events.back() != battle->runningEvent)
                events.push_back(battle->runningEvent);
            EXPECT_EQ(battle->tickCount, tick);
            return battle->runningEvent == kNoEvent;
        },
        120 * 60);
    EXPECT_EQ(events, (std::vector<int>{kSpecialHoleEvent, kSpecialBruteEvent, kFlyOneEvent, kNoEvent}));
    step(61);
    EXPECT_EQ(battle->tickCount, tick + 1);
}

TEST_F(SpawningTest, AnEventWithoutAPathTableEndsAtOnce) {
    startBattle();
    // Without these two tables neither the fly nor the snail event has a path to send its creature
    // along. First such an event is started directly, then from the queue.
    battle->pathTables[7].clear();
    battle->pathTables[9].clear();
    battle->bonusFlyOneEventOccure();
    EXPECT_EQ(battle->runningEvent, kNoEvent);
    battle->specialHoleSchedule(0);
    battle->bonusFoodSnailEventOccure();
    EXPECT_EQ(battle->awaitingEvents, (std::deque<int>{kAwaitSnail}));
    // When the hole event ends, the queued snail event is taken out and ends at once, so the queue
    // must be empty and nothing may be left running.
    stepUntil([&] { return battle->runningEvent == kNoEvent; }, 20 * 60);
    EXPECT_TRUE(battle->awaitingEvents.empty());
    EXPECT_EQ(battle->runningEvent, kNoEvent);
}

TEST_F(SpawningTest, APauseDelaysTheHoleEventsEnd) {
    startBattle();
    battle->specialHoleSchedule(0);
    step(6 * 60);
    ASSERT_TRUE(battle->gamePauseRequest());
    step(5 * 60);
    battle->gameResumeRequest();
    // Six of the event's 12 seconds ran before the pause, so six remain, about 360 frames. If the
    // timer ran on through the 5 paused seconds, only about 60 would be left.
    const int frames = stepUntil([&] { return battle->runningEvent == kNoEvent; }, 30 * 60);
    EXPECT_NEAR(frames, 6 * 60, 3);
}

TEST_F(SpawningTest, ASnailsReturnEndsItsEventAndTheTickResumes) {
    startBattle();
    battle->bonusFoodSnailEventOccure();
    EXPECT_EQ(battle->runningEvent, kSnailEvent);
    // The pool is empty while the snail is out, so its filling again marks the return that the
    // wait below looks for.
    EXPECT_TRUE(battle->snailPool->empty());
    const int tick = battle->tickCount;
    stepUntil([&] { return !battle->snailPool->empty(); }, 120 * 60);
    // Checked with no further step: the event is over by the frame in which the snail is back in
    // its pool.
    EXPECT_EQ(battle->runningEvent, kNoEvent);
    step(61);
    EXPECT_EQ(battle->tickCount, tick + 1);
}

}  // namespace
