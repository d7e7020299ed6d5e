#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseWeapons.h"

// The battle's one super fireball. It waits below the bottom edge; launched, it rises across the whole
// battlefield hitting every creature whose box it meets (damage 10, never used up), reports the flight's
// kills and parks below the screen for the next time. The War controller keeps it as child 3000.
class SuperFireballs : public BaseWeapons {
public:
    // Null (logged) when its first frame cannot be found.
    static SuperFireballs* create(CreatureArray* creaturesInPlay);

    void setFireBallNo(int n) { fireBallNo = n; }
    int getFireBallNo() const { return fireBallNo; }
    void setSpeed(float v);
    float getSpeed() const { return speed; }

    // Launches it straight up; each flight reports only its own kills.
    void activateSuperFireball();
    void activateSuperFireBallsAnimationInit();
    void activateSuperFireBallsAnimationInitAction();

    void weaponsUpdate() override;
    // Before the launch only: reports (4, false) and removes itself.
    void weaponsReturn() override;
    // Reports the flight's kills and parks at (W/2, -H/2), still a child of the battle layer.
    void successfulTerminationOfWeapon() override;

    int fireBallNo = 0;
    std::vector<engine::RefPtr<engine::Animation>> animationList;

protected:
    SuperFireballs() = default;
    bool initWeapon(CreatureArray* creatures);

    float speed = 0;
};
