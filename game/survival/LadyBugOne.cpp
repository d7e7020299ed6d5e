/*
 * Supplies the orange ladybug's tag and its walk and dead pictures to SurvivalLadyBug, and on
 * return gives the creature, as a LadyBugOne, to the battle layer if there is one.
 */
#include "game/survival/LadyBugOne.h"

#include "game/battle/BaseGamePlay.h"

namespace {

const SurvivalLadyBug::Kind kOrange = {
    .tag = kLadyBugOneKind,
    .firstFrame = "orange-ladybug-walk1.png",
    .walkFrames = "orange-ladybug-walk%d.png",
    .deadFrame = "orange-ladybug-dead.png",
};

}  // namespace

LadyBugOne* LadyBugOne::create(CreatureArray* targets) {
    return makeCreature<LadyBugOne>("LadyBugOne", targets);
}

LadyBugOne::LadyBugOne(CreatureArray* targets) : SurvivalLadyBug(targets, kOrange) {}

void LadyBugOne::handBack() {
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
