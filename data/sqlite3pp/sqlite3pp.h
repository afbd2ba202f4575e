#pragma once

// The thin owning layer over SQLite through which every database access of the game runs.
#include "data/sqlite3pp/command.h"
#include "data/sqlite3pp/database.h"
#include "data/sqlite3pp/database_error.h"
#include "data/sqlite3pp/null_type.h"
#include "data/sqlite3pp/query.h"
#include "data/sqlite3pp/statement.h"
#include "data/sqlite3pp/transaction.h"
