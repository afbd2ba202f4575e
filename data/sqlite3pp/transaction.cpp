/*
 * Brackets a run of statements between BEGIN and one COMMIT or ROLLBACK, with a non-null db_
 * meaning that the end is still owed.
 */
#include "data/sqlite3pp/transaction.h"

#include "data/sqlite3pp/database_error.h"

namespace sqlite3pp {

transaction::transaction(database& db, bool fcommit, bool freserve)
    : db_(&db)
    , fcommit_(fcommit)
{
    // IMMEDIATE takes the write lock now instead of at the first write.
    if (db_->execute(freserve ? "BEGIN IMMEDIATE" : "BEGIN") != SQLITE_OK)
        throw database_error(*db_);
}

transaction::~transaction()
{
    if (db_ != nullptr) {
        // A destructor must not throw; the result of the final statement is dropped.
        db_->execute(fcommit_ ? "COMMIT" : "ROLLBACK");
    }
}

int transaction::commit()
{
    if (db_ == nullptr)
        return SQLITE_MISUSE;
    database* db = db_;
    // Cleared before COMMIT runs, so the destructor sends nothing more, whatever the result.
    db_ = nullptr;
    return db->execute("COMMIT");
}

int transaction::rollback()
{
    if (db_ == nullptr)
        return SQLITE_MISUSE;
    database* db = db_;
    db_ = nullptr;
    return db->execute("ROLLBACK");
}

} // namespace sqlite3pp
