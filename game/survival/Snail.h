#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalCreature.h"

// The snail of Survival's snail event (kind 1027): it crawls a path and leaves through the nearer
// bottom corner. A tap kills it, which pays 60 coins and 25 points and gives the food 1, 2 or 3 health
// ("GETGRUB", "GETMOREGRUB"); the tap counts as a hit without a kill. Bombs and saws pass over it. The
// controller keeps one, added to the battle layer at z 1.
class Snail : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static Snail* create(CreatureArray* targets);

    // At the path's end: the crawl to the nearer bottom corner.
    void attack() override;
    // Turning and path steps; the food is asked on the frames with a step while crawling, and every
    // frame in the states after it.
    void antsUpdate() override;
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    // Only while crawling; a killing tap answers 0, anything else -1.
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;

    void snailWalkAnimation();
    void snailDeathAnimation();
    void snailDeathActionAnimation();

    int foodAmount = 1;
    // Snails killed in the current battle.
    static int totalNoOFFoodGivenBySnail;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit Snail(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();

    // Entry 0 the walk, entry 1 the death.
    std::vector<engine::RefPtr<engine::Animation>> animations;
};
