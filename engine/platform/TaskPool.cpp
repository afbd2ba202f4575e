#include "engine/platform/TaskPool.h"

#include "engine/platform/MainThreadQueue.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <utility>

namespace engine {

TaskPool* TaskPool::getInstance()
{
    // The queue must outlive the pool: the worker may still hand a continuation over while the
    // pool shuts down at exit, and statics end in the reverse order of their construction.
    MainThreadQueue::getInstance();
    static TaskPool instance;
    return &instance;
}

TaskPool::~TaskPool() { shutdown(); }

void TaskPool::enqueue(Body body, Continuation continuation, void* parameter)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.push_back(Task{std::move(body), std::move(continuation), parameter});
    if (_mode == Mode::Threaded && !_stopping) {
        startWorkerLocked();
        _wake.notify_one();
    }
}

void TaskPool::setMode(Mode mode)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = mode;
    if (_mode == Mode::Threaded && !_tasks.empty() && !_stopping) {
        startWorkerLocked();
        _wake.notify_one();
    }
}

TaskPool::Mode TaskPool::getMode() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _mode;
}

void TaskPool::startWorkerLocked()
{
    if (!_worker.joinable()) {
        _worker = std::thread([this] { workerLoop(); });
    }
}

void TaskPool::run(Task& task)
{
    // A body that throws must not take the worker down; its continuation still runs, so the
    // caller's chain of tasks goes on and can report the failure it recorded.
    try {
        if (task.body) {
            task.body();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "engine: task failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "engine: task failed\n");
    }
    if (task.continuation) {
        // Moved, never copied: its captures may hold reference counts, which only the main
        // thread may touch.
        void* parameter = task.parameter;
        MainThreadQueue::getInstance()->post(
            [continuation = std::move(task.continuation), parameter] { continuation(parameter); });
    }
}

void TaskPool::workerLoop()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || (_mode == Mode::Threaded && !_tasks.empty()); });
        if (_stopping) {
            break;
        }
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        _busy = true;
        lock.unlock();
        run(task);
        lock.lock();
        _busy = false;
        if (_tasks.empty() || _mode != Mode::Threaded) {
            _idle.notify_all();
        }
    }
    _busy = false;
    _idle.notify_all();
    lock.unlock();
    // Task bodies reach SDL (sound loading, files); what SDL keeps for this thread, such as
    // its last error text, is freed by SDL only for threads it made itself.
    SDL_TLSCleanup();
}

std::size_t TaskPool::runPending()
{
    std::size_t count = 0;
    for (;;) {
        Task task;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_tasks.empty() || _busy) {
                break;
            }
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        run(task);
        ++count;
    }
    return count;
}

void TaskPool::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _idle.wait(lock, [this] { return !_busy && (_tasks.empty() || _mode != Mode::Threaded || _stopping); });
}

void TaskPool::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.clear();
}

std::size_t TaskPool::pendingCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size() + (_busy ? 1 : 0);
}

void TaskPool::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _mode = Mode::Manual;
    }
    _wake.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _stopping = false;
}

} // namespace engine
