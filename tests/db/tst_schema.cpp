/*
 * Builds two databases with the server's install-db script, using identical arguments (demo data,
 * 120 products, 12 customers), and checks them. Named tables must not be empty, the product count
 * must follow the size option, and every dbo view must answer. Four tables must also hold the same
 * content in both copies. initTestCase must succeed first, because every other test reads mDb or
 * mTwin. cleanupTestCase closes both connections and drops both databases through a fresh admin
 * connection. One further check opens the shared test copy and requires its exchange-rate rows to
 * be dated today.
 */
#include "db/database.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QProcess>
#include <QtTest>

using namespace b2b;

/** The schema applies to an empty database and the generator fills it, the same way twice. */
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void demoDataFillsEveryArea_data();
    void demoDataFillsEveryArea();
    void sizeKnobIsHonoured();
    void everyViewAnswers();
    void generatorIsDeterministic_data();
    void generatorIsDeterministic();
    void testTemplateEndsToday();

private:
    /** Runs a program against the test server; returns its output when it fails. */
    static QByteArray run(const QString &program, const QStringList &arguments);
    // Runs sql with the run-time timeout and returns the first column of the first row as text, or
    // a null string when there is no row.
    static QString scalar(Database &db, const QString &sql);

    // Both names carry the process id, so test processes running at the same time build different
    // databases.
    QString mFirst;
    QString mSecond;
    Database mDb;
    // The second copy, built with the same arguments as mDb, so that generatorIsDeterministic can
    // compare the two.
    Database mTwin;
};

QByteArray TestSchema::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(test::TestDatabase::pgOrtami());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to 300 seconds; on timeout it returns a message naming the program, so the caller
    // still sees a non-empty failure.
    if (!process.waitForFinished(300000))
        return program.toUtf8() + " did not finish";
    // Output is merged stdout and stderr, returned only on a non-zero exit code; an empty result
    // means success.
    return process.exitCode() == 0 ? QByteArray() : process.readAll();
}

QString TestSchema::scalar(Database &db, const QString &sql)
{
    Query q(db, sql, CommandTimeout::RunTime);
    q.exec();
    return q.next() ? q.value(q.columnNames().constFirst()).toString() : QString();
}

void TestSchema::initTestCase()
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    mFirst = QStringLiteral("t_schema_a_") + pid;
    mSecond = QStringLiteral("t_schema_b_") + pid;
    for (const QString &name : {mFirst, mSecond}) {
        const QByteArray failure =
            run(QStringLiteral(B2B_SOURCE_DIR "/server/install-db"),
                {name, QStringLiteral("--replace"), QStringLiteral("--demo"), QStringLiteral("--products"),
                 QStringLiteral("120"), QStringLiteral("--customers"), QStringLiteral("12")});
        // QVERIFY2 returns from initTestCase on the first failed install, so both connections are
        // opened only after both installs succeeded.
        QVERIFY2(failure.isEmpty(), failure.constData());
    }
    mDb.open(test::TestDatabase::server(mFirst));
    mTwin.open(test::TestDatabase::server(mSecond));
}

void TestSchema::cleanupTestCase()
{
    mDb.close();
    mTwin.close();
    Database admin;
    admin.open(test::TestDatabase::server());
    // WITH (FORCE) lets PostgreSQL drop each database even if another session is still connected
    // to it.
    for (const QString &name : {mFirst, mSecond})
        Query(admin, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name)).exec();
}

void TestSchema::demoDataFillsEveryArea_data()
{
    QTest::addColumn<QString>("table");
    const char *tables[] = {"tb_ayarlar", "tb_carisabit", "tb_plasiyer", "tblstsabit", "tb_stoksabit", "tb_doviz",
                            "tb_subeler", "tb_robot", "tb_tamamlayici_urun", "tb_tamamlayici_urundetay",
                            "tblsipamas", "tblsipatra", "tblsthar", "tblfatuirs", "tblcahar", "tb_siparis",
                            "tb_siparisdetay", "tb_sepet", "tb_banner", "tb_footer"};
    for (const char *table : tables)
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestSchema::demoDataFillsEveryArea()
{
    QFETCH(QString, table);
    // Each table must hold at least one row; the failure message names the table.
    QVERIFY2(scalar(mDb, QStringLiteral("SELECT count(*) FROM dbo.%1").arg(table)).toInt() > 0, qPrintable(table));
}

void TestSchema::sizeKnobIsHonoured()
{
    QCOMPARE(scalar(mDb, QStringLiteral("SELECT count(*) FROM tb_ayarlar")).toInt(), 1);
    // 120 is the --products value passed in initTestCase; tb_ayarlar must hold exactly one row.
    QCOMPARE(scalar(mDb, QStringLiteral("SELECT count(*) FROM tblstsabit")).toInt(), 120);
}

void TestSchema::everyViewAnswers()
{
    // Views come from the server's catalogue, ordered by name, so a broken view fails at the same
    // point on every run.
    Query views(mDb, QStringLiteral("SELECT table_name FROM information_schema.views WHERE table_schema = 'dbo' ORDER BY 1"));
    views.exec();
    int count = 0;
    while (views.next()) {
        const QString view = views.text(QStringLiteral("table_name"));
        // Names come from the server's own catalogue; quoting keeps them exact.
        Query rows(mDb, QStringLiteral("SELECT * FROM dbo.\"%1\" LIMIT 20").arg(view), CommandTimeout::RunTime);
        try {
            rows.exec();
        } catch (const std::exception &e) {
            QFAIL(qPrintable(view + QStringLiteral(": ") + QString::fromUtf8(e.what())));
        }
        ++count;
    }
    // At least ten views must have been queried, so an empty catalogue result cannot pass.
    QVERIFY(count >= 10);
}

void TestSchema::generatorIsDeterministic_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"tblstsabit", "tb_carisabit", "tblsipatra", "tblcahar"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

void TestSchema::generatorIsDeterministic()
{
    QFETCH(QString, table);
    // Password hashes are salted anew on every run: a password column is compared by the demo
    // password it accepts, every other column by its value.
    const QString digest = QStringLiteral(
        "SELECT md5(string_agg(r::text, '|' ORDER BY r::text)) FROM ("
        " SELECT (SELECT jsonb_object_agg(e.key, CASE WHEN e.key ~ '^sifre[0-9]*$' AND jsonb_typeof(e.value) = 'string' THEN"
        "   to_jsonb(CASE WHEN dbo.af_SifreDogru(e.value #>> '{}', dbo.af_SifreOzeti('demo123')) THEN 'demo123'"
        "                 WHEN dbo.af_SifreDogru(e.value #>> '{}', dbo.af_SifreOzeti('abc')) THEN 'abc'"
        "                 ELSE 'başka' END) ELSE e.value END) FROM jsonb_each(to_jsonb(t)) e) AS r"
        " FROM dbo.%1 t) x").arg(table);
    // Any changed, extra or missing row in either copy changes its digest.
    QCOMPARE(scalar(mTwin, digest), scalar(mDb, digest));
}

void TestSchema::testTemplateEndsToday()
{
    // The tests' copy of the demo: its history is dated back from the day the tests run,
    // so that comparisons with the current date (this year's purchases) hold on any day.
    test::TestDatabase kopya;
    Database db;
    db.open(kopya.yonetici());
    // Counts the tb_doviz rows whose update date is not the current date; the test needs that
    // count to be 0.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM tb_doviz WHERE GUNCELLEME_ZAMANI::date <> CURRENT_DATE")),
             QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
