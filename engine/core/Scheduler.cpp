/*
 * Drives two lists of registrations once a frame: per-frame updates by priority, then interval
 * timers grouped by target. The lists own the entries, and two maps give quick access to them by
 * node. While update() walks the lists, removals are marks and additions go to the end, so indices
 * and entry pointers stay valid; compact() then drops the marked entries and restores the order.
 * beginFrame() must come before the frame's other work, because timers compare their stamp with
 * the frame number.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Accumulated frame times are compared with a little slack, so that sixty steps of 1/60 s reach 1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() {
    unscheduleAll();
}

Scheduler::UpdateEntry* Scheduler::findUpdate(Node* target) const {
    auto it = updateIndex.find(target);
    return it == updateIndex.end() ? nullptr : it->second;
}

Scheduler::TimerEntry* Scheduler::findTimers(Node* target) const {
    auto it = timerIndex.find(target);
    return it == timerIndex.end() ? nullptr : it->second;
}

void Scheduler::scheduleUpdate(Node* target, int priority, bool paused) {
    // A repeated call with the same priority changes nothing, not even the pause state; a
    // different priority replaces the entry, and the new one takes `paused`.
    if (UpdateEntry* existing = findUpdate(target)) {
        if (existing->priority == priority) return;
        unscheduleUpdate(target);
    }
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, priority, paused});
    updateIndex[target] = entry.get();
    if (updating) {
        // Appended out of order; compact() sorts it into place after the pass.
        updates.push_back(std::move(entry));
        needsCompact = true;
        return;
    }
    // upper_bound finds the first larger priority, so equal ones keep their scheduling order:
    // adding 0 to 0, 0, 5 inserts at index 2.
    auto pos = std::upper_bound(updates.begin(), updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = updateIndex.find(target);
    if (it == updateIndex.end()) return;
    UpdateEntry* entry = it->second;
    // The index forgets the entry at once, so the target can be scheduled again in the same pass
    // while the marked entry still waits in the list.
    updateIndex.erase(it);
    entry->removed = true;
    if (updating) {
        needsCompact = true;
    } else {
        compact();
    }
}

void Scheduler::schedule(const Selector& selector, Node* target, float interval, unsigned repeat, float delay,
                         bool paused) {
    TimerEntry* entry = findTimers(target);
    if (!entry) {
        auto created = std::make_unique<TimerEntry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        timerIndex[target] = entry;
        timerEntries.push_back(std::move(created));
    }
    // A live match takes the new interval and keeps its elapsed time, delay and repeat count. A
    // timer marked removed is passed over, so a selector may schedule itself again during its last
    // call.
    for (auto& timer : entry->timers) {
        if (!timer->removed && timer->selector == selector) {
            timer->interval = std::max(0.0f, interval);
            return;
        }
    }
    // Negative intervals and delays become 0. Without a delay useDelay is false, so the first
    // firing waits for the interval instead.
    auto timer = std::make_unique<Timer>(Timer{selector, std::max(0.0f, interval), std::max(0.0f, delay),
                                               repeat, 0, 0, delay > 0, false, frame});
    entry->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(const Selector& selector, Node* target) {
    TimerEntry* entry = findTimers(target);
    if (!entry) return;
    bool any = false;
    for (auto& timer : entry->timers) {
        if (!timer->removed && timer->selector == selector) timer->removed = true;
        any |= !timer->removed;
    }
    if (!any) {
        entry->removed = true;
        timerIndex.erase(target);
    }
    if (updating) {
        needsCompact = true;
    } else {
        compact();
    }
}

bool Scheduler::isScheduled(const Selector& selector, Node* target) const {
    TimerEntry* entry = findTimers(target);
    if (!entry) return false;
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const auto& t) { return !t->removed && t->selector == selector; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    unscheduleUpdate(target);
    if (TimerEntry* entry = findTimers(target)) {
        for (auto& timer : entry->timers)
            timer->removed = true;
        entry->removed = true;
        timerIndex.erase(target);
        if (updating) {
            needsCompact = true;
        } else {
            compact();
        }
    }
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates)
        e->removed = true;
    for (auto& e : timerEntries) {
        e->removed = true;
        for (auto& t : e->timers)
            t->removed = true;
    }
    updateIndex.clear();
    timerIndex.clear();
    if (updating) {
        needsCompact = true;
    } else {
        compact();
    }
}

void Scheduler::pauseTarget(Node* target) {
    if (UpdateEntry* u = findUpdate(target)) u->paused = true;
    if (TimerEntry* t = findTimers(target)) t->paused = true;
}

void Scheduler::resumeTarget(Node* target) {
    if (UpdateEntry* u = findUpdate(target)) u->paused = false;
    if (TimerEntry* t = findTimers(target)) t->paused = false;
}

bool Scheduler::isTargetPaused(Node* target) const {
    if (UpdateEntry* u = findUpdate(target)) return u->paused;
    if (TimerEntry* t = findTimers(target)) return t->paused;
    return false;
}

void Scheduler::update(double dt) {
    updating = true;
    const float fdt = static_cast<float>(dt);

    // Per-frame updates, in priority order. Entries added during the pass run from the next frame.
    const size_t updateCount = updates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        UpdateEntry* e = updates[i].get();
        if (e->removed || e->paused) continue;
        RefPtr<Node> keep = e->target;
        keep->update(fdt);
    }

    // Interval selectors.
    const size_t entryCount = timerEntries.size();
    for (size_t i = 0; i < entryCount; ++i) {
        TimerEntry* e = timerEntries[i].get();
        if (e->removed || e->paused) continue;
        RefPtr<Node> keep = e->target;
        const size_t timerCount = e->timers.size();
        // The conditions are tested again for each timer, so a selector that pauses or unschedules
        // its own target stops the timers after it in this very frame.
        for (size_t j = 0; j < timerCount && !e->removed && !e->paused; ++j) {
            Timer* t = e->timers[j].get();
            if (t->removed || t->scheduledFrame == frame) continue;
            t->elapsed += dt;
            const double due = t->useDelay ? t->delay : t->interval;
            if (t->elapsed + kTimeSlack < due) continue;
            // The selector receives the full accumulated time. With interval 1 and frames of 0.4 s
            // it fires at 1.2 and carries 0.2 over, then fires two frames later at 1.0. The slack
            // may let a timer fire a hair early, hence the clamp of the remainder at 0.
            const float fired = static_cast<float>(t->elapsed);
            // The remainder carries over to the next interval; an every-frame selector starts afresh.
            t->elapsed = due > 0 ? std::max(0.0, t->elapsed - due) : 0.0;
            t->useDelay = false;
            // With repeat 2, timesFired is 0, 1 and 2 at the three firings, and the last one marks
            // the timer. Marking comes before the call, so isScheduled() is already false when the
            // last call starts.
            if (t->repeat != kRepeatForever && t->timesFired++ >= t->repeat) t->removed = true;
            // The timer object stays valid through the call: removal only marks it.
            t->selector(keep.get(), fired);
        }
        bool anyRemoved = false, allRemoved = true;
        for (const auto& t : e->timers) {
            anyRemoved |= t->removed;
            allRemoved &= t->removed;
        }
        // An entry already removed may have been replaced by a new one for the same target, whose
        // index slot must not be erased here.
        if (allRemoved && !e->removed) {
            e->removed = true;
            timerIndex.erase(e->target.get());
        }
        needsCompact |= anyRemoved;
    }

    // Cleared before compacting, so that destructors run by compact() can unschedule directly
    // rather than wait for another pass.
    updating = false;
    if (needsCompact) compact();
}

void Scheduler::compact() {
    needsCompact = false;
    // Dropping an entry releases its target, which may destroy the node; the dead entries are moved out
    // first so that anything the destruction does finds the scheduler consistent.
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::unique_ptr<TimerEntry>> deadTimers;
    for (auto& e : updates)
        if (e->removed) deadUpdates.push_back(std::move(e));
    std::erase_if(updates, [](const auto& e) { return !e; });
    // Stable, so entries appended during the pass end up behind earlier ones of equal priority.
    std::stable_sort(updates.begin(), updates.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
    for (auto& e : timerEntries) {
        if (e->removed) {
            deadTimers.push_back(std::move(e));
        } else {
            std::erase_if(e->timers, [](const auto& t) { return t->removed; });
        }
    }
    std::erase_if(timerEntries, [](const auto& e) { return !e; });
}

}  // namespace engine
