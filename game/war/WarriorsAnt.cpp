/*
 * Sets up War's plain warrior ant in a red or blue look and returns it to its parked state. The
 * type picks the AntKind and the first frame. buildAnimations stores both looks, red at index 0
 * and blue at index 1, and the walk and attack actions read those entries unchecked, so it must
 * have run before them.
 */
#include "game/war/WarriorsAnt.h"

#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const AttackingAnt::AntKind kRed = {
    kWarriorKind, 1,       125,  1, 100, true, false, "warant-dead.png", &Sounds::warriorSprinterDeath,
    0.1f,         nullptr, false};
const AttackingAnt::AntKind kBlue = {
    kWarriorKind, 1,       125,  1, 100, true, false, "bluewar-ant-dead.png", &Sounds::warriorSprinterDeath,
    0.1f,         nullptr, false};

}  // namespace

WarriorsAnt* WarriorsAnt::create(WarriorsAntType type, CreatureArray* targets) {
    return makeCreature<WarriorsAnt>("WarriorsAnt", type, targets);
}

// Tests the parameter because the member warriorsAntType is set only after the base is built. Any
// type but kBlueWarrior gets the red kind.
WarriorsAnt::WarriorsAnt(WarriorsAntType type, CreatureArray* targets)
    : AttackingAnt(type == kBlueWarrior ? kBlue : kRed, targets), warriorsAntType(type) {}

bool WarriorsAnt::initCreature() {
    return initAnt(warriorsAntType == kBlueWarrior ? "bluewar-ant-walk1.png" : "warant-walk1.png");
}

void WarriorsAnt::buildAnimations() {
    warriosAntsWalkAnimation();
    warriosAntsAttackAnimation();
}

void WarriorsAnt::warriosAntsWalkAnimation() {
    walkAnimations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
    walkAnimations.emplace_back(frameAnimation("bluewar-ant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void WarriorsAnt::warriosAntsAttackAnimation() {
    // Attacking shows the walk frames too, 0.4 s a loop, but runs under its own tag.
    attackAnimations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
    attackAnimations.emplace_back(frameAnimation("bluewar-ant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void WarriorsAnt::antWalkActionAnimation() {
    runLoop(walkAnimations[warriorsAntType == kBlueWarrior ? 1 : 0], kWalkAnimationTag);
}

void WarriorsAnt::antAttackActionAnimation() {
    runLoop(attackAnimations[warriorsAntType == kBlueWarrior ? 1 : 0], kAttackAnimationTag);
}

void WarriorsAnt::goBackToIdle() {
    // Holds the ant through reloadObjects, since stopAllActions still uses it afterwards.
    RefPtr<WarriorsAnt> keep = this;
    state = kCreatureParked;
    park();
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
    stopAllActions();
}
