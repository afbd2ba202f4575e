#pragma once

#include <functional>
#include <string>

namespace engine {

// The platform's log: Android's log on the phone, one line on stderr elsewhere, written as
// "<priority letter>/<tag>: <text>", e.g. "D/main: startUp".
class PlatformLog {
public:
    // Priorities as Android numbers them.
    enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

    static void write(int priority, const std::string& tag, const std::string& text);

    static std::string formatLine(int priority, const std::string& tag, const std::string& text);

    // Where lines go instead of stderr (tests); an empty function restores stderr.
    static void setSink(std::function<void(const std::string& line)> sink);
};

} // namespace engine
