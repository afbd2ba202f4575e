#pragma once

#include "data/Services/ErrorKey.h"

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Services {

// What went wrong with a request: a message and the keyed messages of the answer.
struct HttpError {
    std::string Message;
    std::vector<ErrorKey> Keys;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
