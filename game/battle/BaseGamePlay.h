#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Layer.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/RefArray.h"

class BaseAnts;
class WarriorsAnt;
class SpikyAnt;
class SprinterAnt;
class BruteAnt;
class BruteAntSurvival;
class Hole;
class CoinBettle;
class LadyBugOne;
class LadyBugTwo;
class LadyBugThree;
class LeprechaunBettle;
class BonusFlyOne;
class BonusFlyTwo;
class Snail;
class SurvivalWarriorsAnt;
class SurvivalSprinterAnt;

// The base of the battle layer, the middle layer of a battle scene (tag 10001, between the backdrop and
// the HUD). Each mode derives its controller from it. It holds what both modes share: the game state,
// the bomb and saw states, the pools and the other battle arrays, the wave-message table and the
// battle's static counters; it turns a tap into one batch of kills, runs the bomb and the saw from grab to
// blast or run, opens spawn holes, shows floating texts, forwards rewards to the HUD, and pauses the
// battle. Creatures, weapons, holes and floating texts are its children.
//
// A mode's static create allocates, constructs and calls init (engine::createWithInit), so every field
// starts at 0 or null. The mode creates and fills the arrays (its variable initialisation and
// preLoadGameObjects), calls initiateInGameMessages, turns touches on when play starts and replaces the
// hooks marked "the mode's" below. The HUD finds this layer as child 10001 of the running scene; this
// layer finds the HUD as child 10003.
class BaseGamePlay : public engine::Layer {
public:
    // The battle layer of the running scene (its child 10001), or null.
    static BaseGamePlay* runningBattleLayer();

    // --- touches (the modes route touches their own way and replace these) ---------------------------
    // The base zones: in the bottom strip (below 2.5 rows) x < 0.2 W takes the saw and 0.7 W < x < W the
    // bomb when ready; above it a touch is a tap; a touch inside a saw in use takes it over. Claims all.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override {}

    bool init() override;

    // Asks every creature in play about the touch, once each, and reports one event: the kill list when
    // anything died, else whether anything answered 0.
    virtual void handleTapEvent(engine::Touch* touch);

    // --- the bomb (child 2000) -------------------------------------------------------------------------
    virtual void bombBegan(engine::Touch* touch);
    virtual bool bombMoved(engine::Touch* touch);
    virtual void bombEnded(engine::Touch* touch);
    virtual void bombCancelled(engine::Touch* touch);
    // Sends the bomb in use back unspent (the pause does it).
    virtual void bombCancelled();

    // --- the saw (child 2001) --------------------------------------------------------------------------
    virtual void sawBegan(engine::Touch* touch);
    virtual void sawReTouch(engine::Touch* touch);
    virtual void sawMoved(engine::Touch* touch);
    virtual void sawEnded(engine::Touch* touch);
    virtual void sawCancelled(engine::Touch* touch);

    // --- the mode's pools: building, and taking back a creature that has finished -------------------
    virtual void preLoadGameObjects() {}
    virtual void reloadObjects(WarriorsAnt* creature) {}
    virtual void reloadObjects(SpikyAnt* creature) {}
    virtual void reloadObjects(SprinterAnt* creature) {}
    virtual void reloadObjects(BruteAnt* creature) {}
    virtual void reloadObjects(BruteAntSurvival* creature) {}
    virtual void reloadObjects(Hole* hole) {}
    virtual void reloadObjects(CoinBettle* creature) {}
    virtual void reloadObjects(LadyBugOne* creature) {}
    virtual void reloadObjects(LadyBugTwo* creature) {}
    virtual void reloadObjects(LadyBugThree* creature) {}
    virtual void reloadObjects(LeprechaunBettle* creature) {}
    virtual void reloadObjects(BonusFlyOne* creature) {}
    virtual void reloadObjects(BonusFlyTwo* creature) {}
    virtual void reloadObjects(Snail* creature) {}
    virtual void reloadObjects(SurvivalWarriorsAnt* creature) {}
    virtual void reloadObjects(SurvivalSprinterAnt* creature) {}

    // --- the mode's scoring -------------------------------------------------------------------------
    // An event ended without a kill: for a tap, touched is true when a creature answered 0; a weapon taken
    // back without being used reports false.
    virtual void weaponTerminationMessage(WeaPonsType type, bool touched) {}
    // An event ended with kills: the kind tags of the killed creatures as "%d" texts (possibly none, for
    // a weapon that killed nothing), at the point where it happened.
    virtual void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                          engine::Vec2 where) {}

    // --- pause, resume, end -------------------------------------------------------------------------
    // Refused (false) while paused or over. Otherwise pauses this layer and its direct children, sets the
    // state 0 -> 2 or 1 -> 3, stops taking touches, stops the HUD's clock, sends a dragged bomb back
    // unspent and pauses the sound effects (the music plays on).
    virtual bool gamePauseRequest();
    // The mode's: undoes the pause. The base answers true and does nothing.
    virtual bool gameResumeRequest() { return true; }
    // Only while running: pauses this layer alone, state 4, no touches. Nothing calls it.
    virtual bool gameOverRequest();
    // The mode's: shows the countdown texts (setting the state to 0 at once).
    virtual void startCountDown(const std::vector<std::string>& texts) {}
    // The mode's: starts play.
    virtual void startGamePlay() {}
    // The mode's: ends the battle.
    virtual void gameOver(GameOverType type) {}
    // The mode's: changes to its results page.
    virtual void replaceSceneOnGameOver() {}

    // --- holes, grid, rewards, spawning -------------------------------------------------------------
    // Opens a hole at the cell (closing one already open there at once), which closes `seconds` after
    // it was opened.
    virtual void createHole(int column, int row, float seconds);
    // Whether the cell ("r-c") lies on screen.
    virtual bool checkGridForHole(const std::string& cell);
    // The mode's (Survival): gives the defended food health.
    virtual void handleGivenHealth(int amount) {}
    // Forwards to the HUD's updateData (coins, points); nothing without a HUD.
    virtual void handleGivenReward(int coins, int points);
    // Forwards to the HUD's updateData (bombs, saws, coins); nothing without a HUD.
    virtual void handleGivenReward(int bombs, int saws, int coins);
    // The mode's spawning controller.
    virtual void gameController() {}

    // --- helpers ------------------------------------------------------------------------------------
    std::vector<std::string> splitString(const std::string& text, char separator) const;

    // The wave-message table (20 categories of 3 texts) and the floating texts.
    void initiateInGameMessages();
    // One of the category's three texts, at random, in the middle of the screen for 3 s.
    void displayMessage(int category);
    // A floating text at a point; every size (1 to 4) draws at the creature scale. Style 0 and 4 fade,
    // 1 flies to the score bar at 500 points/s, 2 is red and floats up, 3 floats up, any other flies to
    // the score bar at 100 points/s.
    void displayMessage(engine::Vec2 where, const std::string& text, int size, int style);
    // War's bonus-chain label; a new one replaces the old at once.
    void displayBonusChainMessage(engine::Vec2 where, const std::string& text);

    // The bomb explosion: built once by init (for the selected skin), played at a blast point.
    void bombAnimationLoad();
    void bombAnimationAction(engine::Vec2 where);

    // --- fields -------------------------------------------------------------------------------------
    int bombState = kWeaponNoneLeft;
    int sawState = kWeaponNoneLeft;
    std::array<std::array<std::string, 3>, 20> inGameMessages;
    int gameState = kBattleCountDown;
    // Pools, created and filled by the mode.
    engine::RefPtr<CreatureArray> warriorPool;
    engine::RefPtr<CreatureArray> sprinterPool;
    engine::RefPtr<CreatureArray> brutePool;
    engine::RefPtr<CreatureArray> spikyPool;
    engine::RefPtr<CreatureArray> coinBeetlePool;
    engine::RefPtr<CreatureArray> ladyBugOnePool;
    engine::RefPtr<CreatureArray> ladyBugTwoPool;
    engine::RefPtr<CreatureArray> ladyBugThreePool;
    engine::RefPtr<CreatureArray> leprechaunPool;
    engine::RefPtr<CreatureArray> bonusFlyOnePool;
    engine::RefPtr<CreatureArray> bonusFlyTwoPool;
    engine::RefPtr<CreatureArray> snailPool;
    // What the creatures attack (War: the blue ants; Survival: the food), given to every creature.
    engine::RefPtr<CreatureArray> targets;
    // The creatures on the battlefield: joined when spawned, left in reloadObjects; given to every weapon.
    engine::RefPtr<CreatureArray> creaturesInPlay;
    engine::RefPtr<HoleArray> holePool;
    // The layer's animations; entry 0 is the bomb explosion.
    std::vector<engine::RefPtr<engine::Animation>> animations;

    // Per-battle counters (the modes' variable initialisation resets them, their scoring raises them).
    static int totalNoOfAntsKilledByTapping;
    static int totalNoOfAntsKilledByBomb;
    static int totalNoOfAntsKilledBySaw;
    static int totalNoOfAntsKilledByFireBall;
    static int totalNoOfAntsKilledBySuperFireBall;
    static int totalNoOfLivesRemain;
    static int gameControlPointer;   // War's wave number
    static int typeOfGamePlayClass;  // 1 War, 2 Survival
    static int totalNoOfCoinBeetleInvokedInAPattern;
    static int totalNoOfCoinBeetleKilledInAPattern;

protected:
    // Pauses (resumes) the scheduler and actions of this layer and of each of its direct children; the
    // modes' resume is the mirror of the pause.
    void pauseBattleNodes();
    void resumeBattleNodes();
    // Withdraws the touch registration and registers again (targeted, priority 0, swallowing), so the
    // layer is registered exactly once.
    void takeTouchesAgain();
    // Removes a node from this layer; the end call of the floating texts.
    void removeChildNode(engine::Node* node);

private:
    // A weapon that could not be built leaves everything as if it had come back unspent.
    void weaponCouldNotBeBuilt(WeaPonsType type);
};
