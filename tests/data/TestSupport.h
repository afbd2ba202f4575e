#pragma once

#include "data/sqlite3pp/sqlite3pp.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// The message of the exception of type E that the call throws, or a marker when it throws
// none (another type fails the test).
template <typename E, typename F>
std::string MessageOf(F&& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "<no exception>";
}

inline std::string ReadScript(const std::string& name)
{
    std::ifstream in(std::string(VELLUM_ASSET_DIR) + "/Scripts/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing script " + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    return text.substr(begin, end - begin);
}

// The pieces of a script as the game's initializer cuts it: at every ";", empty stretches
// skipped, each piece trimmed.
inline std::vector<std::string> SplitScript(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
        if (at > start)
            pieces.push_back(Trimmed(text.substr(start, at - start)));
        start = at + 1;
    }
    if (start < text.size())
        pieces.push_back(Trimmed(text.substr(start)));
    return pieces;
}

// Runs every piece of a shipped script; any piece SQLite rejects fails with its message.
inline void RunScript(const std::string& databasePath, const std::string& scriptName)
{
    sqlite3pp::database db(databasePath.c_str());
    for (const std::string& piece : SplitScript(ReadScript(scriptName))) {
        const std::string statement = piece + ";";
        if (db.execute(statement.c_str()) != SQLITE_OK)
            throw std::runtime_error(scriptName + ": " + db.error_msg() + " in: " + statement);
    }
}

// A game database made from the three shipped scripts in a temporary folder.
class GameDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("Database.db");
        RunScript(path, "DatabaseScript.sql");
        RunScript(path, "InstalledAppVersion.sql");
        RunScript(path, "Rating.sql");
    }

    // Runs SQL directly on the file, for set-ups and checks the repositories do not offer.
    int Exec(const std::string& sql)
    {
        sqlite3pp::database db(path.c_str());
        db.execute("PRAGMA foreign_keys = ON");
        return db.execute(sql.c_str());
    }

    template <typename T>
    T Scalar(const std::string& sql)
    {
        sqlite3pp::database db(path.c_str());
        sqlite3pp::query q(db, sql.c_str());
        auto row = q.begin();
        if (row == q.end())
            throw std::runtime_error("no row for " + sql);
        return (*row).get<T>(0);
    }

    std::string MissingPath() const { return folder.file("Missing.db"); }

    TempFolder folder;
    std::string path;
};

} // namespace testsupport
