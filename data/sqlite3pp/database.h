#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>

namespace sqlite3pp {

class statement;
class command;
namespace ext {
class function;
class aggregate;
}

// Owner of one SQLite connection. Result codes are passed back; only the connecting
// constructor throws.
class database {
public:
    using busy_handler = std::function<int(int)>;
    using commit_handler = std::function<int()>;
    using rollback_handler = std::function<void()>;
    using update_handler = std::function<void(int, const char*, const char*, long long int)>;
    using authorize_handler = std::function<int(int, const char*, const char*, const char*, const char*)>;

    // Connects when a file name is given and throws database_error "can't connect database"
    // naming the file and SQLite's reason when that fails; without a name the object starts
    // closed.
    explicit database(const char* dbname = nullptr, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
        const char* vfs = nullptr);
    ~database();

    database(const database&) = delete;
    database& operator=(const database&) = delete;

    int connect(const char* dbname, int flags, const char* vfs = nullptr);
    int disconnect();

    int attach(const char* dbname, const char* name);
    int detach(const char* name);

    long long int last_insert_rowid() const;

    int enable_foreign_keys(bool enable = true);
    int enable_triggers(bool enable = true);
    int enable_extended_result_codes(bool enable = true);

    int error_code() const;
    const char* error_msg() const;
    // SQLite's message; for an error about the file itself ("file is not a database", "disk
    // I/O error", ...), whose message names no file, prefixed with the file's path.
    std::string error_description() const;

    // Runs the SQL through sqlite3_exec; never throws.
    int execute(const char* sql);
    // Formats with SQLite's printf (%q and %Q quote text), then runs like execute.
    int executef(const char* format, ...);

    int set_busy_timeout(int ms);

    // An empty callable unregisters the hook.
    void set_busy_handler(busy_handler handler);
    void set_commit_handler(commit_handler handler);
    void set_rollback_handler(rollback_handler handler);
    void set_update_handler(update_handler handler);
    void set_authorize_handler(authorize_handler handler);

private:
    friend class statement;
    friend class command;
    friend class ext::function;
    friend class ext::aggregate;

    sqlite3* db_ = nullptr;

    busy_handler bh_;
    commit_handler ch_;
    rollback_handler rh_;
    update_handler uh_;
    authorize_handler ah_;
};

} // namespace sqlite3pp
