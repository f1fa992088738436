#pragma once

#include "dberror.h"

#include <QStringList>

#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlError;

namespace b2b {

struct ConnectionInfo;

/**
 * Everything that differs between database servers. Nothing outside src/db builds
 * server-specific text; a second server is one more subclass.
 */
class SqlDialect
{
public:
    virtual ~SqlDialect() = default;

    virtual QString driverName() const = 0;
    virtual QString connectOptions(const ConnectionInfo &info, int connectTimeoutSeconds) const = 0;
    virtual QString statementTimeout(int seconds) const = 0;
    /** Nested transaction levels, numbered from 1. */
    virtual QString savepoint(int level) const = 0;
    virtual QString releaseSavepoint(int level) const = 0;
    virtual QString rollbackToSavepoint(int level) const = 0;

    /** Call of a procedure whose parameters are bound by their own names (":NAME"). */
    virtual QString procedureCall(const QString &procedure, const QStringList &parameterNames) const = 0;
    /**
     * Insert of one row that does nothing when a row with the same key exists (or is being
     * inserted by another transaction, which it waits for); the affected row count tells
     * which. Every column's value is bound as ":column".
     */
    virtual QString insertIfAbsent(const QString &table, const QStringList &keyColumns,
                                   const QStringList &valueColumns) const = 0;
    /**
     * Waits for the lock named by the bound text ":ANAHTAR" and holds it until the connection
     * closes or ends, however it ends.
     */
    virtual QString adliKilit() const = 0;
    /** Reads the row set that a procedure handed back as a cursor. */
    virtual QString fetchCursor(const QString &cursorName) const = 0;
    /** Name of the output that carries a procedure's row set. */
    virtual QString rowSetOutput() const = 0;

    virtual DbError::Kind classify(const QSqlError &error) const = 0;
    /** The statement whose single value names the server's text encoding. */
    virtual QString serverEncoding() const = 0;
    /** True for an encoding that stores Turkish letters in single bytes (a legacy server). */
    virtual bool sekizBitKodlama(const QString &encoding) const = 0;
    /**
     * A function that cancels the statement the open connection is running, callable from
     * any thread, also after the connection is gone (then it does nothing).
     */
    virtual std::function<void()> iptalEdici(const QSqlDatabase &db) const = 0;

    struct BetikHatasi
    {
        QString metin;
        QString sqlState;
    };
    /** Runs several statements as one script on the open connection; the failure, if any. */
    virtual std::optional<BetikHatasi> betik(const QSqlDatabase &db, const QString &sql) const = 0;

    static const SqlDialect &postgres();
};

} // namespace b2b
