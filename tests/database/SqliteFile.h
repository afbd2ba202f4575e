/*
 * Wraps one SQLite connection that is opened by the constructor and closed by the destructor. The
 * typed readers build on rows, which runs a query to its end and returns text; real reads its
 * column directly, and failures surface as std::runtime_error carrying SQLite's message. The
 * static create stands apart: it makes a file with its own short-lived connection, after which an
 * object can open it.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

// Direct reads and writes of a database file for the tests, through SQLite's C interface, so
// that what the initializer wrote is checked without going through the code under test.
// Never creates the file.
class SqliteFile {
public:
    explicit SqliteFile(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // Copied before closing, since the text belongs to the connection. SQLite usually
            // hands out a handle even when opening fails, and it still has to be closed.
            const std::string message = sqlite3_errmsg(_db);
            sqlite3_close(_db);
            throw std::runtime_error("cannot open " + path + ": " + message);
        }
    }
    ~SqliteFile() { sqlite3_close(_db); }
    // A copy would close the same connection twice.
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    // Every row of a query, each column as text ("NULL" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        // A failed prepare leaves the statement null, so there is nothing to finalize.
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(_db));
        std::vector<std::vector<std::string>> result;
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                // A null pointer marks SQL NULL; in the result it looks the same as the stored
                // text NULL.
                row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            result.push_back(row);
        }
        // Taken before finalize, which may change the connection's last error. It is used just
        // when the loop ended on something other than SQLITE_DONE.
        const std::string message = sqlite3_errmsg(_db);
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + message);
        return result;
    }

    // The first column of every row.
    std::vector<std::string> column(const std::string& sql) const
    {
        std::vector<std::string> values;
        for (const auto& row : rows(sql))
            values.push_back(row.at(0));
        return values;
    }

    // The first column of the first row; a query without rows throws.
    std::string text(const std::string& sql) const
    {
        const auto all = rows(sql);
        if (all.empty() || all[0].empty())
            throw std::runtime_error(sql + ": no value");
        return all[0][0];
    }

    // A NULL arrives as the text NULL, on which stoll throws std::invalid_argument.
    long long integer(const std::string& sql) const { return std::stoll(text(sql)); }

    // Reads the number as a double, avoiding the rounding of a detour through text. SQLite gives
    // 0.0 for NULL.
    double real(const std::string& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(_db));
        const bool found = sqlite3_step(statement) == SQLITE_ROW;
        const double value = found ? sqlite3_column_double(statement, 0) : 0.0;
        sqlite3_finalize(statement);
        if (!found)
            throw std::runtime_error(sql + ": no value");
        return value;
    }

    // The condition is raw SQL: count("Stage", "Id > 3") runs SELECT COUNT(*) FROM "Stage" WHERE
    // Id > 3.
    long long count(const std::string& table, const std::string& condition = "") const
    {
        return integer("SELECT COUNT(*) FROM \"" + table + "\"" + (condition.empty() ? "" : " WHERE " + condition));
    }

    // Sorted by name, so tests can compare the whole list. SQLite's own sqlite_sequence appears
    // too if a table uses AUTOINCREMENT.
    std::vector<std::string> tables() const
    {
        return column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    }

    std::vector<std::string> columns(const std::string& table) const
    {
        std::vector<std::string> names;
        // Column 1 of table_info is the name, after the index in column 0. An unknown table gives
        // no rows and so an empty list.
        for (const auto& row : rows("PRAGMA table_info(\"" + table + "\")"))
            names.push_back(row.at(1));
        return names;
    }

    void execute(const std::string& sql) const
    {
        char* error = nullptr;
        // Runs the statements in turn and stops at the first failure; earlier ones stay in effect
        // unless the text opens a transaction.
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown error";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + message);
        }
    }

    // Creates a database file from SQL text (tests that need a particular older or broken file).
    static void create(const std::string& path, const std::string& sql)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        char* error = nullptr;
        const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        // Copied before the buffer is freed; sqlite3_free accepts null, which is what success
        // leaves here.
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (code != SQLITE_OK)
            throw std::runtime_error(sql + ": " + message);
    }

private:
    sqlite3* _db = nullptr;
};
