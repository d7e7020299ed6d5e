#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalCreature.h"

// The design of Survival's two bonus flies (BonusFlyOne and BonusFlyTwo): a fly crosses the battlefield
// once along its path, carrying a particle effect, and leaves when the path time is up. It cannot be
// killed and harms nothing: every tap while it flies pays 100 points and by chance a coin that flies to
// the HUD's coin icon; the tap counts as a hit without a kill. Bombs, saws and fireballs pass over it.
// The controller keeps one of each, added to the battle layer at z 1.
class SurvivalBonusFly : public BaseAnts {
public:
    // What the kinds of this design differ in.
    struct Kind {
        int tag;
        const char* firstFrame;
        const char* flyFrames;  // pattern with the frame number
    };

    // The path, and the way out when the path time is up (no attack).
    void TraverseThePath(PointArray* points, bool flag) override;
    // Turning and path steps in every state but parked: a tapped fly flies on.
    void antsUpdate() override;
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    // Only while flying: a tap within reach is paid (answers 0); anything else -1.
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    // The pay-out of a tap: points, by chance a coin, the counters; open again 0.2 s later.
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;
    void coinGivingAnimation() override;
    // A coin that flies from the fly to the HUD's coin icon and removes itself there.
    void bettleTappedBonus();

protected:
    SurvivalBonusFly(CreatureArray* targets, const Kind& kind);
    // The set-up after construction; false when the first frame is missing.
    bool setUpFly();
    virtual void handBack() = 0;
    // Append the flying animation (frames 1 to 4) and the coin animation (coins 1, 2, 3, 2).
    void buildFlyAnimation();
    void buildCoinAnimation();

    const Kind& kind;
    // Entry 0 the flying animation, entry 1 the coin animation.
    std::vector<engine::RefPtr<engine::Animation>> animations;
};
