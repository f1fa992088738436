/*
 * A scope guard for a database transaction. It begins the transaction when built and, when
 * destroyed, rolls back if an exception is unwinding past it and commits otherwise.
 */
#include "transaction.h"

#include "database.h"

namespace b2b {

Transaction::Transaction(Database &db)
    : mDb(db)
    , mUncaught(std::uncaught_exceptions())
{
    mDb.begin();
}

Transaction::~Transaction() noexcept(false)
{
    // Comparing exception counts instead of asking whether any exception is in flight lets a guard
    // made inside a destructor during unwinding still commit its own work.
    if (std::uncaught_exceptions() > mUncaught)
        mDb.rollback();
    else
        mDb.commit();
}

} // namespace b2b
