#pragma once

#include <algorithm>
#include <cfloat>

#include "engine/base/Ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

// The action protocol. The action manager calls startWithTarget when the action is run, then step(dt)
// once a frame until isDone(), then stop(). Composite actions drive their children through update(t)
// with t in [0, 1]. clone() makes a fresh copy that can run on another node.
class Action : public Ref {
public:
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt) {}
    virtual void update(float t) {}

    Node* getTarget() const { return target; }
    Node* getOriginalTarget() const { return originalTarget; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

protected:
    Node* target = nullptr;          // set while running; the action manager keeps it alive
    Node* originalTarget = nullptr;  // the node the action was run on
    int tag = kActionTagInvalid;
};

// An action with a duration (0 for an instant action).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration = 0;
};

// An action spread over time. Its first step gives t = 0 whatever the frame time; later steps give
// t = min(1, elapsed / duration). A duration of 0 counts as the smallest positive duration. Elapsed time
// is summed in double precision and reaches the duration within a microsecond, so that an action of
// n frames' length ends on its n-th step after the first.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed >= duration - std::min<double>(kTimeSlack, duration / 2); }
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed); }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float d);

    static constexpr double kTimeSlack = 1e-6;
    // The slack with which a composite's clock reaches a boundary inside it (the end of a child, of a run,
    // of a frame): that of summed frame times plus the precision of the float t the composite is driven
    // by, at most half the span that ends there (an instant child, with no span, sits on the boundary
    // before it and takes the whole slack). So a child ending on a frame's boundary completes in that
    // frame, as a whole action does, and a zero-duration interval child still finishes on its second step.
    static double boundarySlack(double total, double span) {
        const double slack = kTimeSlack + total * 2 * FLT_EPSILON;
        return span > 0 ? std::min(slack, span / 2) : slack;
    }
    double elapsed = 0;
    bool firstTick = true;
};

// An action that completes in its first step: update(1) then done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override { update(1); }
    ActionInstant* clone() const override = 0;
};

// Clones an action into a freshly autoreleased object of the same type.
template <class T>
T* autoreleasedCopy(const T& action) {
    T* copy = new T(action);
    copy->autorelease();
    return copy;
}

}  // namespace engine
