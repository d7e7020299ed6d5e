/*
 * Runs a large fireball that flies straight up the middle of the window and asks the creatures
 * about hits on its way. initWeapon leaves it below the window with its flight animation already
 * looping but its updates not yet scheduled; activateSuperFireball schedules them and launches it.
 * Before the launch weaponsReturn can hand it back unspent, while successfulTerminationOfWeapon
 * reports the kills and moves it out of view.
 */
#include "game/battle/SuperFireballs.h"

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

// The result is a printf pattern, and its %d takes the frame number, counted from 1.
const char* framePattern() {
    return fireballSkullSkin() ? "zenqo-v2-0-char-srfireball_skull%d.png"
                               : "zenqo-v2-0-char-srfireball%d.png";
}

}  // namespace

SuperFireballs* SuperFireballs::create(CreatureArray* creatures) {
    auto* weapon = new SuperFireballs();
    if (!weapon->initWeapon(creatures)) {
        delete weapon;
        return nullptr;
    }
    weapon->autorelease();
    return weapon;
}

bool SuperFireballs::initWeapon(CreatureArray* creatures) {
    animationList.clear();
    char first[96];
    std::snprintf(first, sizeof first, framePattern(), 1);
    if (!initWithSpriteFrameName(first)) return false;
    activateSuperFireBallsAnimationInit();
    creaturesInPlay = creatures;
    isActivated = 0;
    const Size win = Director::shared().getWinSize();
    // Both places lie below the lower edge: with a height of 320, y is -80 for the skull skin and
    // -150.4 for the other.
    setPosition(win.width / 2, (fireballSkullSkin() ? -0.25f : -0.47f) * win.height);
    setScale(1.5f * creatureScale());
    setSpeed(400);
    damageNumber = 10;
    killedList.clear();
    activateSuperFireBallsAnimationInitAction();
    return true;
}

void SuperFireballs::setSpeed(float v) {
    speed = v * speedFactor;
}

void SuperFireballs::activateSuperFireBallsAnimationInit() {
    animationList.emplace_back(weaponFlightAnimation(framePattern(), 3));
}

void SuperFireballs::activateSuperFireBallsAnimationInitAction() {
    if (!animationList.empty()) runAction(RepeatForever::create(Animate::create(animationList.front())));
}

void SuperFireballs::activateSuperFireball() {
    Sounds::superFireballUseSound();
    isActivated = 1;
    // Emptied at the launch, so the report at the end holds the kills of this flight alone.
    killedList.clear();
    scheduleUpdate();
    const float H = Director::shared().getWinSize().height;
    // 1200 / 480 makes the flight 2.5 window heights long when both scale factors are 1: 800 for a
    // height of 320. That carries it from its start below the window past the upper edge.
    const float length = H * 1200 / (static_cast<float>(scaleForRetinaDevice) * 480) * newScaleMultiplier;
    // An angle of pi / 2 radians points straight up.
    launchWeapon(this, length, static_cast<float>(kPi / 2), speed);
}

void SuperFireballs::weaponsUpdate() {
    askCreatures([this](BaseAnts* creature) { return creature->handleCollisionEvent(this); });
}

void SuperFireballs::weaponsReturn() {
    if (!isActivated) goBackUnspent(kSuperFireballEvent);
}

void SuperFireballs::successfulTerminationOfWeapon() {
    RefPtr<BaseGamePlay> layer = battleLayer();
    if (!layer) return;
    RefPtr<SuperFireballs> keep = this;
    const Vec2 where = getPosition();
    layer->weaponTerminationMessage(kSuperFireballEvent, killedList, where);
    const Size win = Director::shared().getWinSize();
    // The weapon is not removed here but parked half a window height below the lower edge. Its
    // position for the report is read before this move.
    setPosition(win.width / 2, -win.height / 2);
}
