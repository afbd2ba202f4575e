#pragma once

#include "data/sqlite3pp/database.h"

namespace sqlite3pp {

// BEGIN on construction; COMMIT or ROLLBACK on request, else when destroyed.
class transaction {
public:
    // Throws database_error when the transaction cannot begin.
    explicit transaction(database& db, bool fcommit = false, bool freserve = false);
    ~transaction();

    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    // Each ends the transaction and returns the result code (misuse once already ended).
    int commit();
    int rollback();

private:
    database* db_;
    bool fcommit_;
};

} // namespace sqlite3pp
