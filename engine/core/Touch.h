#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, from down to up. The same object stands for the finger while it is down.
// Locations are in GL coordinates: window pixels with the origin at the bottom-left.
class Touch : public Ref {
public:
    explicit Touch(int id) : id(id) {}

    int getID() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }

    void setTouchInfo(Vec2 gl) {
        previous = location;
        location = gl;
    }
    void setStart(Vec2 gl) { start = previous = location = gl; }

private:
    int id;
    Vec2 location, previous, start;
};

}  // namespace engine
