#pragma once

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Services {

// One member of a "ModelState" object of an error answer: the key and its messages.
struct ErrorKey {
    std::string Key;
    std::vector<std::string> Messages;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
