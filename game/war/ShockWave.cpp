/*
 * Asks the blue ants for contact on each update while its animation plays, and takes itself off
 * the layer through a timed callback. A new wave is parked, and `antsUpdate` does nothing until
 * `activateShockWave` sets the attacking state.
 */
#include "game/war/ShockWave.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/Plist.h"
#include "game/app/GameGlobals.h"

using namespace engine;

ShockWave* ShockWave::create(CreatureArray* targets) {
    return makeCreature<ShockWave>("ShockWave", targets);
}

bool ShockWave::initCreature() {
    if (!Sprite::initWithSpriteFrameName("wave1.png")) return false;
    state = kCreatureParked;
    scheduleUpdate();
    const Size win = Director::shared().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setScale(2.5f * creatureScale());
    damage = 2;
    shockWaveAnimationLoad();
    return true;
}

// The frame count is read from the sheet, so frames added there are played without a change here.
void ShockWave::shockWaveAnimationLoad() {
    const Value sheet = readPlistFile("zenqo-v2-0-char-wave.plist");
    const int frames = static_cast<int>(sheet["frames"].size());
    if (frames == 0) {
        log("ShockWave: the wave sheet lists no frames; the wave plays no animation");
        return;
    }
    animations.emplace_back(frameAnimation("wave%d.png", frames, 0.1f));
}

// With no frames loaded the list is empty, and `front` on an empty vector would be undefined
// behaviour.
void ShockWave::shockWaveAnimationActivate() {
    if (!animations.empty()) runAction(Animate::create(animations.front()));
}

void ShockWave::activateShockWave() {
    state = kCreatureAttacking;
    shockWaveAnimationActivate();
    // The removal runs on its own timer, so a wave without an animation still hurts ants and still
    // disappears.
    runAction(Sequence::create(
        {DelayTime::create(0.7f), CallFunc::create(this, &ShockWave::successfulTerminationOfWeapon)}));
}

void ShockWave::antsUpdate() {
    if (state != kCreatureAttacking) return;
    CreatureArray* list = targets.get();
    if (!list) return;
    // Keeps the wave alive until the loop is done, whatever the contact calls lead to.
    RefPtr<ShockWave> keep = this;
    // Every blue ant in the array when the update begins; those it kills leave the array meanwhile.
    for (const auto& blue : list->snapshot())
        blue->handleCollisionEvent(this);
}

void ShockWave::successfulTerminationOfWeapon() {
    removeFromParent();
}
