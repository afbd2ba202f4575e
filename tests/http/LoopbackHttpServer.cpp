/*
 * Answers connections one at a time on a background thread, on a loopback port the system picks.
 * The constructor opens the socket and starts serve, which hands each accepted connection to
 * answer; that reads the head, records it and writes the handler's reply. Recorded heads are read
 * from the test's thread, so _mutex guards them.
 */
#include "tests/http/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : _handler(std::move(handler))
{
    _listenSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listenSocket < 0) {
        return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // any free port
    socklen_t length = sizeof(address);
    if (::bind(_listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(_listenSocket, 8) != 0
        || ::getsockname(_listenSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_listenSocket);
        _listenSocket = -1;
        return;
    }
    // Port 0 was asked for, so the real port is known only after getsockname, in network byte
    // order.
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The socket is closed after the join, because serve polls it until it sees this flag. A
    // handler that is still running holds up the join.
    _stopping = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    if (_listenSocket >= 0) {
        ::close(_listenSocket);
    }
}

std::string LoopbackHttpServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LoopbackHttpServer::requestHeads() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _heads;
}

void LoopbackHttpServer::serve()
{
    while (!_stopping) {
        pollfd waiting{_listenSocket, POLLIN, 0};
        // The 20 ms timeout brings the loop back to _stopping when nobody connects; a blocking
        // accept could keep the destructor waiting.
        if (::poll(&waiting, 1, 20) <= 0) {
            continue;
        }
        const int connection = ::accept(_listenSocket, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        answer(connection);
        ::close(connection);
    }
}

void LoopbackHttpServer::answer(int connection)
{
    std::string head;
    char buffer[4096];
    // A head may arrive in pieces, so reading goes on to the blank line, 64 KiB, two seconds of
    // silence, a closed connection or shutdown. Whatever has come by then, even nothing, is
    // recorded and handed to the handler.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !_stopping) {
        pollfd waiting{connection, POLLIN, 0};
        if (::poll(&waiting, 1, 2000) <= 0) {
            break;
        }
        const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
        if (got <= 0) {
            break;
        }
        head.append(buffer, static_cast<std::size_t>(got));
    }
    {
        // Recorded before the handler runs, and with the lock released again, so a test can see
        // the request while the handler is still waiting.
        std::lock_guard<std::mutex> lock(_mutex);
        _heads.push_back(head);
    }
    const std::string reply = _handler(head);
    std::size_t sent = 0;
    while (sent < reply.size()) {
        // send may take part of the reply, hence the loop. MSG_NOSIGNAL turns a write to a
        // departed client into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t put = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) {
            break;
        }
        sent += static_cast<std::size_t>(put);
    }
    ::shutdown(connection, SHUT_RDWR);
}
