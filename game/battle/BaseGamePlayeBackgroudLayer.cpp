/*
 * Tags the layer only after the engine's own init has succeeded.
 */
#include "game/battle/BaseGamePlayeBackgroudLayer.h"

#include "game/battle/BattleTypes.h"

bool BaseGamePlayeBackgroudLayer::init() {
    if (!Layer::init()) return false;
    setTag(kBattleBackdropTag);
    return true;
}
