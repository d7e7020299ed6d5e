#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseWeapons.h"

// A blue ant's fireball. It waits above its ant until a swipe throws it; then it flies in a straight
// line, hitting the creatures whose boxes it meets until its damage (3) is used up or its flight ends,
// reports its kills to the battle layer and removes itself. The War controller tags it 444332 plus the
// ant's number.
class Fireballs : public BaseWeapons {
public:
    // Null (logged) when its first frame cannot be found.
    static Fireballs* create(CreatureArray* creaturesInPlay, engine::Vec2 point);

    void setFireBallNo(int n) { fireBallNo = n; }
    int getFireBallNo() const { return fireBallNo; }
    // Stores v times the window's speed factor.
    void setSpeed(float v);
    float getSpeed() const { return speed; }

    // Launches it at the angle (radians).
    void activateFireball(float angle);
    void activateAnimationInit();
    void activateAnimationInitAction();

    // The creatures' side of a hit: uses up as much of the damage number as the creature has health and
    // answers the creature's health after the hit (more health than damage: it loses the damage and the
    // damage number becomes 0; less: it falls to 0 and the rest flies on; equal: both 0).
    float spendDamageOn(float health);

    // After the launch: ends at once when the damage is used up, else asks the creatures.
    void weaponsUpdate() override;
    // Before the launch only: reports (3, false) and removes itself.
    void weaponsReturn() override;
    // Reports the kills and removes itself.
    void successfulTerminationOfWeapon() override;

    int fireBallNo = 0;
    std::vector<engine::RefPtr<engine::Animation>> animationList;

protected:
    Fireballs() = default;
    bool initWeapon(CreatureArray* creatures, engine::Vec2 point);

    float speed = 0;
};
