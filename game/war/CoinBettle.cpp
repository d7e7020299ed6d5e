#include "game/war/CoinBettle.h"

bool CoinBettle::isAnyCoinBeetleKilled = false;
