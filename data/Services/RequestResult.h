#pragma once

#include "data/Services/HttpError.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// The outcome of one web-service request as the caller's callback sees it.
template <typename T>
struct RequestResult {
    int Code = 0;     // the HTTP status when it is one the service knows, else 0 (503 for no answer)
    HttpError Error;
    T Data{};
    std::string Body; // the raw response body

    bool HasError() const { return !Error.Message.empty() || !Error.Keys.empty(); }
};

} // namespace QuindleStudios::Vellum2d::Client::Services
