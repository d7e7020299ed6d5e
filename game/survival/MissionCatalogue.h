#pragma once

#include <string>
#include <vector>

class BaseGamePlay;
class BaseGamePlayMenuLayer;

// The missions a Survival battle achieves: "MISSION01" to "MISSION39", persistent bool settings keys that
// stay set once achieved. The catalogue holds each mission's key, the moment of the battle at which it is
// tested, its condition, what it unlocks and pays and its banner text, and the one way a mission is
// achieved. The Survival HUD and the Survival controller gather the battle's numbers at their moments and
// ask the catalogue to test that moment's missions in its order.

// Missions achieved in the current battle; the battle zeroes it, the results page reads it.
extern int numberOfMissionsAchievedAtOneGameplay;

// When a group of missions is tested.
enum class MissionMoment {
    ScoreChange,       // the HUD's score and coin update, after the score is raised, before the coins
    ClockTick,         // the HUD's clock, after the second is counted
    BombReport,        // a bomb's kill report, after its counters and bonus
    SawReport,         // a finished saw run's kill report, likewise
    KillReport,        // every kill report (taps, bombs, saws), after the bonus events
    ShieldDown,        // the food shield ends
    SprinterReturn,    // a Survival sprinter is back in its pool
    BruteReturn,       // a Survival brute is back, its brute event updated
    LadyBugOneReturn,  // a first ladybug is back (the other ladybugs test nothing)
    SnailReturn,       // the snail is back, its event finished
    BonusFlyReturn,    // either bonus fly is back, its event finished
};

// The battle's numbers the conditions read, gathered by the caller when it tests a moment.
struct MissionFacts {
    int gamePoints = 0;
    int gameCoins = 0;  // before the coins of the same update are added
    int gameTime = 0;
    int pointsLost = 0;                  // the HUD's lost-points counter
    int kills = 0;                       // taps + bombs + saws
    int batch = 0;                       // the kills of one bomb blast or one whole saw run
    bool foodUntouchedLive = false;      // the food's health equals its lives now
    bool foodUntouchedRecorded = false;  // the health recorded at the last bite equals the lives
    bool noWeapons = false;              // no bomb set off and no saw used in this battle
    int brutesKilled = 0;
    int sprintersKilled = 0;
    int ladyBugsKilled = 0;
    int snailsKilled = 0;
    int bonusFlyPoints = 0;
    int bonusFlyCoins = 0;
    int killsDuringShield = 0;
    bool burgerSelected = false;
    bool frenchFriesSelected = false;
    bool pizzaSelected = false;
};

struct Mission {
    int number;  // 1 to 39; the banner index is number - 1
    const char* key;
    MissionMoment moment;
    bool (*condition)(const MissionFacts&);
    const char* unlocksKey;  // a food, background or music made choosable, or null
    int bombs, saws, coins;  // the reward, paid through the battle layer
};

class MissionCatalogue {
public:
    MissionCatalogue() = delete;

    // The 39 missions in number order.
    static const std::vector<Mission>& missions();
    // The mission with this number, or null.
    static const Mission* mission(int number);
    // The numbers of the moment's missions in the order they are tested (and their banners queued).
    static const std::vector<int>& order(MissionMoment moment);
    // The 40 banner texts: mission number - 1 gives its text; the 40th is empty.
    static const std::vector<std::string>& bannerTexts();

    // Tests the moment's missions in order; every one whose key is still false and whose condition holds
    // is achieved. Answers the numbers achieved, in order.
    static std::vector<int> test(MissionMoment moment, const MissionFacts& facts, BaseGamePlay* battle,
                                 BaseGamePlayMenuLayer* hud);
    // An achievement: the key and its unlock key set, the battle's count raised, the settings flushed,
    // the reward paid through the battle layer (only when there is one), the banner queued on the HUD
    // (when there is one).
    static void achieve(const Mission& mission, BaseGamePlay* battle, BaseGamePlayMenuLayer* hud);
};
