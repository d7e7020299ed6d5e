#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Touch.h"
#include "engine/scene/Scene.h"
#include "game/battle/BaseGamePlay.h"
#include "game/war/WavePatterns.h"

class Leaf;
class Queen;
class WarModeMenuLayer;

// War's globals of the last battle, read by the results page: the mode (1), the sub-medals earned in
// the battle and its seconds of play.
extern int gameType;
extern int medalCountInGameOver;
extern int WarModeGameTime;

// The War battle layer, the controller of a War battle: the middle layer of its scene (tag 10001, between
// the backdrop and the HUD). When it is built it resets the battle's counters, builds every creature of
// the battle once (the four blue ants at their posts and the pools, all children of this layer), reads
// the wave patterns and runs the opening countdown; 4 s later play starts with the first of 19 waves.
// It routes touches (the saw and bomb corners, fireball swipes, taps and the super fireball), scores the
// weapons' reports (the tap chain, combos, bonuses, the super-fireball meter), takes finished creatures
// back into their pools, answers the back key, and ends the battle once, banking its coins and fading to
// the results page 5 s later.
//
// The War creatures call the War operations below on their parent: the blue ants' fireball slots, the
// releases of a breaking leaf and of the Queen, the Queen's shock wave and the return of a leaf. Tests
// derive from this class to build stand-in creatures (the builders) or to record those calls.
class WarMode : public BaseGamePlay {
public:
    // The kinds of wave, and the Queen's wave (music only).
    enum PatternType {
        kNoPatternYet = 0,
        kEasy = 1,
        kMedium = 2,
        kHard = 3,
        kInsane = 4,
        kCoinBonus = 5,
        kLeprechaunBonus = 6,
        kQueenWave = 7
    };

    // The War battle scene: the backdrop, this layer and the HUD; null (logged) when the battle cannot be
    // built, and the caller keeps its scene.
    static engine::Scene* scene();
    static WarMode* create();
    bool init() override;
    // The back key works once the fade that brought the battle in has finished.
    void onEnterTransitionDidFinish() override;

    // --- building and starting ----------------------------------------------------------------------
    // The per-battle counters, the pools and arrays, the patterns and the weapon states.
    void initializeVariables();
    // Every creature of the battle, built parked.
    void preLoadGameObjects() override;
    // The texts one a second on this layer; the state becomes 0 (countdown) at once.
    void startCountDown(const std::vector<std::string>& texts) override;
    // Takes touches and runs; the first call alone starts the waves and the game-time count.
    void startGamePlay() override;
    void startCountingWar();
    void timeCountLabelSchedulerWar(float dt);
    // The mirror of the pause: the state back to 0 or 1, touches, the sound effects.
    bool gameResumeRequest() override;
    // Pauses (showing the pause menu); with the pause menu open, resumes, unless a page lies over it.
    void keyBackClicked() override;

    // --- touches and scoring --------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;
    // Throws the fireball of the first blue ant (in target order) whose box the swipe starts in or
    // crosses.
    void handleSwipeEvent(engine::Vec2 start, engine::Vec2 end);
    // Whether the segment crosses an edge of the rectangle.
    static bool doesLineStart(engine::Vec2 start, engine::Vec2 end, const engine::Rect& box);
    void weaponTerminationMessage(WeaPonsType type, bool touched) override;
    void weaponTerminationMessage(WeaPonsType type, const std::vector<std::string>& kills,
                                  engine::Vec2 where) override;

    // --- the blue ants' fireball slots (a slot's fireball is the child tagged 444332 + n) -------------
    // Makes slot n's fireball just above the point.
    virtual bool createFireBall(engine::Vec2 point, int n);
    // Launches slot n's fireball at the angle (radians); false when the slot holds none.
    virtual bool throwFireBall(int n, float angle);
    // Takes back slot n's fireball when it has not been launched.
    virtual void removeFireBall(int n);
    // The super fireball (child 3000): ready when the meter is full, thrown from its button.
    bool createSuperFireBall();
    bool throwSuperFireBall();
    void removeSuperFireBall() {}

    // --- the wave schedule ------------------------------------------------------------------------------
    // Starts the wave the counter names.
    void gameController() override;
    int decideWhichTypeOfNormalPatternToCall();
    void musicController(int oldType, int newType);
    void soundFadeOut(float dt);
    void soundFadeIn(float dt);
    // Plays one unplayed pattern of the type; an exhausted type sends nothing (and no next wave comes).
    void randomlyPickAndRunAPatternOfType(int type);
    // Lays out the pattern's timeline from 2 s on and asks for the next wave 6 s after it ends.
    void executingTheSelectedNormalPattern(const WavePattern& pattern, int type);
    void normalSubPattern(int type, const std::vector<std::string>& paths, int ants, float interval, float t);
    void leafSubPattern(int type, const std::vector<std::string>& paths, int leaves, float interval, float t,
                        int antsPerLeaf);
    void normalBonusSubPattern(const std::vector<std::string>& paths, int coinBeetles, int ladyBugs,
                               float interval, float t);
    void leprechaunBonusSubPattern(const std::vector<std::string>& paths, int leprechauns, float interval,
                                   float t);
    // The normal-wave mix of n ants taken out of the pools (missing ones are built).
    std::vector<engine::RefPtr<BaseAnts>> loadIntermediateAntsArray(int ants, int patternType);
    // The Queen's mix for the spread type.
    std::vector<engine::RefPtr<BaseAnts>> loadIntermediateAntsArray(Queen* queen, int ants, int spreadType);
    // Wave 19: the Queen comes in.
    void callQueen(int spreadType);
    // Starts `count` ants of the pattern type's mix from points inside the breaking leaf's box.
    virtual void executeSpreadAntAttack(Leaf* leaf, engine::Rect box, int count, int patternType);
    // Starts `count` ants of the Queen's mix for the spread type from points inside her box.
    virtual void executeSpreadAntAttack(Queen* queen, engine::Rect box, int count, int spreadType);
    // Builds and starts a shock wave from the Queen's point.
    virtual void throwShockWave(engine::Vec2 point);

    // --- pools: a finished creature goes to the end of its pool and leaves the creatures in play -------
    using BaseGamePlay::reloadObjects;
    void reloadObjects(WarriorsAnt* creature) override;
    void reloadObjects(SpikyAnt* creature) override;
    void reloadObjects(SprinterAnt* creature) override;
    void reloadObjects(BruteAnt* creature) override;
    void reloadObjects(Hole* hole) override;
    void reloadObjects(CoinBettle* creature) override;
    void reloadObjects(LadyBugThree* creature) override;
    void reloadObjects(LeprechaunBettle* creature) override;
    // Takes back a leaf that has broken.
    virtual void reloadObjects(Leaf* leaf);

    // --- the end --------------------------------------------------------------------------------------
    // Ends the battle once: banner, cue, counters, the coins banked, the results page 5 s later.
    void gameOver(GameOverType type) override;
    void displayMessageGameOver(GameOverType type);
    // Banks the coins that joined the battle after its end, then fades to the results page.
    void replaceSceneOnGameOver() override;

    // --- fields ---------------------------------------------------------------------------------------
    int tapChain = 0;
    int noOfAntsInvoked = 0;     // ants sent since the last difficulty decision
    int noOfAntsKilled = 0;      // kills reported since then
    int superFireBallState = 0;  // 0 charging, 1 ready, 2 thrown
    int currentNormalPatternType = kNoPatternYet;
    int currentMusicPatternType = kNoPatternYet;
    // The unplayed patterns of types 1 to 6 (index type - 1).
    std::array<std::vector<WavePattern>, 6> patternLists;
    // Touches that began in the swipe zone and have not ended, with their start points.
    std::vector<engine::RefPtr<engine::Touch>> swipeTouches;
    std::vector<engine::Vec2> swipeStartPoints;
    engine::RefPtr<CreatureArray> leafPool;
    bool isGamePlayStarted = false;
    // The next normal wave decides its pattern type anew.
    bool decideNormalPatternType = false;
    // The coins banked at the end (the scene change banks what joined them later).
    int coinsBanked = 0;

    // The chain bonus of the battle (paid on the results page) and how the last battle ended.
    static int chainBonus;
    static int warModeGameOverType;

protected:
    // The builders of the battle's creatures, each added nowhere yet; null (logged) when one cannot be
    // built. The kind is the creature's kind tag (warriors, sprinters, brutes, spiky ants, coin beetles,
    // leprechaun beetles, colourful ladybugs, the Queen).
    virtual BaseAnts* buildCreature(int kind);
    virtual BaseAnts* buildBlueAnt(int number);
    virtual BaseAnts* buildLeaf();
    // What the schedule asks of particular creatures.
    virtual void prepareLeaf(BaseAnts* leaf, int patternType, int antsPerLeaf);
    virtual void startQueen(BaseAnts* queen, int spreadType);
    virtual bool requestFireBall(BaseAnts* blueAnt, float angle);
    virtual void startShockWave(engine::Vec2 point);

    // The HUD of the running scene, or null.
    static WarModeMenuLayer* warHud();

private:
    CreatureArray* poolOf(int kind) const;
    // Takes a creature of the kind from the front of its pool, building one when the pool is empty.
    BaseAnts* takeFromPool(int kind);
    void addMix(std::vector<engine::RefPtr<BaseAnts>>& taken, const WaveSchedule::Mix& mix);
    // Sends the creatures at t + 1 + j * interval, on a random path each, in random order or in order.
    void sendCreatures(std::vector<engine::RefPtr<BaseAnts>> creatures, const std::vector<std::string>& paths,
                       float interval, float t, bool shuffled);
    void spreadFromBox(std::vector<engine::RefPtr<BaseAnts>> creatures, const engine::Rect& box);
    void returnToPool(CreatureArray* pool, BaseAnts* creature);
    void chargeSuperFireBall(int kills);

    // The battle's medal tests, at their points of the battle's order.
    void tapKillMedals();
    void bombKillMedals();
    void fireKillMedals();
    void weaponKillMedals();
    void waveStartMedals(int wave);
    void leprechaunReturnMedals(LeprechaunBettle* creature);
    void leafReturnMedals();
    void queenDefeatMedals();
    void checkIfMedalsAreAchievedAfterGameOver(GameOverType type);
};
