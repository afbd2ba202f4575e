#pragma once

#include "data/sqlite3pp/statement.h"

#include <string>

namespace sqlite3pp {

// A statement that writes: runs once and reports SQLite's result code, never throwing.
class command : public statement {
public:
    // Binds values one after another from a start position.
    class bindstream {
    public:
        bindstream(command& cmd, int idx);

        template <typename T>
        bindstream& operator<<(T value)
        {
            rc_ = cmd_.bind(idx_, value);
            ++idx_;
            return *this;
        }
        bindstream& operator<<(const char* value);
        bindstream& operator<<(const std::string& value);

        // Result of the last bind.
        int result() const { return rc_; }

    private:
        command& cmd_;
        int idx_;
        int rc_ = SQLITE_OK;
    };

    explicit command(database& db, const char* sql = nullptr);

    bindstream binder(int idx = 1);

    // Steps once: 0 when the step reports done, otherwise the step's result code.
    int execute();
    // Runs every statement of a multi-statement text in turn, carrying the bindings over;
    // stops at the first failure and returns its code.
    int execute_all();
};

} // namespace sqlite3pp
