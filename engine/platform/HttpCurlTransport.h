#pragma once

#include "engine/platform/HttpTransport.h"

#include <chrono>

namespace engine {

// HTTP and HTTPS over libcurl. Certificates are verified, redirects are not followed (a
// redirect reaches the caller with its own status code), and no scheme other than http and
// https is fetched, since request addresses may come from remote answers.
class HttpCurlTransport : public HttpTransport {
public:
    explicit HttpCurlTransport(std::chrono::seconds connectTimeout = std::chrono::seconds(30),
                               std::chrono::seconds transferTimeout = std::chrono::seconds(60));

    HttpTransferResult perform(const HttpTransfer& transfer, const std::atomic<bool>& abort) override;

private:
    std::chrono::seconds _connectTimeout;
    std::chrono::seconds _transferTimeout;
};

} // namespace engine
