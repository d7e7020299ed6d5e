/*
 * Keeps the clock of interval actions: starting resets it, and each step turns elapsed time into a
 * fraction for update().
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Action::startWithTarget(Node* t) {
    target = t;
    originalTarget = t;
}

void Action::stop() {
    target = nullptr;
}

ActionInterval::ActionInterval(float d) {
    duration = d > 0 ? d : FLT_EPSILON;
}

void ActionInterval::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    elapsed = 0;
    firstTick = true;
}

void ActionInterval::step(float dt) {
    if (firstTick) {
        firstTick = false;
        elapsed = 0;
    } else {
        elapsed += dt;
    }
    // isDone() can hold slightly before the full duration, so the last update is given exactly 1.
    update(isDone() ? 1.0f : std::clamp(static_cast<float>(elapsed / duration), 0.0f, 1.0f));
}

}  // namespace engine
