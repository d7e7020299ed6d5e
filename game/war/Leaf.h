#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// A leaf carried by ants down the War battlefield. It walks straight down from the first cell of its
// path to 8.5 rows and attacks nothing. Taps and weapons wear its 3 lives down (its look changes as they
// do); when they are used up, or when it arrives, it breaks with an animation of what broke it, and
// 0.001 s later the ants it carried are released from its box through the War layer's spread attack.
// It then goes back to its pool. Every hit test answers -1: a leaf is never counted as a kill.
//
// The War controller builds the pool (40, on the battle layer at z 2), sets `patternType` and the ants
// per break before each use, and takes the leaf back in `WarMode::reloadObjects(Leaf*)`. A leaf has no
// targets and no kind tag.
class Leaf : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static Leaf* create();

    void startActivityAtGrid(const std::string& path) override;
    void attack() override {}
    void antsUpdate() override {}
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    int handleCollisionEvent(engine::Touch* touch) override;
    int handleCollisionEvent(Bomb* bomb) override;
    int handleCollisionEvent(Saw* saw) override;
    int handleCollisionEvent(Fireballs* fireball) override;
    int handleCollisionEvent(SuperFireballs* superFireball) override;
    using BaseAnts::handleCollisionEvent;

    void setNoOfAntsHaveToCreateOnBreak(int n) { noOfAntsHaveToCreateOnBreak = n; }
    int getNoOfAntsHaveToCreateOnBreak() const { return noOfAntsHaveToCreateOnBreak; }

    // A survived hit: the look and the speed of the next walk, then a 0.2 s blink.
    void leafDamgedByWeapons(WeaponsTypeUsedForKill weapon);
    // The break: the release 0.001 s later, the counters, the break animation and a 0.5 s fade to the
    // pool.
    void leafBrokedByWeapons(WeaponsTypeUsedForKill weapon);
    // The break on arrival (counted as a tap).
    void selfDestroy();
    // The release of the ants (a text object holding their count) from the leaf's box.
    void sendAnts(engine::Ref* count);
    // Scales to the leaf scale (1.66 x the creature scale) over the seconds.
    void scaleAnts(float seconds);
    void stateTransformation();

    void leafWalkAnimationInit();
    void leafMediumWalkAnimationInit();
    void leafLowWalkAnimationInit();
    void leafNormalBreakAnimationInit();
    void leafFireballBreakAnimationInit();
    void leafBombBreakAnimationInit();
    void leafSawBreakAnimationInit();
    void activateLeafNormalBreakAnimation();
    void activateLeafFireballBreakAnimation();
    void activateLeafBombBreakAnimation();
    void activateLeafSawBreakAnimation();

    int healthLook = 0;  // 0 full, 1 medium, 2 low health
    int noOfAntsHaveToCreateOnBreak = 0;
    // 0 to 2 the walks of the three looks; 3 the break by tap or arrival, 4 by fireball, 5 by bomb, 6 by saw.
    std::vector<engine::RefPtr<engine::Animation>> animations;
    int patternType = 0;  // the wave entry's pattern type, handed back with the release

    // Per battle: leaves broken by a bomb, and by a tap or by arriving at the end of their walk. Both
    // modes' variable initialisation sets them to 0.
    static int totalNoOfLeavesDestroyedByBomb;
    static int totalNoOfLeavesDestroyedByTapping;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    Leaf() = default;
    bool initCreature();
    int afterDamage(WeaponsTypeUsedForKill weapon);
    void playOnce(int animation);
};
