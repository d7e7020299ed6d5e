/*
 * Carries one ladybug from its creation to its return to the pool. Updates move it along its path,
 * and a War ladybug is put out of reach of taps near the weapon strip. A tap pays its points and
 * fades it out, while an unbroken walk finishes with a run to a bottom corner. Both endings meet
 * in goBackToIdle, and `state` decides at every step whether taps and path updates still count.
 */
#include "game/war/LadyBugThree.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BattleGrid.h"

using namespace engine;

LadyBugThree* LadyBugThree::create(CreatureArray* targets) {
    return makeCreature<LadyBugThree>("LadyBugThree", targets);
}

bool LadyBugThree::initCreature() {
    if (!initWithSpriteFrameName("colorful-ladybug-walk1.png")) return false;
    state = kCreatureParked;
    lives = health = 1;
    setScale(0);
    setPosition(parkingPoint());
    setTag(kLadyBugThreeKind);
    scheduleUpdate();
    damage = 0;
    coins = 0;
    // The mode is stored once, so the later checks agree with the points and speed chosen here.
    war = BaseGamePlay::typeOfGamePlayClass != 2;
    if (war) {
        points = -50;
        setSpeed(125);
    } else {
        setSpeed(100);
        points = SettingsStore::shared().getBool("POSITIVEATTITUDE", false) ? 50 : -50;
    }
    LadyBugThreeWalkAnimation();
    return true;
}

void LadyBugThree::LadyBugThreeWalkAnimation() {
    animations.emplace_back(frameAnimation("colorful-ladybug-walk%d.png", {1, 2, 3, 2}, 0.1f));
}

void LadyBugThree::antWalkActionAnimation() {
    runLoop(this, animations.front(), kWalkAnimationTag);
}

void LadyBugThree::antsUpdate() {
    if (state == kCreatureParked) return;
    // War: at 2.5 rows it stops where it is and takes no more taps, until its path time is up.
    if (war && state == kCreatureWalking && getPositionY() < weaponStripTop()) state = kCreatureAttacking;
    // The facing is updated in every unparked state, so the sprite also turns during the run to
    // the corner.
    faceTheMotion();
    if (state == kCreatureWalking) followThePath();
}

void LadyBugThree::attack() {
    // Leaving the walking state makes handleCollisionEvent refuse taps and stops antsUpdate from
    // following the path during the run.
    if (!war) state = kCreatureAttacking;
    runOffTo(this, nearerBottomCorner(getPosition()));
}

void LadyBugThree::goBackToIdle() {
    // This reference keeps the object alive until the method ends, whatever the hand-back
    // releases.
    RefPtr<LadyBugThree> keep = this;
    parkInPool(this);
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}

int LadyBugThree::handleCollisionEvent(Touch* touch) {
    if (state != kCreatureWalking || !tapReaches(this, touch)) return -1;
    const int answer = war && SettingsStore::shared().getBool("DEATHDENIED", false) ? 0 : -1;
    // Health starts at 1, so one accepted tap brings it to 0 and kills; the hurt branch needs more
    // lives than that.
    health -= 1;
    if (health <= 0) {
        AntKilledByWeapons(kKilledByTap);
    } else {
        AntHurtedByWeapons(kKilledByTap);
    }
    return answer;
}

void LadyBugThree::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<LadyBugThree> keep = this;
    Sounds::ladyBugDeath();
    // The walk loop has to stop before the dead frame is shown, or its next frame would replace
    // it.
    stopAllActions();
    // Parked already here, so a second tap during the 0.4 s fade cannot pay the points again.
    state = kCreatureParked;
    if (BaseGamePlay* layer = battleLayer()) {
        layer->handleGivenReward(0, points);
        char text[16];
        // A gift of points floats up as "+50"; a loss shows red.
        if (points > 0) {
            std::snprintf(text, sizeof text, "+%d", points);
            layer->displayMessage(getPosition(), text, 1, 3);
        } else {
            std::snprintf(text, sizeof text, "%d", points);
            layer->displayMessage(getPosition(), text, 1, 2);
        }
    }
    ++totalNoOfTimesLadyBugsKilled;
    showFrame(this, "colorful-ladybug-dead.png");
    runAction(Sequence::create({FadeOut::create(0.4f), CallFunc::create(this, &LadyBugThree::goBackToIdle)}));
}

void LadyBugThree::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureHurt;
    if (weapon != kKilledByTap) return;
    runAction(
        Sequence::create({FadeTo::create(0.1f, 150), FadeTo::create(0.1f, 255), resetToWalkingCall(this)}));
}
