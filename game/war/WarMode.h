#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/battle/BaseGamePlay.h"

class Leaf;
class Queen;

// The War battle layer: its scene (tag 10000) holds the backdrop, this layer (tag 10001) and the HUD.
// Besides the base's hooks it declares the War operations the War creatures call on their parent: the
// blue ants' fireball slots, the releases of a breaking leaf and of the Queen, the Queen's shock wave and
// the return of a leaf to its pool. The War controller fills them; here they do the least that keeps a
// battle safe, and a test battle derived from this class records them.
class WarMode : public BaseGamePlay {
public:
    static engine::Scene* scene();
    static WarMode* create();
    bool init() override;

    // --- the blue ants' fireball slots (a slot's fireball is the child tagged 444332 + n) -------------
    // Makes slot n's fireball just above the point; answers whether it was made (here: nothing is made).
    virtual bool createFireBall(engine::Vec2 point, int n);
    // Launches slot n's fireball at the angle (radians); false when the slot holds none.
    virtual bool throwFireBall(int n, float angle);
    // Takes back slot n's fireball when it has not been launched.
    virtual void removeFireBall(int n);

    // --- releases and the shock wave -------------------------------------------------------------------
    // Starts `count` ants of the pattern type's mix from points inside the breaking leaf's box.
    virtual void executeSpreadAntAttack(Leaf* leaf, engine::Rect box, int count, int patternType);
    // Starts `count` ants of the Queen's mix for the spread type from points inside her box.
    virtual void executeSpreadAntAttack(Queen* queen, engine::Rect box, int count, int spreadType);
    // Builds and starts a shock wave from the Queen's point.
    virtual void throwShockWave(engine::Vec2 point);

    // --- pools ------------------------------------------------------------------------------------------
    using BaseGamePlay::reloadObjects;
    // Takes back a leaf that has broken.
    virtual void reloadObjects(Leaf* leaf);
};
