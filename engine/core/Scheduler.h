#pragma once

#include <climits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Selector.h"

namespace engine {

class Node;

constexpr unsigned kRepeatForever = UINT_MAX;

// Runs the per-frame updates of nodes (in priority order, lower first, equal priorities in the order they
// were scheduled) and then their interval selectors (in the order their targets were first scheduled).
// Every registration retains its target. Registering or unregistering from inside a call-back is safe:
// a new registration first runs in the next frame, a removed one never runs again. The director calls
// beginFrame() at the very start of each frame; a selector scheduled at any point of a frame (from queued
// work, an action, an update or another selector) starts accumulating time from the next frame, like one
// scheduled between frames.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target, int priority, bool paused);
    void unscheduleUpdate(Node* target);

    // One registration per (target, selector): scheduling it again changes its interval only.
    // The selector fires in the first frame in which the time accumulated since it was scheduled (over the
    // frames after the one it was scheduled in) reaches `delay` (or `interval` when there is no delay), and
    // then each time another `interval` has accumulated; it fires at most once a frame and carries the
    // remainder over. It fires 1 + `repeat` times in all, or forever with kRepeatForever.
    void schedule(const Selector& selector, Node* target, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(const Selector& selector, Node* target);
    bool isScheduled(const Selector& selector, Node* target) const;
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();

    // Pausing holds the target's update and selectors; the pause state lasts while the target has any
    // registration.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    // Starts a frame: called by the director before anything else the frame runs.
    void beginFrame() { ++frame; }
    void update(double dt);

private:
    struct UpdateEntry {
        RefPtr<Node> target;
        int priority;
        bool paused;
        bool removed = false;
    };
    struct Timer {
        Selector selector;
        double interval;
        double delay;
        unsigned repeat;
        unsigned timesFired = 0;
        double elapsed = 0;
        bool useDelay = false;
        bool removed = false;
        unsigned long long scheduledFrame = 0;  // the frame it was scheduled in; it accumulates from the next
    };
    struct TimerEntry {
        RefPtr<Node> target;
        std::vector<std::unique_ptr<Timer>> timers;
        bool paused;
        bool removed = false;
    };

    UpdateEntry* findUpdate(Node* target) const;
    TimerEntry* findTimers(Node* target) const;
    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> updates;  // sorted by priority, stable
    std::vector<std::unique_ptr<TimerEntry>> timerEntries;
    std::unordered_map<Node*, UpdateEntry*> updateIndex;
    std::unordered_map<Node*, TimerEntry*> timerIndex;
    unsigned long long frame = 0;  // counted by beginFrame()
    bool updating = false;
    bool needsCompact = false;
};

}  // namespace engine
