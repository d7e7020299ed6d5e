#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Sets a progress timer's percentage to from + (to - from) * t at every step (the timer clamps it). On any
// other node it does nothing; that is logged when it starts.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override { return create(duration, from, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    ProgressFromTo(float d, float from, float to) : ActionInterval(d), from(from), to(to) {}
    float from, to;
};

}  // namespace engine
