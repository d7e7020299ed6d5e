/*
 * Carries an ant from its path to the food and back to its pool, with the differences between
 * kinds read from `kind` and from the virtual hooks. A timer started with the path calls attack,
 * and the end of that run calls goBackToIdle. Hits of every weapon meet in takeHit, which chooses
 * between the kill and the hurt. A kill also ends in goBackToIdle, after its fade, so every return
 * passes prepareReturn, the park and handBack in that order.
 */
#include "game/survival/SurvivalAttackingAnt.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"

using namespace engine;

// Only a reference to the kind is kept, so the Kind object must live at least as long as the ant.
SurvivalAttackingAnt::SurvivalAttackingAnt(CreatureArray* targetArray, const Kind& antKind)
    : BaseAnts(targetArray), kind(antKind) {}

bool SurvivalAttackingAnt::setUpAnt(const std::string& firstFrame) {
    if (!initWithSpriteFrameName(firstFrame)) return false;
    // A pure virtual call, which is why this set-up runs after construction: inside the base
    // constructor the subclass's override could not be reached yet.
    buildAnimations();
    commonAntsBurnAnimationInit();
    state = kCreatureParked;
    lives = kind.lives;
    setSpeed(kind.speed);
    damage = kind.damage;
    coins = 0;
    points = kind.points;
    parkCreature(this);
    setTag(kind.tag);
    scheduleUpdate();
    return true;
}

// --- the walk and the attack ------------------------------------------------------------------------

void SurvivalAttackingAnt::TraverseThePath(PointArray* points, bool flag) {
    const float duration = startPathAction(points);
    // A negative duration means there is no path to follow, so no attack is timed and the ant is
    // not marked ready to move.
    if (duration < 0) return;
    // A path of 6 seconds with a lead of 1.5 attacks after 4.5 seconds; a path of 1 second would
    // give -0.5, which is raised to 0 and attacks at once.
    const float untilAttack = std::max(0.0f, duration - kind.attackLead);
    runAction(Sequence::create(
        {DelayTime::create(untilAttack), CallFunc::create<BaseAnts>(this, &BaseAnts::attack)}));
    readyToMove = true;
}

Vec2 SurvivalAttackingAnt::attackPoint() {
    CreatureArray* list = getTargets();
    const BaseAnts* food = list ? list->front() : nullptr;
    return food ? food->getPosition() : getPosition();
}

void SurvivalAttackingAnt::attack() {
    state = kCreatureAttacking;
    // Stops the path by its tag alone, so the other running actions, such as the walk animation,
    // go on. A path left running would pull against the MoveTo below.
    stopActionByTag(kPathActionTag);
    const Vec2 point = attackPoint();
    // Distance over speed keeps the pace even: 120 points at speed 60 take 2 seconds. A speed of 0
    // gives a time of 0 rather than a division by zero.
    const float seconds = speed > 0 ? getPosition().distance(point) / speed : 0;
    runAction(Sequence::create(
        {MoveTo::create(seconds, point), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

void SurvivalAttackingAnt::goBackToIdle() {
    // Keeps the ant alive through handBack, which may drop the pool's or the layer's hold on it.
    RefPtr<SurvivalAttackingAnt> keep = this;
    prepareReturn();
    parkCreature(this);
    handBack();
}

void SurvivalAttackingAnt::antWalkActionAnimation() {
    // A look without an animation of its own starts nothing, so the index never runs past the
    // vector.
    if (looks() < walkAnimations.size()) repeatAnimation(this, walkAnimations[looks()], kWalkAnimationTag);
}

void SurvivalAttackingAnt::antAttackActionAnimation() {
    if (looks() < attackAnimations.size())
        repeatAnimation(this, attackAnimations[looks()], kAttackAnimationTag);
}

void SurvivalAttackingAnt::commonAntsBurnAnimationInit() {
    burnAnimations.emplace_back(
        frameAnimation("zenqo-v2-0-char-burndeath%d.png", {1, 2, 3, 4, 5, 6, 7, 8}, kind.burnFrameSeconds));
}

void SurvivalAttackingAnt::commonAntsBurnAnimationAction() {
    if (!burnAnimations.empty()) runAction(Animate::create(burnAnimations.front()));
}

// --- hits -------------------------------------------------------------------------------------------

int SurvivalAttackingAnt::takeHit(float amount, WeaponsTypeUsedForKill weapon) {
    // Reaching exactly 0 counts as a kill. With health 3, a hit of 1 leaves 2 and only hurts,
    // answering -1; a further hit of 2 kills and answers the kind tag.
    health -= amount;
    if (health <= 0) {
        AntKilledByWeapons(weapon);
        return kind.tag;
    }
    AntHurtedByWeapons(weapon);
    return -1;
}

int SurvivalAttackingAnt::handleCollisionEvent(Touch* touch) {
    if (!canBeHit() || !tapReaches(this, touch)) return -1;
    return takeHit(1, kKilledByTap);
}

int SurvivalAttackingAnt::handleCollisionEvent(Bomb* bomb) {
    if (!canBeHit() || !bomb->circleReaches(getPosition())) return -1;
    return takeHit(bomb->getDamageNumber(), kKilledByBomb);
}

int SurvivalAttackingAnt::handleCollisionEvent(Saw* saw) {
    if (!canBeHit() || !saw->circleReaches(getPosition())) return -1;
    return takeHit(saw->getDamageNumber(), kKilledBySaw);
}

int SurvivalAttackingAnt::handleCollisionEvent(Fireballs* fireball) {
    if (!canBeHit() || !fireball->boxMeets(this)) return -1;
    // The fireball spends as much of its damage as the ant has health.
    const float left = fireball->spendDamageOn(health);
    // The hit is the part of the health the fireball could cover. With health 3 and 1 left over,
    // the damage is 2 and the ant survives with 1; with 0 left over, the whole health goes and it
    // dies.
    return takeHit(health - left, kKilledByFire);
}

int SurvivalAttackingAnt::handleCollisionEvent(SuperFireballs* superFireball) {
    if (!canBeHit() || !superFireball->boxMeets(this)) return -1;
    // Unlike the plain fireball, this one deals its full damage number and nothing is spent here.
    return takeHit(superFireball->getDamageNumber(), kKilledByFire);
}

void SurvivalAttackingAnt::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<SurvivalAttackingAnt> keep = this;
    stopAllActions();
    // Parked from the first moment of the fade, so canBeHit refuses further hits and the kill is
    // paid and counted once.
    state = kCreatureParked;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, points);
    if (kind.killCounter) ++*kind.killCounter;
    float fade = 0.4f;
    if (weapon == kKilledByTap || weapon == kKilledBySaw) {
        kind.deathSound();
        showFrame(this, deathFrame());
    } else {
        Sounds::superFireballDeath();
        commonAntsBurnAnimationAction();
        // The burn gets twice the fade of the death frame, 0.8 seconds against 0.4; the time is
        // the same whatever burnFrameSeconds the kind has.
        fade = 0.8f;
    }
    runAction(
        Sequence::create({FadeOut::create(fade), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

void SurvivalAttackingAnt::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    // The hurt state refuses every hit until the blink is over, 0.1 + 0.1 = 0.2 seconds later.
    // Movement actions are not stopped here, so the ant keeps moving while it blinks.
    state = kCreatureHurt;
    runAction(
        Sequence::create({FadeTo::create(0.1f, 150), FadeTo::create(0.1f, 255), resetToWalkingCall(this)}));
}
