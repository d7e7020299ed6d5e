/*
 * Moves a progress timer's percentage between two fixed values, whatever it showed before; from 20
 * to 80, t = 0.5 sets 50.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/base/Log.h"
#include "engine/ui/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    auto* action = new ProgressFromTo(d, from, to);
    action->autorelease();
    return action;
}

void ProgressFromTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    if (!dynamic_cast<ProgressTimer*>(t))
        log("ProgressFromTo: the target is not a progress timer; nothing to do");
}

void ProgressFromTo::update(float t) {
    // A null target also fails the cast, so no separate check is needed.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(from + (to - from) * t);
}

}  // namespace engine
