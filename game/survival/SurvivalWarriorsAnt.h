#pragma once

#include "game/survival/SurvivalAttackingAnt.h"

// The plain ant of Survival's regular waves, red or blue (kind 1001): one life, one bite of 1, 50
// points. It goes for the food's position.
class SurvivalWarriorsAnt : public SurvivalAttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static SurvivalWarriorsAnt* create(WarriorsAntType type, CreatureArray* targets);

    // The red and then the blue animation.
    void warriosAntsWalkAnimation();
    void warriosAntsAttackAnimation();
    engine::Vec2 attackPoint() override;

    const WarriorsAntType type;

protected:
    void buildAnimations() override;
    size_t looks() const override { return type == kBlueWarrior ? 1 : 0; }
    std::string deathFrame() const override;
    void prepareReturn() override { state = kCreatureParked; }
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    SurvivalWarriorsAnt(WarriorsAntType antType, CreatureArray* targets);
    bool initCreature();
};
