#pragma once

#include "game/survival/MissionCatalogue.h"

class BaseGamePlay;
class BaseGamePlayMenuLayer;

// The battle's numbers as the mission conditions read them at this moment: score, coins and clock, the
// HUD's lost points, the kills by taps, bombs and saws, the food, the weapons used, the creature
// counters, the current shield's kills and the selected food. The batch is left 0 for the kill report
// to fill. Without a battle layer the food counts as bitten; without a HUD no points count as lost.
MissionFacts currentMissionFacts(BaseGamePlay* battle, BaseGamePlayMenuLayer* hud);
