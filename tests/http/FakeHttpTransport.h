#pragma once

// Test seam for the HTTP client: answers transfers from a script instead of the network,
// and helpers to wait for answers while draining the main-thread queue like a frame loop.

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpTransport.h"
#include "engine/platform/MainThreadQueue.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class FakeHttpTransport : public engine::HttpTransport {
public:
    using Script = std::function<engine::HttpTransferResult(const engine::HttpTransfer&)>;

    explicit FakeHttpTransport(Script script)
        : _script(std::move(script))
    {
    }

    engine::HttpTransferResult perform(const engine::HttpTransfer& transfer, const std::atomic<bool>&) override
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _seen.push_back(transfer);
        }
        return _script(transfer);
    }

    std::vector<engine::HttpTransfer> seen() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen;
    }

private:
    Script _script;
    mutable std::mutex _mutex;
    std::vector<engine::HttpTransfer> _seen;
};

inline engine::HttpTransferResult answer(long status, const std::string& body)
{
    engine::HttpTransferResult result;
    result.completed = true;
    result.statusCode = status;
    result.body.assign(body.begin(), body.end());
    return result;
}

inline engine::HttpTransferResult failure(const std::string& errorText)
{
    engine::HttpTransferResult result;
    result.errorText = errorText;
    return result;
}

// Drains the main-thread queue, as frames would, until every sent request has been answered
// or the time is up. Returns whether everything was answered.
inline bool drainUntilAnswered(std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    auto* client = engine::HttpClient::getInstance();
    auto* queue = engine::MainThreadQueue::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (client->pendingCount() > 0) {
        queue->drain();
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    queue->drain();
    return true;
}

// Waits (without draining) until every sent request's answer is queued for the main thread.
inline bool waitUntilQueued(std::size_t expected, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    auto* queue = engine::MainThreadQueue::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (queue->pendingCount() < expected) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testing_support
