/*
 * Flies a bonus creature along a path and pays for taps on it without ever removing it for them.
 * One timer as long as the path brings it back to idle, whether it was tapped or not. A tap goes
 * through AntHurtedByWeapons, which rolls for a coin, pays, raises the battle's totals and lets
 * the fly be tapped again a moment later. What differs between flies comes from `kind` and from
 * handBack.
 */
#include "game/survival/SurvivalBonusFly.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

// The kind is held by reference and must outlive the fly.
SurvivalBonusFly::SurvivalBonusFly(CreatureArray* targetArray, const Kind& flyKind)
    : BaseAnts(targetArray), kind(flyKind) {}

bool SurvivalBonusFly::setUpFly() {
    if (!initWithSpriteFrameName(kind.firstFrame)) return false;
    state = kCreatureParked;
    lives = 9999;
    setSpeed(175);
    parkCreature(this);
    setTag(kind.tag);
    scheduleUpdate();
    damage = 0;
    // Read once when the fly is built, so a later change of the setting does not reach this fly.
    // The value is also what each paid tap adds to the coin total.
    coins = SettingsStore::shared().getBool("DOUBLEIT", false) ? 2 : 1;
    points = 100;
    // The fly animation must be built first: index 0 is played as the walk and index 1 as the
    // coin.
    buildFlyAnimation();
    buildCoinAnimation();
    // A missing trail is only logged; the set-up still succeeds, unlike with a missing first
    // frame.
    if (ParticleSystem* trail = ParticleSystem::create("bonus-fly.plist")) {
        trail->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(trail);
    } else {
        log("Bonus fly %d: no \"bonus-fly.plist\"; it flies without its trail", kind.tag);
    }
    return true;
}

void SurvivalBonusFly::buildFlyAnimation() {
    animations.emplace_back(frameAnimation(kind.flyFrames, {1, 2, 3, 4}, 0.1f));
}

void SurvivalBonusFly::buildCoinAnimation() {
    // Frame 2 comes again after frame 3, so a repeated run swings 1, 2, 3, 2, 1 without a jump.
    animations.emplace_back(frameAnimation("coin%d.png", {1, 2, 3, 2}, 0.1f));
}

void SurvivalBonusFly::antWalkActionAnimation() {
    if (!animations.empty()) repeatAnimation(this, animations[0], kWalkAnimationTag);
}

void SurvivalBonusFly::coinGivingAnimation() {
    if (animations.size() > 1) runAction(Animate::create(animations[1]));
}

void SurvivalBonusFly::TraverseThePath(PointArray* points, bool flag) {
    const float duration = startPathAction(points);
    // No path was started, so no return is timed either; a fly sent home here would be handed back
    // without having flown.
    if (duration < 0) return;
    runAction(Sequence::create(
        {DelayTime::create(duration), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
    readyToMove = true;
}

void SurvivalBonusFly::antsUpdate() {
    if (state == kCreatureParked) return;
    faceTheMotion();
    followThePath();
}

void SurvivalBonusFly::goBackToIdle() {
    RefPtr<SurvivalBonusFly> keep = this;
    parkCreature(this);
    handBack();
}

int SurvivalBonusFly::handleCollisionEvent(Touch* touch) {
    // Only the walking state takes a tap, so the hurt state set by one tap shuts out the next for
    // 0.2 seconds.
    if (state != kCreatureWalking || !tapReaches(this, touch)) return -1;
    AntHurtedByWeapons(kKilledByTap);
    return 0;
}

void SurvivalBonusFly::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureParked;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, points);
}

void SurvivalBonusFly::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<SurvivalBonusFly> keep = this;
    Sounds::bonusFlyTapped();
    state = kCreatureHurt;
    const uint32_t r = randomUint32();
    // A coin drops on one remainder in three with the upgrade and one in four without. For r = 9
    // the upgraded fly drops one, since 9 % 3 is 0, while the plain one does not, since 9 % 4 is
    // 1. This setting is read on each tap, so a change counts at once.
    const bool coinDrops = SettingsStore::shared().getBool("GETLUCKIER", false) ? r % 3 == 0 : r % 4 == 0;
    BaseGamePlay* layer = battleLayer();
    if (coinDrops) bettleTappedBonus();
    if (layer) {
        // The points are paid on every tap, the coins only when one drops: a fly worth 2 coins
        // pays either 2 coins and 100 points or 0 coins and 100 points.
        layer->handleGivenReward(coinDrops ? coins : 0, points);
        char text[16];
        std::snprintf(text, sizeof text, "+%d", points);
        layer->displayMessage(getPosition(), text, 1, 3);
    }
    // Every paid tap counts the fly's coin value, whether a coin dropped or not.
    totalCoinsGivenByBonusFly += coins;
    totalPointsGivenByBonusFly += points;
    // The path action is left running, so the fly goes on along its way while the short hurt pause
    // lasts.
    if (weapon == kKilledByTap)
        runAction(Sequence::create({DelayTime::create(0.2f), resetToWalkingCall(this)}));
}

void SurvivalBonusFly::bettleTappedBonus() {
    flyCoinToCounter(this, animations.size() > 1 ? animations[1].get() : nullptr);
}
