/*
 * Supplies what sets the sprinter apart from other attacking ants: its numbers, frames, aim and
 * way back to the pool. SurvivalAttackingAnt receives the kSprinter record in the constructor and
 * reaches the rest through the overridden methods.
 */
#include "game/survival/SurvivalSprinterAnt.h"

#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const SurvivalAttackingAnt::Kind kSprinter = {
    .tag = kSprinterKind,
    .lives = 1,
    .speed = 180,
    .damage = 1,
    .points = 75,
    .killCounter = &BaseAnts::totalNoOfTimesSprintersKilled,
    .burnFrameSeconds = 0.1f,
    .deathSound = &Sounds::warriorSprinterDeath,
    .attackLead = 0,
};

}  // namespace

SurvivalSprinterAnt* SurvivalSprinterAnt::create(CreatureArray* targets) {
    return makeCreature<SurvivalSprinterAnt>("SurvivalSprinterAnt", targets);
}

SurvivalSprinterAnt::SurvivalSprinterAnt(CreatureArray* targets) : SurvivalAttackingAnt(targets, kSprinter) {}

bool SurvivalSprinterAnt::initCreature() {
    return setUpAnt("sprint-walk1.png");
}

void SurvivalSprinterAnt::buildAnimations() {
    SprinterAntWalkAnimation();
    SprinterAntAttackAnimation();
}

void SurvivalSprinterAnt::SprinterAntWalkAnimation() {
    walkAnimations.emplace_back(frameAnimation("sprint-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void SurvivalSprinterAnt::SprinterAntAttackAnimation() {
    // Biting reuses the walk frames 1, 2, 3, 2, so the legs keep the same cycle at the food.
    attackAnimations.emplace_back(frameAnimation("sprint-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

Vec2 SurvivalSprinterAnt::attackPoint() {
    CreatureArray* list = getTargets();
    const BaseAnts* food = list ? list->front() : nullptr;
    // Without a target list or a first entry the ant aims at its own position, so callers get a
    // usable point either way.
    return food ? randomPointInMiddleOf(food) : getPosition();
}

void SurvivalSprinterAnt::handBack() {
    // Each class needs its own handBack: the type of `this` selects the reloadObjects overload,
    // and so the pool.
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
