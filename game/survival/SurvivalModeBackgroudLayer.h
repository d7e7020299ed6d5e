#pragma once

#include "game/battle/BaseGamePlayeBackgroudLayer.h"

// The backdrop of a Survival battle, the bottom layer of its scene (tag 10002): the background the
// player chose on the Survival selection page, read when the backdrop is built, and the plate the food
// stands on. The battle scene builds it first.
class SurvivalModeBackgroudLayer : public BaseGamePlayeBackgroudLayer {
public:
    static SurvivalModeBackgroudLayer* create();
    bool init() override;
    // The first selected background (none when no background is selected), then the plate over it.
    void setBackGroundImage() override;
};
