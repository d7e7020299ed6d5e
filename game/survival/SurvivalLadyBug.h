#pragma once

#include <vector>

#include "engine/scene/Animation.h"
#include "game/battle/BaseAnts.h"
#include "game/survival/SurvivalCreature.h"

// The design of Survival's two penalty ladybugs (LadyBugOne, orange, and LadyBugTwo, red): they walk a
// path, harm nothing, and at its end run off through the nearer bottom corner. A tap kills one and costs
// 50 points, or pays 50 with the "POSITIVEATTITUDE" upgrade; the tap never counts as a kill. Bombs and
// saws pass over them. The controller pools ten of each, added to the battle layer at z 1.
class SurvivalLadyBug : public BaseAnts {
public:
    // What the kinds of this design differ in.
    struct Kind {
        int tag;
        const char* firstFrame;
        const char* walkFrames;  // pattern with the frame number
        const char* deadFrame;
    };

    // At the path's end: the run to the nearer bottom corner.
    void attack() override;
    // Turning and path steps only: a ladybug never asks the food for contact.
    void antsUpdate() override;
    // Parks and hands itself back.
    void goBackToIdle() override;
    void antWalkActionAnimation() override;
    // Only while walking; a tap within reach kills. Always -1.
    int handleCollisionEvent(engine::Touch* touch) override;
    using BaseAnts::handleCollisionEvent;
    void AntKilledByWeapons(WeaponsTypeUsedForKill weapon) override;
    void AntHurtedByWeapons(WeaponsTypeUsedForKill weapon) override;

protected:
    SurvivalLadyBug(CreatureArray* targets, const Kind& kind);
    // The set-up after construction; false when the first frame is missing.
    bool setUpLadyBug();
    // The battle layer's reloadObjects for the class.
    virtual void handBack() = 0;
    // Appends the walk animation (frames 1, 2, 3, 2).
    void buildWalkAnimation();

    const Kind& kind;
    // Read from "POSITIVEATTITUDE" when the ladybug is built: its kill pays 50 points instead of costing
    // them.
    bool positiveAttitude = false;
    // Entry 0: the walk.
    std::vector<engine::RefPtr<engine::Animation>> animations;
};
