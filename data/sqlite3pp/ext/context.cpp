/*
 * Gives a callable typed access to the arguments and result of one SQL call. get<T> passes a
 * default T whose type alone picks the overload, and SQLite converts the stored value to that
 * type. The result overloads set the value, and a later call replaces an earlier one. The object
 * only borrows SQLite's pointers, so it is of use only during the call.
 */
#include "data/sqlite3pp/ext/context.h"

#include <cstring>
#include <stdexcept>

namespace sqlite3pp::ext {

context::context(sqlite3_context* ctx, int nargs, sqlite3_value** values)
    : ctx_(ctx)
    , nargs_(nargs)
    , values_(values)
{
}

int context::args_count() const
{
    return nargs_;
}

// Indexes start at 0 and are not checked here; they must lie below args_count().
int context::args_bytes(int idx) const
{
    return sqlite3_value_bytes(values_[idx]);
}

int context::args_type(int idx) const
{
    return sqlite3_value_type(values_[idx]);
}

int context::get(int idx, int) const
{
    return sqlite3_value_int(values_[idx]);
}

bool context::get(int idx, bool) const
{
    // Goes through int, so 0.5 becomes 0 and reads as false, as does NULL.
    return sqlite3_value_int(values_[idx]) != 0;
}

double context::get(int idx, double) const
{
    return sqlite3_value_double(values_[idx]);
}

long long int context::get(int idx, long long int) const
{
    return static_cast<long long int>(sqlite3_value_int64(values_[idx]));
}

const char* context::get(int idx, const char*) const
{
    // The text belongs to SQLite and is null for SQL NULL; copy it to keep it beyond the call.
    return reinterpret_cast<const char*>(sqlite3_value_text(values_[idx]));
}

std::string context::get(int idx, std::string) const
{
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(values_[idx]));
    if (text == nullptr)
        throw std::logic_error("NULL read as text in argument " + std::to_string(idx));
    // The length is asked after the text, because the conversion to text can change it. Using it
    // also keeps embedded zero bytes.
    return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(values_[idx])));
}

const void* context::get(int idx, const void*) const
{
    return sqlite3_value_blob(values_[idx]);
}

null_type context::get(int, null_type) const
{
    return null_type();
}

void context::result(int value)
{
    sqlite3_result_int(ctx_, value);
}

void context::result(double value)
{
    sqlite3_result_double(ctx_, value);
}

void context::result(long long int value)
{
    sqlite3_result_int64(ctx_, static_cast<sqlite3_int64>(value));
}

void context::result(const char* value, bool fstatic)
{
    // Checked first because strlen cannot take a null pointer.
    if (value == nullptr) {
        sqlite3_result_null(ctx_);
        return;
    }
    sqlite3_result_text(ctx_, value, static_cast<int>(std::strlen(value)), fstatic ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

void context::result(const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, as the string may be gone once the callable
    // returns.
    sqlite3_result_text(ctx_, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void context::result(const void* value, int n, bool fstatic)
{
    sqlite3_result_blob(ctx_, value, n, fstatic ? SQLITE_STATIC : SQLITE_TRANSIENT);
}

void context::result(null_type)
{
    sqlite3_result_null(ctx_);
}

void context::result()
{
    sqlite3_result_null(ctx_);
}

void context::result_copy(int idx)
{
    sqlite3_result_value(ctx_, values_[idx]);
}

void context::result_error(const char* message)
{
    // With -1 the message is read up to its terminator; SQLite copies it, so an exception's what()
    // may be passed.
    sqlite3_result_error(ctx_, message, -1);
}

void* context::aggregate_data(int size)
{
    // The first call in a group allocates a zeroed block of this size; later calls return the same
    // block, which SQLite frees after the finish.
    return sqlite3_aggregate_context(ctx_, size);
}

int context::aggregate_count()
{
    return sqlite3_aggregate_count(ctx_);
}

} // namespace sqlite3pp::ext
