/*
 * Turns path points into a queue of positions on a smooth curve. startWithTarget fixes each
 * point's share of the time and must run before update, which divides by that share. Each update
 * finds the segment for its time, evaluates the curve there and appends one sample.
 */
#include "game/battle/PathSampler.h"

#include <algorithm>

#include "engine/base/Log.h"

using engine::Vec2;

PathSampler::PathSampler(float duration, PointArray* points, float tension)
    : ActionInterval(duration), controlPoints(points), tension(tension) {}

PathSampler* PathSampler::create(float duration, PointArray* points) {
    if (!points || points->count() == 0) {
        engine::log("PathSampler: a path needs at least one point");
        return nullptr;
    }
    auto* sampler = new PathSampler(duration, points, 0.5f);
    sampler->autorelease();
    return sampler;
}

PathSampler* PathSampler::clone() const {
    auto* copy = new PathSampler(duration, controlPoints.get(), tension);
    copy->autorelease();
    return copy;
}

void PathSampler::startWithTarget(engine::Node* node) {
    ActionInterval::startWithTarget(node);
    segmentTime = 1.0f / static_cast<float>(controlPoints->count());
}

void PathSampler::update(float t) {
    const std::vector<Vec2>& points = controlPoints->points;
    const int n = static_cast<int>(points.size());
    int p;
    float u;
    if (t >= 1) {
        p = n - 1;
        u = 1;
    } else {
        // With 4 points segmentTime is 0.25, so t = 0.6 gives p = 2 and u = (0.6 - 0.5) / 0.25 =
        // 0.4. The min keeps rounding just below t = 1 from choosing an index past the end.
        p = std::min(static_cast<int>(t / segmentTime), n - 1);
        u = (t - segmentTime * static_cast<float>(p)) / segmentTime;
    }
    // Indices outside the list repeat the end points: the first segment has p0 equal to p1, and
    // the last has p1, p2 and p3 all on the final point.
    auto point = [&](int i) { return points[std::clamp(i, 0, n - 1)]; };
    const Vec2 p0 = point(p - 1), p1 = point(p), p2 = point(p + 1), p3 = point(p + 2);

    // The cardinal spline: the Hermite curve from P1 to P2 with tangents s(P2 - P0) and s(P3 - P1).
    const float s = (1 - tension) / 2;
    const float u2 = u * u, u3 = u2 * u;
    // The four weights add up to 1. At u = 0 only b2 is left and at u = 1 only b3, so the curve
    // passes through p1 and p2.
    const float b1 = s * (-u3 + 2 * u2 - u);
    const float b2 = s * (-u3 + u2) + (2 * u3 - 3 * u2 + 1);
    const float b3 = s * (u3 - 2 * u2 + u) + (-2 * u3 + 3 * u2);
    const float b4 = s * (u3 - u2);
    samples.push_back(p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4);
}
