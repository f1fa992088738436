/*
 * Builds throwaway PostgreSQL databases for tests on the server named by the environment. server()
 * reads the host, port and administrator; the constructor copies a template database under a name
 * unique to the program, process and instance; the destructor drops it. info() and yonetici()
 * point the client role and the administrator at that copy.
 */
#include "testdatabase.h"

#include "core/baglantibilgisi.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <stdexcept>

namespace b2b::test {

namespace {

// An unset or empty variable throws with a hint, instead of connecting with blank values.
QString requiredEnv(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        throw std::runtime_error(std::string(name) + " is not set: run the database tests through ./scripts/test");
    return value;
}

} // namespace

ConnectionInfo TestDatabase::server(const QString &database)
{
    ConnectionInfo info;
    info.host = requiredEnv("B2B_DB_HOST");
    // A non-numeric port becomes 0 through toInt.
    info.port = requiredEnv("B2B_DB_PORT").toInt();
    info.userName = requiredEnv("B2B_DB_USER");
    // Only the password has a default; host, port and user must be set.
    info.password = qEnvironmentVariable("B2B_DB_PASSWORD", QStringLiteral("b2b"));
    info.database = database;
    info.applicationName = QStringLiteral("test-admin");
    return info;
}

// The settings PostgreSQL's command-line tools read, laid over this process's environment; no
// password is added.
QProcessEnvironment TestDatabase::pgOrtami()
{
    const ConnectionInfo sunucu = server();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), sunucu.host);
    env.insert(QStringLiteral("PGPORT"), QString::number(sunucu.port));
    env.insert(QStringLiteral("PGUSER"), sunucu.userName);
    return env;
}

TestDatabase::TestDatabase(bool empty)
{
    // Shared by every instance in the process, so copies alive at the same time get distinct
    // names.
    static int counter = 0;
    QString program = QCoreApplication::applicationName().toLower();
    program.replace(QRegularExpression(QStringLiteral("[^a-z0-9]")), QStringLiteral("_"));
    // An application named "My-Tests" with pid 4242 gives "t_my_tests_4242_1" for its first copy.
    mName = QStringLiteral("t_%1_%2_%3").arg(program).arg(QCoreApplication::applicationPid()).arg(++counter);
    // The template is pasted unquoted into CREATE DATABASE, hence the check on its name.
    const QString tmpl = empty ? QStringLiteral("template0") : requiredEnv("B2B_TEST_TEMPLATE");
    if (!QRegularExpression(QStringLiteral("^[a-z_][a-z0-9_]*$")).match(tmpl).hasMatch())
        throw std::runtime_error("B2B_TEST_TEMPLATE is not a plain database name");
    // A copy that a crashed run left under the same name goes first.
    adminStatements({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(mName),
                     QStringLiteral("CREATE DATABASE %1 OWNER b2b_sahip TEMPLATE %2").arg(mName, tmpl),
                     QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(mName),
                     QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO b2b_istemci").arg(mName),
                     QStringLiteral("GRANT CONNECT ON DATABASE %1 TO b2b_erp").arg(mName)});
}

// Failures are only warned about, since a destructor must not throw.
TestDatabase::~TestDatabase()
{
    try {
        adminStatements({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(mName)});
    } catch (const std::exception &e) {
        qWarning("could not drop the test database: %s", e.what());
    }
}

ConnectionInfo TestDatabase::info(const QString &applicationName) const
{
    ConnectionInfo info = server(mName);
    // The copy as the client role sees it: credentials from the B2B_ISTEMCI variables, everything
    // else from server().
    info.userName = requiredEnv("B2B_ISTEMCI_USER");
    info.password = requiredEnv("B2B_ISTEMCI_PASSWORD");
    info.applicationName = applicationName;
    return info;
}

ConnectionInfo TestDatabase::yonetici() const
{
    ConnectionInfo info = server(mName);
    info.applicationName = QStringLiteral("test-yonetici");
    return info;
}

// An empty host or database keeps the value from info(); a non-empty one overrides it.
void TestDatabase::ayarlaraYaz(const TProperties &props, const QString &database, const QString &host) const
{
    ConnectionInfo baglanti = info();
    if (!host.isEmpty())
        baglanti.host = host;
    if (!database.isEmpty())
        baglanti.database = database;
    baglantiAyarlariniYaz(props, baglanti);
}

void TestDatabase::adminStatements(const QStringList &statements) const
{
    // Names are made here from the program name and a counter, never from outside input.
    Database admin;
    admin.open(server());
    // CREATE DATABASE cannot share a statement text with others; they run one by one.
    Query(admin, QStringLiteral("SET client_min_messages = warning")).exec();
    for (const QString &sql : statements)
        Query(admin, sql, CommandTimeout::RunTime).exec();
}

} // namespace b2b::test
