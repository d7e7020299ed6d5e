/*
 * Sets up the shared bonus-fly code with the colorful frames and their own tag; handing back
 * passes the fly to reloadObjects as a BonusFlyTwo, or does nothing without a layer.
 */
#include "game/survival/BonusFlyTwo.h"

#include "game/battle/BaseGamePlay.h"

namespace {

const SurvivalBonusFly::Kind kFlyTwo = {
    .tag = kBonusFlyTwoKind,
    .firstFrame = "colorful-bonus-fly1.png",
    .flyFrames = "colorful-bonus-fly%d.png",
};

}  // namespace

BonusFlyTwo* BonusFlyTwo::create(CreatureArray* targets) {
    return makeCreature<BonusFlyTwo>("BonusFlyTwo", targets);
}

BonusFlyTwo::BonusFlyTwo(CreatureArray* targets) : SurvivalBonusFly(targets, kFlyTwo) {}

void BonusFlyTwo::handBack() {
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
