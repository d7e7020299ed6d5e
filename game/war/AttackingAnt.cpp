/*
 * Drives an attacker from its release to its return to the pool, with `state` deciding at each
 * point what may happen to it. The per-frame update walks the ant along its path, starts the
 * charge below the attack line and offers the ant to the blue ants while it charges. The hit tests
 * change `health` and end in `afterDamage`, which chooses between death and the hurt blink. Both
 * run as timed actions whose last call moves the ant on, so whatever stops its actions must also
 * see to its next state.
 */
#include "game/war/AttackingAnt.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"

using namespace engine;

// `buildAnimations` is pure virtual in this class, so this must run after the constructor has
// finished. `lives` keeps the full value that `park` later copies back into `health`.
bool AttackingAnt::initAnt(const char* firstFrame) {
    if (!initWithSpriteFrameName(firstFrame)) return false;
    state = kCreatureParked;
    lives = health = table.lives;
    setSpeed(table.speed);
    setScale(0);
    setPosition(parkingPoint());
    setTag(table.kind);
    scheduleUpdate();
    damage = table.damage;
    coins = 0;
    points = table.points;
    buildAnimations();
    commonAntsBurnAnimationInit();
    return true;
}

void AttackingAnt::commonAntsBurnAnimationInit() {
    burnAnimations.emplace_back(
        frameAnimation("zenqo-v2-0-char-burndeath%d.png", 8, table.burnSecondsPerFrame));
}

void AttackingAnt::commonAntsBurnAnimationAction() {
    if (!burnAnimations.empty()) runAction(Animate::create(burnAnimations.front()));
}

// --- walking and charging -----------------------------------------------------------------------------

void AttackingAnt::TraverseThePath(PointArray* points, bool flag) {
    followPathWithoutEnd(this, points);
}

// The line lies at 4.5 of 15 rows: in a window 1500 high a row is 100, so the ant charges below
// 450.
bool AttackingAnt::belowAttackLine(float y) const {
    const float row = Director::shared().getWinSize().height / 15;
    return y < 5 * row - row / 2;
}

void AttackingAnt::antsUpdate() {
    if (state == kCreatureParked) return;
    // The state changes before `attack` runs, so the next frame doesn't start a second charge.
    if (state == kCreatureWalking && belowAttackLine(getPositionY())) {
        state = kCreatureAttacking;
        attack();
    }
    faceTheMotion();
    // The contact handlers may drop references to the ant, and its members are read again after
    // the loop.
    RefPtr<BaseAnts> keep = this;
    if (state == kCreatureWalking && !table.followsPathInEveryState) {
        followThePath();
    } else if (state == kCreatureAttacking) {
        // A blue ant leaves the array at its fatal hit; walk a copy.
        if (CreatureArray* list = targets.get()) {
            for (const auto& target : list->snapshot()) {
                // A contact sets the ant's state to `kCreatureHitTarget`, which ends the loop: one
                // charge hurts at most one blue ant, even where two boxes overlap it.
                if (state != kCreatureAttacking) break;
                target->handleCollisionEvent(this);
            }
        }
    }
    // The comparison relies on the numeric order of the states, so renumbering them changes which
    // ones keep moving.
    if (table.followsPathInEveryState && state >= kCreatureWalking) followThePath();
}

// The path action has to stop first, or it would run beside the charge's own move. The goal and
// the duration are fixed here: 600 units at speed 120 take 5 s, and the ant then returns to the
// pool whether or not it touched anything.
void AttackingAnt::attack() {
    stopActionByTag(kWalkAnimationTag);
    stopActionByTag(kPathActionTag);
    antAttackActionAnimation();
    const BaseAnts* target = nearestTarget(getPosition());
    const Vec2 goal = target ? target->getPosition() : Vec2();
    runAction(Sequence::create({MoveTo::create(travelSeconds(getPosition().distance(goal), speed), goal),
                                CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

// --- hits ---------------------------------------------------------------------------------------------

bool AttackingAnt::weaponCanReach() const {
    return state != kCreatureParked && state != kCreatureHurt && getPositionY() > weaponStripTop();
}

// `superFireball` isn't read here; it is passed for the kinds that replace this method.
int AttackingAnt::afterDamage(WeaponsTypeUsedForKill weapon, bool superFireball) {
    if (health <= 0) {
        AntKilledByWeapons(weapon);
        return table.kind;
    }
    AntHurtedByWeapons(weapon);
    return -1;
}

int AttackingAnt::handleCollisionEvent(Touch* touch) {
    if (state == kCreatureParked || state == kCreatureHurt) return -1;
    if (table.tapNeedsAboveStrip && getPositionY() <= weaponStripTop()) return -1;
    if (!tapReaches(this, touch)) return -1;
    health -= 1;
    // Only a brute that survives the tap makes this sound: with 3 lives, at 2 and 1 health but not
    // at 0.
    if (health > 0 && table.kind == kBruteKind) Sounds::bruteTapping();
    return afterDamage(kKilledByTap, false);
}

int AttackingAnt::handleCollisionEvent(Bomb* bomb) {
    if (!weaponCanReach() || !bomb->circleReaches(getPosition())) return -1;
    health -= bomb->getDamageNumber();
    return afterDamage(kKilledByBomb, false);
}

int AttackingAnt::handleCollisionEvent(Saw* saw) {
    if (!weaponCanReach() || !saw->circleReaches(getPosition())) return -1;
    health -= saw->getDamageNumber();
    return afterDamage(kKilledBySaw, false);
}

int AttackingAnt::handleCollisionEvent(Fireballs* fireball) {
    if (!weaponCanReach() || !fireball->boxMeets(this)) return -1;
    // The fireball works out the remaining health itself, so its answer replaces `health` instead
    // of being subtracted.
    health = fireball->spendDamageOn(health);
    return afterDamage(kKilledByFire, false);
}

int AttackingAnt::handleCollisionEvent(SuperFireballs* superFireball) {
    if (table.superFireballWhileWalkingOnly && state != kCreatureWalking) return -1;
    if (!weaponCanReach() || !superFireball->boxMeets(this)) return -1;
    health -= superFireball->getDamageNumber();
    return afterDamage(kKilledByFire, true);
}

// --- death, hurt, pool ----------------------------------------------------------------------------------

void AttackingAnt::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<AttackingAnt> keep = this;
    // This also cancels a pending blink, whose last call would bring the dying ant back to a live
    // state. It must precede the fade, which it would stop too.
    stopAllActions();
    // Parked from here on, the ant fails every hit test during its fade, so the reward and the
    // counter are applied once per death.
    state = kCreatureParked;
    if (BaseGamePlay* layer = battleLayer()) layer->handleGivenReward(coins, points);
    if (table.killCounter) ++*table.killCounter;
    CallFunc* back = CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle);
    // `back` runs only from one of these two sequences, so a new weapon kind needs a branch here
    // to get the ant back to the pool.
    if (weapon == kKilledByTap || weapon == kKilledBySaw) {
        table.deathSound();
        showFrame(this, table.deathFrame);
        runAction(Sequence::create({FadeOut::create(0.4f), back}));
    } else if (weapon == kKilledByBomb || weapon == kKilledByFire) {
        Sounds::superFireballDeath();
        commonAntsBurnAnimationAction();
        runAction(Sequence::create({FadeOut::create(0.8f), back}));
    }
}

void AttackingAnt::blink(uint8_t lowest, FiniteTimeAction* then, FiniteTimeAction* after) {
    std::vector<FiniteTimeAction*> steps = {FadeTo::create(0.1f, lowest), FadeTo::create(0.1f, 255), then};
    // `after` comes behind `then`, so it can read the state that `then` has just set.
    if (after) steps.push_back(after);
    runAction(Sequence::create(steps));
}

// The hit tests refuse a hurt ant, so further hits during the 0.2 s blink take no health.
void AttackingAnt::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureHurt;
    blink(150, resetToWalkingCall(this));
}

void AttackingAnt::park() {
    setPosition(parkingPoint());
    setScale(0);
    // The death fade ends at opacity 0, so without this the ant would be invisible at its next
    // release.
    setOpacity(255);
    health = lives;
}
