#pragma once

#include "engine/platform/HttpRequest.h"

#include <atomic>
#include <string>
#include <vector>

namespace engine {

// What a transfer needs of a request, copied on the main thread when it is sent so that the
// worker never touches the request itself.
struct HttpTransfer {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;
};

// What came back. `completed` is false when no complete answer arrived (no connection, a
// timeout, a server that closed early); `errorText` then says why.
struct HttpTransferResult {
    bool completed = false;
    long statusCode = 0;
    std::vector<char> body;
    std::string errorText;
};

// Carries out transfers for the HTTP client on its worker thread, one at a time. The real
// one speaks HTTP over libcurl; tests put in one that answers without a network.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Runs on the client's worker thread. Should give up soon after `abort` turns true (the
    // client is shutting down); the result is then thrown away.
    virtual HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& abort) = 0;
};

} // namespace engine
