#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Repeat(FiniteTimeAction* inner, unsigned times);

    RefPtr<FiniteTimeAction> inner;
    unsigned times;
    unsigned completed = 0;
    bool innerStarted = false;
    bool stopped = false;
};

// Runs an action again and again, restarting it in the step it finishes with the time left over, so
// an action shorter than a frame still runs once every frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner.get(); }

private:
    explicit RepeatForever(ActionInterval* inner);

    RefPtr<ActionInterval> inner;
};

}  // namespace engine
