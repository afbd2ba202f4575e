/*
 * Builds the exception text at construction; for a connection it copies error_description(), so
 * later calls on that connection cannot change it.
 */
#include "data/sqlite3pp/database_error.h"

#include "data/sqlite3pp/database.h"

namespace sqlite3pp {

database_error::database_error(const char* message)
    : std::runtime_error(message)
{
}

database_error::database_error(const std::string& message)
    : std::runtime_error(message)
{
}

database_error::database_error(const database& db)
    : std::runtime_error(db.error_description())
{
}

} // namespace sqlite3pp
