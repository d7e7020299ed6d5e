#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/war/CreatureSupport.h"

// The Queen, the boss of War's last wave. She enters from above, walks down to 8.5 rows, winds up and
// throws one shock wave at the blue ants, walks on to 2.5 rows and from there attacks every blue ant
// under her. Her top 15 of 65 health are armour, through which taps do nothing; when weapons bring her
// to 50 or below the armour falls, she taunts and releases 4 ants, and the first weapon hit that leaves
// her at 25 or below releases 4 more. A hit during the wind-up cancels the shock wave. Her death pays 50
// coins and 5000 points, leaves a blood stain, and 1 s later wins the battle. A life bar at the top of
// the screen (tags 91100 to 91104 on the battle layer) shows her armour and life.
//
// The War controller builds one per battle (battle layer, z 1, tag 1010) with the blue-ant array, and
// starts her with `startQueenActivity`. She keeps her own state, `queenState`; the base's plays no part.
class Queen : public BaseAnts {
public:
    // Null (logged) when her first frame is missing.
    static Queen* create(CreatureArray* targets);

    // The entrance: walk loop, Queen scale in 0.1 s, the life bar, 65 health, and the walk from
    // (W/2, 1.1 H) down to 8.5 rows.
    void startQueenActivity(int spreadType);
    // At 2.5 rows: the attack loop, state 4, for good.
    void attack() override;
    // In state 4 every blue ant her box covers is hit, every frame; the bar fills follow her health.
    void antsUpdate() override;
    // 1 s after her death: the bar removed and the battle won.
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    void antAttackActionAnimation() override;
    void antWaveActionAnimation();
    int handleCollisionEvent(engine::Touch* touch) override;
    int handleCollisionEvent(Bomb* bomb) override;
    int handleCollisionEvent(Saw* saw) override;
    int handleCollisionEvent(Fireballs* fireball) override;
    int handleCollisionEvent(SuperFireballs* superFireball) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    // During the wind-up: the wind-up is cancelled; otherwise a 0.2 s blink.
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    // The 0.4 s armour fall, then the first release of 4.
    void armorBreakedByWeapons(WeaponsTypeUsedForKill weapon) override;
    // Sets `queenState` from a text or number holding 0 to 5; anything else leaves it.
    void resetToState(engine::Ref* object) override;
    using BaseAnts::resetToState;

    void scaleAnts(float seconds);
    void setQueensInitialLifeBar();
    void readyToThrowShockWave();
    void throwShockWave();
    void throwShockWaveBreaker();
    void reStartRunAfterThrowingShockWave();
    void sendAnts(engine::Ref* count);
    void stateTransformation();
    void queenArmorFallActionAnimation();
    void queenDeathActionAnimation();

    void queenFullHealthWalkLoad();
    void queenMediumHealthWalkLoad();
    void queenLowHealthWalkLoad();
    void queenFullHealthAttackLoad();
    void queenMediumHealthAttackLoad();
    void queenLowHealthAttackLoad();
    void queenFullHealthWaveLoad();
    void queenMediumHealthWaveLoad();
    void queenLowHealthWaveLoad();
    void queenArmorFallLoad();
    void queenDeathLoad();

    // 0 to 2 walk, 3 to 5 attack, 6 to 8 wave (full, medium, low health), 9 armour fall, 10 death.
    std::vector<engine::RefPtr<engine::Animation>> animations;
    int healthLook = 0;  // 0 armoured, 1 after the first release, 2 after the second
    int queenState = 0;  // 0 parked or dead, 1 walking, 2 hurt, 3 winding up, 4 attacking
    float armourBarMax = 0;
    float lifeBarMax = 0;
    int spreadType = 0;

    // Whether no tap has hit her since War's variable initialisation set it.
    static bool isQueenKilledOnlyUsingWeapon;

protected:
    template <class T, class... Args>
    friend T* makeCreature(const char* name, Args&&... args);
    explicit Queen(CreatureArray* targets) : BaseAnts(targets) {}
    bool initCreature();
    bool hittable() const { return queenState == 1 || queenState == 3; }
    int afterWeapon(WeaponsTypeUsedForKill weapon, bool superFireball);
    int killed(WeaponsTypeUsedForKill weapon);
    void runLoop(int animation, int tag);
    // The end of a blink or of the armour fall: the remembered state comes back only while she is still
    // hurt; a move that ended meanwhile (the march to 2.5 rows, the throw) has set her state already.
    engine::CallFunc* restoreWhileHurt(int remembered);
};
