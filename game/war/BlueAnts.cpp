/*
 * Runs a defender with two independent sides: a timed fireball cycle and the damage taken from
 * attackers. The cycle goes round through `fireBallState`: a wait, a request to the War layer that
 * is the ant's parent, a ready ball, and a throw that starts the next wait. Attackers call
 * `handleCollisionEvent` from their own update, and it settles health, look, death and the
 * attacker's state in one go. The array of living ants is shared with the attackers' targeting,
 * and the battle ends when it becomes empty.
 */
#include "game/war/BlueAnts.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BattleGrid.h"
#include "game/war/WarMode.h"

using namespace engine;

BlueAnts* BlueAnts::create(CreatureArray* array) {
    return makeCreature<BlueAnts>("BlueAnts", array);
}

bool BlueAnts::initCreature() {
    if (!initWithSpriteFrameName("blue-fh-idle-1.png")) return false;
    // The setting is read once, when the ant is built, so a later change doesn't affect this ant.
    lives = SettingsStore::shared().getBool("BLUESTEROIDS", false) ? 5 : 4;
    health = lives;
    setScale(creatureScale());
    fireBallReloadTime = 2.0f;
    fireBallState = 0;
    // The low two bits give 0 to 3, so the delay is 3 to 6 s: a random 6 leaves 2 and waits 5 s.
    // With the 2 s reload after it, the first fireball is requested 5 to 8 s after creation.
    const float firstDelay = static_cast<float>((randomUint32() & 3) + 3);
    runAction(Sequence::create(
        {DelayTime::create(firstDelay), CallFunc::create(this, &BlueAnts::startCreatingNewFireBall)}));
    // Each call appends one animation, so this order fixes the indices 0 to 3 used by the idle
    // loops and the death.
    idleFullHealthBlueAntAnimationInit();
    idleMediumHealthBlueAntAnimationInit();
    idleLowHealthBlueAntAnimationInit();
    idleDeadBlueAntAnimationInit();
    idleFullHealthBlueAntAnimationAction();
    return true;
}

// --- looks --------------------------------------------------------------------------------------------

void BlueAnts::idleFullHealthBlueAntAnimationInit() {
    animations.emplace_back(frameAnimation("blue-fh-idle-%d.png", 3, 0.1f));
}
void BlueAnts::idleMediumHealthBlueAntAnimationInit() {
    animations.emplace_back(frameAnimation("blue-mh-idle-%d.png", 3, 0.1f));
}
void BlueAnts::idleLowHealthBlueAntAnimationInit() {
    animations.emplace_back(frameAnimation("blue-lh-idle-%d.png", 3, 0.1f));
}
void BlueAnts::idleDeadBlueAntAnimationInit() {
    animations.emplace_back(frameAnimation("blue-death%d.png", 5, 0.1f));
}

// The tag lets `blueAntsHurted` stop the running loop before it starts another; starting a loop
// doesn't end the earlier one.
void BlueAnts::runIdleLoop(int index) {
    runLoop(this, animations[index], kWalkAnimationTag);
}

void BlueAnts::idleFullHealthBlueAntAnimationAction() {
    runIdleLoop(0);
}
void BlueAnts::idleMediumHealthBlueAntAnimationAction() {
    runIdleLoop(1);
}
void BlueAnts::idleLowHealthBlueAntAnimationAction() {
    runIdleLoop(2);
}

// --- the fireball cycle ---------------------------------------------------------------------------------

void BlueAnts::startCreatingNewFireBall() {
    // Only state 0 may start the wait, so a call while a ball is being made or is ready can't
    // queue a second one.
    if (fireBallState != 0) return;
    fireBallState = 1;
    runAction(Sequence::create(
        {DelayTime::create(fireBallReloadTime), CallFunc::create(this, &BlueAnts::fireBallCreatingRequest)}));
}

void BlueAnts::fireBallCreatingRequest() {
    auto* layer = dynamic_cast<WarMode*>(getParent());
    // The ball counts as ready only when the layer answers true.
    if (layer && layer->createFireBall(getPosition(), blueAntsNo)) fireBallState = 2;
}

bool BlueAnts::fireBallThrowRequest(float angle) {
    if (fireBallState == 2) {
        // The state must be 0 before `startCreatingNewFireBall` is called, or its guard would
        // return and no further ball would be made.
        fireBallState = 0;
        if (auto* layer = dynamic_cast<WarMode*>(getParent())) layer->throwFireBall(blueAntsNo, angle);
        startCreatingNewFireBall();
    }
    return true;
}

// --- contact, hurt, death -------------------------------------------------------------------------------

int BlueAnts::handleCollisionEvent(BaseAnts* attacker) {
    if (!nodeBox(this).intersectsRect(nodeBox(attacker))) return -1;
    // Leaving the array below can drop a reference while the ant still has its death to run.
    RefPtr<BlueAnts> keep = this;
    // A brute's damage of 3 takes a 4-life ant to 1, which hurts it; a second brute takes it to
    // -2, which kills it.
    const float left = health - attacker->getDamage();
    BaseGamePlay* layer = battleLayer();
    if (layer) {
        char text[16];
        std::snprintf(text, sizeof text, "-%d", static_cast<int>(attacker->getDamage()));
        layer->displayMessage(getPosition(), text, 4, 2);
    }
    health = left;
    if (health <= 0) {
        Sounds::blueFireballAntDeath();
        // The ant must leave the array before `blueAntsKilled`, which reads an empty array as the
        // loss of the last defender.
        if (CreatureArray* array = blueAntsArray.get()) array->remove(this);
        if (auto* war = dynamic_cast<WarMode*>(layer)) war->removeFireBall(blueAntsNo);
        blueAntsKilled();
    } else {
        Sounds::blueFireballAntLoseLife();
        blueAntsHurted();
    }
    // This ends the attacker's contact loop, so the same charge doesn't hit again on the next
    // frame.
    attacker->state = kCreatureHitTarget;
    return -1;
}

void BlueAnts::blink() {
    runAction(Sequence::create({FadeTo::create(0.05f, 0), FadeTo::create(0.05f, 255),
                                FadeTo::create(0.05f, 0), FadeTo::create(0.05f, 255)}));
}

// The look follows the whole part of the remaining health: 4 keeps the full look, 3 gives medium,
// 2 and 1 give low. A hit of 3 on 4 lives therefore skips the medium look.
void BlueAnts::blueAntsHurted() {
    const int left = static_cast<int>(health);
    if (left == 1 || left == 2) {
        stopActionByTag(kWalkAnimationTag);
        blink();
        idleLowHealthBlueAntAnimationAction();
    } else if (left == 3) {
        stopActionByTag(kWalkAnimationTag);
        blink();
        idleMediumHealthBlueAntAnimationAction();
    } else if (left == 4) {
        blink();
    }
}

void BlueAnts::blueAntsKilled() {
    // This also cancels a fireball wait in progress, so a dying ant doesn't ask the layer for a
    // new ball.
    stopAllActions();
    runAction(Sequence::create(
        {Animate::create(animations[3]), CallFunc::create<Node>(this, &Node::removeFromParent)}));
    CreatureArray* array = blueAntsArray.get();
    // The loss is reported at once, while the 0.5 s death animation (5 frames of 0.1 s) is still
    // playing.
    if (array && array->empty()) {
        // The bound is strict: a pointer of 18 still gives `kLastDefenderFell`, and 19 gives the
        // late ending.
        if (BaseGamePlay* layer = battleLayer())
            layer->gameOver(BaseGamePlay::gameControlPointer > 18 ? kLastDefenderFellLateInWar
                                                                  : kLastDefenderFell);
    }
}
