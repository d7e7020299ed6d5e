#pragma once

#include "game/survival/SurvivalBonusFly.h"

// The colourful bonus fly of the second bonus-fly event (kind 1026).
class BonusFlyTwo : public SurvivalBonusFly {
public:
    // Null (logged) when its first frame is missing.
    static BonusFlyTwo* create(CreatureArray* targets);
    void bonusFlyTwoWalkAnimation() { buildFlyAnimation(); }
    void bonusFlyTwoCoinGivingAnimation() { buildCoinAnimation(); }

protected:
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit BonusFlyTwo(CreatureArray* targets);
    bool initCreature() { return setUpFly(); }
};
