/*
 * Runs a harmless bonus creature that pays when tapped and escapes otherwise. The update moves it
 * along its path until it is below the line, where `attack` is a run to a corner that ignores the
 * targets. A tap kill pays the reward, launches a coin and fades the beetle out. Escape and fade
 * both end in `goBackToIdle`, which parks it and returns it to the layer.
 */
#include "game/war/CoinBettle.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

bool CoinBettle::isAnyCoinBeetleKilled = false;

CoinBettle* CoinBettle::create(CreatureArray* targets) {
    return makeCreature<CoinBettle>("CoinBettle", targets);
}

bool CoinBettle::initCreature() {
    if (!initWithSpriteFrameName("coin-beetle-walk1.png")) return false;
    state = kCreatureParked;
    lives = health = 1;
    setSpeed(120);
    setScale(0);
    setPosition(parkingPoint());
    setTag(kCoinBeetleKind);
    scheduleUpdate();
    damage = 0;
    // Since beetles are pooled, one built before the setting changes keeps paying its old amount
    // at every later release.
    coins = SettingsStore::shared().getBool("DOUBLEIT", false) ? 2 : 1;
    points = 50;
    coinBettleWalkAnimation();
    coinBettleCoinGivingAnimation();
    return true;
}

void CoinBettle::coinBettleWalkAnimation() {
    // The second 2 makes the loop swing back (1, 2, 3, 2, then 1 again) in 0.4 s a round.
    animations.emplace_back(frameAnimation("coin-beetle-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void CoinBettle::coinBettleCoinGivingAnimation() {
    animations.emplace_back(frameAnimation("coin%d.png", {1, 2, 3, 2}, 0.1f));
}

void CoinBettle::antWalkActionAnimation() {
    runLoop(this, animations[0], kWalkAnimationTag);
}

void CoinBettle::TraverseThePath(PointArray* points, bool flag) {
    followPathWithoutEnd(this, points);
}

void CoinBettle::antsUpdate() {
    if (state == kCreatureParked) return;
    const float row = Director::shared().getWinSize().height / 15;
    if (state == kCreatureWalking && getPositionY() < row * 5 - row / 2) {
        // Changing the state first makes the escape start only once per crossing; the line is at
        // 450 in a window 1500 high.
        state = kCreatureAttacking;
        attack();
    }
    faceTheMotion();
    followThePath();
}

void CoinBettle::attack() {
    runOffTo(this, nearerBottomCorner(getPosition()));
}

void CoinBettle::goBackToIdle() {
    // `parkInPool` stops the action that may be making this very call, so the beetle is held until
    // it has been handed back.
    RefPtr<CoinBettle> keep = this;
    parkInPool(this);
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}

int CoinBettle::handleCollisionEvent(Touch* touch) {
    if (state == kCreatureParked || state == kCreatureHurt || !tapReaches(this, touch)) return -1;
    health -= 1;
    if (health <= 0) {
        AntKilledByWeapons(kKilledByTap);
        return 0;
    }
    AntHurtedByWeapons(kKilledByTap);
    return -1;
}

void CoinBettle::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<CoinBettle> keep = this;
    Sounds::coinBettleTapped();
    stopAllActions();
    // A parked beetle refuses taps, so a second tap during the 0.4 s fade can't pay or count
    // again.
    state = kCreatureParked;
    isAnyCoinBeetleKilled = true;
    ++BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, points);
    showFrame(this, "coin-beetle-death.png");
    runAction(Sequence::create({FadeOut::create(0.4f), CallFunc::create(this, &CoinBettle::goBackToIdle)}));
    // The coin starts from the beetle's position, so this must happen before the fade ends and
    // parking moves the beetle away.
    bettleTappedBonus();
}

void CoinBettle::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureHurt;
    if (weapon != kKilledByTap) return;
    runAction(
        Sequence::create({FadeTo::create(0.1f, 150), FadeTo::create(0.1f, 255), resetToWalkingCall(this)}));
}

void CoinBettle::bettleTappedBonus() {
    // Index 1 is the coin because `initCreature` builds the walk first.
    flyCoinToCounter(this, animations[1]);
}
