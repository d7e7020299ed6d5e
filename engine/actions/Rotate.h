#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Rotates its node to an angle (degrees, clockwise) the short way round, ending on that very angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    RotateTo* clone() const override { return create(duration, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float d, float angle) : ActionInterval(d), to(angle) {}
    float to;
    float from = 0, diff = 0;
};

// Rotates its node by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    RotateBy* clone() const override { return create(duration, angle); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float d, float angle) : ActionInterval(d), angle(angle) {}
    float angle;
    float from = 0;
};

}  // namespace engine
