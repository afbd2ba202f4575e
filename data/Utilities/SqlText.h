#pragma once

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client::Utilities {

// Builds SQL statements from table and column names. Names are always quoted as identifiers;
// values are never written into the text: each column gets the named parameter ":<column>".
class SqlText {
public:
    // "Name" with embedded double quotes doubled, so no name can end the identifier early.
    static std::string QuoteIdentifier(const std::string& name);

    // SELECT "A", "B" FROM "Table"
    static std::string Select(const std::string& table, const std::vector<std::string>& columns);
    // INSERT INTO "Table" ("A", "B") VALUES (:A, :B)
    static std::string Insert(const std::string& table, const std::vector<std::string>& columns);
    // UPDATE "Table" SET "A" = :A, "B" = :B
    static std::string Update(const std::string& table, const std::vector<std::string>& columns);
    // "Column" = :Column
    static std::string Equals(const std::string& column);
};

} // namespace QuindleStudios::Vellum2d::Client::Utilities
