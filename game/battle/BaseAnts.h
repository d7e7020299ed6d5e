#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/PointArray.h"
#include "game/battle/RefArray.h"

namespace engine {
class Touch;
}
class BaseGamePlay;
class Bomb;
class Saw;
class Fireballs;
class SuperFireballs;

// The base of every creature of both battle modes. It holds the numbers every creature has (lives,
// health, speed, damage, rewards), its state and its targets, and the shared machinery: starting on a
// grid path or at a point, following a path through the path sampler, turning to face its motion,
// closing in on a target, and the hooks through which taps and weapons hit and kill it. Concrete
// creatures replace most operations; the versions here are what a creature gets when it does not.
//
// A creature is a child of the battle layer and sits in one of the layer's pools or in its creatures in
// play. It does not own its targets: it looks into the battle layer's array (held weakly, so creature
// and array never keep each other alive). Concrete creatures schedule their per-frame update
// (scheduleUpdate) in their constructors; it runs `antsUpdate`.
//
// The collision protocol: whoever can hit a creature asks it through the matching `handleCollisionEvent`
// overload. An answer above 0 is the creature's kind tag (this hit killed it and the kill counts), 0 means
// touched or hit without a kill that counts, -1 no effect. The base answers 0 to every overload.
class BaseAnts : public engine::Sprite {
public:
    explicit BaseAnts(CreatureArray* targets = nullptr);

    // Sprite initialisation from a frame of the sprite-frame cache; on success the tap factor, the armour
    // break health (1) and the ready flag are set. False, and nothing set, when the frame is missing.
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // --- the creature's life --------------------------------------------------------------------------
    // Starts at a point: walks away from `reference` for 100 (half-scale) points and then to the
    // nearest target.
    virtual void startActivityAtPosition(engine::Vec2 start, engine::Vec2 reference);
    // Starts on a grid path ("17-6,12-6,8-4").
    virtual void startActivityAtGrid(const std::string& path);
    // Follows the points at the creature's speed with a path sampler (tag 800) and attacks at the end.
    // The flag is not used.
    virtual void TraverseThePath(PointArray* points, bool flag);
    // At the end of the path: closes in on a target (only a walking creature attacks).
    virtual void attack();
    // The per-frame update: turning, path steps, and asking the targets for contact while attacking.
    virtual void antsUpdate();
    virtual void goBackToIdle() {}
    virtual void antWalkActionAnimation() {}
    virtual void antAttackActionAnimation() {}

    // --- hits ---------------------------------------------------------------------------------------
    virtual int handleCollisionEvent(engine::Touch* touch) { return 0; }
    virtual int handleCollisionEvent(Bomb* bomb) { return 0; }
    virtual int handleCollisionEvent(Saw* saw) { return 0; }
    virtual int handleCollisionEvent(Fireballs* fireball) { return 0; }
    // The other way round: an attacking creature asks its target whether it has made contact; a target
    // that registers the hit sets the attacker's state to 4.
    virtual int handleCollisionEvent(BaseAnts* attacker) { return 0; }
    virtual int handleCollisionEvent(SuperFireballs* superFireball) { return 0; }
    virtual void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) {}
    virtual void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) {}
    virtual void armorBreakedByWeapons(WeaponsTypeUsedForKill weapon) {}
    virtual void transferFromArmorStateToNormalState() {}
    // Back to walking after a hurt blink.
    virtual void resetToState();
    // Back to the state given as a number (a TextObject holding "0" to "4", or an engine Integer); any
    // other value leaves the state as it is.
    virtual void resetToState(engine::Ref* object);
    virtual void commonAntsBurnAnimationInit() {}
    virtual void commonAntsBurnAnimationAction() {}
    virtual void coinGivingAnimation() {}

    // --- numbers ------------------------------------------------------------------------------------
    void setLives(float v) { lives = v; }
    float getLives() const { return lives; }
    void setHealth(float v) { health = v; }
    float getHealth() const { return health; }
    void setDamage(float v) { damage = v; }
    float getDamage() const { return damage; }
    // Stores the speed times the window's speed factor; points per second on this screen.
    void setSpeed(float v);
    float getSpeed() const { return speed; }
    void setPoints(int v) { points = v; }
    int getPoints() const { return points; }
    void setCoinss(int v) { coins = v; }
    int getCoins() const { return coins; }

    // --- helpers ------------------------------------------------------------------------------------
    std::vector<std::string> SplitString(const std::string& text, char separator) const;
    // The points of an array of cell texts ("r-c"), in order.
    PointArray* ConvertGirdsArrayToPointsArray(const std::vector<std::string>& cells) const;
    // Starts the path sampler through the points (tag 800) at the creature's speed; answers the path
    // time, or -1 without points (nothing started).
    float startPathAction(PointArray* points);
    // A random whole-numbered point in the middle half of a node's box: where Survival's sprinters and
    // the base's Survival attack go on the food.
    static engine::Vec2 randomPointInMiddleOf(const engine::Node* food);
    // The end of every path step.
    void AntMoveAfterDelay() { readyToMove = true; }
    // Scales to the creature scale over the given seconds (0: reached within the next two frames).
    void scaleAnts(float seconds);
    void changeAnchorOfAnts();
    // The battle layer this creature is a child of, or null.
    BaseGamePlay* battleLayer() const;
    // The targets array the creature was given, or null once it is gone.
    CreatureArray* getTargets() const { return targets.get(); }
    void setTargets(CreatureArray* array) { targets = array; }
    // The target nearest to a point (the first of equally near ones), or null without targets.
    BaseAnts* nearestTarget(engine::Vec2 from) const;

    // Ticks antsUpdate once per frame once the creature has scheduled its update.
    void update(float dt) override { antsUpdate(); }

    // Per-battle counters (Survival's variable initialisation resets them).
    static int totalCoinsGivenByBonusFly;
    static int totalPointsGivenByBonusFly;
    static int totalNoOfTimesLadyBugsKilled;
    static int totalNoOfTimesBrutesKilled;
    static int totalNoOfTimesSprintersKilled;

    // Fields the creature's targets, the weapons and the modes read and write.
    float tapFactor = 0;        // tap-radius multiplier
    int armourBreakHealth = 0;  // health at or below which a weapon breaks an armour instead of killing
    int isArmourOff = 0;        // 1 once an armoured creature has lost its armour
    bool readyToMove = false;   // the last path step has ended
    int state = kCreatureParked;
    engine::Vec2 lastPosition;  // the position at the previous update, for the heading

protected:
    // The two steps of the per-frame update that creatures with their own update reuse: turn to face
    // the motion since `lastPosition` and remember the position; take the next queued sample of the path
    // sampler (tag 800), if any, and start the move to it at the creature's speed (answers whether there
    // was one).
    void faceTheMotion();
    bool followThePath();

    float lives = 0;
    float health = 0;
    float speed = 0;
    float damage = 0;
    int points = 0;
    int coins = 0;
    engine::WeakPtr<CreatureArray> targets;
};
