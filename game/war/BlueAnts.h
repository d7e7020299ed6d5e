#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// One of the player's four blue fireball ants, the lives of a War battle. It stands at its post at the
// bottom of the battlefield, makes a fireball every 2 s in its slot of the War battle layer (the child
// tagged 444332 + its number) for a swipe to throw, and takes the damage of every attacker that reaches
// it. A hurt ant changes its idle look; at its fatal hit it leaves the blue-ant array, takes back its
// ready fireball and plays its death; when the last one falls the battle is lost.
//
// The War controller builds four, numbers them 1 to 4, puts them in the blue-ant array (the targets of
// every War creature) and on the battle layer at z 0. They are never pooled and never in play, so taps and
// weapons never reach them.
class BlueAnts : public BaseAnts {
public:
    // Null (logged) when its first frame is missing.
    static BlueAnts* create(CreatureArray* blueAntsArray);

    // A blue ant has no per-frame update.
    void antsUpdate() override {}
    // The contact test of an attacker: on box contact the ant takes the attacker's damage (showing
    // "-%d"), is hurt or dies, and the attacker's state becomes 4. Always answers -1.
    int handleCollisionEvent(BaseAnts* attacker) override;
    using BaseAnts::handleCollisionEvent;

    void setBlueAntsNo(int n) { blueAntsNo = n; }
    int getBlueAntsNo() const { return blueAntsNo; }
    bool isFireBallAvailable() const { return fireBallState == 2; }
    // Throws the ready fireball at the angle (radians) and starts the next; nothing without one.
    // Always true.
    bool fireBallThrowRequest(float angle);
    // The fireball cycle: from state 0, wait `fireBallReloadTime`, then ask the layer for the fireball.
    void startCreatingNewFireBall();
    void fireBallCreatingRequest();
    void blueAntsHurted();
    void blueAntsKilled();

    void idleFullHealthBlueAntAnimationInit();
    void idleMediumHealthBlueAntAnimationInit();
    void idleLowHealthBlueAntAnimationInit();
    void idleDeadBlueAntAnimationInit();
    void idleFullHealthBlueAntAnimationAction();
    void idleMediumHealthBlueAntAnimationAction();
    void idleLowHealthBlueAntAnimationAction();

    int blueAntsNo = 0;
    int fireBallState = 0;  // 0 none, 1 being made, 2 ready
    float fireBallReloadTime = 0;
    // 0 full, 1 medium and 2 low health idle loops, 3 the death.
    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit BlueAnts(CreatureArray* blueAntsArray) : BaseAnts(blueAntsArray), blueAntsArray(blueAntsArray) {}
    bool initCreature();
    void runIdleLoop(int index);
    void blink();

    // The battle's living blue ants, shared with the battle layer (which keeps it).
    engine::WeakPtr<CreatureArray> blueAntsArray;
};
