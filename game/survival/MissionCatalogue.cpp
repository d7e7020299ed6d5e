/*
 * Keeps the table of missions, finds which of them a moment of play fulfils, and records those.
 * The battle's facts come in through test(), which walks the numbers order() lists for that
 * moment, looks them up with mission() and passes each newly fulfilled one to achieve(). The
 * settings are the lasting record: a mission whose key is set there is not tested again. Mission
 * numbers start at 1, while table positions and banner indexes start at 0, so a new mission needs
 * a table row, a place in an order() list and a banner text, all under matching numbers.
 */
#include "game/survival/MissionCatalogue.h"

#include <cstdio>

#include "engine/base/Ref.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"

// Goes up by one for every achieve(), whether or not a reward is paid; it has external linkage, so
// other code can read or reset it.
int numberOfMissionsAchievedAtOneGameplay = 0;

namespace {

using F = const MissionFacts&;
using enum MissionMoment;

}  // namespace

// Rows must stay in number order without gaps, because mission() finds number n at position n - 1.
// The first string is the settings key that marks the mission as achieved; the second, where not
// null, is a further key set along with it. Missions 30 and 31 compare the time with ==, so they
// can be earned only at a tick where gameTime is exactly 60 or 120, while 5, 14 and 27 stay open
// from their time onwards.
const std::vector<Mission>& MissionCatalogue::missions() {
    // Where a banner text and its condition differ (06, 20, 26), the condition is the one kept.
    static const std::vector<Mission> all = {
        {1, "MISSION01", KillReport, [](F f) { return f.kills >= 50 && f.foodUntouchedLive; }, nullptr, 0, 0,
         0},
        {2, "MISSION02", BonusFlyReturn, [](F f) { return f.bonusFlyPoints > 1499; }, nullptr, 0, 0, 0},
        {3, "MISSION03", ScoreChange, [](F f) { return f.gamePoints > 9999 && f.foodUntouchedRecorded; },
         "FRENCHFRIESUNLOCKED", 0, 0, 0},
        {4, "MISSION04", ScoreChange, [](F f) { return f.gamePoints > 19999; }, "MUSIC2UNLOCKED", 0, 0, 0},
        {5, "MISSION05", ClockTick, [](F f) { return f.gameTime > 119 && f.noWeapons; }, nullptr, 0, 0, 0},
        {6, "MISSION06", BruteReturn, [](F f) { return f.brutesKilled > 5; }, nullptr, 0, 0, 0},
        {7, "MISSION07", KillReport, [](F f) { return f.kills >= 100 && f.foodUntouchedLive; }, nullptr, 0, 0,
         0},
        {8, "MISSION08", ScoreChange, [](F f) { return f.gamePoints > 14999 && f.foodUntouchedRecorded; },
         nullptr, 0, 0, 0},
        {9, "MISSION09", ScoreChange, [](F f) { return f.pointsLost > 499; }, nullptr, 0, 0, 0},
        {10, "MISSION10", BombReport, [](F f) { return f.batch > 4; }, nullptr, 0, 0, 0},
        {11, "MISSION11", SawReport, [](F f) { return f.batch > 9; }, nullptr, 0, 0, 0},
        {12, "MISSION12", BonusFlyReturn, [](F f) { return f.bonusFlyPoints > 2499; }, "DIRTUNLOCKED", 0, 0,
         0},
        {13, "MISSION13", SnailReturn, [](F f) { return f.snailsKilled > 0; }, nullptr, 1, 1, 0},
        {14, "MISSION14", ClockTick, [](F f) { return f.gameTime > 239 && f.noWeapons; }, nullptr, 0, 0, 0},
        {15, "MISSION15", KillReport, [](F f) { return f.kills >= 125 && f.foodUntouchedLive; }, nullptr, 0,
         0, 0},
        {16, "MISSION16", ScoreChange, [](F f) { return f.gamePoints > 34999; }, nullptr, 0, 0, 0},
        {17, "MISSION17", ScoreChange,
         [](F f) { return f.gamePoints >= 12000 && f.noWeapons && f.burgerSelected; }, nullptr, 0, 0, 0},
        {18, "MISSION18", BombReport, [](F f) { return f.batch > 7; }, nullptr, 0, 0, 0},
        {19, "MISSION19", SawReport, [](F f) { return f.batch > 11; }, nullptr, 0, 0, 0},
        {20, "MISSION20", ScoreChange, [](F f) { return f.pointsLost > 499; }, nullptr, 0, 0, 0},
        {21, "MISSION21", ScoreChange,
         [](F f) { return f.gamePoints >= 20000 && f.noWeapons && f.frenchFriesSelected; }, "PIZZAUNLOCKED",
         0, 0, 0},
        {22, "MISSION22", SprinterReturn, [](F f) { return f.sprintersKilled > 19; }, nullptr, 0, 0, 0},
        {23, "MISSION23", ScoreChange, [](F f) { return f.gamePoints > 49999; }, nullptr, 0, 0, 0},
        {24, "MISSION24", BonusFlyReturn, [](F f) { return f.bonusFlyPoints > 3499; }, "PICNICCLOTHUNLOCKED",
         0, 0, 0},
        {25, "MISSION25", SnailReturn, [](F f) { return f.snailsKilled > 1; }, nullptr, 1, 1, 0},
        {26, "MISSION26", ScoreChange,
         [](F f) { return f.gamePoints >= 20000 && f.noWeapons && f.pizzaSelected; }, nullptr, 0, 0, 0},
        {27, "MISSION27", ClockTick, [](F f) { return f.gameTime > 299 && f.noWeapons; }, nullptr, 2, 2, 0},
        {28, "MISSION28", SnailReturn, [](F f) { return f.snailsKilled > 2; }, nullptr, 0, 0, 0},
        {29, "MISSION29", BonusFlyReturn, [](F f) { return f.bonusFlyPoints > 4999; }, nullptr, 0, 0, 0},
        {30, "MISSION30", ClockTick, [](F f) { return f.gameTime == 60 && f.gamePoints > 7999; }, nullptr, 0,
         0, 0},
        {31, "MISSION31", ClockTick, [](F f) { return f.gameTime == 120 && f.gamePoints > 15999; },
         "MUSIC3UNLOCKED", 0, 0, 0},
        {32, "MISSION32", ScoreChange, [](F f) { return f.gamePoints > 74999; }, nullptr, 5, 5, 0},
        {33, "MISSION33", BonusFlyReturn, [](F f) { return f.bonusFlyCoins >= 100; }, nullptr, 0, 0, 0},
        {34, "MISSION34", BruteReturn, [](F f) { return f.brutesKilled >= 12; }, "BIRTHDAYPARTYUNLOCKED", 0,
         0, 0},
        {35, "MISSION35", SprinterReturn, [](F f) { return f.sprintersKilled >= 30; }, nullptr, 0, 0, 0},
        {36, "MISSION36", ScoreChange, [](F f) { return f.gameCoins > 149; }, "GIANTCOOKIEUNLOCKED", 5, 5, 0},
        {37, "MISSION37", LadyBugOneReturn, [](F f) { return f.ladyBugsKilled >= 10; }, "DININGTABLEUNLOCKED",
         0, 0, 0},
        {38, "MISSION38", ShieldDown, [](F f) { return f.killsDuringShield >= 25; }, "CAKEUNLOCKED", 0, 0, 0},
        {39, "MISSION39", ScoreChange, [](F f) { return f.gamePoints > 99999; }, nullptr, 0, 0, 50},
    };
    return all;
}

// Answers null for a number outside the table, such as 0 or 40; number 39 reads position 38. The
// table is a static that is not changed after it is built, so the pointer may be kept.
const Mission* MissionCatalogue::mission(int number) {
    const auto& all = missions();
    if (number < 1 || number > static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(number - 1)];
}

// Decides which missions a moment tests and in what order; test() goes by these lists and not by
// the moment written in the table row, so the two have to be kept in step. A number left out here
// is never tested. List order is also the order of recording, rewards and banners: a first score
// of 35,000 achieves 4 before 16.
const std::vector<int>& MissionCatalogue::order(MissionMoment moment) {
    static const std::vector<int> scoreChange = {4, 16, 23, 32, 36, 39, 17, 21, 26, 3, 8, 9, 20};
    static const std::vector<int> clockTick = {30, 31, 5, 14, 27};
    static const std::vector<int> bombReport = {10, 18};
    static const std::vector<int> sawReport = {11, 19};
    static const std::vector<int> killReport = {1, 7, 15};
    static const std::vector<int> shieldDown = {38};
    static const std::vector<int> sprinterReturn = {22, 35};
    static const std::vector<int> bruteReturn = {6, 34};
    static const std::vector<int> ladyBugOneReturn = {37};
    static const std::vector<int> snailReturn = {13, 25, 28};
    static const std::vector<int> bonusFlyReturn = {2, 12, 24, 29, 33};
    switch (moment) {
        case ScoreChange:
            return scoreChange;
        case ClockTick:
            return clockTick;
        case BombReport:
            return bombReport;
        case SawReport:
            return sawReport;
        case KillReport:
            return killReport;
        case ShieldDown:
            return shieldDown;
        case SprinterReturn:
            return sprinterReturn;
        case BruteReturn:
            return bruteReturn;
        case LadyBugOneReturn:
            return ladyBugOneReturn;
        case SnailReturn:
            return snailReturn;
        // Leaves the switch for the final return, so that the function answers a list on every
        // path, even for a value outside the enumerators.
        case BonusFlyReturn:
            break;
    }
    return bonusFlyReturn;
}

// The text of mission n stands at n - 1, the same index achieve() hands to the hud. The texts are
// independent of the conditions in missions(), so a changed threshold does not change its banner.
const std::vector<std::string>& MissionCatalogue::bannerTexts() {
    static const std::vector<std::string> texts = {
        "Kill 50 ants\nwithout missing any",
        "Score 1,500 by\ntapping bonus fly",
        "Score 10,000 without\nlosing any food",
        "Score 20,000",
        "Survive 2 minute without\nusing any weapons",
        "Kill 6 Brutes\nby tapping",
        "Kill 100 ants\nwithout missing any",
        "Score 15,000 without\nlosing any food",
        "Lose 500 points by\ntapping ladybugs",
        "Kill 5 ants\nwith 1 bomb",
        "Kill 10 ants\nwith 1 saw",
        "Score 2,500 by\ntapping bonus fly",
        "Collect 1 food piece\nin a gameplay",
        "Survive 4 minutes without\n using any weapons",
        "Kill 125 ants without\nmissing any",
        "Score 35,000",
        "Score 12,000 with Burger as\nfood & without any weapons",
        "Kill 8 ants\nwith 1 bomb",
        "Kill 12 ants\nwith 1 saw",
        "Lose 1,000 points by\ntapping ladybugs",
        "Score 20,000 with French Fries\nas food & without weapons",
        "Kill 20 Sprinters coming out\n of holes in a gameplay",
        "Score 50,000",
        "Score 3,500 tapping\nBonus Fly",
        "Collect 2 food pieces\nin a gameplay",
        "Score 30,000 with Pizza as\nfood without weapons",
        "Survive 5 minutes\nwithout weapons",
        "Collect 3 food pieces",
        "Score 5,000 by\ntapping Bonus Fly",
        "Score 8,000 within\n1 minute",
        "Score 16,000 within\n2 minutes",
        "Score 75,000",
        "Earn 100 coins by\ntapping Bonus Fly",
        "Kill 12 Brutes\nin 1 game",
        " Kill 30 Sprinters coming out\n of holes in a gameplay",
        "Earn 150 coins\nin 1 game",
        "Kill 10 Ladybugs\nin 1 game",
        "Kill 25 ants while the\nfood shield is active",
        "Score 100,000 in 1 game",
        "",
    };
    return texts;
}

// Answers the numbers achieved by this call in the order tested, empty when there are none. One
// call can achieve several missions, since the loop goes on after a hit. The battle and the hud
// are only passed on to achieve(), which accepts null for either.
std::vector<int> MissionCatalogue::test(MissionMoment moment, const MissionFacts& facts, BaseGamePlay* battle,
                                        BaseGamePlayMenuLayer* hud) {
    std::vector<int> achieved;
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    for (int number : order(moment)) {
        const Mission* m = mission(number);
        // The tests run from left to right: a number without a table row is skipped before its key
        // is read, and an achieved mission before its condition runs. A key that was never stored
        // counts as not achieved.
        if (!m || settings.getBool(m->key, false) || !m->condition(facts)) continue;
        achieve(*m, battle, hud);
        achieved.push_back(number);
    }
    return achieved;
}

void MissionCatalogue::achieve(const Mission& m, BaseGamePlay* battle, BaseGamePlayMenuLayer* hud) {
    // These hold a reference to both objects until the method returns, so the plain pointers used
    // below stay valid even if the reward or banner call releases them elsewhere.
    engine::RefPtr<BaseGamePlay> keepBattle = battle;
    engine::RefPtr<BaseGamePlayMenuLayer> keepHud = hud;
    engine::SettingsStore& settings = engine::SettingsStore::shared();
    // Set before the reward is given, so that if the reward leads to another test(), this mission
    // already counts as achieved and is not paid twice.
    settings.setBool(m.key, true);
    if (m.unlocksKey) settings.setBool(m.unlocksKey, true);
    ++numberOfMissionsAchievedAtOneGameplay;
    // One flush covers the mission's key and its unlock, and it comes before the calls into the
    // battle and the hud.
    settings.flush();
    // Called only when at least one amount is not zero: mission 39 gets here with its 50, mission
    // 1 does not. Without a battle the mission stays recorded and no reward is given.
    if (battle && (m.bombs || m.saws || m.coins)) battle->handleGivenReward(m.bombs, m.saws, m.coins);
    // Mission 1 queues banner 0, matching the positions in bannerTexts().
    if (hud) hud->queueBanner(m.number - 1);
}
