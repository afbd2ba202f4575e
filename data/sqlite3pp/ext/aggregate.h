#pragma once

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/ext/context.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace sqlite3pp::ext {

// Aggregate SQL functions written in C++: a step per row and a finish for the result. State
// between the calls lives in context::aggregate_data.
class aggregate {
public:
    using function_handler = std::function<void(context&)>;

    explicit aggregate(database& db);

    aggregate(const aggregate&) = delete;
    aggregate& operator=(const aggregate&) = delete;

    int create(const char* name, function_handler step, function_handler finish, int nargs = 0);

private:
    sqlite3* db_;
    std::map<std::string, std::pair<function_handler, function_handler>> handlers_;
};

} // namespace sqlite3pp::ext
