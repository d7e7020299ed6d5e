/*
 * Supplies the red ladybug's tag and its walk and dead pictures to SurvivalLadyBug, and on return
 * gives the creature, as a LadyBugTwo, to the battle layer if there is one.
 */
#include "game/survival/LadyBugTwo.h"

#include "game/battle/BaseGamePlay.h"

namespace {

const SurvivalLadyBug::Kind kRed = {
    .tag = kLadyBugTwoKind,
    .firstFrame = "red-ladybug-walk1.png",
    .walkFrames = "red-ladybug-walk%d.png",
    .deadFrame = "red-ladybug-dead.png",
};

}  // namespace

LadyBugTwo* LadyBugTwo::create(CreatureArray* targets) {
    return makeCreature<LadyBugTwo>("LadyBugTwo", targets);
}

LadyBugTwo::LadyBugTwo(CreatureArray* targets) : SurvivalLadyBug(targets, kRed) {}

void LadyBugTwo::handBack() {
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
