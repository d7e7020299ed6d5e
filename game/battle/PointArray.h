#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// The points of a path in walking order, shared by reference between the creature that built them and
// the path sampler that follows them.
class PointArray : public engine::Ref {
public:
    static PointArray* create(size_t capacity = 0) {
        auto* list = engine::makeAutoreleased<PointArray>();
        list->points.reserve(capacity);
        return list;
    }
    size_t count() const { return points.size(); }
    void add(const engine::Vec2& p) { points.push_back(p); }

    std::vector<engine::Vec2> points;
};
