/*
 * Collects functions under a mutex and runs them in batches on whichever thread calls
 * runPending().
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The swap empties the queue under the lock and the batch runs unlocked, so a function may
        // call post() without deadlock.
        batch.swap(pending);
    }
    for (auto& work : batch)
        work();
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex);
    return pending.size();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    pending.clear();
}

}  // namespace engine
