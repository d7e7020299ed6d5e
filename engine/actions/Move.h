#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves its node by a distance: the position is set to start + delta * t at every step.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override { return create(duration, delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float d, const Vec2& delta) : ActionInterval(d), delta(delta) {}
    Vec2 delta;
    Vec2 start;
};

// Moves its node to a point.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& end);
    MoveTo* clone() const override { return create(duration, end); }
    void startWithTarget(Node* target) override;

private:
    MoveTo(float d, const Vec2& end) : MoveBy(d, {}), end(end) {}
    Vec2 end;
};

}  // namespace engine
