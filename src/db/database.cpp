/*
 * Wraps one named Qt SQL connection that only its creating thread may use. open sets it up through
 * the SQL dialect, records whether the server stores 8-bit text, and runs an optional opening
 * step. begin, commit and rollback nest transactions with a depth counter: depth 0 uses a real
 * transaction, deeper levels use savepoints named by depth. The statement time-out is cached and
 * reset whenever a transaction end may have undone it.
 */
#include "database.h"

#include "dberror.h"
#include "sqldialect.h"
#include "turkceharfler.h"


#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace b2b {

namespace {

QString nextConnectionName()
{
    // An atomic counter keeps names unique across threads: b2b-0, b2b-1 and so on.
    static QAtomicInt counter;
    return QStringLiteral("b2b-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString errorText(const QSqlError &error)
{
    // The server's message is preferred; the driver's message is used when the server gave none.
    const QString server = error.databaseText().trimmed();
    return server.isEmpty() ? error.driverText().trimmed() : server;
}

} // namespace

Database::Database()
    : mName(nextConnectionName())
    , mThread(QThread::currentThread())
    , mDialect(&SqlDialect::postgres())
{}

Database::~Database()
{
    close();
    QSqlDatabase::removeDatabase(mName);
}

void Database::open(const ConnectionInfo &info)
{
    requireOwnThread();
    // Reopening closes the old session first.
    close();
    if (info.host.trimmed().isEmpty())
        throw DbError(DbError::Kind::Connect, QStringLiteral("Sunucu adresi tanımlı değil (Ayarlar.ini, [Connect] Host)."));
    mInfo = info;
    // On a reopen the registered connection is reused instead of being added twice.
    QSqlDatabase db = QSqlDatabase::contains(mName) ? QSqlDatabase::database(mName, false)
                                                    : QSqlDatabase::addDatabase(mDialect->driverName(), mName);
    db.setHostName(info.host);
    db.setPort(info.port);
    db.setUserName(info.userName);
    db.setPassword(info.password);
    db.setDatabaseName(info.database);
    db.setConnectOptions(mDialect->connectOptions(info, ConnectTimeoutSeconds));
    if (!db.open())
        throw DbError(DbError::Kind::Connect, errorText(db.lastError()), db.lastError().nativeErrorCode());
    // A fresh session has no time-out set and no transaction open.
    mTimeoutSeconds = -1;
    mDepth = 0;
    // Text compared with stored text needs the Turkish-letter conversion only on a legacy
    // 8-bit server; a Unicode server stores the letters themselves.
    QSqlQuery kodlama(db);
    // A failed encoding query leaves the conversion off.
    mSekizBitMetin = kodlama.exec(mDialect->serverEncoding()) && kodlama.next()
                     && mDialect->sekizBitKodlama(kodlama.value(0).toString());
    if (mAcilisAdimi) {
        try {
            mAcilisAdimi(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::setAcilisAdimi(std::function<void(Database &)> adim)
{
    mAcilisAdimi = std::move(adim);
}

QString Database::karsilastirmaMetni(const QString &metin) const
{
    return mSekizBitMetin ? sekizBitTurkceHarfler(metin) : metin;
}

std::function<void()> Database::iptalEdici() const
{
    requireOwnThread();
    return mDialect->iptalEdici(handle());
}

void Database::betik(const QString &sql)
{
    requireOwnThread();
    if (const std::optional<SqlDialect::BetikHatasi> hata = mDialect->betik(handle(), sql))
        throw DbError(DbError::Kind::Statement, hata->metin, hata->sqlState);
}

void Database::close()
{
    if (QSqlDatabase::contains(mName))
        QSqlDatabase::database(mName, false).close();
    mDepth = 0;
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(mName) && QSqlDatabase::database(mName, false).isOpen();
}

void Database::requireOwnThread() const
{
    if (QThread::currentThread() != mThread)
        throw DbError(DbError::Kind::Usage, QStringLiteral("Bağlantı başka bir iş parçacığından kullanılamaz."));
}

QSqlDatabase Database::handle() const
{
    requireOwnThread();
    if (!isOpen())
        throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("Veritabanı bağlantısı açık değil."));
    return QSqlDatabase::database(mName, false);
}

void Database::exec(const QString &sql)
{
    QSqlQuery query(handle());
    if (!query.exec(sql))
        throw error(query.lastError());
}

void Database::useTimeout(CommandTimeout timeout)
{
    const int seconds = static_cast<int>(timeout);
    // Skips the round trip when the same time-out is already set; -1 after open or a rollback
    // forces it to be sent.
    if (seconds == mTimeoutSeconds)
        return;
    exec(mDialect->statementTimeout(seconds));
    mTimeoutSeconds = seconds;
}

void Database::begin()
{
    if (mDepth == 0) {
        if (!handle().transaction())
            throw error(handle().lastError());
    } else {
        // Savepoint names follow the depth: begin at depth 1 makes savepoint 1, and the matching
        // commit at depth 2 goes down to 1 and releases savepoint 1.
        exec(mDialect->savepoint(mDepth));
    }
    ++mDepth;
}

void Database::commit()
{
    if (mDepth == 0)
        throw DbError(DbError::Kind::Usage, QStringLiteral("Açık bir işlem (transaction) yok."));
    --mDepth;
    if (mDepth > 0) {
        exec(mDialect->releaseSavepoint(mDepth));
        return;
    }
    if (!handle().commit()) {
        // A failed commit ends the transaction; settings made inside it are gone.
        mTimeoutSeconds = -1;
        throw error(handle().lastError());
    }
}

void Database::rollback()
{
    // A rollback with nothing open does nothing.
    if (mDepth == 0)
        return;
    --mDepth;
    // A rollback also undoes settings made inside it, such as the statement time-out.
    mTimeoutSeconds = -1;
    // With the connection lost, only the bookkeeping is updated.
    if (!isOpen())
        return;
    if (mDepth == 0)
        handle().rollback();
    else
        exec(mDialect->rollbackToSavepoint(mDepth));
}

DbError Database::error(const QSqlError &error) const
{
    return DbError(mDialect->classify(error), errorText(error), error.nativeErrorCode());
}

} // namespace b2b
