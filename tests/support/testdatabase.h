#pragma once

#include "db/connectioninfo.h"

#include <QProcessEnvironment>

namespace b2b {
class TProperties;
}

namespace b2b::test {

/**
 * A database of its own for one test program, copied from the template that
 * ./scripts/test builds (schema and a small demo data set), and dropped afterwards.
 * The server comes from B2B_DB_HOST, B2B_DB_PORT and B2B_DB_USER (its administrator); the
 * program's role from B2B_ISTEMCI_USER and B2B_ISTEMCI_PASSWORD.
 */
class TestDatabase
{
public:
    /** empty = true: schema not applied, a bare database. */
    explicit TestDatabase(bool empty = false);
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString name() const { return mName; }
    /** The database as an installation reaches it: the client role, no session until a login. */
    ConnectionInfo info(const QString &applicationName = QStringLiteral("test")) const;
    /**
     * The same database as its administrator reaches it: for the rows a test sets up or
     * inspects behind the program's back, never for the code under test.
     */
    ConnectionInfo yonetici() const;
    /**
     * Points the program's Ayarlar.ini (in the settings' folder) at this database, enciphered
     * as an installation keeps it; database and host replace the name and the server's
     * address when given (the test server also listens on 127.0.0.1).
     */
    void ayarlaraYaz(const TProperties &props, const QString &database = QString(), const QString &host = QString()) const;

    /** The server itself, without a database of the test's own. */
    static ConnectionInfo server(const QString &database = QStringLiteral("postgres"));
    /** The environment that points libpq's tools (psql, the scripts) at the test server. */
    static QProcessEnvironment pgOrtami();

private:
    void adminStatements(const QStringList &statements) const;

    QString mName;
};

} // namespace b2b::test
