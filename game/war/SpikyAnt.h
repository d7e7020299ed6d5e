#pragma once

#include <vector>

#include "game/war/AttackingAnt.h"

// The spiky ant of War: four lives under an armour. While the armour is worn a tap only makes it taunt
// (a red "!"); the bomb, the saw and the fireballs wear it down, and the hit that leaves it at
// `armourBreakHealth` (1) or below breaks the armour instead of killing it: the armour falls in 0.4 s
// and from then on the ant looks like a red warrior and dies to any hit. The super fireball kills it
// outright. It keeps following its path while hurt, and wears its armour again after each return to the
// pool.
class SpikyAnt : public AttackingAnt {
public:
    // Null (logged) when its first frame is missing.
    static SpikyAnt* create(CreatureArray* targets);

    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;
    int handleCollisionEvent(engine::Touch* touch) override;
    using AttackingAnt::handleCollisionEvent;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    // The break: state 2 for the 0.4 s fall of the weapon's kind, then the state it had and the plain look.
    void armorBreakedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void transferFromArmorStateToNormalState() override;
    void fireArmorFallingAction();
    void sawArmorFallingAction();

    // They append animations 0 to 5 in this order.
    void SpikyAntArmorWalkAnimation();
    void SpikyAntWithOutArmorWalkAnimation();
    void SpikyAntAttackAnimationWithArmor();
    void SpikyAntAttackAnimationWithoutArmor();
    void SpikyAntArmorFallingFireAnimation();
    void SpikyAntArmorFallingSawAnimation();

    // 0 armoured walk, 1 plain walk, 2 armoured attack, 3 plain attack, 4 fall after a bomb or fireball,
    // 5 fall after a saw.
    std::vector<engine::RefPtr<engine::Animation>> animations;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit SpikyAnt(CreatureArray* targets);
    bool initCreature();
    void buildAnimations() override;
    bool belowAttackLine(float y) const override;
    int afterDamage(WeaponsTypeUsedForKill weapon, bool superFireball) override;
};
