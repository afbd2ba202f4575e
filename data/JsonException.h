#pragma once

#include <exception>
#include <string>

namespace QuindleStudios::Vellum2d::Client {

// A JSON text that a parser could not read: the parser's name, what went wrong and the text.
// The message must not be empty.
class JsonException : public std::exception {
public:
    JsonException(const std::string& parserName, const std::string& message, const std::string& json);

    // Returns Message, so a generic handler shows it too.
    const char* what() const noexcept override;

    std::string ParserName;
    std::string Message;
    std::string Json;
};

} // namespace QuindleStudios::Vellum2d::Client
