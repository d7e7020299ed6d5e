#pragma once

#include <string>
#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalCreature.h"

// The design the three Survival ants share (SurvivalWarriorsAnt, SurvivalSprinterAnt,
// BruteAntSurvival): walk a grid path, go for a point on the food near its end, take one bite on the way
// (the base's Survival update asks the food while attacking), and go back to the pool when the point is
// reached. Taps, the bomb, the saw and the fireballs hurt and kill them; a kill pays the kind's points
// through the battle layer and answers the kind tag. The kinds differ in the numbers of `Kind`, their
// pictures, their point on the food, and (the brute) in how a hit that does not kill shows.
//
// The controller builds each ant once, adds it to the battle layer at z 1 and keeps it in a pool; its
// per-frame update stays scheduled while it is parked. A returning ant hands itself back through the
// battle layer's reloadObjects for its class as the very last thing it does.
class SurvivalAttackingAnt : public BaseAnts {
public:
    // What the kinds of this design differ in.
    struct Kind {
        int tag;
        float lives;
        float speed;  // points per second where the art is drawn for, before the speed factor
        float damage;
        int points;
        int* killCounter;  // null: kills of the kind are not counted
        float burnFrameSeconds;
        void (*deathSound)();
        float attackLead;  // seconds before the path's end the attack begins
    };

    // A delay of the path time (less the kind's lead, not below 0) before `attack`, besides the path.
    void TraverseThePath(PointArray* points, bool flag) override;
    // From whatever state: attacking, the path stops, and the ant runs to its point on the food and
    // then goes back to idle.
    void attack() override;
    // Parks and hands itself back.
    void goBackToIdle() override;
    // The walk (tag 70000) and attack (tag 70001) animations of the ant's look, repeated forever.
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;

    // Hits: none while parked or hurt (states 0 and 2). A kill answers the kind tag, anything else -1.
    int handleCollisionEvent(engine::Touch* touch) override;
    int handleCollisionEvent(Bomb* bomb) override;
    int handleCollisionEvent(Saw* saw) override;
    int handleCollisionEvent(Fireballs* fireball) override;
    int handleCollisionEvent(SuperFireballs* superFireball) override;
    using BaseAnts::handleCollisionEvent;

    // Pays the points, counts the kill and fades out: the death frame after a tap or the saw, the burn
    // after the bomb or fire.
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    // A blink, then walking again.
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void commonAntsBurnAnimationInit() override;
    void commonAntsBurnAnimationAction() override;

    // The point on the food the ant goes for when it attacks: the food's position (its own position
    // without a food).
    virtual engine::Vec2 attackPoint();

protected:
    SurvivalAttackingAnt(CreatureArray* targets, const Kind& kind);

    // The set-up after construction: the first frame, the animations (buildAnimations), the numbers of
    // the kind, parked, tagged, scheduled. False when the first frame is missing.
    bool setUpAnt(const std::string& firstFrame);
    // Appends the kind's walk and attack animations.
    virtual void buildAnimations() = 0;
    // Which walk and attack animation plays (the brute's look, the warrior's colour).
    virtual size_t looks() const { return 0; }
    virtual std::string deathFrame() const = 0;
    // The class's own part of going back to idle, before the park.
    virtual void prepareReturn() {}
    // The battle layer's reloadObjects for the class.
    virtual void handBack() = 0;

    // A hit of `amount` by a weapon: the kill answers the kind tag, else the hurt and -1.
    int takeHit(float amount, WeaponsTypeUsedForKill weapon);
    // Whether a hit may land now (not parked, not hurt).
    bool canBeHit() const { return state != kCreatureParked && state != kCreatureHurt; }

    const Kind& kind;
    std::vector<engine::RefPtr<engine::Animation>> walkAnimations;
    std::vector<engine::RefPtr<engine::Animation>> attackAnimations;
    std::vector<engine::RefPtr<engine::Animation>> burnAnimations;
};
