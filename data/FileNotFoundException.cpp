/*
 * Checks the message before storing it; what() then returns a pointer into Message, valid until
 * Message changes or the exception is destroyed.
 */
#include "data/FileNotFoundException.h"

#include "data/Utilities/Assert.h"

namespace QuindleStudios::Vellum2d::Client {

FileNotFoundException::FileNotFoundException(const std::string& message)
{
    Utilities::Assert::StringIsNotEmpty(message, "Message");
    Message = message;
}

const char* FileNotFoundException::what() const noexcept
{
    return Message.c_str();
}

} // namespace QuindleStudios::Vellum2d::Client
