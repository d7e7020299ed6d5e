#pragma once

#include "game/survival/SurvivalAttackingAnt.h"

// The big ant of the brute pairs and brute events (kind 1003): seven lives, a bite of 3, 50 points. It
// attacks 1 s before its path's end and goes for the food's position; fireballs do not hurt it. Every
// hit that does not kill shows its health ("%d/7"), blinks, and may change its look: full health,
// medium (below 7) and low (below 4).
class BruteAntSurvival : public SurvivalAttackingAnt {
public:
    enum Look : int { kFullHealth = 0, kMediumHealth = 1, kLowHealth = 2 };

    // Null (logged) when its first frame is missing.
    static BruteAntSurvival* create(CreatureArray* targets);

    void BruteAntFullHealthWalkAnimation();
    void BruteAntMediumHealthWalkAnimation();
    void BruteAntLowHealthWalkAnimation();
    void BruteAntFullHealthAttackAnimation();
    void BruteAntMediumHealthAttackAnimation();
    void BruteAntLowHealthAttackAnimation();

    int handleCollisionEvent(Fireballs* fireball) override { return -1; }
    int handleCollisionEvent(SuperFireballs* superFireball) override { return -1; }
    using SurvivalAttackingAnt::handleCollisionEvent;
    // The tap sound (taps only), the look, the health label, the blink, and back to the state it was in with
    // the new look.
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    // Restarts the walk animation with the current look.
    void stateTransformation();

    int look = kFullHealth;

protected:
    void buildAnimations() override;
    size_t looks() const override { return static_cast<size_t>(look); }
    std::string deathFrame() const override { return "brute-death.png"; }
    void prepareReturn() override;
    void handBack() override;

private:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit BruteAntSurvival(CreatureArray* targets);
    bool initCreature();
};
