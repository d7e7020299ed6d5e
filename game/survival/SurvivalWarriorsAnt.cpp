/*
 * Supplies the numbers, frames, aim and return of the wave ant in its two colours. The colour is
 * fixed at construction in `type`, which then selects the first frame, the death frame and the
 * animation index that looks() answers. Speed, damage and points come from the shared kWarrior
 * record, so red and blue differ in looks alone.
 */
#include "game/survival/SurvivalWarriorsAnt.h"

#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const SurvivalAttackingAnt::Kind kWarrior = {
    .tag = kWarriorKind,
    .lives = 1,
    .speed = 100,
    .damage = 1,
    .points = 50,
    .killCounter = nullptr,
    .burnFrameSeconds = 0.1f,
    .deathSound = &Sounds::warriorSprinterDeath,
    .attackLead = 0,
};

}  // namespace

SurvivalWarriorsAnt* SurvivalWarriorsAnt::create(WarriorsAntType type, CreatureArray* targets) {
    return makeCreature<SurvivalWarriorsAnt>("SurvivalWarriorsAnt", type, targets);
}

SurvivalWarriorsAnt::SurvivalWarriorsAnt(WarriorsAntType antType, CreatureArray* targets)
    : SurvivalAttackingAnt(targets, kWarrior), type(antType) {}

bool SurvivalWarriorsAnt::initCreature() {
    // `type` was set by the constructor, so it can already be read here.
    return setUpAnt(type == kBlueWarrior ? "bluewar-ant-walk1.png" : "warant-walk1.png");
}

void SurvivalWarriorsAnt::buildAnimations() {
    warriosAntsWalkAnimation();
    warriosAntsAttackAnimation();
}

void SurvivalWarriorsAnt::warriosAntsWalkAnimation() {
    // The order is fixed by looks(): red must be entry 0 and blue entry 1. Swapping the lines
    // would give each colour the other's walk.
    walkAnimations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
    walkAnimations.emplace_back(frameAnimation("bluewar-ant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void SurvivalWarriorsAnt::warriosAntsAttackAnimation() {
    // Follows the same red, blue order as the walk list, because one index from looks() stands for
    // the colour.
    attackAnimations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
    attackAnimations.emplace_back(frameAnimation("bluewar-ant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

std::string SurvivalWarriorsAnt::deathFrame() const {
    return type == kBlueWarrior ? "bluewar-ant-dead.png" : "warant-dead.png";
}

Vec2 SurvivalWarriorsAnt::attackPoint() {
    // Measured from where the ant is now. It heads for the target's exact position, unlike the
    // sprinter's random point, and for its own position when no target is found.
    const BaseAnts* target = nearestTarget(getPosition());
    return target ? target->getPosition() : getPosition();
}

void SurvivalWarriorsAnt::handBack() {
    // Passing `this` as a SurvivalWarriorsAnt selects the warriors' overload of reloadObjects.
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
