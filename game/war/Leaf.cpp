#include "game/war/Leaf.h"

int Leaf::totalNoOfLeavesDestroyedByBomb = 0;
int Leaf::totalNoOfLeavesDestroyedByTapping = 0;
