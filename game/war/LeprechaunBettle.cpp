/*
 * Runs a beetle that pays for taps instead of dying from them. An accepted tap goes straight to
 * AntHurtedByWeapons, which pays, sends a coin flying and leaves the walking state for a moment,
 * so `state` and not health limits how often it pays. A run ends through attack and goBackToIdle.
 */
#include "game/war/LeprechaunBettle.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BattleGrid.h"

using namespace engine;

int LeprechaunBettle::totalNoOftimesLeprechaunTapped = 0;

LeprechaunBettle* LeprechaunBettle::create(CreatureArray* targets) {
    return makeCreature<LeprechaunBettle>("LeprechaunBettle", targets);
}

bool LeprechaunBettle::initCreature() {
    if (!initWithSpriteFrameName("laprechone-walk1.png")) return false;
    state = kCreatureParked;
    // The tap path never lowers this, so no number of taps uses it up.
    lives = health = 9999;
    setSpeed(100);
    setScale(0);
    setPosition(parkingPoint());
    setTag(kLeprechaunBeetleKind);
    scheduleUpdate();
    damage = 0;
    coins = SettingsStore::shared().getBool("DOUBLEIT", false) ? 2 : 1;
    points = 0;
    // The order of these two calls matters: the walk must be index 0 and the coin index 1.
    LeprechaunBettleWalkAnimation();
    LeprechaunBettleCoinGivingAnimation();
    return true;
}

void LeprechaunBettle::LeprechaunBettleWalkAnimation() {
    animations.emplace_back(frameAnimation("laprechone-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void LeprechaunBettle::LeprechaunBettleCoinGivingAnimation() {
    animations.emplace_back(frameAnimation("coin%d.png", {1, 2, 3, 2}, 0.1f));
}

void LeprechaunBettle::antWalkActionAnimation() {
    runLoop(this, animations[0], kWalkAnimationTag);
}

void LeprechaunBettle::coinGivingAnimation() {
    runAction(Animate::create(animations[1]));
}

void LeprechaunBettle::antsUpdate() {
    if (state == kCreatureParked) return;
    if (state == kCreatureWalking && getPositionY() < weaponStripTop()) state = kCreatureAttacking;
    faceTheMotion();
    // The path is followed in the hurt and attacking states too, so a paid tap does not interrupt
    // it.
    followThePath();
}

void LeprechaunBettle::attack() {
    const Size win = Director::shared().getWinSize();
    const Vec2 here = getPosition();
    Vec2 corner(0, 0);
    // Only a strictly nearer corner replaces the current one, so a tie keeps the earlier. In a
    // 1000 by 600 window, a beetle at (900, 500) is about 1030 from (0, 0), 510 from (1000, 0) and
    // 141 from (1000, 600), so it leaves at the top right.
    for (Vec2 c : {Vec2(win.width, 0), Vec2(0, win.height), Vec2(win.width, win.height)})
        if (here.distance(c) < here.distance(corner)) corner = c;
    runOffTo(this, corner);
}

void LeprechaunBettle::goBackToIdle() {
    RefPtr<LeprechaunBettle> keep = this;
    parkInPool(this);
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
    noOfTimesTapped = 0;
}

int LeprechaunBettle::handleCollisionEvent(Touch* touch) {
    if (state != kCreatureWalking || !tapReaches(this, touch)) return -1;
    AntHurtedByWeapons(kKilledByTap);
    ++noOfTimesTapped;
    return -1;
}

void LeprechaunBettle::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureParked;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, points);
}

void LeprechaunBettle::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    Sounds::leprechaunCoinCollect();
    state = kCreatureHurt;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, 0);
    if (weapon != kKilledByTap) return;
    bettleTappedBonus();
    // If the beetle has passed the weapon strip by then, the next antsUpdate turns walking into
    // attacking and taps stay refused.
    runAction(Sequence::create({DelayTime::create(0.05f), resetToWalkingCall(this)}));
}

void LeprechaunBettle::bettleTappedBonus() {
    flyCoinToCounter(this, animations[1]);
}
