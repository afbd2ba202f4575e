#pragma once

#include "engine/platform/HttpTransport.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class HttpRequest;

// The shared HTTP client. `send` is called on the main thread; the transfer runs on the
// client's worker thread, one request after another in the order sent, and the answer is
// handed back through the main-thread queue, so every response callback runs on the main
// thread at the start of a frame. The client keeps a reference to each request from `send`
// until its answer has been delivered, so the sender may release its own at once.
class HttpClient {
public:
    static HttpClient* getInstance();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void send(HttpRequest* request);

    // Test seam: the transport that carries out later transfers (a transfer already taken
    // by the worker finishes on the old one). Null restores the libcurl transport.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    // Requests sent whose answer has not been delivered yet. Safe from any thread.
    std::size_t pendingCount() const;

private:
    struct Job {
        HttpRequest* request; // retained; touched on the main thread only
        HttpTransfer transfer;
        std::shared_ptr<HttpTransport> transport;
    };

    HttpClient();
    ~HttpClient();

    void startWorkerIfNeeded();
    void runWorker();
    void deliver(HttpRequest* request, HttpTransferResult result);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    std::shared_ptr<HttpTransport> _transport;
    std::atomic<bool> _stopping{false};
    std::atomic<std::size_t> _pending{0};
    std::thread _worker;
};

} // namespace engine
