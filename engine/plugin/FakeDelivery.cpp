/*
 * Runs answer jobs at once, stores them, or gives each a new thread, depending on the mode at the
 * time of the request. The mutex guards the mode and both lists but is not held while a job runs
 * in Immediate mode or from the held list.
 */
#include "engine/plugin/FakeDelivery.h"

namespace engine {

FakeDelivery::~FakeDelivery()
{
    waitForThreads();
}

void FakeDelivery::setMode(DeliveryMode mode)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _mode = mode;
}

DeliveryMode FakeDelivery::mode() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _mode;
}

void FakeDelivery::deliver(std::function<void()> job)
{
    std::unique_lock<std::mutex> lock(_mutex);
    switch (_mode) {
    case DeliveryMode::Immediate:
        // Released first because the job may make a new request and so enter deliver again.
        lock.unlock();
        job();
        return;
    case DeliveryMode::Held:
        _held.push_back(std::move(job));
        return;
    case DeliveryMode::ForeignThread:
        _threads.emplace_back(std::move(job));
        return;
    }
}

std::vector<std::function<void()>> FakeDelivery::takeHeld()
{
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::function<void()>> jobs;
    // Taking the whole list leaves it empty, so jobs held while these run wait for the next call
    // and are not counted in this one.
    jobs.swap(_held);
    return jobs;
}

std::size_t FakeDelivery::deliverHeld()
{
    std::vector<std::function<void()>> jobs = takeHeld();
    for (auto& job : jobs)
        job();
    return jobs.size();
}

std::size_t FakeDelivery::deliverHeldFromOtherThread()
{
    std::vector<std::function<void()>> jobs = takeHeld();
    std::thread worker([&jobs] {
        for (auto& job : jobs)
            job();
    });
    worker.join();
    return jobs.size();
}

std::size_t FakeDelivery::heldCount() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _held.size();
}

void FakeDelivery::waitForThreads()
{
    // An answer may lead its listener to a new request, and so to a new thread: repeat until
    // none is left.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            threads.swap(_threads);
        }
        if (threads.empty())
            return;
        // Joined without the mutex, which a running job may need in order to call deliver.
        for (std::thread& t : threads)
            t.join();
    }
}

} // namespace engine
