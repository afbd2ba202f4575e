#pragma once

namespace sqlite3pp {

// Tag that selects the NULL overloads of bind, get and result.
struct null_type {};

} // namespace sqlite3pp
