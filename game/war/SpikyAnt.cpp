/*
 * Puts an armour stage in front of the behaviour of `AttackingAnt`. `isArmourOff` decides
 * everything: while it is 0, taps and damage are handled here and the armoured animations play;
 * once it is 1, both go to the base class and the plain animations are used. `afterDamage` makes
 * the switch, the armour fall plays for 0.4 s, and `transferFromArmorStateToNormalState` then
 * swaps the running loop. `goBackToIdle` puts the armour back on for the next use.
 */
#include "game/war/SpikyAnt.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/app/Sounds.h"
#include "game/battle/BaseGamePlay.h"

using namespace engine;

namespace {

const AttackingAnt::AntKind kSpiky = {
    kSpikyKind, 4,       90,  3, 150, false, false, "warant-dead.png", &Sounds::warriorSprinterDeath,
    0.1f,       nullptr, true};

}  // namespace

SpikyAnt* SpikyAnt::create(CreatureArray* targets) {
    return makeCreature<SpikyAnt>("SpikyAnt", targets);
}

SpikyAnt::SpikyAnt(CreatureArray* targets) : AttackingAnt(kSpiky, targets) {}

bool SpikyAnt::initCreature() {
    if (!initAnt("spikey-ant-walk1.png")) return false;
    isArmourOff = 0;
    return true;
}

// The play methods use fixed indices into `animations`, so a call moved or added in between would
// show the wrong pictures.
void SpikyAnt::buildAnimations() {
    SpikyAntArmorWalkAnimation();
    SpikyAntWithOutArmorWalkAnimation();
    SpikyAntAttackAnimationWithArmor();
    SpikyAntAttackAnimationWithoutArmor();
    SpikyAntArmorFallingFireAnimation();
    SpikyAntArmorFallingSawAnimation();
}

void SpikyAnt::SpikyAntArmorWalkAnimation() {
    animations.emplace_back(frameAnimation("spikey-ant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}
void SpikyAnt::SpikyAntWithOutArmorWalkAnimation() {
    animations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}
void SpikyAnt::SpikyAntAttackAnimationWithArmor() {
    animations.emplace_back(frameAnimation("spikey-ant-attack%d.png", {1, 2, 3, 4, 5, 4}, 0.1f));
}
// Without armour the attack uses the same frames as the plain walk, but stays a separate entry so
// that the index scheme holds.
void SpikyAnt::SpikyAntAttackAnimationWithoutArmor() {
    animations.emplace_back(frameAnimation("warant-walk%d.png", {1, 2, 3, 2}, 0.1f));
}
void SpikyAnt::SpikyAntArmorFallingFireAnimation() {
    animations.emplace_back(frameAnimation("armor-falling-fire-bomb%d.png", 4, 0.1f));
}
void SpikyAnt::SpikyAntArmorFallingSawAnimation() {
    animations.emplace_back(frameAnimation("armor-falling-saw%d.png", 4, 0.1f));
}

void SpikyAnt::antWalkActionAnimation() {
    runLoop(animations[isArmourOff ? 1 : 0], kWalkAnimationTag);
}

void SpikyAnt::antAttackActionAnimation() {
    runLoop(animations[isArmourOff ? 3 : 2], kAttackAnimationTag);
}

bool SpikyAnt::belowAttackLine(float y) const {
    // 1.1 times the other ants' line (4.5 rows, worked out as theirs is), the product in double.
    const float row = Director::shared().getWinSize().height / 15;
    // At a screen height of 1500 a row is 100 and the line lies at 500 - 50 = 450, so the answer
    // is true from a y of about 495 downwards.
    const float line = 5 * row - row / 2;
    return y <= 1.1 * line;
}

int SpikyAnt::handleCollisionEvent(Touch* touch) {
    if (isArmourOff) {
        return AttackingAnt::handleCollisionEvent(touch);
    }
    // The armour turns every tap away, in any state; the ant taunts.
    if (!tapReaches(this, touch)) return -1;
    if (BaseGamePlay* layer = battleLayer()) layer->displayMessage(getPosition(), "!", 4, 2);
    Sounds::spikyTaunt();
    return -1;
}

// Judges health that has already been lowered. With a break at 1, a hit from 4 to 2 blinks and a
// hit from 4 to 1 breaks the armour; so does an ordinary hit that goes to 0 or below, since only a
// super fireball passes a lethal hit on to the base while the armour is worn.
int SpikyAnt::afterDamage(WeaponsTypeUsedForKill weapon, bool superFireball) {
    if (isArmourOff || (superFireball && health <= 0))
        return AttackingAnt::afterDamage(weapon, superFireball);
    if (health <= armourBreakHealth) {
        armorBreakedByWeapons(weapon);
        isArmourOff = 1;
    } else {
        AntHurtedByWeapons(weapon);
    }
    return -1;
}

void SpikyAnt::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    const int remembered = state;
    state = kCreatureHurt;
    blink(150, restoreStateCall(this, remembered));
}

// The saw has its own fall, and every other weapon uses the fire one. The flag is set by
// `afterDamage` right after this returns, well before the last step of the sequence reads it.
void SpikyAnt::armorBreakedByWeapons(WeaponsTypeUsedForKill weapon) {
    const int remembered = state;
    state = kCreatureHurt;
    CallFunc* fall = weapon == kKilledBySaw ? CallFunc::create(this, &SpikyAnt::sawArmorFallingAction)
                                            : CallFunc::create(this, &SpikyAnt::fireArmorFallingAction);
    runAction(Sequence::create({fall, DelayTime::create(0.4f), restoreStateCall(this, remembered),
                                CallFunc::create(this, &SpikyAnt::transferFromArmorStateToNormalState)}));
}

void SpikyAnt::fireArmorFallingAction() {
    Sounds::spikyArmorFall();
    runAction(Animate::create(animations[4]));
}

void SpikyAnt::sawArmorFallingAction() {
    Sounds::spikyArmorFall();
    runAction(Animate::create(animations[5]));
}

// Goes by the loop that is still running, not by `state`. The loop has to be stopped and started
// again because it was built from the armoured frames; `isArmourOff` is 1 by now, so the new one
// takes animation 1 or 3. With neither loop running, nothing changes.
void SpikyAnt::transferFromArmorStateToNormalState() {
    if (getActionByTag(kWalkAnimationTag)) {
        stopActionByTag(kWalkAnimationTag);
        showFrame(this, "warant-walk1.png");
        antWalkActionAnimation();
    } else if (getActionByTag(kAttackAnimationTag)) {
        stopActionByTag(kAttackAnimationTag);
        showFrame(this, "warant-walk1.png");
        antAttackActionAnimation();
    }
}

// Stopping the actions first cancels an armour fall still under way, whose last steps would
// otherwise change the state and look of a parked ant. The ant is handed to `reloadObjects` last,
// when it is armoured and parked again.
void SpikyAnt::goBackToIdle() {
    RefPtr<SpikyAnt> keep = this;
    stopAllActions();
    isArmourOff = 0;
    showFrame(this, "spikey-ant-walk1.png");
    park();
    if (BaseGamePlay* layer = battleLayer()) layer->reloadObjects(this);
}
