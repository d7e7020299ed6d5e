#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Blinks its node `times` times over the duration; the node's visibility is restored when it stops.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    Blink* clone() const override { return create(duration, times); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Blink(float d, unsigned times) : ActionInterval(d), times(times) {}
    unsigned times;
    bool originalVisible = true;
};

// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(duration); }

private:
    explicit DelayTime(float d) : ActionInterval(d) {}
};

}  // namespace engine
