#pragma once

#include "connectioninfo.h"

#include <QSqlDatabase>

#include <functional>

class QSqlError;
class QThread;

namespace b2b {

class SqlDialect;
class DbError;

/** Per-statement command time-outs, in seconds. */
enum class CommandTimeout : int { Default = 5, RunTime = 30, Report = 60, LongReport = 90 };

/**
 * One connection to the central database. A connection belongs to the thread that creates
 * it and is used and destroyed there: background loaders make their own.
 */
class Database
{
public:
    static constexpr int ConnectTimeoutSeconds = 5;

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    /** Throws DbError (Connect) with the server's text when the connection cannot be opened. */
    void open(const ConnectionInfo &info);
    void close();
    bool isOpen() const;
    /**
     * A step run after every successful open, until replaced: a reopened connection rejoins
     * the session its login opened. When the step throws, the connection is closed again.
     */
    void setAcilisAdimi(std::function<void(Database &)> adim);
    const ConnectionInfo &info() const { return mInfo; }

    const SqlDialect &dialect() const { return *mDialect; }
    QSqlDatabase handle() const;

    /** Sets the server-side time-out for the following statements, when it differs. */
    void useTimeout(CommandTimeout timeout);

    /**
     * Transactions nest: an inner unit is a savepoint, so rolling it back keeps the outer
     * work and the outer transaction usable; only the outermost unit commits. Prefer the
     * Transaction guard.
     */
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return mDepth > 0; }

    /**
     * Text to compare with text the server stores: on a legacy 8-bit server the Turkish
     * letters as it stores them (sekizBitTurkceHarfler), on a Unicode server as typed.
     */
    QString karsilastirmaMetni(const QString &metin) const;

    /** Cancels, from any thread, whatever statement this open connection runs at that moment. */
    std::function<void()> iptalEdici() const;

    /**
     * Runs a script of several statements without parameters (set-up and maintenance), all or
     * nothing; the first statement that fails raises DbError with the server's text. A plain
     * statement text reports only its first statement's outcome.
     */
    void betik(const QString &sql);

    /** The exception for a failed operation, sorted by the dialect. */
    DbError error(const QSqlError &error) const;

private:
    void exec(const QString &sql);
    void requireOwnThread() const;

    QString mName;
    const QThread *mThread;
    ConnectionInfo mInfo;
    const SqlDialect *mDialect;
    int mTimeoutSeconds = -1;
    int mDepth = 0;
    bool mSekizBitMetin = false;
    std::function<void(Database &)> mAcilisAdimi;
};

} // namespace b2b
