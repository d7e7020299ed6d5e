#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

// A spawn hole: a picture that opens at the first cell of a path before ants come out of the ground,
// stays open while they emerge and closes again. The battle layer makes a new one for every opening
// (createHole), keeps it as a child under the cell's tag and runs its closing timer; the hole removes
// itself when it has closed. It neither spawns nor touches creatures.
class Hole : public engine::Sprite {
public:
    // Null (logged) when the hole's open frame "hole6.png" cannot be found.
    static Hole* create();

    void activateHoleAnimationInit();
    void deactivateHoleAnimationInit();
    // Moves to the point and opens (0.6 s).
    void appearHole(engine::Vec2 point);
    void activateHoleAnimation();
    // Closes (0.6 s) and then removes itself. A hole already taken off the battle layer does nothing.
    void dissappearHole();
    void deactivateHoleAnimation();
    // Stops everything and leaves the battle layer at once.
    void goBackToIdle();

    // Index 0 the opening, index 1 the closing.
    std::vector<engine::RefPtr<engine::Animation>> animations;

private:
    Hole() = default;
    // Adds the hole sheet, takes the open frame, builds both animations, parks the hole off screen.
    // (Not an override of init: the engine's sprite initialisation calls init itself.)
    bool initHole();
};
