#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

// Changes its node's opacity from the opacity it had at the start to a target opacity.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override { return create(duration, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float d, uint8_t to) : ActionInterval(d), to(to) {}
    uint8_t to;
    uint8_t from = 255;
};

// Opacity 0 to 255.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration); }
    void update(float t) override;

private:
    explicit FadeIn(float d) : ActionInterval(d) {}
};

// Opacity 255 to 0.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration); }
    void update(float t) override;

private:
    explicit FadeOut(float d) : ActionInterval(d) {}
};

}  // namespace engine
