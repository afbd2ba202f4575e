#pragma once

#include <exception>
#include <string>

namespace QuindleStudios::Vellum2d::Client {

// A database content error: a rejected write, several rows where one was expected, a
// missing record. The message must not be empty.
class SqlException : public std::exception {
public:
    explicit SqlException(const std::string& message);

    // Returns Message, so a generic handler shows it too.
    const char* what() const noexcept override;

    std::string Message;
};

} // namespace QuindleStudios::Vellum2d::Client
