/*
 * Runs a brute whose look follows its health. The constants in kBrute feed the shared
 * attacking-ant code, and the look picks among three walk and three attack animations. A hit
 * updates the look, shows the health and blinks, then restarts the walk; handing back passes the
 * brute to the battle layer.
 */
#include "game/survival/BruteAntSurvival.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const SurvivalAttackingAnt::Kind kBrute = {
    .tag = kBruteKind,
    .lives = 7,
    .speed = 100,
    .damage = 3,
    .points = 50,
    .killCounter = &BaseAnts::totalNoOfTimesBrutesKilled,
    .burnFrameSeconds = 0.05f,
    .deathSound = &Sounds::bruteTappedDeath,
    .attackLead = 1,
};

constexpr const char* kFullHealthFrame = "brute-ant-fh-walk1.png";

}  // namespace

BruteAntSurvival* BruteAntSurvival::create(CreatureArray* targets) {
    return makeCreature<BruteAntSurvival>("BruteAntSurvival", targets);
}

BruteAntSurvival::BruteAntSurvival(CreatureArray* targets) : SurvivalAttackingAnt(targets, kBrute) {}

bool BruteAntSurvival::initCreature() {
    look = kFullHealth;
    return setUpAnt(kFullHealthFrame);
}

// The order matters: each call appends to its list, so positions 0, 1 and 2 must match the Look
// values that looks() returns.
void BruteAntSurvival::buildAnimations() {
    BruteAntFullHealthWalkAnimation();
    BruteAntMediumHealthWalkAnimation();
    BruteAntLowHealthWalkAnimation();
    BruteAntFullHealthAttackAnimation();
    BruteAntMediumHealthAttackAnimation();
    BruteAntLowHealthAttackAnimation();
}

void BruteAntSurvival::BruteAntFullHealthWalkAnimation() {
    walkAnimations.emplace_back(bruteWalkAnimation(0));
}

void BruteAntSurvival::BruteAntMediumHealthWalkAnimation() {
    walkAnimations.emplace_back(bruteWalkAnimation(1));
}

void BruteAntSurvival::BruteAntLowHealthWalkAnimation() {
    walkAnimations.emplace_back(bruteWalkAnimation(2));
}

void BruteAntSurvival::BruteAntFullHealthAttackAnimation() {
    attackAnimations.emplace_back(bruteAttackAnimation(0));
}

void BruteAntSurvival::BruteAntMediumHealthAttackAnimation() {
    attackAnimations.emplace_back(bruteAttackAnimation(1));
}

void BruteAntSurvival::BruteAntLowHealthAttackAnimation() {
    attackAnimations.emplace_back(bruteAttackAnimation(2));
}

void BruteAntSurvival::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    if (weapon == kKilledByTap) Sounds::bruteTapping();
    // One hit moves the look by one step at most: health 6 turns full into medium, and a later 3
    // turns medium into low.
    if (look == kFullHealth && health < lives && health >= 4) {
        look = kMediumHealth;
    } else if (look == kMediumHealth && health < 4) {
        look = kLowHealth;
    }
    if (BaseGamePlay* layer = battleLayer()) {
        char text[16];
        // The 7 is written out here, so it has to change together with kBrute.lives.
        std::snprintf(text, sizeof text, "%d/7", static_cast<int>(health));
        layer->displayMessage(getPosition(), text, 4, 2);
    }
    // Read before the overwrite, so that the sequence can put the old state back after the 0.2 s
    // blink and before the walk restarts.
    const int remembered = state;
    state = kCreatureHurt;
    runAction(Sequence::create({FadeTo::create(0.1f, 160), FadeTo::create(0.1f, 255),
                                restoreStateCall(this, remembered),
                                CallFunc::create(this, &BruteAntSurvival::stateTransformation)}));
}

void BruteAntSurvival::stateTransformation() {
    stopActionByTag(kWalkAnimationTag);
    antWalkActionAnimation();
}

// Undoes the look left by earlier hits, so a brute that ended at low health shows full health
// again.
void BruteAntSurvival::prepareReturn() {
    look = kFullHealth;
    showFrame(this, kFullHealthFrame);
}

void BruteAntSurvival::handBack() {
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
