// The places of a War battle where sub-medals are tested, each called at its point of the battle's order:
// the HUD's score and coin update, and the battle layer's kill reports, wave starts, leprechaun and leaf
// returns and end of battle. The medals a battle earns fill them; until then they test nothing.
#include "game/war/LeprechaunBettle.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeMenuLayer.h"

void WarModeMenuLayer::checkPointsMedals() {}

void WarModeMenuLayer::checkCoinsMedals() {}

// A tap kill report, after the chain and the combo.
void WarMode::tapKillMedals() {}

// A bomb kill report, after its bonus.
void WarMode::bombKillMedals() {}

// A fireball kill report while the super fireball charges, after the charge.
void WarMode::fireKillMedals() {}

// Every kill report but a fireball's while the super fireball is ready or thrown, last.
void WarMode::weaponKillMedals() {}

// A wave begins, before its message.
void WarMode::waveStartMedals(int wave) {}

// A leprechaun beetle comes back, before it joins its pool (its taps join the battle's count here).
void WarMode::leprechaunReturnMedals(LeprechaunBettle* creature) {}

// A leaf has joined its pool.
void WarMode::leafReturnMedals() {}

// The last blue ant fell to the Queen, after her victory speech.
void WarMode::queenDefeatMedals() {}

// The end of the battle, after the blue ants left are counted and before the coins are banked.
void WarMode::checkIfMedalsAreAchievedAfterGameOver(GameOverType type) {}
