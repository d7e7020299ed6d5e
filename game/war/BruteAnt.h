#pragma once

#include <vector>

#include "game/war/AttackingAnt.h"

// The brute ant of War: big, three lives; each hurt slows it down and changes its look (full, medium,
// low health), and after its blink it goes back to the state it had. The super fireball hits it only
// while it walks.
class BruteAnt : public AttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static BruteAnt* create(CreatureArray* targets);

    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    // At the end of the blink: the walk or attack loop of the current look (other states: nothing).
    void stateTransformation();

    // They append animations 0 to 5 in this order.
    void BruteAntFullHealthWalkAnimation();
    void BruteAntMediumHealthWalkAnimation();
    void BruteAntLowHealthWalkAnimation();
    void BruteAntFullHealthAttackAnimation();
    void BruteAntMediumHealthAttackAnimation();
    void BruteAntLowHealthAttackAnimation();

    int healthLook = 0;  // 0 full, 1 medium, 2 low health
    // 0 to 2 the walks of the three looks, 3 to 5 their attacks.
    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit BruteAnt(CreatureArray* targets);
    bool initCreature() { return initAnt("brute-ant-fh-walk1.png"); }
    void buildAnimations() override;
};
