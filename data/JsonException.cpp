/*
 * Only the message is checked; the parser name and JSON text are stored as given, even when empty,
 * and what() points into Message.
 */
#include "data/JsonException.h"

#include "data/Utilities/Assert.h"

namespace QuindleStudios::Vellum2d::Client {

JsonException::JsonException(const std::string& parserName, const std::string& message, const std::string& json)
{
    Utilities::Assert::StringIsNotEmpty(message, "message");
    ParserName = parserName;
    Message = message;
    Json = json;
}

const char* JsonException::what() const noexcept
{
    return Message.c_str();
}

} // namespace QuindleStudios::Vellum2d::Client
