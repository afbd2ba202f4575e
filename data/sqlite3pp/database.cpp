/*
 * Wraps one SQLite connection handle and passes most calls straight to the C API. connect first
 * closes an earlier connection, and calls that need a handle check for it and report SQLITE_MISUSE
 * or a neutral value without one. Callbacks are kept as members, and SQLite receives a member's
 * address together with a small C function that casts it back and calls it. The text of a failed
 * call is read through error_msg or error_description before another call on the connection
 * replaces it.
 */
#include "data/sqlite3pp/database.h"

#include "data/sqlite3pp/database_error.h"

#include <cstdarg>

namespace sqlite3pp {

namespace {

// A zero result makes SQLite give up waiting and report SQLITE_BUSY; any other value makes it try
// again. The count is the number of earlier calls for the same lock.
int busy_handler_impl(void* p, int count)
{
    return (*static_cast<database::busy_handler*>(p))(count);
}

// A nonzero result turns the commit into a rollback.
int commit_hook_impl(void* p)
{
    return (*static_cast<database::commit_handler*>(p))();
}

void rollback_hook_impl(void* p)
{
    (*static_cast<database::rollback_handler*>(p))();
}

void update_hook_impl(void* p, int operation, const char* dbname, const char* table, sqlite3_int64 rowid)
{
    (*static_cast<database::update_handler*>(p))(operation, dbname, table, static_cast<long long int>(rowid));
}

// The result decides while a statement is being prepared: SQLITE_OK allows the action, SQLITE_DENY
// fails the statement and SQLITE_IGNORE blocks only that action.
int authorizer_impl(void* p, int action, const char* a, const char* b, const char* c, const char* d)
{
    return (*static_cast<database::authorize_handler*>(p))(action, a, b, c, d);
}

} // namespace

database::database(const char* dbname, int flags, const char* vfs)
{
    if (dbname != nullptr) {
        const int rc = connect(dbname, flags, vfs);
        if (rc != SQLITE_OK) {
            // Without a handle (out of memory) only the code is left to tell why.
            const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            // The destructor does not run when a constructor throws, so the handle is closed here.
            // The reason was copied beforehand because SQLite's message belongs to the connection.
            disconnect();
            throw database_error("can't connect database \"" + std::string(dbname) + "\": " + reason);
        }
    }
}

database::~database()
{
    disconnect();
    // The five stored callbacks go with the members.
}

int database::connect(const char* dbname, int flags, const char* vfs)
{
    disconnect();
    // SQLite usually sets db_ even when opening fails, which keeps the message readable until
    // disconnect.
    return sqlite3_open_v2(dbname, &db_, flags, vfs);
}

int database::disconnect()
{
    int rc = SQLITE_OK;
    if (db_ != nullptr) {
        // The v2 close never leaves the handle behind: a statement still open keeps the
        // connection alive until it is finalized.
        rc = sqlite3_close_v2(db_);
        // Clearing the handle makes a second disconnect harmless and lets the checks elsewhere see
        // a closed connection.
        db_ = nullptr;
    }
    return rc;
}

int database::attach(const char* dbname, const char* name)
{
    // %q doubles single quotes, so a file named it's.db is written as 'it''s.db'.
    return executef("ATTACH '%q' AS '%q'", dbname, name);
}

int database::detach(const char* name)
{
    return executef("DETACH '%q'", name);
}

long long int database::last_insert_rowid() const
{
    return db_ ? static_cast<long long int>(sqlite3_last_insert_rowid(db_)) : 0;
}

int database::enable_foreign_keys(bool enable)
{
    if (!db_)
        return SQLITE_MISUSE;
    // The null pointer means the resulting setting is not reported back.
    return sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, enable ? 1 : 0, nullptr);
}

int database::enable_triggers(bool enable)
{
    if (!db_)
        return SQLITE_MISUSE;
    return sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, enable ? 1 : 0, nullptr);
}

int database::enable_extended_result_codes(bool enable)
{
    if (!db_)
        return SQLITE_MISUSE;
    return sqlite3_extended_result_codes(db_, enable ? 1 : 0);
}

int database::error_code() const
{
    return db_ ? sqlite3_errcode(db_) : SQLITE_MISUSE;
}

const char* database::error_msg() const
{
    return db_ ? sqlite3_errmsg(db_) : "database is not connected";
}

std::string database::error_description() const
{
    const std::string message = error_msg();
    if (!db_)
        return message;
    // The low byte is the primary code, so extended codes match too: SQLITE_IOERR_READ is 266, and
    // 266 & 0xFF is 10, SQLITE_IOERR.
    switch (sqlite3_errcode(db_) & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_READONLY: {
        // In-memory and temporary databases have no file name, and then the message stays without
        // a prefix.
        const char* file = sqlite3_db_filename(db_, "main");
        return file != nullptr && *file != '\0' ? "database \"" + std::string(file) + "\": " + message : message;
    }
    default:
        return message;
    }
}

int database::execute(const char* sql)
{
    if (!db_)
        return SQLITE_MISUSE;
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int database::executef(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The text comes from SQLite's allocator and has to go back through sqlite3_free.
    char* sql = sqlite3_vmprintf(format, args);
    va_end(args);
    if (sql == nullptr)
        return SQLITE_NOMEM;
    const int rc = execute(sql);
    sqlite3_free(sql);
    return rc;
}

int database::set_busy_timeout(int ms)
{
    if (!db_)
        return SQLITE_MISUSE;
    // SQLite holds one busy handler per connection, so this timeout and set_busy_handler displace
    // each other.
    return sqlite3_busy_timeout(db_, ms);
}

void database::set_busy_handler(busy_handler handler)
{
    bh_ = std::move(handler);
    // The registered address is that of the member, which stays put because the class cannot be
    // copied. The wrapper is passed only for a non-empty callable, as calling an empty
    // std::function throws.
    if (db_)
        sqlite3_busy_handler(db_, bh_ ? busy_handler_impl : nullptr, &bh_);
}

void database::set_commit_handler(commit_handler handler)
{
    ch_ = std::move(handler);
    if (db_)
        sqlite3_commit_hook(db_, ch_ ? commit_hook_impl : nullptr, &ch_);
}

void database::set_rollback_handler(rollback_handler handler)
{
    rh_ = std::move(handler);
    if (db_)
        sqlite3_rollback_hook(db_, rh_ ? rollback_hook_impl : nullptr, &rh_);
}

void database::set_update_handler(update_handler handler)
{
    uh_ = std::move(handler);
    if (db_)
        sqlite3_update_hook(db_, uh_ ? update_hook_impl : nullptr, &uh_);
}

void database::set_authorize_handler(authorize_handler handler)
{
    ah_ = std::move(handler);
    if (db_)
        sqlite3_set_authorizer(db_, ah_ ? authorizer_impl : nullptr, &ah_);
}

} // namespace sqlite3pp
