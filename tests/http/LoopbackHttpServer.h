#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP server on 127.0.0.1 for end-to-end tests of the HTTP client. Each connection's
// request head goes to the handler, whose text is sent back byte for byte before the
// connection is closed, so a test can send a whole answer, half of one, or nothing at all.
class LoopbackHttpServer {
public:
    using Handler = std::function<std::string(const std::string& requestHead)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool isListening() const { return _listenSocket >= 0; }
    int port() const { return _port; }
    std::string url(const std::string& path) const;

    // The request heads received so far, in order.
    std::vector<std::string> requestHeads() const;

private:
    void serve();
    void answer(int connection);

    Handler _handler;
    int _listenSocket = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::vector<std::string> _heads;
    std::thread _thread;
};
