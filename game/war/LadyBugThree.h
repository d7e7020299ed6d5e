#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// The colourful ladybug, a harmless penalty creature of both battle modes: it walks its grid path and
// then runs off through the nearer bottom corner; a tap kills it and costs the player 50 points (in
// Survival it gives 50 with the "POSITIVEATTITUDE" upgrade). The mode is read from
// `BaseGamePlay::typeOfGamePlayClass` when it is built, so the mode must be set before its pool is filled.
// It is a child of the battle layer (z 1) and hands itself back through the layer's
// `reloadObjects(LadyBugThree*)`. The player's weapons pass over it.
class LadyBugThree : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static LadyBugThree* create(CreatureArray* targets);

    // Runs off to the nearer bottom corner (Survival: state 3 first), then back to the pool.
    void attack() override;
    void antsUpdate() override;
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    // Walking only, within its tap reach: War answers 0 while "DEATHDENIED" is true (read at each tap),
    // else -1; Survival always -1.
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;

    void LadyBugThreeWalkAnimation();

    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit LadyBugThree(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();

    bool war = false;
};
