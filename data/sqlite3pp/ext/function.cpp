/*
 * Connects C++ callables to SQLite as scalar functions. create stores the callable and registers
 * its address, which SQLite hands back to function_impl on each call; there the arguments are
 * wrapped in a context that the callable reads and answers through.
 */
#include "data/sqlite3pp/ext/function.h"

#include <exception>

namespace sqlite3pp::ext {

namespace {

void function_impl(sqlite3_context* ctx, int nargs, sqlite3_value** values)
{
    auto* handler = static_cast<function::function_handler*>(sqlite3_user_data(ctx));
    context c(ctx, nargs, values);
    try {
        (*handler)(c);
    } catch (const std::exception& error) {
        // An exception must not pass through SQLite's C code, so it ends here.
        c.result_error(error.what());
    } catch (...) {
        c.result_error("unknown error in SQL function");
    }
}

} // namespace

function::function(database& db)
    : db_(db.db_)
{
}

int function::create(const char* name, function_handler handler, int nargs)
{
    // Map nodes never move, so the stored callable's address stays valid for SQLite.
    function_handler& stored = handlers_[name];
    // Assigning in place keeps the address of an earlier registration under this name.
    stored = std::move(handler);
    return sqlite3_create_function(db_, name, nargs, SQLITE_UTF8, &stored, function_impl, nullptr, nullptr);
}

} // namespace sqlite3pp::ext
