/*
 * Gives SurvivalBonusFly this fly's tag and frame names, builds it through makeCreature, and
 * passes it to reloadObjects as a BonusFlyOne when there is a battle layer.
 */
#include "game/survival/BonusFlyOne.h"

#include "game/battle/BaseGamePlay.h"

namespace {

const SurvivalBonusFly::Kind kFlyOne = {
    .tag = kBonusFlyOneKind,
    .firstFrame = "bonus-fly1.png",
    .flyFrames = "bonus-fly%d.png",
};

}  // namespace

BonusFlyOne* BonusFlyOne::create(CreatureArray* targets) {
    return makeCreature<BonusFlyOne>("BonusFlyOne", targets);
}

BonusFlyOne::BonusFlyOne(CreatureArray* targets) : SurvivalBonusFly(targets, kFlyOne) {}

void BonusFlyOne::handBack() {
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
