#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work that other threads hand to the game thread. Any thread may post; the director runs the queued
// functions at the start of the next frame, in the order they arrived. Work posted while the queue runs
// waits for the next frame.
class MainThreadQueue {
public:
    static MainThreadQueue& shared();

    void post(std::function<void()> work);
    void runPending();
    size_t pendingCount() const;
    void clear();

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace engine
