/*
 * Runs a saw that follows one finger and cuts creatures for a fixed time. isActivated splits its
 * life in two: before the run, the owner's release sends it back unspent; once weaponsUpdate sees
 * it above the strip, activateSaw starts the run, and from then on only the delayed call ends it.
 * That ending reports the kills to the battle layer, removes the saw and its time bar, and then
 * tells the HUD. The bar and its timer belong to the battle layer's children, so the saw keeps
 * references to them for clearing up.
 */
#include "game/battle/Saw.h"

#include "engine/actions/Actions.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/app/WeaponSkin.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleGrid.h"

using namespace engine;

int Saw::totalNoOfSawUsed = 0;

namespace {

struct SawSkin {
    const char* image;
    const char* blade;
};

// Only the skins in the list have pictures of their own. Normal leaves the switch and takes the
// pair at the end.
SawSkin sawForSkin() {
    using enum WeaponSkin;
    switch (selectedWeaponSkin({ChainsawAndSpikyBomb, Candy, SmileyFace})) {
        case ChainsawAndSpikyBomb:
            return {"zenqo-v2-o-com-chainsaw-static.png", "zenqo-v2-o-com-chainsaw-anim.png"};
        case Candy:
            return {"zenqo-v2-o-com-saw-trans.png", "zenqo-v2-o-com-candysaw-anim.png"};
        case SmileyFace:
            return {"zenqo-v2-o-com-smileysaw-static.png", "zenqo-v2-o-com-smileysaw-anim.png"};
        case Normal:
            break;
    }
    return {"zenqo-v2-o-com-saw-trans.png", "zenqo-v2-o-com-saw.png"};
}

// The delay that ends the run and the emptying of the time bar both use this value, so the bar
// reaches 0 as the run ends.
constexpr float kRunSeconds = 5;

}  // namespace

Saw* Saw::create(Touch* touch, CreatureArray* creatures) {
    auto* saw = new Saw();
    if (!saw->initWeapon(touch, creatures)) {
        delete saw;
        return nullptr;
    }
    saw->autorelease();
    return saw;
}

bool Saw::initWeapon(Touch* touch, CreatureArray* creatures) {
    const SawSkin skin = sawForSkin();
    // The image is loaded before anything else is set up, so on failure create can delete the saw
    // before its updates are scheduled.
    if (!initWithFile(skin.image)) return false;
    creaturesInPlay = creatures;
    isActivated = 0;
    owningTouch = touch;
    if (touch) setPosition(touch->getLocation());
    setScale(creatureScale());
    scheduleUpdate();
    damageNumber = 1;
    killedList.clear();
    // A missing blade picture does not stop the saw from being made; weaponsUpdate looks the blade
    // up by tag and skips the spin without it.
    if (Sprite* blade = Sprite::create(skin.blade)) {
        const Size size = getContentSize();
        blade->setPosition(size.width / 2, size.height / 2);
        addChild(blade, -1, kSawBladeTag);
    }
    return true;
}

void Saw::weaponTouchBegan(Touch* touch) {
    if (touch) owningTouch = touch;
}

bool Saw::weaponTouchMoved(Touch* touch) {
    // Moves of other fingers are refused, so a second finger cannot pull the saw away from its
    // owner.
    if (!touch || touch != owningTouch.get()) return false;
    setPosition(touch->getLocation());
    return true;
}

void Saw::weaponTouchEnded(Touch* touch) {
    if (!touch || touch != owningTouch.get() || isActivated) return;
    // Going back may take the saw off its parent, so it is held until the call has returned.
    RefPtr<Saw> keep = this;
    weaponsReturn();
}

void Saw::weaponsUpdate() {
    RefPtr<Saw> keep = this;
    if (Node* blade = getChildByTag(kSawBladeTag)) blade->setRotation(blade->getRotation() + 100);
    // The flag lets the run start just once, even if the saw is dragged below the strip and up
    // again. The next test reads it afresh, so cutting begins in the same frame.
    if (!isActivated && getPositionY() > weaponStripTop()) activateSaw();
    if (isActivated)
        askCreatures([this](BaseAnts* creature) { return creature->handleCollisionEvent(this); });
}

void Saw::activateSaw() {
    isActivated = 1;
    // The end is bound through the base class, but the method is virtual, so the call reaches the
    // saw's own version.
    runAction(Sequence::create(
        {DelayTime::create(kRunSeconds),
         CallFunc::create(static_cast<BaseWeapons*>(this), &BaseWeapons::successfulTerminationOfWeapon)}));

    const Size win = Director::shared().getWinSize();
    const Vec2 place(win.width / 2, 0.9f * win.height);
    Node* layer = getParent();
    timelineBar = Sprite::create("zenqo-v2-0-ui-timeline-bar-1.png");
    if (timelineBar) {
        timelineBar->setScale(pageScaleX(), pageScaleY());
        timelineBar->setPosition(place);
        if (layer) layer->addChild(timelineBar, 3, kTimelineBarTag);
    }
    timelineTimer = ProgressTimer::create(Sprite::create("zenqo-v2-0-ui-timeline-bar-2.png"));
    if (timelineTimer) {
        timelineTimer->setType(ProgressTimer::Type::Bar);
        timelineTimer->setPosition(place);
        timelineTimer->setAnchorPoint({0.5f, 0.5f});
        timelineTimer->setScale(pageScaleX(), pageScaleY());
        // The midpoint at the left edge and a change rate along x alone make the bar shrink
        // towards the left as the percentage falls from 100 to 0.
        timelineTimer->setMidpoint({0, 0.5f});
        timelineTimer->setBarChangeRate({1, 0});
        timelineTimer->setPercentage(100);
        if (layer) layer->addChild(timelineTimer, 3);
        timelineTimer->runAction(ProgressFromTo::create(kRunSeconds, 100, 0));
    }
    Sounds::sawUseSound();
}

void Saw::weaponsReturn() {
    if (!isActivated) goBackUnspent(kSawEvent);
}

void Saw::successfulTerminationOfWeapon() {
    RefPtr<BaseGamePlay> layer = battleLayer();
    if (!layer) return;
    // The saw removes itself below and still uses its members afterwards, so this reference must
    // last to the end of the method.
    RefPtr<Saw> keep = this;
    Sounds::removeSawSounds();
    ++totalNoOfSawUsed;
    const Vec2 where = getPosition();
    layer->weaponTerminationMessage(kSawEvent, killedList, where);
    removeFromParent();
    // These are children of the layer, not of the saw, so removing the saw does not take them
    // away. Clearing the references afterwards makes the getters answer null.
    if (timelineBar) timelineBar->removeFromParent();
    if (timelineTimer) timelineTimer->removeFromParent();
    timelineBar = nullptr;
    timelineTimer = nullptr;
    if (RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::hudOf(layer.get()))
        hud->weaponTerminationMessage(kSawEvent, true);
    Sounds::sawSoundTag = 0;
}
