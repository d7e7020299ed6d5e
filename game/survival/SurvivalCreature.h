#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"

namespace engine {
class Touch;
}
class BaseAnts;

// What the Survival creatures share beyond the creature base: building their frame animations, the
// tap reach, the park outside the window, and the run to a bottom corner at the end of a path.

// The frames of a printf pattern with one number ("sprint-walk%d.png"), in the given order, `delay`
// seconds each. Missing frames are logged and left out.
engine::Animation* frameAnimation(const char* format, std::initializer_list<int> numbers, float delay);

// Whether a tap lands on the creature: strictly closer than its displayed width times its tap factor.
bool tapReaches(const BaseAnts* creature, const engine::Touch* touch);

// Stops everything and parks the creature outside the window at (1.1 W, 1.5 H), invisible (scale 0),
// opaque, its health back at its lives. The state is left as it is.
void parkCreature(BaseAnts* creature);

// Of the bottom corners (0, 0) and (W, 0) the one nearer to the point; the right one on a tie.
engine::Vec2 nearerBottomCorner(engine::Vec2 from);

// Attacking state; the path stops; the creature runs at its speed to the nearer bottom corner and then
// goes back to idle.
void runToNearerBottomCorner(BaseAnts* creature);

// Allocates a creature and runs its set-up; null (logged with the class name) when the set-up fails,
// which is when the creature's first frame is missing.
template <class T, class... Args>
T* createCreature(const char* className, Args&&... args) {
    T* creature = new T(std::forward<Args>(args)...);
    if (!creature->setUp()) {
        engine::log("%s: its first frame is missing; not built", className);
        delete creature;
        return nullptr;
    }
    creature->autorelease();
    return creature;
}
