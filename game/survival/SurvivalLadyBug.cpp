/*
 * Drives a ladybug from its pool through its walk and back. While it walks, antsUpdate turns it
 * and moves it along the path; at the path's end attack sends it off to a corner, and a tap ends
 * the walk sooner. Both ways end in goBackToIdle, which parks the ladybug and hands it back
 * through the subclass.
 */
#include "game/survival/SurvivalLadyBug.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Touch.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

SurvivalLadyBug::SurvivalLadyBug(CreatureArray* targetArray, const Kind& ladyBugKind)
    : BaseAnts(targetArray), kind(ladyBugKind) {}

bool SurvivalLadyBug::setUpLadyBug() {
    if (!initWithSpriteFrameName(kind.firstFrame)) return false;
    state = kCreatureParked;
    // The lives must be set before parkCreature, which copies them into the health.
    lives = 1;
    setSpeed(100);
    parkCreature(this);
    setTag(kind.tag);
    scheduleUpdate();
    damage = 0;
    coins = 0;
    positiveAttitude = SettingsStore::shared().getBool("POSITIVEATTITUDE", false);
    // The sign carries the upgrade: AntKilledByWeapons passes this value on as the reward and also
    // shows it.
    points = positiveAttitude ? 50 : -50;
    buildWalkAnimation();
    return true;
}

void SurvivalLadyBug::buildWalkAnimation() {
    // Going back over frame 2 lets the loop return to frame 1 without a jump.
    animations.emplace_back(frameAnimation(kind.walkFrames, {1, 2, 3, 2}, 0.1f));
}

void SurvivalLadyBug::antWalkActionAnimation() {
    if (!animations.empty()) repeatAnimation(this, animations.front(), kWalkAnimationTag);
}

void SurvivalLadyBug::attack() {
    runToNearerBottomCorner(this);
}

void SurvivalLadyBug::antsUpdate() {
    if (state == kCreatureParked) return;
    // Runs in all states but parked, so the ladybug also turns on its run to the corner, where it
    // takes no path steps.
    faceTheMotion();
    if (state == kCreatureWalking) followThePath();
}

void SurvivalLadyBug::goBackToIdle() {
    // handBack moves the ladybug between the controller's lists, so it is held until that is done.
    RefPtr<SurvivalLadyBug> keep = this;
    parkCreature(this);
    handBack();
}

int SurvivalLadyBug::handleCollisionEvent(Touch* touch) {
    // The state leaves walking with the first kill, so further taps during the fade cost nothing
    // more.
    if (state != kCreatureWalking || !tapReaches(this, touch)) return -1;
    health -= 1;
    if (health <= 0) {
        AntKilledByWeapons(kKilledByTap);
    } else {
        AntHurtedByWeapons(kKilledByTap);
    }
    // A ladybug kill never counts as a kill of the tap.
    return -1;
}

void SurvivalLadyBug::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<SurvivalLadyBug> keep = this;
    Sounds::ladyBugDeath();
    stopAllActions();
    // Set before the reward is given, so that the ladybug is already out of play when the layer
    // reacts.
    state = kCreatureParked;
    ++totalNoOfTimesLadyBugsKilled;
    if (BaseGamePlay* layer = battleLayer()) {
        layer->handleGivenReward(coins, points);
        char text[16];
        // A negative number brings its own minus, so only the gain needs a plus: "+50" or "-50".
        std::snprintf(text, sizeof text, positiveAttitude ? "+%d" : "%d", points);
        layer->displayMessage(getPosition(), text, 1, positiveAttitude ? 3 : 2);
    }
    if (weapon != kKilledByTap) return;
    showFrame(this, kind.deadFrame);
    // parkCreature restores the full opacity after this fade, so the next walk starts visible.
    runAction(
        Sequence::create({FadeOut::create(0.4f), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

void SurvivalLadyBug::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    state = kCreatureHurt;
    if (weapon != kKilledByTap) return;
    runAction(
        Sequence::create({FadeTo::create(0.1f, 150), FadeTo::create(0.1f, 255), resetToWalkingCall(this)}));
}
