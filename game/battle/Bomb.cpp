/*
 * Builds the draggable bomb, moves it with the touch that owns it and ends it by a blast or an
 * unspent return. The per-frame update keeps isActivated in step with the bomb's height, and the
 * release handler reads that flag to choose the ending. Both endings need the battle layer as
 * parent, so a late call on a detached bomb does nothing. The blast collects its kills first, then
 * reports them to the layer and tells the HUD that the bomb was spent.
 */
#include "game/battle/Bomb.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/app/WeaponSkin.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleGrid.h"

using namespace engine;

int Bomb::totalNoOfBombUsed = 0;
int Bomb::totalNoOfBombWasted = 0;

namespace {

const char* bombBodyForSkin() {
    using enum WeaponSkin;
    switch (selectedWeaponSkin({ChainsawAndSpikyBomb, Candy, SmileyFace})) {
        case ChainsawAndSpikyBomb:
            return "zenqo-v2-o-com-spikybomb.png";
        case Candy:
            return "zenqo-v2-o-com-candybomb.png";
        case SmileyFace:
            return "zenqo-v2-o-com-smileybomb.png";
        case Normal:
            break;
    }
    return "zenqo-v2-o-com-bomb.png";
}

}  // namespace

Bomb* Bomb::create(Touch* touch, CreatureArray* creatures) {
    auto* bomb = new Bomb();
    if (!bomb->initWeapon(touch, creatures)) {
        delete bomb;
        return nullptr;
    }
    bomb->autorelease();
    return bomb;
}

bool Bomb::initWeapon(Touch* touch, CreatureArray* creatures) {
    if (!initWithFile("zenqo-v2-o-com-bombarea.png")) return false;
    creaturesInPlay = creatures;
    isActivated = 0;
    owningTouch = touch;
    if (touch) setPosition(touch->getLocation());
    // hitRadius reads this scale, so the blast radius is 0.75 of the area image's width times
    // creatureScale.
    setScale(1.5f * creatureScale());
    scheduleUpdate();
    damageNumber = 3;
    killedList.clear();
    const Size size = getContentSize();
    // A missing body image leaves the bomb usable, showing just its area.
    if (Sprite* body = Sprite::create(bombBodyForSkin())) {
        body->setPosition(size.width / 2, size.height * 0.55f);
        addChild(body, 1, kBombBodyTag);
    }
    // Held for 5 s, armed or not, the bomb goes back unspent.
    runAction(Sequence::create({DelayTime::create(5), CallFunc::create(static_cast<BaseWeapons*>(this),
                                                                       &BaseWeapons::weaponsReturn)}));
    return true;
}

void Bomb::weaponTouchBegan(Touch* touch) {
    if (touch) setPosition(touch->getLocation());
}

bool Bomb::weaponTouchMoved(Touch* touch) {
    if (!touch || touch != owningTouch.get()) return false;
    setPosition(touch->getLocation());
    return true;
}

void Bomb::weaponTouchEnded(Touch* touch) {
    if (!touch || touch != owningTouch.get()) return;
    RefPtr<Bomb> keep = this;
    // The flag dates from the latest update; the release point itself is not tested here.
    if (isActivated) {
        successfulTerminationOfWeapon();
    } else {
        weaponsReturn();
    }
}

void Bomb::weaponsUpdate() {
    // On a window 960 high the strip top is 160: y 160 stays unarmed, 161 arms, and dragging back
    // down disarms.
    isActivated = getPositionY() > weaponStripTop() ? 1 : 0;
}

void Bomb::weaponsReturn() {
    goBackUnspent(kBombEvent);
}

void Bomb::successfulTerminationOfWeapon() {
    RefPtr<BaseGamePlay> layer = battleLayer();
    if (!layer) return;
    RefPtr<Bomb> keep = this;
    Sounds::bombBlastSound();
    ++totalNoOfBombUsed;
    const Vec2 where = getPosition();
    // Answers above 0 land in killedList, which must be filled before the layer receives it.
    askCreatures([this](BaseAnts* creature) { return creature->handleCollisionEvent(this); });
    layer->weaponTerminationMessage(kBombEvent, killedList, where);
    layer->bombAnimationAction(where);
    if (RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::hudOf(layer.get())) {
        hud->weaponTerminationMessage(kBombEvent, true);
        removeFromParent();
    }
}
