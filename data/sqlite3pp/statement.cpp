/*
 * Compiles one SQL text into a sqlite3_stmt, fills its parameters and runs it. The usual order is
 * prepare, bind, step, and reset before binding again for another run. The binds by name look up
 * the position and pass it to the positional ones, so both forms treat values alike. stmt_ is null
 * before a successful prepare and after finish, and the destructor finalizes what is left.
 */
#include "data/sqlite3pp/statement.h"

#include "data/sqlite3pp/database_error.h"

#include <cstring>

namespace sqlite3pp {

statement::statement(database& db, const char* sql)
    : db_(db)
{
    if (sql != nullptr) {
        if (prepare(sql) != SQLITE_OK)
            throw database_error(db_);
    }
}

statement::~statement()
{
    // Finalizing hands back the error of the last failed step; nobody depends on it here.
    finish();
}

int statement::prepare(const char* sql)
{
    // The old statement goes first, or overwriting stmt_ would leak it. If finalizing it reports
    // an error, that code is returned and the new text is not compiled.
    const int rc = finish();
    if (rc != SQLITE_OK)
        return rc;
    if (connection() == nullptr)
        return SQLITE_MISUSE;
    // tail_ points into the caller's sql buffer, so it can be read only while that buffer lives.
    return sqlite3_prepare(connection(), sql, static_cast<int>(std::strlen(sql)), &stmt_, &tail_);
}

int statement::finish()
{
    int rc = SQLITE_OK;
    if (stmt_ != nullptr) {
        rc = sqlite3_finalize(stmt_);
        // Null makes a second finish, such as the destructor's after an explicit one, do nothing.
        stmt_ = nullptr;
    }
    tail_ = nullptr;
    return rc;
}

int statement::bind(int idx, int value)
{
    return sqlite3_bind_int(stmt_, idx, value);
}

int statement::bind(int idx, double value)
{
    return sqlite3_bind_double(stmt_, idx, value);
}

int statement::bind(int idx, long long int value)
{
    return sqlite3_bind_int64(stmt_, idx, static_cast<sqlite3_int64>(value));
}

int statement::bind(int idx, const char* value, bool fstatic)
{
    // A null pointer becomes SQL NULL; strlen below could not take it.
    if (value == nullptr)
        return sqlite3_bind_null(stmt_, idx);
    return sqlite3_bind_text(stmt_, idx, value, static_cast<int>(std::strlen(value)),
        fstatic ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

int statement::bind(int idx, const std::string& value)
{
    // The length comes from size(), so embedded zero characters are kept, and an empty string is
    // stored as empty text, not as NULL.
    return sqlite3_bind_text(stmt_, idx, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

int statement::bind(int idx, const void* value, int n, bool fstatic)
{
    return sqlite3_bind_blob(stmt_, idx, value, n, fstatic ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

int statement::bind(int idx, null_type)
{
    return sqlite3_bind_null(stmt_, idx);
}

int statement::bind(int idx)
{
    return sqlite3_bind_null(stmt_, idx);
}

int statement::bind(const char* name, int value)
{
    // An unknown name gives position 0, which SQLite refuses because positions start at 1.
    return bind(sqlite3_bind_parameter_index(stmt_, name), value);
}

int statement::bind(const char* name, double value)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name), value);
}

int statement::bind(const char* name, long long int value)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name), value);
}

int statement::bind(const char* name, const char* value, bool fstatic)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name), value, fstatic);
}

int statement::bind(const char* name, const std::string& value)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name), value);
}

int statement::bind(const char* name, const void* value, int n, bool fstatic)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name), value, n, fstatic);
}

int statement::bind(const char* name, null_type)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name));
}

int statement::bind(const char* name)
{
    return bind(sqlite3_bind_parameter_index(stmt_, name));
}

int statement::step()
{
    return sqlite3_step(stmt_);
}

int statement::reset()
{
    // The bound values survive a reset; only the parameters that change need binding again.
    return sqlite3_reset(stmt_);
}

} // namespace sqlite3pp
