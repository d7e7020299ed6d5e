#pragma once

#include <vector>

#include "game/war/AttackingAnt.h"

// The sprinter ant of War: fast and frail (one life). After a hurt blink it walks again; it keeps its
// state in the pool.
class SprinterAnt : public AttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static SprinterAnt* create(CreatureArray* targets);

    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;

    void SprinterAntWalkAnimation();
    void SprinterAntAttackAnimation();

    // 0 the walk, 1 the attack.
    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit SprinterAnt(CreatureArray* targets);
    bool initCreature() { return initAnt("sprint-walk1.png"); }
    void buildAnimations() override;
};
