#include "database.h"

#include "dberror.h"
#include "sqldialect.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace b2b {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("b2b-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString errorText(const QSqlError &error)
{
    const QString server = error.databaseText().trimmed();
    return server.isEmpty() ? error.driverText().trimmed() : server;
}

} // namespace

Database::Database()
    : mName(nextConnectionName())
    , mDialect(&SqlDialect::postgres())
{}

Database::~Database()
{
    close();
    QSqlDatabase::removeDatabase(mName);
}

void Database::open(const ConnectionInfo &info)
{
    close();
    if (info.host.trimmed().isEmpty())
        throw DbError(DbError::Kind::Connect, QStringLiteral("Sunucu adresi tanımlı değil (Ayarlar.ini, [Connect] Host)."));
    mInfo = info;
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
    mTimeoutSeconds = -1;
    mDepth = 0;
    mRolledBack = false;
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

QSqlDatabase Database::handle() const
{
    if (!isOpen())
        throw DbError(DbError::Kind::ConnectionLost, QStringLiteral("Veritabanı bağlantısı açık değil."));
    return QSqlDatabase::database(mName, false);
}

void Database::useTimeout(CommandTimeout timeout)
{
    const int seconds = static_cast<int>(timeout);
    if (seconds == mTimeoutSeconds)
        return;
    QSqlQuery query(handle());
    if (!query.exec(mDialect->statementTimeout(seconds)))
        throw error(query.lastError());
    mTimeoutSeconds = seconds;
}

void Database::begin()
{
    if (mDepth == 0) {
        if (!handle().transaction())
            throw error(handle().lastError());
        mRolledBack = false;
    }
    ++mDepth;
}

void Database::commit()
{
    if (mDepth == 0)
        throw DbError(DbError::Kind::Usage, QStringLiteral("Açık bir işlem (transaction) yok."));
    if (--mDepth > 0)
        return;
    if (mRolledBack)
        throw DbError(DbError::Kind::Statement, QStringLiteral("İç işlem geri alındığı için işlem kaydedilmedi."));
    if (!handle().commit())
        throw error(handle().lastError());
}

void Database::rollback()
{
    if (mDepth == 0)
        return;
    if (!mRolledBack && isOpen())
        handle().rollback();
    mRolledBack = true;
    --mDepth;
}

DbError Database::error(const QSqlError &error) const
{
    return DbError(mDialect->classify(error), errorText(error), error.nativeErrorCode());
}

} // namespace b2b
