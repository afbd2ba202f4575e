#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Services {

// Turns JSON text into a value of T and back. The flag tells a parser whether the value sits
// under a named root member instead of at the document root (the error parser's
// "HttpError"); parsers without such a member ignore it.
template <typename T>
class IJsonParser {
public:
    virtual ~IJsonParser() = default;

    virtual T FromJson(const std::string& json, const bool& flag) = 0;
    virtual std::string ToJson(const T& value, const bool& flag) = 0;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
