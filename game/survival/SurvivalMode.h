#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/battle/BaseGamePlay.h"
#include "game/survival/MissionCatalogue.h"

class SurvivalModeMenuLayer;

// The battle layer of a Survival battle and its controller (tag 10001 in the battle scene). It builds
// the defended food (its only target, the first entry of `targets`), the food shield's dome and labels,
// the pools of the Survival creatures and the path tables; counts down and starts play; sends the
// creatures by its one-second tick and its events; routes every touch (saw, bomb, shield, and always a
// tap); charges and raises the food shield; turns kill reports into bonuses, bonus events and missions;
// and takes back every creature that has finished through the `reloadObjects` overload for the
// creature's class. A creature calls that overload as the last step of its return, and the controller
// may send the same creature out again from inside the call. The food ends the battle through gameOver,
// which fades to the results page 3 s later.
//
// Everything timed runs on this layer's scheduler and actions, so the base's pause freezes it.
class SurvivalMode : public BaseGamePlay {
public:
    // Backdrop, battle layer (tag 10001) and HUD in a scene tagged 10000; null when the battle layer
    // cannot be built.
    static engine::Scene* scene();
    static SurvivalMode* create();

    // The opening: counters and statics reset, food, shield nodes, pools and paths, the countdown
    // "Get Ready", "Tap!" and play 2 s later, the Survival music.
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Opens the pause menu, or closes it when no objectives page lies over it.
    void keyBackClicked() override;

    // --- touches: saw and bomb corners, the shield button, and always a tap ------------------------
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    // --- building -----------------------------------------------------------------------------------
    void initializeVariables();
    void preLoadGameObjects() override;

    // --- countdown, play, pause, end ----------------------------------------------------------------
    void startCountDown(const std::vector<std::string>& texts) override;
    void startGamePlay() override;
    bool gameResumeRequest() override;
    void gameOver(GameOverType type) override;
    void replaceSceneOnGameOver() override;
    void displayMessageGameOver();

    // --- what the creatures and the food use ---------------------------------------------------------
    // Gives the food health: capped at its lives; `SurvivalFood::foodHealth` is left as the last bite set
    // it. Nothing without a food.
    void handleGivenHealth(int amount) override;
    // A kill or tap reward: to the HUD, and the points charge the food shield while it is off.
    void handleGivenReward(int coins, int points) override;
    using BaseGamePlay::handleGivenReward;

    // The returns: back to the pool and out of play, then the event that waited for the creature,
    // then the return missions.
    void reloadObjects(SpikyAnt* creature) override {}
    void reloadObjects(BruteAntSurvival* creature) override;
    void reloadObjects(Hole* hole) override {}
    void reloadObjects(CoinBettle* creature) override {}
    void reloadObjects(LadyBugOne* creature) override;
    void reloadObjects(LadyBugTwo* creature) override;
    void reloadObjects(LadyBugThree* creature) override;
    void reloadObjects(LeprechaunBettle* creature) override {}
    void reloadObjects(BonusFlyOne* creature) override;
    void reloadObjects(BonusFlyTwo* creature) override;
    void reloadObjects(Snail* creature) override;
    void reloadObjects(SurvivalWarriorsAnt* creature) override;
    void reloadObjects(SurvivalSprinterAnt* creature) override;
    using BaseGamePlay::reloadObjects;

    // Survival keeps no tap chains: an event without kills counts nothing.
    void weaponTerminationMessage(WeaPonsType type, bool touched) override {}
    // The kill report of a tap, a bomb blast or a finished saw run.
    void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                  engine::Vec2 where) override;

    // --- spawning and events ------------------------------------------------------------------------
    // The first tick at once, then the tick every second and the special timers.
    void gameController() override;
    void normalEventSchedule(float dt);
    void warriorPattern();
    void normalHolePattern();
    void normalBrutePattern();
    void ladyBugOnePattern();
    void ladyBugTwoPattern();
    void ladyBugThreePattern();
    void specialHoleSchedule(float dt);
    void startSpecialHoleEvent();
    void finishExecutionOfSpecialHoleEvent();
    void specialBruteSchedule(float dt);
    void startSpecialBruteEvent();
    void finishExecutionOfSpecialBruteEvent();
    void bonusFlyOneEventOccure();
    void bonusFlyOneEventStart();
    void bonusFlyOneEventFinish();
    void bonusFlyTwoEventOccure();
    void bonusFlyTwoEventStart();
    void bonusFlyTwoEventFinish();
    void bonusFoodSnailEventOccure();
    void bonusFoodSnailEventStart();
    void bonusFoodSnailEventFinish();
    // Starts the oldest waiting event (removed from the queue first).
    void handleAwaitingEvent();

    // --- the food shield ----------------------------------------------------------------------------
    void activateShield();
    void changeFoodShieldTime();
    void sheildTimeFinished();
    void deActivateShield();

    // --- fields -------------------------------------------------------------------------------------
    float tickInterval = 0;
    float specialHoleInterval = 0;
    float specialBruteInterval = 0;
    int tickCount = 0;
    int runningEvent = 0;            // 0 none, 1 special hole, 2 special brute, 3 fly one, 4 fly two, 5 snail
    std::deque<int> awaitingEvents;  // codes 2 to 6, oldest first
    engine::RefPtr<CreatureArray> specialBrutes;  // the running brute event's brutes not back yet
    // The ten path tables (paths that do not parse are left out when read).
    std::vector<std::vector<std::string>> pathTables;
    int warriorLevel = 0;
    int ladyBugOneLevel = 0;
    int ladyBugTwoLevel = 0;
    int ladyBugThreeLevel = 0;
    int specialHoleLevel = 0;
    int specialBruteLevel = 0;
    int killsTowardFlyOne = 0;
    int killsTowardFlyTwo = 0;
    int killsTowardSnail = 0;

    // The food shield: 0 off (charging), 1 ready, 2 up. While it is up bites cost the food nothing.
    int shieldState = 0;
    int shieldThreshold = 0;
    int shieldPoints = 0;
    int shieldLength = 0;
    int shieldSecondsLeft = 0;
    int killsDuringShield = 0;

    bool playStarted = false;

private:
    // The path table with this index, or null when it is missing or empty.
    const std::vector<std::string>* pathTable(int index) const;
    // A random path of the table, or "" when it has none.
    std::string randomPath(int index) const;
    // Takes the pool's first creature into play and starts it on the path, after the delay (or at
    // once without one). Answers the creature, or null with an empty pool.
    BaseAnts* sendCreature(CreatureArray* pool, const std::string& path, float delay = -1);
    void startOnPath(BaseAnts* creature, const std::string& path);
    // Sends the pool's first creature, building one of the class into the pool first when it is empty.
    // False when none could be built.
    template <class Creature>
    bool sendGrowingPool(CreatureArray* pool, const std::string& path, float delay);
    // A ladybug pattern: the group of the level along one path of the table, half a second apart.
    template <class LadyBug>
    void sendLadyBugGroup(CreatureArray* pool, int level, int table);
    // Back to the pool (once) and out of play.
    void takeBack(CreatureArray* pool, BaseAnts* creature);
    // Ends an event: the next waiting event, or the tick again.
    void eventFinished();
    void readPathTables();
    SurvivalModeMenuLayer* survivalHud() const;
    // Tests the moment's missions on the numbers of now (nothing without the HUD).
    void testMissions(MissionMoment moment, int batch);
    void openingCountDown();

    int coinsBanked = 0;  // gameCoins when gameOver banked them
    bool banked = false;
};
