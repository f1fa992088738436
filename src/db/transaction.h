#pragma once

#include <exception>

namespace b2b {

class Database;

/**
 * Commits at the end of its scope and rolls back when an exception leaves it.
 * Nested guards join the outer transaction.
 */
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction() noexcept(false);
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

private:
    Database &mDb;
    int mUncaught;
};

} // namespace b2b
