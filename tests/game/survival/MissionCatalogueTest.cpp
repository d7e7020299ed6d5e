// The mission catalogue: its 39 keys, the moments and orders in which they are tested, what an
// achievement sets, and the banner texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "game/survival/MissionCatalogue.h"
#include "tests/game/GameTest.h"

using namespace engine;
using enum MissionMoment;

namespace {

using MissionCatalogueTest = gametest::GameTest;

// Kept by hand and meant to name every moment. If one is left out, its missions are counted 0
// times in the test below, which then fails.
const MissionMoment kMoments[] = {ScoreChange,      ClockTick,   BombReport,     SawReport,
                                  KillReport,       ShieldDown,  SprinterReturn, BruteReturn,
                                  LadyBugOneReturn, SnailReturn, BonusFlyReturn};

TEST_F(MissionCatalogueTest, EveryMissionIsTestedAtItsOneMoment) {
    const auto& all = MissionCatalogue::missions();
    ASSERT_EQ(all.size(), 39u);
    // A multiset, so that a mission listed twice, under one moment or under two, shows as a count
    // of 2; a plain set would hide it.
    std::multiset<int> ordered;
    for (MissionMoment moment : kMoments)
        for (int number : MissionCatalogue::order(moment)) {
            ordered.insert(number);
            // Fatal on purpose: the next line reads through the pointer, so an order that names an
            // unknown number has to stop the test here.
            ASSERT_NE(MissionCatalogue::mission(number), nullptr);
            EXPECT_EQ(MissionCatalogue::mission(number)->moment, moment) << number;
        }
    // Ties the three ways of naming a mission together: position n - 1, number n and key. The key
    // pads to two digits, so n = 7 must stand at index 6 as "MISSION07".
    for (int n = 1; n <= 39; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "MISSION%02d", n);
        EXPECT_EQ(all[n - 1].key, std::string(key));
        EXPECT_EQ(all[n - 1].number, n);
        EXPECT_EQ(ordered.count(n), 1u) << key;
    }
    // Lookup goes by mission number from 1 to 39; either neighbour gives null rather than a
    // mission from the edge.
    EXPECT_EQ(MissionCatalogue::mission(0), nullptr);
    EXPECT_EQ(MissionCatalogue::mission(40), nullptr);
    // The orders are compared as whole lists because the sequence matters: achievements are
    // reported in it and the banners queue in it, so 21 comes before 3.
    EXPECT_EQ(MissionCatalogue::order(ScoreChange),
              (std::vector<int>{4, 16, 23, 32, 36, 39, 17, 21, 26, 3, 8, 9, 20}));
    EXPECT_EQ(MissionCatalogue::order(ClockTick), (std::vector<int>{30, 31, 5, 14, 27}));
    EXPECT_EQ(MissionCatalogue::order(BonusFlyReturn), (std::vector<int>{2, 12, 24, 29, 33}));
}

TEST_F(MissionCatalogueTest, BannerTextsStandAsWritten) {
    const auto& texts = MissionCatalogue::bannerTexts();
    // One more than the missions: index 39 belongs to none and is empty. The texts are compared
    // character by character, including the leading spaces and those after a line break.
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts[0], "Kill 50 ants\nwithout missing any");
    EXPECT_EQ(texts[13], "Survive 4 minutes without\n using any weapons");
    EXPECT_EQ(texts[19], "Lose 1,000 points by\ntapping ladybugs");
    EXPECT_EQ(texts[34], " Kill 30 Sprinters coming out\n of holes in a gameplay");
    EXPECT_EQ(texts[38], "Score 100,000 in 1 game");
    EXPECT_EQ(texts[39], "");
}

// One moment tested with one set of facts. achieved is in the order of that moment's list, not
// sorted by number, and is empty where nothing may fall.
struct MomentCase {
    const char* what;
    MissionMoment moment;
    MissionFacts facts;
    std::vector<int> achieved;
};

std::vector<MomentCase> momentCases() {
    std::vector<MomentCase> cases;
    // Each case starts from default MissionFacts and sets only what it needs, so the defaults
    // themselves must achieve nothing; "no snail" checks exactly that. The setter is a generic
    // parameter since each lambda has its own type.
    auto add = [&](const char* what, MissionMoment moment, auto set, std::vector<int> achieved) {
        MissionFacts f;
        set(f);
        cases.push_back({what, moment, f, std::move(achieved)});
    };
    // One point under the first score mission. Many cases come in such pairs, one just short of a
    // condition and one that meets it, to hold the exact limit.
    add("19999 points", ScoreChange, [](MissionFacts& f) { f.gamePoints = 19999; }, {});
    add("20000 points with fries, no weapons, food untouched", ScoreChange,
        [](MissionFacts& f) {
            f.gamePoints = 20000;
            f.frenchFriesSelected = f.noWeapons = f.foodUntouchedRecorded = true;
        },
        {4, 21, 3, 8});
    add("the text says 30,000, the condition 20000", ScoreChange,
        [](MissionFacts& f) {
            f.gamePoints = 20000;
            f.pizzaSelected = f.noWeapons = true;
        },
        {4, 26});
    // 12000 is too little for mission 4, so mission 17 stands alone. The next case drops
    // noWeapons, which is false by default, and loses it.
    add("12000 with the burger", ScoreChange,
        [](MissionFacts& f) {
            f.gamePoints = 12000;
            f.burgerSelected = f.noWeapons = true;
        },
        {17});
    add("12000 with the burger and a weapon", ScoreChange,
        [](MissionFacts& f) {
            f.gamePoints = 12000;
            f.burgerSelected = true;
        },
        {});
    // The facts carry two views of the food. Score missions 3 and 8 go by the recorded one, so the
    // live one alone gives nothing here, while the kill missions 1, 7 and 15 below are met with
    // the live one.
    add("bitten and healed: untouched live, not recorded", ScoreChange,
        [](MissionFacts& f) {
            f.gamePoints = 15000;
            f.foodUntouchedLive = true;
        },
        {});
    // Mission 36 stands between 32 and 39 in the order but depends on coins, so points alone pass
    // over it.
    add("100000 points", ScoreChange, [](MissionFacts& f) { f.gamePoints = 100000; }, {4, 16, 23, 32, 39});
    add("500 points lost", ScoreChange, [](MissionFacts& f) { f.pointsLost = 500; }, {9, 20});
    add("499 points lost", ScoreChange, [](MissionFacts& f) { f.pointsLost = 499; }, {});
    add("150 coins", ScoreChange, [](MissionFacts& f) { f.gameCoins = 150; }, {36});
    add("149 coins", ScoreChange, [](MissionFacts& f) { f.gameCoins = 149; }, {});
    add("tick 60 with 8000", ClockTick,
        [](MissionFacts& f) {
            f.gameTime = 60;
            f.gamePoints = 8000;
        },
        {30});
    // Mission 30 is tied to its tick: the same 8000 points that achieve it at 60 achieve nothing
    // at 61.
    add("tick 61 with 8000", ClockTick,
        [](MissionFacts& f) {
            f.gameTime = 61;
            f.gamePoints = 8000;
        },
        {});
    // Mission 30 is absent although 16000 is more than its 8000, as its tick is past. Mission 31
    // comes before 5 because the order says so.
    add("tick 120 with 16000, no weapons", ClockTick,
        [](MissionFacts& f) {
            f.gameTime = 120;
            f.gamePoints = 16000;
            f.noWeapons = true;
        },
        {31, 5});
    // Missions 5, 14 and 27 work differently from 30: their times are lower limits, so one late
    // tick without weapons brings all three at once. The next case shows that a weapon used blocks
    // them all.
    add("tick 300, no weapons", ClockTick,
        [](MissionFacts& f) {
            f.gameTime = 300;
            f.noWeapons = true;
        },
        {5, 14, 27});
    add("tick 300 with weapons", ClockTick, [](MissionFacts& f) { f.gameTime = 300; }, {});
    // batch is the number of kills in one report, not a running total. A larger batch also meets
    // the smaller condition, so 8 brings both 10 and 18, and 5 only 10.
    add("a bomb of 8", BombReport, [](MissionFacts& f) { f.batch = 8; }, {10, 18});
    add("a bomb of 5", BombReport, [](MissionFacts& f) { f.batch = 5; }, {10});
    add("a bomb of 4", BombReport, [](MissionFacts& f) { f.batch = 4; }, {});
    add("a saw of 12", SawReport, [](MissionFacts& f) { f.batch = 12; }, {11, 19});
    add("a saw of 10", SawReport, [](MissionFacts& f) { f.batch = 10; }, {11});
    add("125 kills, food whole now", KillReport,
        [](MissionFacts& f) {
            f.kills = 125;
            f.foodUntouchedLive = true;
        },
        {1, 7, 15});
    // More kills than the 49 of the next case but with the food bitten, so each of the two cases
    // lacks just one of the conditions.
    add("100 kills, food bitten", KillReport, [](MissionFacts& f) { f.kills = 100; }, {});
    add("49 kills, food whole", KillReport,
        [](MissionFacts& f) {
            f.kills = 49;
            f.foodUntouchedLive = true;
        },
        {});
    add("25 kills under the shield", ShieldDown, [](MissionFacts& f) { f.killsDuringShield = 25; }, {38});
    add("24 kills under the shield", ShieldDown, [](MissionFacts& f) { f.killsDuringShield = 24; }, {});
    // Kinds of creature have running totals, and one return can bring several missions: 30
    // sprinters meet both 22 and 35, 20 only 22.
    add("30 sprinters", SprinterReturn, [](MissionFacts& f) { f.sprintersKilled = 30; }, {22, 35});
    add("20 sprinters", SprinterReturn, [](MissionFacts& f) { f.sprintersKilled = 20; }, {22});
    add("12 brutes", BruteReturn, [](MissionFacts& f) { f.brutesKilled = 12; }, {6, 34});
    add("5 brutes", BruteReturn, [](MissionFacts& f) { f.brutesKilled = 5; }, {});
    add("10 ladybugs", LadyBugOneReturn, [](MissionFacts& f) { f.ladyBugsKilled = 10; }, {37});
    add("3 snails", SnailReturn, [](MissionFacts& f) { f.snailsKilled = 3; }, {13, 25, 28});
    add("no snail", SnailReturn, [](MissionFacts&) {}, {});
    add("5000 fly points, 100 fly coins", BonusFlyReturn,
        [](MissionFacts& f) {
            f.bonusFlyPoints = 5000;
            f.bonusFlyCoins = 100;
        },
        {2, 12, 24, 29, 33});
    // Only the lowest points mission falls here; the others on this moment need more than 1500
    // points or 99 coins.
    add("1500 fly points, 99 fly coins", BonusFlyReturn,
        [](MissionFacts& f) {
            f.bonusFlyPoints = 1500;
            f.bonusFlyCoins = 99;
        },
        {2});
    return cases;
}

TEST_F(MissionCatalogueTest, EachMomentAchievesItsMissionsInItsOrder) {
    SettingsStore& s = SettingsStore::shared();
    for (const MomentCase& c : momentCases()) {
        SCOPED_TRACE(c.what);
        // Keys outlast a case, and an achieved mission is passed over. Without the clearing,
        // mission 4 from the first 20000 case would be missing from the {4, 26} of the next one.
        s.clearForTesting();
        numberOfMissionsAchievedAtOneGameplay = 0;
        // Runs with null for both last arguments, so the catalogue has to work with no game
        // objects behind it.
        EXPECT_EQ(MissionCatalogue::test(c.moment, c.facts, nullptr, nullptr), c.achieved);
        EXPECT_EQ(numberOfMissionsAchievedAtOneGameplay, static_cast<int>(c.achieved.size()));
        for (int n : c.achieved)
            EXPECT_TRUE(s.getBool(MissionCatalogue::mission(n)->key, false)) << n;
        // The keys must already be saved when test returns, not left as pending changes.
        EXPECT_FALSE(s.hasPendingChanges());
        // Achieved once: the same numbers again achieve nothing.
        EXPECT_TRUE(MissionCatalogue::test(c.moment, c.facts, nullptr, nullptr).empty());
    }
    // This global outlives the test, so it is put back to zero for whichever test runs next.
    numberOfMissionsAchievedAtOneGameplay = 0;
}

TEST_F(MissionCatalogueTest, AchievementsSetTheirUnlockKeys) {
    struct Unlock {
        int mission;
        const char* key;
    };
    const Unlock unlocks[] = {{3, "FRENCHFRIESUNLOCKED"},    {4, "MUSIC2UNLOCKED"},
                              {12, "DIRTUNLOCKED"},          {21, "PIZZAUNLOCKED"},
                              {24, "PICNICCLOTHUNLOCKED"},   {31, "MUSIC3UNLOCKED"},
                              {34, "BIRTHDAYPARTYUNLOCKED"}, {36, "GIANTCOOKIEUNLOCKED"},
                              {37, "DININGTABLEUNLOCKED"},   {38, "CAKEUNLOCKED"}};
    SettingsStore& s = SettingsStore::shared();
    int withUnlock = 0;
    // Counts the missions that have an unlock key, so that an unlock added to the catalogue but
    // not to the table above fails the test.
    for (const Mission& m : MissionCatalogue::missions())
        if (m.unlocksKey) ++withUnlock;
    EXPECT_EQ(withUnlock, static_cast<int>(std::size(unlocks)));
    for (const Unlock& u : unlocks) {
        s.clearForTesting();
        // Calls achieve directly, past every condition, so only its effect on the settings is
        // checked. Settings are cleared before each one, so a key cannot come from an earlier
        // mission.
        MissionCatalogue::achieve(*MissionCatalogue::mission(u.mission), nullptr, nullptr);
        EXPECT_TRUE(s.getBool(u.key, false)) << u.mission;
        EXPECT_EQ(MissionCatalogue::mission(u.mission)->unlocksKey, std::string(u.key));
    }
    numberOfMissionsAchievedAtOneGameplay = 0;
}

}  // namespace
