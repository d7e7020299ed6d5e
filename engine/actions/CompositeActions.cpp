/*
 * Builds larger actions out of others: in order, side by side, a set number of times or without
 * end, plus an action that calls a function. The composites hold strong references to their
 * children and turn their own progress into time, from which they work out each child's progress.
 * Children pass through startWithTarget, update and stop in that order, with update(1) completing
 * a finite run. A call-back may stop or drop the composite that is running it, so the update
 * methods hold a reference to themselves and check stopped after a child has run.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Takes a strong reference to each action and keeps the order. Nulls are dropped here, so the code
// that sums, clones or runs the list need not check for them.
std::vector<RefPtr<FiniteTimeAction>> keepAll(const std::vector<FiniteTimeAction*>& list, const char* who) {
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* a : list) {
        if (a) {
            kept.emplace_back(a);
        } else {
            log("%s: null action left out", who);
        }
    }
    return kept;
}

// Clones the children too, since they hold running state such as start values, which two
// composites must not share.
std::vector<RefPtr<FiniteTimeAction>> cloneAll(const std::vector<RefPtr<FiniteTimeAction>>& list) {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    for (const auto& a : list)
        copies.emplace_back(a->clone());
    return copies;
}

float sumDurations(const std::vector<RefPtr<FiniteTimeAction>>& list) {
    float total = 0;
    for (const auto& a : list)
        total += a->getDuration();
    return total;
}

float maxDuration(const std::vector<RefPtr<FiniteTimeAction>>& list) {
    float m = 0;
    for (const auto& a : list)
        m = std::max(m, a->getDuration());
    return m;
}
}  // namespace

// --- call-back ----------------------------------------------------------------------------------------

CallFunc* CallFunc::make(Ref* target, Ref* data, std::function<void(Node*)> call) {
    // The closures built in the header capture raw pointers to target and data; these two
    // references keep those pointers valid. A clone passes the same objects and holds them as
    // well.
    auto* a = new CallFunc();
    a->keepTarget = target;
    a->keepData = data;
    a->call = std::move(call);
    a->autorelease();
    return a;
}

void CallFunc::update(float) {
    if (!call) return;
    // The node, the target and the data stay alive through the call even if it removes them.
    RefPtr<Node> node = target;
    // Holding the action also keeps `call` from being destroyed while it is executing.
    RefPtr<Ref> self = this;
    call(node.get());
}

// --- sequence -----------------------------------------------------------------------------------------

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> list, float total)
    : ActionInterval(total), actions(std::move(list)) {
    // Summed in double, so that long lists gather little rounding error. Durations 1, 0 and 2 give
    // ends of 1, 1 and 3.
    double end = 0;
    for (const auto& a : actions)
        ends.push_back(end += a->getDuration());
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> list) {
    return create(std::vector<FiniteTimeAction*>(list));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& list) {
    auto kept = keepAll(list, "Sequence");
    // Must be taken before the list is moved into the constructor, which leaves `kept` empty.
    const float total = sumDurations(kept);
    auto* s = new Sequence(std::move(kept), total);
    s->autorelease();
    return s;
}

Sequence* Sequence::clone() const {
    auto copies = cloneAll(actions);
    const float total = sumDurations(copies);
    auto* s = new Sequence(std::move(copies), total);
    s->autorelease();
    return s;
}

// Children are not started here but when their turn comes, so that a MoveBy, for instance, starts
// from the position the child before it left.
void Sequence::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    current = 0;
    currentStarted = false;
    stopped = false;
}

void Sequence::stop() {
    // Set first, so that an update further up the call stack sees it and returns once the child's
    // call-back is over.
    stopped = true;
    if (currentStarted && current < actions.size()) actions[current]->stop();
    currentStarted = false;
    ActionInterval::stop();
}

// Completes the children whose end has been passed, then gives the current one its share. With
// durations 1 and 2, t = 0.5 means now = 1.5: the first child gets update(1), the second starts
// and gets (1.5 - 1) / 2 = 0.25. Once current reaches the end of the list, later calls do nothing.
void Sequence::update(float t) {
    if (stopped || !target) return;
    RefPtr<Sequence> self = this;  // a child's call-back may stop and drop this sequence
    Node* node = target;
    const double total = ends.empty() ? 0 : ends.back();
    // At t >= 1 the total is used as it is, so rounding in the product cannot leave the last child
    // unfinished.
    const double now = t >= 1 ? total : t * total;
    while (current < actions.size()) {
        FiniteTimeAction* child = actions[current].get();
        if (!currentStarted) {
            currentStarted = true;
            child->startWithTarget(node);
        }
        const double end = ends[current];
        const double span = child->getDuration();
        if (now + boundarySlack(total, span) >= end) {
            child->update(1);
            // currentStarted was still true during the call, so a stop made inside it has already
            // stopped this child; going on would stop it a second time.
            if (stopped) return;
            currentStarted = false;
            child->stop();
            ++current;
            continue;
        }
        const float into = static_cast<float>(now - (end - span));
        child->update(span > 0 ? std::clamp(into / static_cast<float>(span), 0.0f, 1.0f) : 0.0f);
        return;
    }
}

// --- spawn --------------------------------------------------------------------------------------------

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> list, float total)
    : ActionInterval(total), actions(std::move(list)), finished(actions.size(), false) {}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> list) {
    return create(std::vector<FiniteTimeAction*>(list));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& list) {
    auto kept = keepAll(list, "Spawn");
    const float total = maxDuration(kept);
    auto* s = new Spawn(std::move(kept), total);
    s->autorelease();
    return s;
}

Spawn* Spawn::clone() const {
    auto copies = cloneAll(actions);
    const float total = maxDuration(copies);
    auto* s = new Spawn(std::move(copies), total);
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    stopped = false;
    // Cleared so that the same Spawn can be run again.
    std::fill(finished.begin(), finished.end(), false);
    for (auto& a : actions)
        a->startWithTarget(t);
}

void Spawn::stop() {
    stopped = true;
    for (size_t i = 0; i < actions.size(); ++i)
        if (!finished[i]) actions[i]->stop();
    // Marks the children as done, so that a second stop does not stop them again.
    std::fill(finished.begin(), finished.end(), true);
    ActionInterval::stop();
}

// Each child is measured against its own duration. With children of 1 and 4, t = 0.5 means now =
// 2: the first is completed and the second gets 0.5.
void Spawn::update(float t) {
    if (stopped || !target) return;
    RefPtr<Spawn> self = this;
    const double total = maxDuration(actions);
    const double now = t >= 1 ? total : t * total;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (finished[i]) continue;
        FiniteTimeAction* child = actions[i].get();
        const double d = child->getDuration();
        if (now + boundarySlack(total, d) >= d) {
            finished[i] = true;
            child->update(1);
            if (stopped) return;
            child->stop();
        } else {
            child->update(d > 0 ? static_cast<float>(now / d) : 0.0f);
            if (stopped) return;
        }
    }
}

// --- repeat -------------------------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* a, unsigned n) : ActionInterval(a->getDuration() * n), inner(a), times(n) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    // Checked before construction because the constructor reads the action's duration.
    if (!action) {
        log("Repeat: null action");
        return nullptr;
    }
    auto* r = new Repeat(action, times);
    r->autorelease();
    return r;
}

Repeat* Repeat::clone() const {
    return create(inner->clone(), times);
}

void Repeat::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    completed = 0;
    innerStarted = false;
    stopped = false;
}

void Repeat::stop() {
    stopped = true;
    if (innerStarted) inner->stop();
    innerStarted = false;
    ActionInterval::stop();
}

// With an inner duration of 2 and times = 3, t = 0.5 means now = 3: one run is due and gets
// completed, then the next starts and gets 3 / 2 - 1 = 0.5. A long step may complete several runs
// in the loop.
void Repeat::update(float t) {
    if (stopped || !target || times == 0) return;
    RefPtr<Repeat> self = this;
    Node* node = target;
    const double d = inner->getDuration();
    // Whole runs done by now; an instant inner action runs all its times at once.
    unsigned due = times;
    double now = 0;
    if (d > 0 && t < 1) {
        now = t * d * times;
        const double runs = std::floor((now + boundarySlack(d * times, d)) / d);
        // Capped because the slack may lift the count above times.
        due = static_cast<unsigned>(std::min(runs, static_cast<double>(times)));
    }
    while (completed < due) {
        if (!innerStarted) {
            innerStarted = true;
            inner->startWithTarget(node);
        }
        // Still started while it completes, so that a stop from inside its call-backs stops it too.
        inner->update(1);
        if (stopped) return;
        innerStarted = false;
        inner->stop();
        ++completed;
    }
    if (completed < times && d > 0) {
        if (!innerStarted) {
            innerStarted = true;
            inner->startWithTarget(node);
        }
        // The slack can count a run as done slightly early, which makes this difference a little
        // negative; the clamp turns that into 0.
        inner->update(static_cast<float>(std::clamp(now / d - completed, 0.0, 1.0)));
    }
}

RepeatForever::RepeatForever(ActionInterval* a) : ActionInterval(a->getDuration()), inner(a) {}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: null action");
        return nullptr;
    }
    auto* r = new RepeatForever(action);
    r->autorelease();
    return r;
}

RepeatForever* RepeatForever::clone() const {
    return create(inner->clone());
}

void RepeatForever::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    inner->startWithTarget(t);
}

void RepeatForever::stop() {
    inner->stop();
    ActionInterval::stop();
}

// Overrides step instead of update, as there is no overall progress to map: the inner action keeps
// its own time.
void RepeatForever::step(float dt) {
    if (!target) return;
    RefPtr<RepeatForever> self = this;
    Node* node = target;
    inner->step(dt);
    // target is read again because a call-back during the step may have stopped this action.
    if (target && inner->isDone()) {
        // Read before the restart, while the inner action still has the elapsed time of the
        // finished run: 1.1 elapsed of 1.0 leaves 0.1 for the next.
        const float left = std::max(0.0f, inner->getElapsed() - inner->getDuration());
        inner->stop();
        inner->startWithTarget(node);
        inner->step(0);     // consumes the first tick (t = 0)
        inner->step(left);  // and the time left over
    }
}

}  // namespace engine
