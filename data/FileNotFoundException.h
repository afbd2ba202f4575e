#pragma once

#include <exception>
#include <string>

namespace QuindleStudios::Vellum2d::Client {

// A missing file or database. The message must not be empty.
class FileNotFoundException : public std::exception {
public:
    explicit FileNotFoundException(const std::string& message);

    // Returns Message, so a generic handler shows it too.
    const char* what() const noexcept override;

    std::string Message;
};

} // namespace QuindleStudios::Vellum2d::Client
