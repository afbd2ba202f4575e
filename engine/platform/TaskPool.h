#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One I/O worker that runs task bodies in the order they were queued; each body's
// continuation is then handed to the main-thread queue and so runs on the main thread at the
// start of the next frame, with the parameter given at enqueue time.
//
// Tests switch to `Manual`: bodies wait until `runPending` runs them on the calling thread
// (continuations still go through the main-thread queue).
class TaskPool {
public:
    enum class Mode { Threaded, Manual };

    using Body = std::function<void()>;
    using Continuation = std::function<void(void*)>;

    static TaskPool* getInstance();

    void enqueue(Body body, Continuation continuation, void* parameter);

    void setMode(Mode mode);
    Mode getMode() const;

    // Manual mode: runs every queued body (and those they queue); returns how many ran.
    std::size_t runPending();
    // Threaded mode: waits until the worker has nothing left to do.
    void waitUntilIdle();
    // Drops queued bodies that have not started.
    void clear();
    std::size_t pendingCount() const;

    // Stops the worker after its current body; later tasks run in manual mode.
    void shutdown();

private:
    struct Task {
        Body body;
        Continuation continuation;
        void* parameter;
    };

    TaskPool() = default;
    ~TaskPool();

    void startWorkerLocked();
    void workerLoop();
    static void run(Task& task);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Task> _tasks;
    std::thread _worker;
    Mode _mode = Mode::Threaded;
    bool _busy = false;
    bool _stopping = false;
};

} // namespace engine
