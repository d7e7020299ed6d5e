#include "game/war/LeprechaunBettle.h"

int LeprechaunBettle::totalNoOftimesLeprechaunTapped = 0;
