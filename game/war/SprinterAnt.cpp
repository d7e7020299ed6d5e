/*
 * Sets up one kind of pooled War ant from a fixed trait table and two frame loops, starts those
 * loops on request, and at the end of a run hands the parked ant back to the battle layer.
 */
#include "game/war/SprinterAnt.h"

#include "engine/actions/Actions.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const AttackingAnt::AntKind kSprinter = {kSprinterKind,
                                         1,
                                         190,
                                         1,
                                         125,
                                         false,
                                         false,
                                         "sprint-death.png",
                                         &Sounds::warriorSprinterDeath,
                                         0.1f,
                                         &BaseAnts::totalNoOfTimesSprintersKilled,
                                         false};

}  // namespace

SprinterAnt* SprinterAnt::create(CreatureArray* targets) {
    return makeCreature<SprinterAnt>("SprinterAnt", targets);
}

SprinterAnt::SprinterAnt(CreatureArray* targets) : AttackingAnt(kSprinter, targets) {}

// The order fixes the indexes: the walk has to be added first, because the loops below play entry
// 0 for walking and entry 1 for attacking.
void SprinterAnt::buildAnimations() {
    SprinterAntWalkAnimation();
    SprinterAntAttackAnimation();
}

void SprinterAnt::SprinterAntWalkAnimation() {
    animations.emplace_back(frameAnimation("sprint-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void SprinterAnt::SprinterAntAttackAnimation() {
    animations.emplace_back(frameAnimation("sprint-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void SprinterAnt::antWalkActionAnimation() {
    runLoop(animations[0], kWalkAnimationTag);
}

void SprinterAnt::antAttackActionAnimation() {
    runLoop(animations[1], kAttackAnimationTag);
}

void SprinterAnt::goBackToIdle() {
    RefPtr<SprinterAnt> keep = this;
    stopAllActions();
    // Parked before it is handed over, so the ant is already at rest when the pool can give it out
    // again.
    park();
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
