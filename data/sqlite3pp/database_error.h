#pragma once

#include <stdexcept>
#include <string>

namespace sqlite3pp {

class database;

// A failure to connect, to prepare a statement or to step a query.
class database_error : public std::runtime_error {
public:
    explicit database_error(const char* message);
    explicit database_error(const std::string& message);
    // Carries the connection's current error (database::error_description()).
    explicit database_error(const database& db);
};

} // namespace sqlite3pp
