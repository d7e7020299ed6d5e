#pragma once

#include "game/battle/BaseAnts.h"

// The coin beetle of War's bonus waves: one tap kills it and pays coins.
class CoinBettle : public BaseAnts {
public:
    // Set by every coin beetle death; both modes' variable initialisation sets it to false.
    static bool isAnyCoinBeetleKilled;
};
