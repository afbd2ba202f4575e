#pragma once

#include <string>

namespace engine {

// Building blocks for request addresses.
class HttpUrl {
public:
    // Percent-encodes a value for the query part of an address: letters, digits and
    // "-._~" stay, every other byte becomes %XX (upper-case hex), so a value can never add
    // parameters, a fragment or a path of its own.
    static std::string encodeQueryValue(const std::string& value);
};

} // namespace engine
