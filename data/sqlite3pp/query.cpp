/*
 * Steps a prepared statement and hands out its rows one at a time. begin() builds an iterator that
 * runs the first step at once, ++ runs the next one, and dereferencing gives a rows view through
 * which get() or a getstream reads the columns. Nothing is buffered: the iterators and rows of a
 * query share the one sqlite3_stmt, so a row's values must be read before the next step. begin()
 * goes on from where the statement stands; reset() takes it back to the first row.
 */
#include "data/sqlite3pp/query.h"

#include "data/sqlite3pp/database_error.h"

#include <stdexcept>

namespace sqlite3pp {

query::rows::getstream::getstream(const rows* rws, int idx)
    : rws_(rws)
    , idx_(idx)
{
}

query::rows::rows(sqlite3_stmt* stmt)
    : stmt_(stmt)
{
}

int query::rows::data_count() const
{
    return sqlite3_data_count(stmt_);
}

int query::rows::column_type(int idx) const
{
    return sqlite3_column_type(stmt_, idx);
}

int query::rows::column_bytes(int idx) const
{
    return sqlite3_column_bytes(stmt_, idx);
}

int query::rows::get(int idx, int) const
{
    return sqlite3_column_int(stmt_, idx);
}

bool query::rows::get(int idx, bool) const
{
    return sqlite3_column_int(stmt_, idx) != 0;
}

double query::rows::get(int idx, double) const
{
    return sqlite3_column_double(stmt_, idx);
}

long long int query::rows::get(int idx, long long int) const
{
    return static_cast<long long int>(sqlite3_column_int64(stmt_, idx));
}

const char* query::rows::get(int idx, const char*) const
{
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt_, idx));
}

std::string query::rows::get(int idx, std::string) const
{
    // The text is fetched before its length, because fetching can convert the value: the integer
    // 42 becomes "42", and only then is the byte count 2 that of the text.
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, idx));
    if (text == nullptr)
        throw std::logic_error("NULL read as text in column " + std::to_string(idx));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, idx)));
}

const void* query::rows::get(int idx, const void*) const
{
    return sqlite3_column_blob(stmt_, idx);
}

null_type query::rows::get(int, null_type) const
{
    // The column is not looked at; this overload lets >> pass over a column by reading it into a
    // null_type.
    return null_type();
}

query::rows::getstream query::rows::getter(int idx) const
{
    // The stream keeps a pointer to this rows object. (*it).getter() >> a >> b is fine within one
    // expression; to go on later, hold the rows in a variable.
    return getstream(this, idx);
}

query::query_iterator::query_iterator()
    : cmd_(nullptr)
    , rc_(SQLITE_DONE)
{
}

query::query_iterator::query_iterator(query* cmd)
    : cmd_(cmd)
    , rc_(SQLITE_DONE)
{
    // Stepping here makes begin() equal to end() straight away when the result is empty.
    advance();
}

void query::query_iterator::advance()
{
    rc_ = cmd_->step();
    if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE) {
        // The legacy prepare reports only a generic code from the step; the reset brings the
        // specific code and message ("no such column", a constraint) to the connection.
        cmd_->reset();
        throw database_error(cmd_->db_);
    }
}

bool query::query_iterator::operator==(const query_iterator& other) const
{
    return rc_ == other.rc_;
}

bool query::query_iterator::operator!=(const query_iterator& other) const
{
    return rc_ != other.rc_;
}

query::query_iterator& query::query_iterator::operator++()
{
    advance();
    return *this;
}

query::rows query::query_iterator::operator*() const
{
    // The view is bound to the statement, not to a row: after ++ an older rows object reads the
    // new row.
    return rows(cmd_->stmt_);
}

query::query(database& db, const char* sql)
    : statement(db, sql)
{
}

int query::column_count() const
{
    return sqlite3_column_count(stmt_);
}

const char* query::column_name(int idx) const
{
    return sqlite3_column_name(stmt_, idx);
}

const char* query::column_decltype(int idx) const
{
    return sqlite3_column_decltype(stmt_, idx);
}

query::iterator query::begin()
{
    return query_iterator(this);
}

query::iterator query::end()
{
    return query_iterator();
}

} // namespace sqlite3pp
