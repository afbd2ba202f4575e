#pragma once

#include <string>

namespace engine {

// Hands a web address to whatever shows web pages on this platform.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address was handed over (not that a page loaded).
    virtual bool open(const std::string& url) = 0;
    // Why the last open failed.
    virtual std::string errorText() const = 0;
};

} // namespace engine
