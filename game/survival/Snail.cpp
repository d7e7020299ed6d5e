/*
 * Runs one reusable snail through its cycle: parked, crawling a path, leaving by a bottom corner,
 * parked again. The per-frame update turns it, steps it along the path and asks the food whether
 * it has arrived, while a tap takes the other way out through the kill and a fade. Both ways end
 * in goBackToIdle, which parks the snail and hands it to the battle layer.
 */
#include "game/survival/Snail.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

int Snail::totalNoOFFoodGivenBySnail = 0;

Snail* Snail::create(CreatureArray* targets) {
    return makeCreature<Snail>("Snail", targets);
}

bool Snail::initCreature() {
    if (!initWithSpriteFrameName("food-insect-walk1.png")) return false;
    state = kCreatureParked;
    lives = 1;
    setSpeed(100);
    parkCreature(this);
    setTag(kSnailKind);
    scheduleUpdate();
    damage = 0;
    const SettingsStore& settings = SettingsStore::shared();
    // The larger upgrade is asked first, so with both keys set the amount is 3, not 2. The keys
    // are read once here; a snail already built keeps its amount when a setting changes.
    foodAmount = settings.getBool("GETMOREGRUB", false) ? 3 : settings.getBool("GETGRUB", false) ? 2 : 1;
    coins = 60;
    points = 25;
    // The order of these two calls matters: the walk must land at index 0 and the death at index
    // 1, where the action methods look for them.
    snailWalkAnimation();
    snailDeathAnimation();
    setFlipY(true);
    return true;
}

void Snail::snailWalkAnimation() {
    animations.emplace_back(frameAnimation("food-insect-walk%d.png", {1, 2, 3, 4}, 0.1f));
}

void Snail::snailDeathAnimation() {
    animations.emplace_back(frameAnimation("foodinsect-dead%d.png", {1, 2, 3, 4, 5}, 0.1f));
}

void Snail::antWalkActionAnimation() {
    if (!animations.empty()) repeatAnimation(this, animations[0], kWalkAnimationTag);
}

void Snail::snailDeathActionAnimation() {
    if (animations.size() > 1) repeatAnimation(this, animations[1], kWalkAnimationTag);
}

void Snail::attack() {
    runToNearerBottomCorner(this);
}

void Snail::antsUpdate() {
    if (state == kCreatureParked) return;
    faceTheMotion();
    // While crawling the food is asked only on the frames with a path step.
    if (state == kCreatureWalking && !followThePath()) return;
    CreatureArray* list = getTargets();
    BaseAnts* food = list ? list->front() : nullptr;
    if (!food) return;
    // Holds a reference until the function ends, because the hand-back below gives the snail to
    // other code that might release it.
    RefPtr<Snail> keep = this;
    if (food->handleCollisionEvent(this) > 0) {
        // Stopped before the return, so that no action still pending from the crawl acts on the
        // parked snail.
        stopAllActions();
        goBackToIdle();
    }
}

void Snail::goBackToIdle() {
    RefPtr<Snail> keep = this;
    parkCreature(this);
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}

int Snail::handleCollisionEvent(Touch* touch) {
    if (state != kCreatureWalking || !tapReaches(this, touch)) return -1;
    health -= 1;
    if (health > 0) return -1;
    AntKilledByWeapons(kKilledByTap);
    return 0;
}

void Snail::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<Snail> keep = this;
    Sounds::snailDeath();
    // Has to come before the death actions start; run after them, it would cancel the fade and the
    // call that returns the snail.
    stopAllActions();
    // Parked already while the body is still fading, so a second tap answers -1 and the update no
    // longer asks the food.
    state = kCreatureParked;
    ++totalNoOFFoodGivenBySnail;
    if (BaseGamePlay* layer = battleLayer()) {
        layer->handleGivenReward(coins, points);
        layer->handleGivenHealth(foodAmount);
        char text[24];
        std::snprintf(text, sizeof text, "+%d Food", foodAmount);
        layer->displayMessage(getPosition(), text, 1, 3);
    }
    if (weapon != kKilledByTap) return;
    // Five frames of 0.1 seconds make one pass of 0.5 seconds, as long as the fade and the delay
    // before the return.
    snailDeathActionAnimation();
    runAction(FadeOut::create(0.5f));
    runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}
