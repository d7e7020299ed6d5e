#pragma once

#include "game/battle/BaseGamePlay.h"

// The battle layer of a Survival battle and its controller (tag 10001 in the battle scene). It keeps the
// defended food as its only target (the first entry of `targets`), the pools of the Survival creatures
// and the food shield, and takes back every creature that has finished through the `reloadObjects`
// overload for the creature's class. A creature calls that overload as the last step of its return, and
// the controller may send the same creature out again from inside the call.
class SurvivalMode : public BaseGamePlay {
public:
    // --- what the creatures and the food use ---------------------------------------------------------
    // Gives the food health: capped at its lives; `SurvivalFood::foodHealth` is left as the last bite set
    // it. Nothing without a food.
    void handleGivenHealth(int amount) override;

    // The returns of the Survival creatures (the controller puts them back in their pools).
    void reloadObjects(BruteAntSurvival* creature) override;
    void reloadObjects(LadyBugOne* creature) override;
    void reloadObjects(LadyBugTwo* creature) override;
    void reloadObjects(LadyBugThree* creature) override;
    void reloadObjects(BonusFlyOne* creature) override;
    void reloadObjects(BonusFlyTwo* creature) override;
    void reloadObjects(Snail* creature) override;
    void reloadObjects(SurvivalWarriorsAnt* creature) override;
    void reloadObjects(SurvivalSprinterAnt* creature) override;
    using BaseGamePlay::reloadObjects;

    // --- fields -------------------------------------------------------------------------------------
    // The food shield: 0 off (charging), 1 ready, 2 up. While it is up bites cost the food nothing.
    int shieldState = 0;
};
