/*
 * Connects pairs of C++ callables to SQLite's aggregate interface. create stores the pair and
 * registers its address; SQLite hands that address back to step_impl for each row and to
 * finalize_impl at the end of a group, and both call through call_guarded.
 */
#include "data/sqlite3pp/ext/aggregate.h"

#include <exception>

namespace sqlite3pp::ext {

namespace {

using handler_pair = std::pair<aggregate::function_handler, aggregate::function_handler>;

// Exceptions must not travel through SQLite's C code, so they become the statement's error.
void call_guarded(const aggregate::function_handler& handler, context& c)
{
    try {
        handler(c);
    } catch (const std::exception& error) {
        c.result_error(error.what());
    } catch (...) {
        c.result_error("unknown error in SQL aggregate");
    }
}

void step_impl(sqlite3_context* ctx, int nargs, sqlite3_value** values)
{
    auto* handlers = static_cast<handler_pair*>(sqlite3_user_data(ctx));
    context c(ctx, nargs, values);
    call_guarded(handlers->first, c);
}

void finalize_impl(sqlite3_context* ctx)
{
    auto* handlers = static_cast<handler_pair*>(sqlite3_user_data(ctx));
    // The finish call has no arguments, so args_count() is 0 here.
    context c(ctx);
    call_guarded(handlers->second, c);
}

} // namespace

aggregate::aggregate(database& db)
    : db_(db.db_)
{
}

int aggregate::create(const char* name, function_handler step, function_handler finish, int nargs)
{
    // Map nodes keep their address when other names are added, so the registered pointer stays
    // valid.
    handler_pair& stored = handlers_[name];
    stored = handler_pair(std::move(step), std::move(finish));
    return sqlite3_create_function(db_, name, nargs, SQLITE_UTF8, &stored, nullptr, step_impl, finalize_impl);
}

} // namespace sqlite3pp::ext
