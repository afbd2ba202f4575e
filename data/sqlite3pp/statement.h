#pragma once

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/null_type.h"

#include <sqlite3.h>

#include <string>

namespace sqlite3pp {

// Owner of one prepared statement on a connection. Binds return SQLite's result code and
// never throw; a name the statement does not contain reports an error and changes nothing.
class statement {
public:
    statement(const statement&) = delete;
    statement& operator=(const statement&) = delete;

    // Finishes the current statement, then prepares the new text (the legacy prepare, whole
    // text by its length), keeping the tail after the first statement.
    int prepare(const char* sql);
    int finish();

    // Positions are 1-based. A text or blob bound with fstatic true is not copied: the caller
    // keeps it alive until the statement has run. Prefer the std::string overloads, which copy.
    int bind(int idx, int value);
    int bind(int idx, double value);
    int bind(int idx, long long int value);
    int bind(int idx, const char* value, bool fstatic);
    int bind(int idx, const std::string& value);
    int bind(int idx, const void* value, int n, bool fstatic);
    int bind(int idx, null_type);
    int bind(int idx);

    // Names include their leading colon, as in ":Code".
    int bind(const char* name, int value);
    int bind(const char* name, double value);
    int bind(const char* name, long long int value);
    int bind(const char* name, const char* value, bool fstatic);
    int bind(const char* name, const std::string& value);
    int bind(const char* name, const void* value, int n, bool fstatic);
    int bind(const char* name, null_type);
    int bind(const char* name);

    int step();
    int reset();

protected:
    // Prepares the text when one is given; throws database_error with the connection's
    // message when that fails.
    explicit statement(database& db, const char* sql = nullptr);
    ~statement();

    sqlite3* connection() const { return db_.db_; }

    database& db_;
    sqlite3_stmt* stmt_ = nullptr;
    const char* tail_ = nullptr;
};

} // namespace sqlite3pp
