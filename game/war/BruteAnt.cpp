/*
 * Gives the shared attacker three looks, each with its own walk loop, attack loop and speed,
 * chosen by `healthLook`. A surviving hit lowers look and speed at once, but the loop on screen
 * changes only when the blink has ended and the earlier state is back. Returning to the pool
 * undoes all of it, so the next release starts at full strength.
 */
#include "game/war/BruteAnt.h"

#include "engine/actions/Actions.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

// The values bind to the `AntKind` fields by position, so a field added there must be added here
// in the same place. The base class keeps only a reference, which is why the table has static
// lifetime.
const AttackingAnt::AntKind kBrute = {kBruteKind,
                                      3,
                                      120,
                                      3,
                                      175,
                                      false,
                                      true,
                                      "brute-death.png",
                                      &Sounds::bruteTappedDeath,
                                      0.8f,
                                      &BaseAnts::totalNoOfTimesBrutesKilled,
                                      false};

}  // namespace

BruteAnt* BruteAnt::create(CreatureArray* targets) {
    return makeCreature<BruteAnt>("BruteAnt", targets);
}

BruteAnt::BruteAnt(CreatureArray* targets) : AttackingAnt(kBrute, targets) {}

// The order sets the indices: the walk of look n is at n and its attack at n + 3, so medium health
// uses 1 and 4.
void BruteAnt::buildAnimations() {
    healthLook = 0;
    BruteAntFullHealthWalkAnimation();
    BruteAntMediumHealthWalkAnimation();
    BruteAntLowHealthWalkAnimation();
    BruteAntFullHealthAttackAnimation();
    BruteAntMediumHealthAttackAnimation();
    BruteAntLowHealthAttackAnimation();
}

void BruteAnt::BruteAntFullHealthWalkAnimation() {
    animations.emplace_back(bruteWalkAnimation(0));
}
void BruteAnt::BruteAntMediumHealthWalkAnimation() {
    animations.emplace_back(bruteWalkAnimation(1));
}
void BruteAnt::BruteAntLowHealthWalkAnimation() {
    animations.emplace_back(bruteWalkAnimation(2));
}
void BruteAnt::BruteAntFullHealthAttackAnimation() {
    animations.emplace_back(bruteAttackAnimation(0));
}
void BruteAnt::BruteAntMediumHealthAttackAnimation() {
    animations.emplace_back(bruteAttackAnimation(1));
}
void BruteAnt::BruteAntLowHealthAttackAnimation() {
    animations.emplace_back(bruteAttackAnimation(2));
}

void BruteAnt::antWalkActionAnimation() {
    if (healthLook >= 0 && healthLook <= 2) runLoop(animations[healthLook], kWalkAnimationTag);
}

void BruteAnt::antAttackActionAnimation() {
    runLoop(animations[healthLook == 0 ? 3 : healthLook == 1 ? 4 : 5], kAttackAnimationTag);
}

// From 3 lives, one tap leaves 2 (medium look, speed 90) and the next leaves 1 (low look, speed
// 60). `attack` reads the speed once, when a charge starts.
void BruteAnt::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    if (health < lives && health >= 2) {
        healthLook = 1;
        setSpeed(90);
    } else if (health < 2) {
        setSpeed(60);
        healthLook = 2;
    }
    // The state is saved before it is overwritten. A brute hurt in mid-charge goes back to
    // attacking; as a walker below the line it would start a new charge.
    const int remembered = state;
    state = kCreatureHurt;
    blink(160, restoreStateCall(this, remembered), CallFunc::create(this, &BruteAnt::stateTransformation));
}

// It must run after the state is restored, since during the blink the state is hurt and neither
// branch would match.
void BruteAnt::stateTransformation() {
    if (state == kCreatureWalking) {
        stopActionByTag(kWalkAnimationTag);
        antWalkActionAnimation();
    } else if (state == kCreatureAttacking) {
        stopActionByTag(kAttackAnimationTag);
        antAttackActionAnimation();
    }
}

void BruteAnt::goBackToIdle() {
    // This can be called by an action of the ant itself, which `stopAllActions` then drops, so the
    // ant holds itself until the layer has it.
    RefPtr<BruteAnt> keep = this;
    stopAllActions();
    healthLook = 0;
    showFrame(this, "brute-ant-fh-walk1.png");
    park();
    // `park` restores health but not speed, so the slowdown from earlier hurts is undone here,
    // before the layer gets the ant back.
    setSpeed(120);
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
