/*
 * Collects functions under a lock and runs them in batches on the draining thread, in posting
 * order.
 */
#include "engine/platform/MainThreadQueue.h"

#include <utility>

namespace engine {

MainThreadQueue* MainThreadQueue::getInstance()
{
    static MainThreadQueue instance;
    return &instance;
}

void MainThreadQueue::post(std::function<void()> fn)
{
    // Calling an empty std::function throws, so one must never reach the drain.
    if (!fn) {
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.push_back(std::move(fn));
}

std::size_t MainThreadQueue::drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Leaves the shared list empty while the lock is held only briefly, so posting threads
        // don't wait for the batch to run.
        batch.swap(_pending);
    }
    // Run outside the lock so that a function may post again (it runs next frame).
    for (auto& fn : batch) {
        fn();
    }
    return batch.size();
}

std::size_t MainThreadQueue::pendingCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _pending.size();
}

void MainThreadQueue::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _pending.clear();
}

} // namespace engine
