#pragma once

#include "data/Services/ErrorKey.h"

#include <string>
#include <vector>

namespace QuindleStudios {
namespace Vellum2d {
namespace Client {
namespace Services {

// What went wrong with a request: a message and the keyed messages of the answer.
struct HttpError {
    std::string Message;
    std::vector<ErrorKey> Keys;
};

} // namespace Services
} // namespace Client
} // namespace Vellum2d
} // namespace QuindleStudios
