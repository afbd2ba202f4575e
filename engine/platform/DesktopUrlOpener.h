#pragma once

#include "engine/platform/UrlOpener.h"

#include <mutex>
#include <string>

namespace engine {

// Opens addresses with the desktop's opener program (xdg-open). The program is started
// directly with the address as its single argument, never through a shell, so nothing in
// an address is ever run as a command. An address starting with "-" is refused, since the
// opener would read it as an option.
//
// The opener runs detached (a grandchild in its own session), so a browser outlives the
// game and leaves no zombie; open() waits only until the program has started.
class DesktopUrlOpener : public UrlOpener {
public:
    // program: found through PATH unless it contains a "/".
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    bool open(const std::string& url) override;
    std::string errorText() const override;

private:
    std::string _program;
    mutable std::mutex _mutex;
    std::string _error;
};

} // namespace engine
