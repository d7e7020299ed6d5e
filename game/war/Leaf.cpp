/*
 * Takes a leaf through one trip: a single timed move carries it down, the hit tests lower its
 * health, and afterDamage leads either to a blink with a new look or to the break. Arrival uses
 * the same break, so the ants are released and the leaf returns to its pool by one route. Actions
 * and their callbacks drive the trip instead of a per-frame update, which is why the break first
 * stops all of them. `state` guards it: the hit tests accept only a walking leaf.
 */
#include "game/war/Leaf.h"

#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/battle/TextObject.h"
#include "game/war/WarMode.h"

using namespace engine;

int Leaf::totalNoOfLeavesDestroyedByBomb = 0;
int Leaf::totalNoOfLeavesDestroyedByTapping = 0;

Leaf* Leaf::create() {
    return makeCreature<Leaf>("Leaf");
}

bool Leaf::initCreature() {
    if (!initWithSpriteFrameName("leaf-walk-fh-1.png")) return false;
    setSpeed(50);
    setScale(0);
    lives = health = 3;
    setPosition(parkingPoint());
    state = kCreatureParked;
    healthLook = 0;
    // These calls append to `animations`, so their order fixes the indices: healthLook picks 0 to
    // 2 and the break methods play 3 to 6. Put a new animation last, or change those numbers too.
    leafWalkAnimationInit();
    leafMediumWalkAnimationInit();
    leafLowWalkAnimationInit();
    leafNormalBreakAnimationInit();
    leafFireballBreakAnimationInit();
    leafBombBreakAnimationInit();
    leafSawBreakAnimationInit();
    scheduleUpdate();
    return true;
}

// --- looks --------------------------------------------------------------------------------------------

void Leaf::leafWalkAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-walk-fh-%d.png", {1, 2, 3, 2}, 0.1f));
}
void Leaf::leafMediumWalkAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-walk-mh-%d.png", {1, 2, 3, 2}, 0.1f));
}
void Leaf::leafLowWalkAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-walk-lh-%d.png", {1, 2, 3, 2}, 0.1f));
}
void Leaf::leafNormalBreakAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-break-normal%d.png", 3, 0.1f));
}
void Leaf::leafFireballBreakAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-break-fireball%d.png", 3, 0.1f));
}
void Leaf::leafBombBreakAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-break-bomb%d.png", 3, 0.1f));
}
void Leaf::leafSawBreakAnimationInit() {
    animations.emplace_back(frameAnimation("leaf-break-saw%d.png", 3, 0.1f));
}

void Leaf::playOnce(int animation) {
    runAction(Animate::create(animations[animation]));
}
void Leaf::activateLeafNormalBreakAnimation() {
    playOnce(3);
}
void Leaf::activateLeafFireballBreakAnimation() {
    playOnce(4);
}
void Leaf::activateLeafBombBreakAnimation() {
    playOnce(5);
}
void Leaf::activateLeafSawBreakAnimation() {
    playOnce(6);
}

void Leaf::antWalkActionAnimation() {
    // A look is used directly as an index, and anything above 2 would loop a break animation as
    // the walk.
    if (healthLook < 0 || healthLook > 2) return;
    runLoop(this, animations[healthLook], kWalkAnimationTag);
}

void Leaf::scaleAnts(float seconds) {
    runAction(ScaleTo::create(seconds, 1.66f * creatureScale()));
}

// --- the walk -------------------------------------------------------------------------------------------

void Leaf::startActivityAtGrid(const std::string& path) {
    state = kCreatureWalking;
    antWalkActionAnimation();
    // A pooled leaf waits at scale 0, so without this step it would walk unseen.
    scaleAnts(0);
    RefPtr<PointArray> points = ConvertGirdsArrayToPointsArray(SplitString(path, ','));
    if (points->count() == 0) return;
    const Vec2 start = points->points.front();
    setPosition(start);
    const float row = Director::shared().getWinSize().height / 15;
    // Only the first cell of the path matters, as x stays the same. In a window 750 high a row is
    // 50, so the target height is -25 + 450 = 425; from y 725 at speed 50 the move takes 300 / 50
    // = 6 s.
    const Vec2 target(start.x, -row / 2 + 9 * row);
    // The duration is fixed here, so a speed set by a later hit does not change the walk under
    // way.
    runAction(Sequence::create({MoveTo::create(travelSeconds(start.distance(target), speed), target),
                                CallFunc::create(this, &Leaf::selfDestroy)}));
}

// --- hits ---------------------------------------------------------------------------------------------

int Leaf::afterDamage(WeaponsTypeUsedForKill weapon) {
    // Damage can exceed the health left, for example 1 - 3 = -2, so the test is not for exactly 0.
    if (health <= 0) {
        leafBrokedByWeapons(weapon);
    } else {
        leafDamgedByWeapons(weapon);
    }
    return -1;
}

int Leaf::handleCollisionEvent(Touch* touch) {
    if (state != kCreatureWalking || !nodeBox(this).containsPoint(touch->getLocation())) return -1;
    health -= 1;
    return afterDamage(kKilledByTap);
}

int Leaf::handleCollisionEvent(Bomb* bomb) {
    // Bombs and saws are tested by their circle against the leaf's position, while taps and both
    // kinds of fireball are tested against its box.
    if (state != kCreatureWalking || !bomb->circleReaches(getPosition())) return -1;
    health -= bomb->getDamageNumber();
    return afterDamage(kKilledByBomb);
}

int Leaf::handleCollisionEvent(Saw* saw) {
    if (state != kCreatureWalking || !saw->circleReaches(getPosition())) return -1;
    health -= saw->getDamageNumber();
    return afterDamage(kKilledBySaw);
}

int Leaf::handleCollisionEvent(Fireballs* fireball) {
    if (state != kCreatureWalking || !fireball->boxMeets(this)) return -1;
    // The fireball works out the remaining health itself, so its answer replaces the health
    // instead of being subtracted from it.
    health = fireball->spendDamageOn(health);
    return afterDamage(kKilledByFire);
}

int Leaf::handleCollisionEvent(SuperFireballs* superFireball) {
    if (state != kCreatureWalking || !superFireball->boxMeets(this)) return -1;
    health -= superFireball->getDamageNumber();
    return afterDamage(kKilledByFire);
}

// --- damage, break, release, return ----------------------------------------------------------------------

void Leaf::leafDamgedByWeapons(WeaponsTypeUsedForKill weapon) {
    // From 3 lives, a hit that leaves 2 gives look 1 and speed 75, and one that leaves 1 gives
    // look 2 and speed 50, so a damage of 2 skips the medium look. A hit that takes nothing
    // changes neither but still blinks.
    if (health < lives && health >= 2) {
        healthLook = 1;
        setSpeed(75);
    } else if (health < 2) {
        setSpeed(50);
        healthLook = 2;
    }
    // The state is saved before it is overwritten. While it reads hurt, the hit tests refuse
    // everything, though the move down goes on.
    const int remembered = state;
    state = kCreatureHurt;
    // The state must be restored before stateTransformation runs, because that method does nothing
    // unless the leaf is walking.
    runAction(Sequence::create({FadeTo::create(0.1f, 100), FadeTo::create(0.1f, 255),
                                restoreStateCall(this, remembered),
                                CallFunc::create(this, &Leaf::stateTransformation)}));
}

void Leaf::stateTransformation() {
    if (state != kCreatureWalking) return;
    // The old loop is stopped first, otherwise two loops would both be setting frames.
    stopActionByTag(kWalkAnimationTag);
    antWalkActionAnimation();
}

void Leaf::leafBrokedByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<Leaf> keep = this;
    // Ends the move, so selfDestroy cannot fire afterwards, and any blink still running, whose
    // last calls would set a broken leaf walking again. The leaf also stays where it broke, which
    // is where the ants must come out.
    stopAllActions();
    state = kCreatureParked;
    RefPtr<TextObject> count = TextObject::create(std::to_string(noOfAntsHaveToCreateOnBreak));
    // The closure holds the leaf and the count until the release has run. The delay is far shorter
    // than the fade below, so the leaf's box is read before goBackToIdle shrinks and moves it.
    runAction(Sequence::create(
        {DelayTime::create(0.001f), CallFunc::create([keep, count] { keep->sendAnts(count); })}));
    switch (weapon) {
        case kKilledByTap:
            ++totalNoOfLeavesDestroyedByTapping;
            activateLeafNormalBreakAnimation();
            break;
        case kKilledByBomb:
            ++totalNoOfLeavesDestroyedByBomb;
            activateLeafBombBreakAnimation();
            break;
        case kKilledBySaw:
            activateLeafSawBreakAnimation();
            break;
        case kKilledByFire:
            activateLeafFireballBreakAnimation();
            break;
        default:
            return;
    }
    // The three break frames take 0.3 s and play alongside this 0.5 s fade, so they are over
    // before the leaf is parked.
    runAction(
        Sequence::create({FadeOut::create(0.5f), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

void Leaf::selfDestroy() {
    health = 0;
    leafBrokedByWeapons(kKilledByTap);
}

void Leaf::sendAnts(Ref* count) {
    auto* text = dynamic_cast<TextObject*>(count);
    // An object that is not a text object counts as 0 ants.
    const int ants = text ? parseLeadingInt(text->getString()) : 0;
    if (auto* layer = dynamic_cast<WarMode*>(getParent()))
        layer->executeSpreadAntAttack(this, nodeBox(this), ants, patternType);
}

void Leaf::goBackToIdle() {
    RefPtr<Leaf> keep = this;
    setScale(0);
    setOpacity(255);
    setPosition(parkingPoint());
    health = lives;
    // startActivityAtGrid picks the walk loop from this value as it finds it, so it must be back
    // at full before the next trip.
    healthLook = 0;
    if (auto* layer = dynamic_cast<WarMode*>(getParent())) layer->reloadObjects(this);
}
