/*
 * Runs the boss fight as a state machine on `queenState`, moved on by timed action sequences and
 * by hits. From `startQueenActivity` on, the end of each walk or wait calls the next step:
 * wind-up, throw, second walk, attack. Weapon handlers lower `health` first and then meet in
 * `afterWeapon`, which chooses between a blink, the armour break, the second release and death. A
 * blink or armour fall puts her in state 2 and later gives back the remembered state. The life
 * bar, the shock wave and the released ants all go through her parent, so she must be on the
 * battle layer before she is started.
 */
#include "game/war/Queen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Integer.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Fireballs.h"
#include "game/battle/Saw.h"
#include "game/battle/SuperFireballs.h"
#include "game/battle/TextObject.h"
#include "game/war/WarMode.h"

using namespace engine;

bool Queen::isQueenKilledOnlyUsingWeapon = true;

namespace {

// Marks the whole wind-up sequence, so that `throwShockWaveBreaker` can stop the pending throw
// along with the walk that would follow it.
constexpr int kWindUpSequenceTag = 802;
// The five bar tags must stay consecutive, with this one lowest and `kBarFrontTag` highest,
// because `goBackToIdle` removes the bar by counting from the one to the other.
constexpr int kArmourFillTag = 91100;
constexpr int kLifeFillTag = 91101;
constexpr int kBarBackTag = 91102;
constexpr int kLifeIconTag = 91103;
constexpr int kBarFrontTag = 91104;

// Turns a height in rows, 15 to the screen, into a y coordinate. The two half rows cancel out: at
// a height of 1500 a row is 100, so 8.5 rows give -50 + 900 = 850 and 2.5 rows give 250.
float rowsUp(float rows) {
    const float row = Director::shared().getWinSize().height / 15;
    return -row / 2 + (rows + 0.5f) * row;
}

}  // namespace

Queen* Queen::create(CreatureArray* targets) {
    return makeCreature<Queen>("Queen", targets);
}

// Leaves her parked at scale 0 in state 0, where neither taps nor weapons count, until
// `startQueenActivity`. Each load below appends one animation, and the play methods find them by
// index, so the order of these calls must not change.
bool Queen::initCreature() {
    if (!initWithSpriteFrameName("queen-walk-fh1.png")) return false;
    setSpeed(15);
    setScale(0);
    armourBreakHealth = 50;
    isArmourOff = 0;
    healthLook = 0;
    setPosition(parkingPoint());
    queenState = 0;
    setTag(kQueenKind);
    damage = 10;
    scheduleUpdate();
    queenFullHealthWalkLoad();
    queenMediumHealthWalkLoad();
    queenLowHealthWalkLoad();
    queenFullHealthAttackLoad();
    queenMediumHealthAttackLoad();
    queenLowHealthAttackLoad();
    queenFullHealthWaveLoad();
    queenMediumHealthWaveLoad();
    queenLowHealthWaveLoad();
    queenArmorFallLoad();
    queenDeathLoad();
    return true;
}

// --- looks --------------------------------------------------------------------------------------------

void Queen::queenFullHealthWalkLoad() {
    animations.emplace_back(frameAnimation("queen-walk-fh%d.png", {1, 2, 3, 2}, 0.1f));
}
void Queen::queenMediumHealthWalkLoad() {
    animations.emplace_back(frameAnimation("queen-walk-mh%d.png", {1, 2, 3, 2}, 0.1f));
}
void Queen::queenLowHealthWalkLoad() {
    animations.emplace_back(frameAnimation("queen-walk-lh%d.png", {1, 2, 3, 2}, 0.1f));
}
void Queen::queenFullHealthAttackLoad() {
    animations.emplace_back(frameAnimation("queen-attake-fh%d.png", 3, 0.1f));
}
void Queen::queenMediumHealthAttackLoad() {
    animations.emplace_back(frameAnimation("queen-attake-mh%d.png", 3, 0.1f));
}
void Queen::queenLowHealthAttackLoad() {
    animations.emplace_back(frameAnimation("queen-attake-lh%d.png", 3, 0.1f));
}
// Frame 2 is held for four steps, which brings the wave to 8 frames of 0.1 s, the same 0.8 s that
// `readyToThrowShockWave` waits before the throw.
void Queen::queenFullHealthWaveLoad() {
    animations.emplace_back(frameAnimation("queen-wave-fh%d.png", {1, 2, 2, 2, 2, 3, 4, 5}, 0.1f));
}
void Queen::queenMediumHealthWaveLoad() {
    animations.emplace_back(frameAnimation("queen-wave-mh%d.png", {1, 2, 2, 2, 2, 3, 4, 5}, 0.1f));
}
void Queen::queenLowHealthWaveLoad() {
    animations.emplace_back(frameAnimation("queen-wave-lh%d.png", {1, 2, 2, 2, 2, 3, 4, 5}, 0.1f));
}
void Queen::queenArmorFallLoad() {
    animations.emplace_back(frameAnimation("queen-armorfall%d.png", 4, 0.1f));
}
void Queen::queenDeathLoad() {
    animations.emplace_back(frameAnimation("queen-death%d.png", {1, 2, 3, 2, 3, 2, 3, 4, 5}, 0.1f));
}

// The leading `::` picks the free helper; without it the method would look up its own name. The
// tag is what later lets the loop be stopped without touching her movement.
void Queen::runLoop(int animation, int tag) {
    ::runLoop(this, animations[animation], tag);
}

// `healthLook` is added to the first index of a group of three, so look 1 walks with animation 1,
// attacks with 4 and waves with 7.
void Queen::antWalkActionAnimation() {
    runLoop(0 + healthLook, kWalkAnimationTag);
}

void Queen::antAttackActionAnimation() {
    runLoop(3 + healthLook, kAttackAnimationTag);
}

// Plays once instead of looping, but still carries a tag, so that a cancelled wind-up or a restart
// can cut it short.
void Queen::antWaveActionAnimation() {
    Animate* wave = Animate::create(animations[6 + healthLook]);
    wave->setTag(kQueenWaveAnimationTag);
    runAction(wave);
}

void Queen::queenArmorFallActionAnimation() {
    Sounds::queenTaunt();
    runAction(Animate::create(animations[9]));
}

// Nine frames of 0.1 s end just before the 1 s wait in `AntKilledByWeapons` is over.
void Queen::queenDeathActionAnimation() {
    Sounds::queenDeathAddition();
    runAction(Animate::create(animations[10]));
}

void Queen::scaleAnts(float seconds) {
    runAction(ScaleTo::create(seconds, 1.5f * creatureScale()));
}

// --- the fight ----------------------------------------------------------------------------------------

void Queen::setQueensInitialLifeBar() {
    Node* layer = getParent();
    if (!layer) return;
    const Size win = Director::shared().getWinSize();
    struct Piece {
        int tag;
        const char* image;
        float x;
        Vec2 anchor;
    };
    const Piece pieces[] = {
        {kLifeIconTag, "zenqo-v2-0-ui-timeline-life.png", 0.25f, {0.5f, 0.5f}},
        {kBarBackTag, "zenqo-v2-0-ui-timeline-bar-1.png", 0.5f, {0.5f, 0.5f}},
        {kLifeFillTag, "zenqo-v2-0-ui-timeline-bar-life.png", 0.305f, {0, 0.5f}},
        {kArmourFillTag, "zenqo-v2-0-ui-timeline-bar-armor.png", 0.305f, {0, 0.5f}},
        {kBarFrontTag, "zenqo-v2-0-ui-timeline-bar-3.png", 0.5f, {0.5f, 0.5f}},
    };
    for (const Piece& p : pieces) {
        Sprite* sprite = Sprite::create(p.image);
        if (!sprite) continue;
        sprite->setAnchorPoint(p.anchor);
        sprite->setPosition(p.x * win.width, 0.8f * win.height);
        sprite->setScale(pageScaleX(), pageScaleY());
        layer->addChild(sprite, 3, p.tag);
    }
}

// Sets the values of one fight. The bar lengths come from the same numbers: 65 lives less the
// break at 50 give 15 of armour, and the remaining 50 are life.
void Queen::startQueenActivity(int spread) {
    queenState = 1;
    antWalkActionAnimation();
    scaleAnts(0.1f);
    setQueensInitialLifeBar();
    spreadType = spread;
    lives = 65;
    points = 5000;
    coins = 50;
    health = 65;
    armourBarMax = lives - armourBreakHealth;
    lifeBarMax = armourBreakHealth;
    const Size win = Director::shared().getWinSize();
    setPosition(win.width / 2, 1.1f * win.height);
    const Vec2 goal(win.width / 2, rowsUp(8.5f));
    // The march carries no tag, so stopping the walk loop during a blink leaves it running, and it
    // reaches `readyToThrowShockWave` even if she was hit on the way.
    runAction(Sequence::create({MoveTo::create(travelSeconds(getPosition().distance(goal), speed), goal),
                                CallFunc::create(this, &Queen::readyToThrowShockWave)}));
}

// Lets the wave play for 0.8 s, throws, rests 0.5 s and walks on. State 3 marks the time in which
// a hit can cancel all of this.
void Queen::readyToThrowShockWave() {
    stopActionByTag(kWalkAnimationTag);
    queenState = 3;
    antWaveActionAnimation();
    Sequence* windUp = Sequence::create(
        {DelayTime::create(0.8f), CallFunc::create(this, &Queen::throwShockWave), DelayTime::create(0.5f),
         CallFunc::create(this, &Queen::reStartRunAfterThrowingShockWave)});
    windUp->setTag(kWindUpSequenceTag);
    runAction(windUp);
}

// Going back to state 1 here matters: a hit during the 0.5 s rest then blinks instead of calling
// `throwShockWaveBreaker`, and the rest of the sequence survives to start the second walk.
void Queen::throwShockWave() {
    Sounds::queenShockWave();
    stopActionByTag(kQueenWaveAnimationTag);
    queenState = 1;
    if (auto* layer = dynamic_cast<WarMode*>(getParent())) layer->throwShockWave(getPosition());
}

// Stopping the tagged sequence also drops its final step, so the walk has to be started again from
// here, after the same 0.5 s rest. Without that she would stand still for good.
void Queen::throwShockWaveBreaker() {
    stopActionByTag(kQueenWaveAnimationTag);
    stopActionByTag(kWindUpSequenceTag);
    queenState = 1;
    runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create(this, &Queen::reStartRunAfterThrowingShockWave)}));
}

// Keeps her x and changes y alone. `attack` is virtual, so the call through `BaseAnts` lands in
// `Queen::attack`.
void Queen::reStartRunAfterThrowingShockWave() {
    antWalkActionAnimation();
    const Vec2 goal(getPositionX(), rowsUp(2.5f));
    runAction(Sequence::create({MoveTo::create(travelSeconds(getPosition().distance(goal), speed), goal),
                                CallFunc::create<BaseAnts>(this, &BaseAnts::attack)}));
}

// State 4 is not `hittable`, so from here on the tap and weapon handlers below turn every hit
// away.
void Queen::attack() {
    stopActionByTag(kWalkAnimationTag);
    queenState = 4;
    antAttackActionAnimation();
}

// The reference keeps her alive to the end of the update whatever the contact calls do, and the
// snapshot lets blue ants leave the array while the loop runs.
void Queen::antsUpdate() {
    RefPtr<Queen> keep = this;
    if (queenState == 4) {
        if (CreatureArray* list = targets.get()) {
            for (const auto& blue : list->snapshot())
                blue->handleCollisionEvent(this);
        }
    }
    // Once she is dead the fills stay as they were last drawn, until `goBackToIdle` removes the
    // bar.
    if (health <= 0) return;
    // Above 50 the armour fill shrinks while life stays full; below 50 the armour is empty and
    // life shrinks. Health 59 gives armour 9 / 15 = 0.6 and life 1, health 20 gives armour 0 and
    // life 20 / 50 = 0.4. The checks for 0 cover the time before `startQueenActivity` has set the
    // two lengths.
    float armour = 0, life = 1;
    if (health >= 50) {
        armour = armourBarMax > 0 ? (health - 50) / armourBarMax : 0;
    } else {
        life = lifeBarMax > 0 ? health / lifeBarMax : 0;
    }
    if (Node* layer = getParent()) {
        if (Node* fill = layer->getChildByTag(kArmourFillTag)) fill->setScaleX(pageScaleX() * armour);
        if (Node* fill = layer->getChildByTag(kLifeFillTag)) fill->setScaleX(pageScaleX() * life);
    }
}

// --- hits ---------------------------------------------------------------------------------------------

int Queen::killed(WeaponsTypeUsedForKill weapon) {
    Sounds::queenDeathSound();
    AntKilledByWeapons(weapon);
    return kQueenKind;
}

// A tap takes 1 health and bypasses `afterWeapon`, so taps that bring her to 25 release no ants;
// the next weapon hit does. A tap on the armour returns before the flag is cleared and does not
// count against a weapons-only kill.
int Queen::handleCollisionEvent(Touch* touch) {
    if (!hittable() || !isArmourOff || !nodeBox(this).containsPoint(touch->getLocation())) return -1;
    isQueenKilledOnlyUsingWeapon = false;
    health -= 1;
    if (health <= 0) return killed(kKilledByTap);
    AntHurtedByWeapons(kKilledByTap);
    return -1;
}

// Expects `health` to be lowered already. While the armour is on, only the super fireball can
// kill; another weapon that takes her to 0 or below just breaks the armour and leaves the kill to
// a later hit. A hit from 52 to 44 breaks the armour and sets look 1.
int Queen::afterWeapon(WeaponsTypeUsedForKill weapon, bool superFireball) {
    if (isArmourOff) {
        if (health <= 0) return killed(weapon);
        // Requiring look 1 makes the second release happen once: a hit from 30 to 24 sets look 2,
        // and later hits go straight to the blink. The ants follow 0.1 s later.
        if (health <= 25 && healthLook == 1) {
            healthLook = 2;
            RefPtr<Queen> keep = this;
            RefPtr<TextObject> four = TextObject::create("4");
            runAction(Sequence::create(
                {DelayTime::create(0.1f), CallFunc::create([keep, four] { keep->sendAnts(four); })}));
        }
        AntHurtedByWeapons(weapon);
        return -1;
    }
    if (superFireball && health <= 0) return killed(weapon);
    if (health <= armourBreakHealth) {
        isArmourOff = 1;
        healthLook = 1;
        armorBreakedByWeapons(weapon);
    } else {
        AntHurtedByWeapons(weapon);
    }
    return -1;
}

// The bomb and the saw must reach her centre position with their circle, while the fireballs need
// to meet her box.
int Queen::handleCollisionEvent(Bomb* bomb) {
    if (!hittable() || !bomb->circleReaches(getPosition())) return -1;
    health -= bomb->getDamageNumber();
    return afterWeapon(kKilledByBomb, false);
}

int Queen::handleCollisionEvent(Saw* saw) {
    if (!hittable() || !saw->circleReaches(getPosition())) return -1;
    // The saw costs her half of its damage number.
    health -= saw->getDamageNumber() / 2;
    return afterWeapon(kKilledBySaw, false);
}

int Queen::handleCollisionEvent(Fireballs* fireball) {
    if (!hittable() || !fireball->boxMeets(this)) return -1;
    // The fireball works out her new health itself, unlike the other weapons, whose damage number
    // is subtracted here.
    health = fireball->spendDamageOn(health);
    return afterWeapon(kKilledByFire, false);
}

int Queen::handleCollisionEvent(SuperFireballs* superFireball) {
    if (!hittable() || !superFireball->boxMeets(this)) return -1;
    health -= superFireball->getDamageNumber();
    return afterWeapon(kKilledByFire, true);
}

// --- hurt, armour, releases, death ---------------------------------------------------------------------

CallFunc* Queen::restoreWhileHurt(int remembered) {
    RefPtr<Queen> keep = this;
    RefPtr<TextObject> text = TextObject::create(std::to_string(remembered));
    return CallFunc::create([keep, text] {
        if (keep->queenState == 2) keep->resetToState(text.get());
    });
}

// State 2 is not `hittable`, so during the 0.2 s blink further hits are ignored and a weapon that
// stays on her does not count in each frame.
void Queen::AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {
    if (queenState == 3) {
        throwShockWaveBreaker();
        return;
    }
    const int remembered = queenState;
    queenState = 2;
    runAction(
        Sequence::create({FadeTo::create(0.1f, 0), FadeTo::create(0.1f, 255), restoreWhileHurt(remembered),
                          CallFunc::create(this, &Queen::stateTransformation)}));
}

// The 0.4 s wait matches the four frames of the fall. The state has to be restored before
// `stateTransformation`, which picks the loop to restart from it; `healthLook` is already 1 by
// then, so the new loop shows her without armour.
void Queen::armorBreakedByWeapons(WeaponsTypeUsedForKill weapon) {
    const int remembered = queenState;
    queenState = 2;
    RefPtr<Queen> keep = this;
    RefPtr<TextObject> four = TextObject::create("4");
    runAction(Sequence::create({CallFunc::create(this, &Queen::queenArmorFallActionAnimation),
                                DelayTime::create(0.4f), restoreWhileHurt(remembered),
                                CallFunc::create([keep, four] { keep->sendAnts(four); }),
                                CallFunc::create(this, &Queen::stateTransformation)}));
}

void Queen::resetToState(Ref* object) {
    int value = -1;
    if (auto* text = dynamic_cast<TextObject*>(object)) {
        value = parseLeadingInt(text->getString());
    } else if (auto* number = dynamic_cast<Integer*>(object)) {
        value = number->getValue();
    }
    if (value >= 0 && value <= 5) queenState = value;
}

// Restarts the loop of the current state so that a changed `healthLook` becomes visible. In states
// 0 and 2 nothing is restarted.
void Queen::stateTransformation() {
    if (queenState == 3) {
        stopActionByTag(kQueenWaveAnimationTag);
        antWaveActionAnimation();
    } else if (queenState == 4) {
        stopActionByTag(kAttackAnimationTag);
        antAttackActionAnimation();
    } else if (queenState == 1) {
        stopActionByTag(kWalkAnimationTag);
        antWalkActionAnimation();
    }
}

// An object that is not a text counts as 0 ants, and without a `WarMode` parent the sound plays
// but nothing is released.
void Queen::sendAnts(Ref* count) {
    Sounds::queenReleaseAnts();
    auto* text = dynamic_cast<TextObject*>(count);
    const int ants = text ? parseLeadingInt(text->getString()) : 0;
    if (auto* layer = dynamic_cast<WarMode*>(getParent()))
        layer->executeSpreadAntAttack(this, nodeBox(this), ants, spreadType);
}

// Stopping all actions first drops the march, a pending throw and a pending release, so none of
// them can run on a dead Queen. State 0 then shuts out further hits, which keeps the reward from
// being paid twice.
void Queen::AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {
    RefPtr<Queen> keep = this;
    stopAllActions();
    queenState = 0;
    BaseGamePlay* layer = battleLayer();
    if (layer) {
        layer->handleGivenReward(coins, points);
        if (Sprite* blood = Sprite::create("queen-blood.png")) {
            blood->setScale(creatureScale());
            blood->setPosition(getPosition());
            layer->addChild(blood, 0);
        }
    }
    queenDeathActionAnimation();
    runAction(Sequence::create(
        {DelayTime::create(1.0f), CallFunc::create<BaseAnts>(this, &BaseAnts::goBackToIdle)}));
}

// Full opacity is set again because a blink may have been cut off halfway. The bar is taken down
// before `gameOver`, which comes last.
void Queen::goBackToIdle() {
    RefPtr<Queen> keep = this;
    stopAllActions();
    isArmourOff = 0;
    setOpacity(255);
    BaseGamePlay* layer = battleLayer();
    if (!layer) return;
    for (int tag = kArmourFillTag; tag <= kBarFrontTag; ++tag)
        if (Node* piece = layer->getChildByTag(tag)) layer->removeChild(piece, true);
    layer->gameOver(kQueenSlain);
}
