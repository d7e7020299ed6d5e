/*
 * Builds an animated fireball that tests for hits only after activateFireball has launched it and
 * scheduled its update. damageNumber is a budget for the whole flight: spendDamageOn draws it
 * down, and the first update that finds it used up ends the weapon. Kills gather in killedList
 * across frames and reach the battle layer in one report at the end.
 */
#include "game/battle/Fireballs.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/WeaponFlight.h"

using namespace engine;

namespace {

const char* framePattern() {
    return fireballSkullSkin() ? "zenqo-v2-0-char-fireball_skull%d.png" : "zenqo-v2-0-char-fireball%d.png";
}

}  // namespace

Fireballs* Fireballs::create(CreatureArray* creatures, Vec2 point) {
    auto* fireball = new Fireballs();
    if (!fireball->initWeapon(creatures, point)) {
        delete fireball;
        return nullptr;
    }
    fireball->autorelease();
    return fireball;
}

bool Fireballs::initWeapon(CreatureArray* creatures, Vec2 point) {
    animationList.clear();
    char first[96];
    std::snprintf(first, sizeof first, framePattern(), 1);
    if (!initWithSpriteFrameName(first)) return false;
    activateAnimationInit();
    creaturesInPlay = creatures;
    isActivated = 0;
    setPosition(point);
    setScale(creatureScale());
    setSpeed(600);
    damageNumber = 3;
    killedList.clear();
    activateAnimationInitAction();
    return true;
}

// The factor is applied here, so speed already holds the scaled value that launchWeapon receives.
void Fireballs::setSpeed(float v) {
    speed = v * speedFactor;
}

void Fireballs::activateAnimationInit() {
    animationList.emplace_back(weaponFlightAnimation(framePattern(), fireballSkullSkin() ? 5 : 9));
}

void Fireballs::activateAnimationInitAction() {
    if (!animationList.empty()) runAction(RepeatForever::create(Animate::create(animationList.front())));
}

void Fireballs::activateFireball(float angle) {
    Sounds::fireBallUseSound();
    isActivated = 1;
    scheduleUpdate();
    const float H = Director::shared().getWinSize().height;
    // With H 960, scaleForRetinaDevice 2 and newScaleMultiplier 1 the length is 960 * 1000 / 960 =
    // 1000.
    const float length = H * 1000 / (static_cast<float>(scaleForRetinaDevice) * 480) * newScaleMultiplier;
    launchWeapon(this, length, angle, speed);
}

// With 3 damage left, health 2 returns 0 and leaves 1; health 5 returns 2 and leaves 0; health 3
// returns 0 and leaves 0.
float Fireballs::spendDamageOn(float health) {
    if (health > damageNumber) {
        const float left = health - damageNumber;
        damageNumber = 0;
        return left;
    }
    damageNumber -= health;
    return 0;
}

void Fireballs::weaponsUpdate() {
    // Tested before the creatures are asked, so damage used up in one update ends the fireball on
    // the next, with those kills already listed.
    if (damageNumber <= 0) {
        successfulTerminationOfWeapon();
        return;
    }
    askCreatures([this](BaseAnts* creature) { return creature->handleCollisionEvent(this); });
}

void Fireballs::weaponsReturn() {
    // Once launched, a fireball ignores the request to return.
    if (!isActivated) goBackUnspent(kFireballEvent);
}

void Fireballs::successfulTerminationOfWeapon() {
    RefPtr<BaseGamePlay> layer = battleLayer();
    if (!layer) return;  // already ended
    RefPtr<Fireballs> keep = this;
    const Vec2 where = getPosition();
    layer->weaponTerminationMessage(kFireballEvent, killedList, where);
    removeFromParent();
}
