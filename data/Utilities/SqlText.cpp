/*
 * Builds SQL text by string concatenation. Select, Insert and Update pass table names through
 * QuoteIdentifier and run each column list through JoinColumns, which differs only in the renderer
 * it is given. The statements carry no WHERE clause; Equals supplies a piece in the same form for
 * a caller to append.
 */
#include "data/Utilities/SqlText.h"

namespace QuindleStudios::Vellum2d::Client::Utilities {

namespace {

// Puts ", " before every item but the first, so an empty list gives an empty text.
template <typename Render>
std::string JoinColumns(const std::vector<std::string>& columns, Render render)
{
    std::string text;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += render(columns[i]);
    }
    return text;
}

} // namespace

std::string SqlText::QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote is written twice: a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string SqlText::Select(const std::string& table, const std::vector<std::string>& columns)
{
    return "SELECT " + JoinColumns(columns, QuoteIdentifier) + " FROM " + QuoteIdentifier(table);
}

std::string SqlText::Insert(const std::string& table, const std::vector<std::string>& columns)
{
    return "INSERT INTO " + QuoteIdentifier(table) + " (" + JoinColumns(columns, QuoteIdentifier) + ") VALUES ("
        + JoinColumns(columns, [](const std::string& column) { return ":" + column; }) + ")";
}

std::string SqlText::Update(const std::string& table, const std::vector<std::string>& columns)
{
    return "UPDATE " + QuoteIdentifier(table) + " SET " + JoinColumns(columns, Equals);
}

std::string SqlText::Equals(const std::string& column)
{
    // Only the identifier is quoted; the parameter name is the column name as it stands.
    return QuoteIdentifier(column) + " = :" + column;
}

} // namespace QuindleStudios::Vellum2d::Client::Utilities
