#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// What the four attacking ants of War share: the warrior, the sprinter, the brute and the spiky ant.
// Each walks its grid path (or its release path) towards the blue ants, charges the nearest blue ant
// once it is below its attack line, and takes taps and weapon hits by the same hit test; what differs
// between the kinds is in their `AntKind` table and in the operations they replace (their looks, their
// hurt blink, the spiky's armour and their return to the pool).
//
// An ant is a child of the War battle layer (z 1), built once into a pool with the blue-ant array as its
// targets; it answers a hit with its kind tag when the hit killed it and -1 otherwise.
class AttackingAnt : public BaseAnts {
public:
    // The numbers and rules of one kind.
    struct AntKind {
        int kind;  // kind tag, the node tag
        float lives;
        float speed;   // base value
        float damage;  // to a blue ant
        int points;
        bool tapNeedsAboveStrip;             // a tap hits only above 2.5 rows (the warrior)
        bool superFireballWhileWalkingOnly;  // the brute
        const char* deathFrame;              // shown after a tap or saw kill
        void (*deathSound)();                // played after a tap or saw kill
        float burnSecondsPerFrame;
        int* killCounter;              // raised at every death, or null
        bool followsPathInEveryState;  // keeps following its path while hurt (the spiky)
    };

    // Follows the points with the path sampler (tag 800); unlike the base, nothing is scheduled for the
    // path's end: the ant turns to attack only when it crosses its attack line.
    void TraverseThePath(PointArray* points, bool flag) override;
    // The charge: from the walk loop to the attack loop, a move to the nearest blue ant (or (0, 0) when
    // none is left) at the ant's speed, then back to the pool.
    void attack() override;
    // The attack line, facing, the path step while walking, and the contact test while charging.
    void antsUpdate() override;

    int handleCollisionEvent(engine::Touch* touch) override;
    int handleCollisionEvent(Bomb* bomb) override;
    int handleCollisionEvent(Saw* saw) override;
    int handleCollisionEvent(Fireballs* fireball) override;
    int handleCollisionEvent(SuperFireballs* superFireball) override;
    using BaseAnts::handleCollisionEvent;
    // Death: the reward, then the death frame and a 0.4 s fade (tap, saw) or the burn and a 0.8 s fade
    // (bomb, fireballs), and back to the pool.
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    // The hurt blink of the kind (here the sprinter's and the warrior's: walking again after it).
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void commonAntsBurnAnimationInit() override;
    void commonAntsBurnAnimationAction() override;

    const AntKind& kindTable() const { return table; }

    std::vector<engine::RefPtr<engine::Animation>> burnAnimations;

protected:
    explicit AttackingAnt(const AntKind& kind, CreatureArray* targets) : BaseAnts(targets), table(kind) {}

    // Takes the first frame and sets the ant up parked, with its numbers and its animations.
    bool initAnt(const char* firstFrame);
    // Builds the walk and attack animations of the kind.
    virtual void buildAnimations() = 0;
    // Whether the ant at this height charges.
    virtual bool belowAttackLine(float y) const;
    // Whether a hit by the weapon can reach the ant at all (states and heights).
    bool weaponCanReach() const;
    // The end of every hit test, once the damage is taken: death at 0 health or below (answering the
    // kind tag), else the hurt blink (answering -1). The spiky's armour replaces it.
    virtual int afterDamage(WeaponsTypeUsedForKill weapon, bool superFireball);
    // Parks the ant out of play (position, scale 0, opacity 255, full health).
    void park();
    void runLoop(engine::Animation* animation, int tag) { ::runLoop(this, animation, tag); }
    // The blink of a hurt ant: to `lowest` and back in 0.2 s, then the call.
    void blink(uint8_t lowest, engine::FiniteTimeAction* then, engine::FiniteTimeAction* after = nullptr);

    const AntKind& table;
};
