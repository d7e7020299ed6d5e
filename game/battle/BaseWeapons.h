#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/RefArray.h"

class BaseAnts;
class BaseGamePlay;

// The base of the four weapons of a battle: the bomb, the saw, the fireball and the super fireball. A
// weapon is a child of the battle layer. It looks into the battle's creatures in play (held weakly; the
// battle layer owns them), asks each to test a hit against it, collects the kind tags of those it killed
// and reports its event to the battle layer and, for the bomb and the saw, to the HUD's stock keeping.
//
// A weapon that removes itself (its blast, its return, the end of its run) keeps itself alive until the
// operation is over, whoever called it: its own actions and update, the battle layer's touch handlers,
// or the pause.
class BaseWeapons : public engine::Sprite {
public:
    // The touch handlers of a weapon the player drags; the fireballs take no touches.
    virtual void weaponTouchBegan(engine::Touch* touch) {}
    virtual bool weaponTouchMoved(engine::Touch* touch) { return false; }
    virtual void weaponTouchEnded(engine::Touch* touch) {}
    // The owning touch sends the weapon back (weaponsReturn); other touches do nothing.
    virtual void weaponTouchCancelled(engine::Touch* touch);
    // Runs every frame once scheduled.
    virtual void weaponsUpdate() = 0;
    // Back without being spent; nothing in the base.
    virtual void weaponsReturn() {}
    virtual void successfulTerminationOfWeapon() = 0;

    void setDamageNumber(float v) { damageNumber = v; }
    float getDamageNumber() const { return damageNumber; }
    void setStayTime(float v) { stayTime = v; }
    float getStayTime() const { return stayTime; }
    void setHoldTime(float v) { holdTime = v; }
    float getHoldTime() const { return holdTime; }
    void setAutoReturnArea(float v) { autoReturnArea = v; }
    float getAutoReturnArea() const { return autoReturnArea; }
    void setSkinChange(engine::Sprite* sprite) { skinChange = sprite; }
    engine::Sprite* getSkinChange() const { return skinChange.get(); }

    // The hit shapes the creatures test against. The bomb and the saw: a circle on the weapon's
    // position, half its displayed width across (a point exactly on the edge is outside). The fireballs:
    // the weapon's box against the creature's box.
    float hitRadius() const;
    bool circleReaches(engine::Vec2 point) const;
    bool boxMeets(const engine::Node* creature) const;

    // The creatures in play the weapon was given, or null once they are gone.
    CreatureArray* getCreaturesInPlay() const { return creaturesInPlay.get(); }
    // The battle layer the weapon is a child of, or null.
    BaseGamePlay* battleLayer() const;

    // Ticks weaponsUpdate once a frame while the weapon's update is scheduled.
    void update(float dt) override { weaponsUpdate(); }

    int isActivated = 0;                        // bomb armed, saw running, fireball launched
    std::vector<std::string> killedList;        // kind tags of the creatures this weapon killed, as "%d"
    engine::RefPtr<engine::Touch> owningTouch;  // the touch that drags the weapon

protected:
    // Going back unspent: the battle layer hears (type, false), the weapon leaves it, and for the bomb and
    // the saw the HUD makes the button ready again. Nothing once the weapon is off the battle layer.
    void goBackUnspent(WeaPonsType type);
    // Asks every creature in play (a copy of the array: creatures leave it while they are asked) and
    // appends each answer above 0 to killedList.
    void askCreatures(const std::function<int(BaseAnts*)>& ask);

    engine::WeakPtr<CreatureArray> creaturesInPlay;
    float damageNumber = 0;
    float stayTime = 0;
    float holdTime = 0;
    float autoReturnArea = 0;
    engine::RefPtr<engine::Sprite> skinChange;
};
