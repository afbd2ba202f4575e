#pragma once

#include <string>
#include <vector>

namespace QuindleStudios {
namespace Vellum2d {
namespace Client {
namespace Services {

// One member of a "ModelState" object of an error answer: the key and its messages.
struct ErrorKey {
    std::string Key;
    std::vector<std::string> Messages;
};

} // namespace Services
} // namespace Client
} // namespace Vellum2d
} // namespace QuindleStudios
