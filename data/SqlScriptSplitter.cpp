/*
 * Splits in two passes: the first cuts the script at the semicolons, the second trims each piece
 * and puts its semicolon back.
 */
#include "data/SqlScriptSplitter.h"

#include <cctype>

namespace QuindleStudios::Vellum2d::Client {

std::vector<std::string> SqlScriptSplitter::Split(const std::string& script)
{
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    std::string::size_type end;
    while ((end = script.find(';', start)) != std::string::npos) {
        // Equal positions mean nothing stands between two semicolons, so "A;;B" gives "A;" and
        // "B;".
        if (end > start)
            pieces.push_back(script.substr(start, end - start));
        start = end + 1;
    }
    if (start < script.size())
        pieces.push_back(script.substr(start));

    std::vector<std::string> statements;
    statements.reserve(pieces.size());
    for (const std::string& piece : pieces)
        statements.push_back(Trim(piece) + ";");
    return statements;
}

std::string SqlScriptSplitter::Trim(const std::string& text)
{
    // The cast is needed because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::string::size_type end = text.size();
    while (end > 0 && blank(text[end - 1]))
        --end;
    std::string::size_type start = 0;
    // Bounded by the trimmed end, so an all-blank text stops at 0 and yields an empty string.
    while (start < end && blank(text[start]))
        ++start;
    return text.substr(start, end - start);
}

} // namespace QuindleStudios::Vellum2d::Client
