#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Functions handed over from any thread to run on the main thread. The director drains the
// queue once per frame; a function posted while a drain runs waits for the next frame.
class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    // Safe from any thread.
    void post(std::function<void()> fn);

    // Main thread only. Runs everything posted before the call, in order; returns how many ran.
    std::size_t drain();

    // Safe from any thread.
    std::size_t pendingCount() const;

    // Drops everything queued (tests and shutdown).
    void clear();

private:
    MainThreadQueue() = default;

    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

} // namespace engine
