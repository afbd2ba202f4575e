#pragma once

// SQL functions and aggregates written in C++.
#include "data/sqlite3pp/ext/aggregate.h"
#include "data/sqlite3pp/ext/context.h"
#include "data/sqlite3pp/ext/function.h"
