/*
 * Keeps a checked, non-empty text in the public Message; what() points into it, so changing
 * Message can invalidate that pointer.
 */
#include "data/SqlException.h"

#include "data/Utilities/Assert.h"

namespace QuindleStudios::Vellum2d::Client {

SqlException::SqlException(const std::string& message)
{
    Utilities::Assert::StringIsNotEmpty(message, "Message");
    Message = message;
}

const char* SqlException::what() const noexcept
{
    return Message.c_str();
}

} // namespace QuindleStudios::Vellum2d::Client
