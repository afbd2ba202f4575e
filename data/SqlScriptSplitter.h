#pragma once

#include <string>
#include <vector>

namespace QuindleStudios::Vellum2d::Client {

// Cuts an SQL script into the statements the initializer runs one by one. The script is cut at
// every ";" without any SQL syntax, so no statement of our scripts may hold a ";" of its own.
class SqlScriptSplitter {
public:
    // Each non-empty stretch between two ";" (or after the last one) becomes one statement,
    // trimmed of white space at both ends and closed with ";". A stretch of white space only
    // becomes the lone ";", which SQLite runs as an empty statement; a leading ";" and ";;"
    // give nothing.
    static std::vector<std::string> Split(const std::string& script);

private:
    static std::string Trim(const std::string& text);
};

} // namespace QuindleStudios::Vellum2d::Client
