#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Scales its node to the given x and y scales.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override { return create(duration, endX, endY); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float d, float sx, float sy) : ActionInterval(d), endX(sx), endY(sy) {}
    float endX, endY;
    float startX = 1, startY = 1;
    float deltaX = 0, deltaY = 0;
};

// Multiplies its node's x and y scales by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy* clone() const override { return create(duration, endX, endY); }
    void startWithTarget(Node* target) override;

private:
    ScaleBy(float d, float fx, float fy) : ScaleTo(d, fx, fy) {}
};

}  // namespace engine
