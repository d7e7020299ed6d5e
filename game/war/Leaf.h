#pragma once

#include "game/battle/BaseAnts.h"

// A leaf carried by ants down the War battlefield; it breaks under taps and weapons or when it arrives,
// and releases its ants where it broke.
class Leaf : public BaseAnts {
public:
    // Per battle: leaves broken by a bomb, and by a tap or by arriving at the end of their walk. Both
    // modes' variable initialisation sets them to 0.
    static int totalNoOfLeavesDestroyedByBomb;
    static int totalNoOfLeavesDestroyedByTapping;
};
