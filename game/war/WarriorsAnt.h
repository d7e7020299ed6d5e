#pragma once

#include <vector>

#include "game/war/AttackingAnt.h"

// The plain warrior ant of War: one life, tapped only above the weapon strip. It comes in two looks,
// red and blue; every warrior builds both and War uses red ones. After a hurt blink it walks again, and
// it parks in state 0.
class WarriorsAnt : public AttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static WarriorsAnt* create(WarriorsAntType type, CreatureArray* targets);

    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;

    // Each appends the red animation, then the blue.
    void warriosAntsWalkAnimation();
    void warriosAntsAttackAnimation();

    std::vector<engine::RefPtr<engine::Animation>> walkAnimations;
    std::vector<engine::RefPtr<engine::Animation>> attackAnimations;
    WarriorsAntType warriorsAntType;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    WarriorsAnt(WarriorsAntType type, CreatureArray* targets);
    bool initCreature();
    void buildAnimations() override;
};
