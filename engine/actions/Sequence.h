#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs actions one after another. Its duration is the sum of theirs; in a step that crosses the end of
// one child (or several short ones), each is completed in order before the next begins.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float total);

    std::vector<RefPtr<FiniteTimeAction>> actions;
    std::vector<double> ends;  // cumulative end time of each child
    size_t current = 0;
    bool currentStarted = false;
    bool stopped = false;
};

// Runs actions together. Its duration is the longest of theirs; each child is completed once, when its
// own duration has passed.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float total);

    std::vector<RefPtr<FiniteTimeAction>> actions;
    std::vector<bool> finished;
    bool stopped = false;
};

}  // namespace engine
