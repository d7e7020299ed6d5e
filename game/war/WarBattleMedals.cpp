// The places of a War battle where sub-medals are tested: each is called at its point of the battle's
// order (the HUD's score and coin update here; the battle layer's kill reports, wave starts, leaf and
// leprechaun returns and end of battle beside them). The medals a battle earns fill them; until then they
// test nothing.
#include "game/war/WarModeMenuLayer.h"

void WarModeMenuLayer::checkPointsMedals() {}

void WarModeMenuLayer::checkCoinsMedals() {}
