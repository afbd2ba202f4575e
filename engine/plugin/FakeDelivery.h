#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// How a test fake hands its answers to the listener.
enum class DeliveryMode {
    Immediate,     // inside the request, on the caller's thread
    Held,          // kept until the test calls deliverHeld()
    ForeignThread, // each answer from a new thread of its own (as a platform SDK does)
};

// Runs a fake's answers the way its mode says. Joins its threads when destroyed.
class FakeDelivery {
public:
    FakeDelivery() = default;
    FakeDelivery(const FakeDelivery&) = delete;
    FakeDelivery& operator=(const FakeDelivery&) = delete;
    ~FakeDelivery();

    void setMode(DeliveryMode mode);
    DeliveryMode mode() const;

    void deliver(std::function<void()> job);

    // Held answers, oldest first, on the calling thread; returns how many ran.
    std::size_t deliverHeld();
    // Held answers from one other thread; returns after they ran.
    std::size_t deliverHeldFromOtherThread();
    std::size_t heldCount() const;
    // Waits until every answer sent from a foreign thread has been delivered.
    void waitForThreads();

private:
    std::vector<std::function<void()>> takeHeld();

    mutable std::mutex _mutex;
    DeliveryMode _mode = DeliveryMode::Immediate;
    std::vector<std::function<void()>> _held;
    std::vector<std::thread> _threads;
};

} // namespace engine
