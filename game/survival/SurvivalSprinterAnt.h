#pragma once

#include "game/survival/SurvivalAttackingAnt.h"

// The fast ant that comes out of holes (kind 1004): one life, speed 180, one bite of 1, 75 points. It
// goes for a random whole-numbered point in the middle half of the food's box.
class SurvivalSprinterAnt : public SurvivalAttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static SurvivalSprinterAnt* create(CreatureArray* targets);

    void SprinterAntWalkAnimation();
    void SprinterAntAttackAnimation();
    engine::Vec2 attackPoint() override;

protected:
    void buildAnimations() override;
    std::string deathFrame() const override { return "sprint-death.png"; }
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit SurvivalSprinterAnt(CreatureArray* targets);
    bool initCreature();
};
