#pragma once

#include "game/battle/BaseGamePlayeBackgroudLayer.h"

// The backdrop of a War battle, the bottom layer of its scene (tag 10002): the battlefield chosen on the
// War selection page, scaled to the window, with the park's swinging shoe or the inferno's glowing cracks
// and ember. The overlays drawn over the creatures are the War HUD's. Built once with each War battle
// scene; its animations run on its own actions, which the battle's pause does not touch.
class WarModeBackgroudLayer : public BaseGamePlayeBackgroudLayer {
public:
    enum Battlefield { kNone, kPark, kBarrenLand, kMarshyArea, kInferno };
    // The battlefield of the first true "...SELECTED" key, read in this order, or kNone.
    static int selectedBattlefield();

    static WarModeBackgroudLayer* create();
    bool init() override;
    // Draws the first battlefield whose "...SELECTED" key is true; none true leaves the layer empty.
    void setBackGroundImage() override;
};
