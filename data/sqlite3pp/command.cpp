/*
 * Runs writing statements on top of the base statement's step and bind. execute steps the current
 * statement once; execute_all then works through the remaining text, replacing stmt_ and tail_ for
 * each further statement. A bindstream refers to its command and moves one position on after each
 * value.
 */
#include "data/sqlite3pp/command.h"

#include <cstring>

namespace sqlite3pp {

command::bindstream::bindstream(command& cmd, int idx)
    : cmd_(cmd)
    , idx_(idx)
{
}

command::bindstream& command::bindstream::operator<<(const char* value)
{
    rc_ = cmd_.bind(idx_, value, false);
    ++idx_;
    return *this;
}

command::bindstream& command::bindstream::operator<<(const std::string& value)
{
    rc_ = cmd_.bind(idx_, value);
    ++idx_;
    return *this;
}

command::command(database& db, const char* sql)
    : statement(db, sql)
{
}

command::bindstream command::binder(int idx)
{
    return bindstream(*this, idx);
}

int command::execute()
{
    const int rc = step();
    // Any code but SQLITE_DONE comes back as it is, so a returned row also ends execute_all.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int command::execute_all()
{
    int rc = execute();
    if (rc != SQLITE_OK)
        return rc;

    while (tail_ != nullptr && *tail_ != '\0') {
        sqlite3_stmt* next = nullptr;
        const char* nextTail = nullptr;
        rc = sqlite3_prepare(connection(), tail_, static_cast<int>(std::strlen(tail_)), &next, &nextTail);
        if (rc != SQLITE_OK)
            return rc;
        // Must precede the finalize, since the bindings are moved out of the old statement.
        if (next != nullptr)
            sqlite3_transfer_bindings(stmt_, next);
        sqlite3_finalize(stmt_);
        stmt_ = next;
        tail_ = nextTail;
        if (next == nullptr)  // only blanks or comments were left
            break;
        rc = execute();
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace sqlite3pp
