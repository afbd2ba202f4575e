#pragma once

#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/ext/context.h"

#include <functional>
#include <map>
#include <string>

namespace sqlite3pp::ext {

// Scalar SQL functions written in C++, registered on one connection. The object must live
// as long as statements use the functions.
class function {
public:
    using function_handler = std::function<void(context&)>;

    explicit function(database& db);

    function(const function&) = delete;
    function& operator=(const function&) = delete;

    // Stores the callable under the name (replacing an earlier one) and registers it for
    // UTF-8 text; returns SQLite's result code. An exception from the callable becomes the
    // statement's error.
    int create(const char* name, function_handler handler, int nargs = 0);

private:
    sqlite3* db_;
    std::map<std::string, function_handler> handlers_;
};

} // namespace sqlite3pp::ext
