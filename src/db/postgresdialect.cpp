#include "connectioninfo.h"
#include "database.h"
#include "sqldialect.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>

#include <algorithm>
#include <memory>

namespace b2b {

namespace {

/** libpq conninfo value: single-quoted with backslash escapes. */
QString conninfoValue(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    // Qt's driver splits its option string at semicolons.
    value.replace(QLatin1Char(';'), QLatin1Char(','));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

/** Procedure names may carry a schema ("dbo.ap_x"); parameter names may not. */
void requireName(const QString &name, bool qualified)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    static const QRegularExpression withSchema(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_][A-Za-z0-9_]*$"));
    if (!(qualified ? withSchema : plain).match(name).hasMatch())
        throw DbError(DbError::Kind::Usage, QStringLiteral("Geçersiz ad: %1").arg(name));
}

/** libpq's connection behind an open Qt connection; null for another driver. */
PGconn *libpqBaglantisi(const QSqlDatabase &db)
{
    const QVariant baglanti = db.driver()->handle();
    // Qt names the handle by the struct behind libpq's typedef.
    if (!baglanti.isValid()
        || (qstrcmp(baglanti.typeName(), "PGconn*") != 0 && qstrcmp(baglanti.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(baglanti.constData());
}

/**
 * PostgreSQL has no procedures with output parameters that Qt's driver can call, so every
 * ap_... procedure is a function:
 *  - without outputs it returns its rows:  SELECT * FROM ap_x(a => ?, b => ?)
 *  - with outputs it returns one row holding the OUT parameters; a row set travels as the
 *    OUT parameter "rs" of type refcursor, fetched in the same transaction.
 * Parameters are passed by name, so their order in the call does not matter.
 */
class PostgresDialect final : public SqlDialect
{
public:
    QString driverName() const override { return QStringLiteral("QPSQL"); }
    QString serverEncoding() const override { return QStringLiteral("SHOW server_encoding"); }
    bool sekizBitKodlama(const QString &encoding) const override { return encoding != QLatin1String("UTF8"); }

    std::function<void()> iptalEdici(const QSqlDatabase &db) const override
    {
        PGconn *baglanti = libpqBaglantisi(db);
        if (!baglanti)
            return [] {};
        // The cancel request carries the server's address and key, not the connection itself.
        std::shared_ptr<PGcancel> iptal(PQgetCancel(baglanti), [](PGcancel *p) { PQfreeCancel(p); });
        if (!iptal)
            return [] {};
        return [iptal] {
            char hata[256];
            PQcancel(iptal.get(), hata, sizeof hata);
        };
    }

    std::optional<BetikHatasi> betik(const QSqlDatabase &db, const QString &sql) const override
    {
        PGconn *baglanti = libpqBaglantisi(db);
        if (!baglanti)
            return BetikHatasi{QStringLiteral("Bağlantı bir PostgreSQL bağlantısı değil."), {}};
        // The driver reports only a text's first result; libpq's simple query stops at the
        // failing statement and returns its error, the others rolled back with it.
        std::unique_ptr<PGresult, void (*)(PGresult *)> sonuc(PQexec(baglanti, sql.toUtf8().constData()), PQclear);
        const ExecStatusType durum = sonuc ? PQresultStatus(sonuc.get()) : PGRES_FATAL_ERROR;
        if (durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK || durum == PGRES_EMPTY_QUERY)
            return std::nullopt;
        return BetikHatasi{QString::fromUtf8(sonuc ? PQresultErrorMessage(sonuc.get()) : PQerrorMessage(baglanti)).trimmed(),
                           QString::fromLatin1(sonuc ? PQresultErrorField(sonuc.get(), PG_DIAG_SQLSTATE) : nullptr)};
    }

    QString connectOptions(const ConnectionInfo &info, int connectTimeoutSeconds) const override
    {
        // Objects live in schema dbo, as on the original server; unqualified names find them too.
        // The session starts with the default command time-out, so it is never unlimited.
        QString options =
            QStringLiteral("connect_timeout=%1;application_name=%2;options='-c search_path=dbo,public -c statement_timeout=%3'")
                .arg(connectTimeoutSeconds)
                .arg(conninfoValue(info.applicationName.left(63)))
                .arg(static_cast<int>(CommandTimeout::Default) * 1000);
        // Encryption in transit; verify-full with a CA file is what a production installation uses.
        if (!info.sslMode.isEmpty())
            options += QStringLiteral(";sslmode=") + conninfoValue(info.sslMode);
        if (!info.sslRootCert.isEmpty())
            options += QStringLiteral(";sslrootcert=") + conninfoValue(info.sslRootCert);
        return options;
    }

    QString statementTimeout(int seconds) const override
    {
        return QStringLiteral("SET statement_timeout = %1").arg(qMax(0, seconds) * 1000);
    }

    QString savepoint(int level) const override { return QStringLiteral("SAVEPOINT b2b_%1").arg(level); }
    QString releaseSavepoint(int level) const override { return QStringLiteral("RELEASE SAVEPOINT b2b_%1").arg(level); }
    QString rollbackToSavepoint(int level) const override
    {
        return QStringLiteral("ROLLBACK TO SAVEPOINT b2b_%1").arg(level);
    }

    QString procedureCall(const QString &procedure, const QStringList &parameterNames) const override
    {
        requireName(procedure, true);
        QStringList arguments;
        for (const QString &name : parameterNames) {
            requireName(name, false);
            const auto sameName = [&name](const QString &other) { return other.compare(name, Qt::CaseInsensitive) == 0; };
            if (std::count_if(parameterNames.cbegin(), parameterNames.cend(), sameName) > 1)
                throw DbError(DbError::Kind::Usage, QStringLiteral("Parametre iki kez verildi: %1").arg(name));
            arguments.append(QStringLiteral("\"%1\" => :%2").arg(name.toLower(), name));
        }
        return QStringLiteral("SELECT * FROM %1(%2)").arg(procedure, arguments.join(QLatin1String(", ")));
    }

    QString insertIfAbsent(const QString &table, const QStringList &keyColumns,
                           const QStringList &valueColumns) const override
    {
        requireName(table, true);
        QStringList values;
        for (const QString &column : keyColumns + valueColumns) {
            requireName(column, false);
            values.append(QLatin1Char(':') + column);
        }
        return QStringLiteral("insert into %1 (%2) values (%3) on conflict (%4) do nothing")
            .arg(table, (keyColumns + valueColumns).join(QLatin1Char(',')), values.join(QLatin1Char(',')),
                 keyColumns.join(QLatin1Char(',')));
    }

    QString adliKilit() const override { return QStringLiteral("SELECT pg_advisory_lock(hashtextextended(:ANAHTAR, 0))"); }

    QString fetchCursor(const QString &cursorName) const override
    {
        QString quoted = cursorName;
        quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QStringLiteral("FETCH ALL FROM \"%1\"").arg(quoted);
    }

    QString rowSetOutput() const override { return QStringLiteral("rs"); }

    DbError::Kind classify(const QSqlError &error) const override
    {
        const QString state = error.nativeErrorCode();
        if (state == QLatin1String("57014"))
            return DbError::Kind::Timeout;
        if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01")
            || state == QLatin1String("57P02") || state == QLatin1String("57P03"))
            return DbError::Kind::ConnectionLost;
        const QString text = error.databaseText() + error.driverText();
        static const QStringList lostTexts = {
            QStringLiteral("server closed the connection"),
            QStringLiteral("no connection to the server"),
            QStringLiteral("terminating connection"),
            QStringLiteral("connection to server"),
            QStringLiteral("could not receive data from server"),
        };
        for (const QString &lost : lostTexts) {
            if (text.contains(lost, Qt::CaseInsensitive))
                return DbError::Kind::ConnectionLost;
        }
        return error.type() == QSqlError::ConnectionError ? DbError::Kind::ConnectionLost
                                                          : DbError::Kind::Statement;
    }
};

} // namespace

const SqlDialect &SqlDialect::postgres()
{
    static const PostgresDialect dialect;
    return dialect;
}

} // namespace b2b
