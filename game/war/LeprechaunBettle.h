#pragma once

#include "game/battle/BaseAnts.h"

// The leprechaun beetle of War's leprechaun waves: it cannot be killed, and every tap on it pays.
class LeprechaunBettle : public BaseAnts {
public:
    // Per War battle: the taps paid by all leprechaun runs that have ended; War's variable initialisation
    // sets it to 0 and its return of a leprechaun adds the run's count.
    static int totalNoOftimesLeprechaunTapped;
};
