#pragma once

#include "game/survival/SurvivalBonusFly.h"

// The bonus fly of the first bonus-fly event (kind 1025).
class BonusFlyOne : public SurvivalBonusFly {
public:
    // Null (logged) when its first frame is missing.
    static BonusFlyOne* create(CreatureArray* targets);
    void BonusFlyOneWalkAnimation() { buildFlyAnimation(); }
    void BonusFlyOneCoinGivingAnimation() { buildCoinAnimation(); }

protected:
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit BonusFlyOne(CreatureArray* targets);
    bool initCreature() { return setUpFly(); }
};
