#pragma once

#include <deque>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "game/battle/PointArray.h"

// The timed action that creatures walk their paths with. It never moves its node: once a frame it
// computes where a point travelling along a Catmull-Rom spline (tension 0.5) through the path's points
// would be and appends that point to its queue, `samples`. The creature's per-frame update takes the
// samples one at a time and steps to each (actions advance before updates, so a sample queued in a
// frame is there for that frame's update). A creature runs it under the path action tag (800).
//
// Each of the n points gets 1/n of the time, so the samples reach the last point at (n - 1)/n of the
// duration and stay near it for the last share; the final sample, at t = 1, is the last point itself.
class PathSampler : public engine::ActionInterval {
public:
    // Null (logged) without at least one point. The point list is shared, not copied.
    static PathSampler* create(float duration, PointArray* points);

    // Same duration, same point list, same tension, its own empty queue.
    PathSampler* clone() const override;
    void startWithTarget(engine::Node* target) override;
    // Appends the sample for the normalised time t; leaves the node alone.
    void update(float t) override;

    PointArray* getControlPoints() const { return controlPoints.get(); }
    float getSegmentTime() const { return segmentTime; }
    float getTension() const { return tension; }

    // The queue of sampled points, oldest first; the creature reads and pops it directly.
    std::deque<engine::Vec2> samples;

private:
    PathSampler(float duration, PointArray* points, float tension);

    engine::RefPtr<PointArray> controlPoints;
    float segmentTime = 0;
    float tension = 0.5f;
};
