#pragma once

#include <string>

namespace engine {

// The version name the game reports as its own (recorded as the installed version and shown
// in the settings). Compiled in; never blank, since start-up records it.
class ApplicationVersion {
public:
    static std::string name();
};

} // namespace engine
