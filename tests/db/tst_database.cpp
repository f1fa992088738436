/*
 * Tests the database layer against a live PostgreSQL server: named binding, column reads,
 * procedure calls with outputs and cursors, the insert-if-absent statement, server errors,
 * time-outs, cancelling, scripts, nested transactions, connection settings and connect failures.
 * initTestCase opens one administrator connection, mDb, and builds a dbo schema holding tb_deneme
 * and two functions. Most slots run on that connection and share its rows, so each slot that adds
 * rows to tb_deneme removes them again. Slots that need other connection settings open their own
 * Database from the test server's ConnectionInfo. Failures are checked through DbError's kind,
 * SQLSTATE and text.
 */
#include "core/textcodec.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"
#include "db/sqldialect.h"
#include "db/transaction.h"
#include "testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>
#include <thread>

using namespace b2b;

// Slots run in the order declared here. scriptStopsAtItsFailingStatement reads the whole of
// tb_deneme, so every slot before it must leave the table at its two initial rows.
class TestDatabaseLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bindsByNameInAnyCase();
    void parameterMistakesAreReported();
    void textWithNulIsRefused_data();
    void textWithNulIsRefused();
    void columnsReadByNameInAnyCase();
    void procedureWithOutputsAndRows();
    void procedureWithoutOutputs();
    void insertIfAbsentLeavesAnExistingRow();
    void serverErrorCarriesServerText();
    void commandTimeout();
    void longerTimeoutLetsSlowStatementsFinish();
    void runningStatementIsCancelledFromAnotherThread();
    void scriptStopsAtItsFailingStatement();
    void nestedTransactions();
    void timeoutSurvivesRollback();
    void usageMistakes();
    void applicationNameReachesServer();
    void encryptionInTransit_data();
    void encryptionInTransit();
    void unicodeServerTakesTurkishLettersAsTyped();
    void sekizBitServerTakesTurkishLettersAsStored();
    void connectFailure();
    void lostConnectionIsRecognised();

private:
    // Owns the test server's database for the whole run; mDb is opened on its administrator
    // account.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // Shared administrator connection, opened in initTestCase and used by most slots.
    Database mDb;
};

// Every later slot depends on this schema. tb_deneme holds A-1 (price 12.5, active, state E) and B
// 2 (price 7, inactive, state H). ap_DenemeCikis answers through OUT values plus an open cursor,
// while ap_DenemeListe returns a table directly.
void TestDatabaseLayer::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>(true);
    // The layer's own schema, made by the database's administrator.
    mDb.open(mTestDb->yonetici());
    mDb.betik(QStringLiteral(R"(
        CREATE SCHEMA dbo;
        CREATE TABLE dbo.tb_deneme (kod varchar(20) PRIMARY KEY, ad text, fiyat numeric(18,4), aktif boolean, durum char(1));
        INSERT INTO dbo.tb_deneme VALUES ('A-1', 'Fren balatası', 12.5, true, 'E'), ('B 2', 'Şanzıman yağı', 7, false, 'H');
        -- The shape every procedure with outputs has: OUT values plus a refcursor "rs".
        CREATE FUNCTION dbo.ap_DenemeCikis(kod text, esik numeric, OUT sonuc int, OUT mesaj text, OUT rs refcursor) AS $$
        BEGIN
          sonuc := (SELECT count(*) FROM dbo.tb_deneme WHERE fiyat >= esik);
          mesaj := 'Aranan: ' || kod;
          OPEN rs FOR SELECT d.kod AS "KOD", d.ad AS "AD" FROM dbo.tb_deneme d WHERE d.fiyat >= esik ORDER BY d.kod;
        END $$ LANGUAGE plpgsql;
        CREATE FUNCTION dbo.ap_DenemeListe("user" text, durum char(1)) RETURNS TABLE (kod varchar, sahibi text) AS $$
          SELECT d.kod, "user" FROM dbo.tb_deneme d WHERE d.durum = ap_DenemeListe.durum ORDER BY d.kod
        $$ LANGUAGE sql;
    )"));
}

// Parameter names match case-blind: one bind of KOD fills both :kod and :KOD, and etiket fills
// :Etiket. With 'B 2' only row B 2 matches, so AD is the label followed by its name, and there is
// no second row.
void TestDatabaseLayer::bindsByNameInAnyCase()
{
    Query q(mDb, QStringLiteral("SELECT kod, :Etiket || ad AS ad FROM tb_deneme WHERE kod = :kod OR ad = :KOD ORDER BY kod"));
    q.bind(QStringLiteral("KOD"), QStringLiteral("B 2")).bind(QStringLiteral("etiket"), QStringLiteral("» ")).exec();
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("AD")), QStringLiteral("» Şanzıman yağı"));
    QVERIFY(!q.next());

    // A value that looks like SQL stays a value.
    Query hostile(mDb, QStringLiteral("SELECT count(*) AS n FROM tb_deneme WHERE kod = :kod"));
    // The text travels as a bound value, so the WHERE compares kod with the whole string. No row
    // has that code, and the count is 0.
    hostile.bind(QStringLiteral("kod"), QStringLiteral("x' OR '1'='1")).exec();
    QVERIFY(hostile.next());
    QCOMPARE(hostile.integer(QStringLiteral("n")), 0);
}

void TestDatabaseLayer::parameterMistakesAreReported()
{
    Query unknown(mDb, QStringLiteral("SELECT :a"));
    // A name that is absent from the statement is refused at bind time, before anything is sent.
    QVERIFY_THROWS_EXCEPTION(DbError, unknown.bind(QStringLiteral("b"), 1));

    Query unbound(mDb, QStringLiteral("SELECT :a, :b"));
    unbound.bind(QStringLiteral("a"), 1);
    // Leaving :b unbound must be caught by exec as a Usage error whose text names the parameter,
    // checked here as an upper-case B.
    try {
        unbound.exec();
        QFAIL("an unbound parameter must not run");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Usage);
        QVERIFY2(e.text().contains(QLatin1String("B")), qPrintable(e.text()));
    }
}

// Rows with a NUL anywhere must be refused. Other text, including Turkish letters and an empty
// string, must round-trip unchanged.
void TestDatabaseLayer::textWithNulIsRefused_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("reddedilir");
    QTest::newRow("NUL inside") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << true;
    QTest::newRow("NUL at the end") << QStringLiteral("FREN") + QChar(0) << true;
    QTest::newRow("NUL alone") << QString(QChar(0)) << true;
    QTest::newRow("Turkish letters pass") << QStringLiteral("Şİğ ıöç") << false;
    // Whether a null QString reaches the server as NULL or as empty text, the coalesce turns it
    // into ''. Reading that back compares equal to QString().
    QTest::newRow("empty passes") << QString() << false;
}

// A refusal is acceptable only for rows that expect one; otherwise the value read back must equal
// the one bound.
void TestDatabaseLayer::textWithNulIsRefused()
{
    QFETCH(QString, metin);
    QFETCH(bool, reddedilir);
    Query q(mDb, QStringLiteral("SELECT coalesce(CAST(:metin AS text), '') AS deger"));
    try {
        q.bind(QStringLiteral("metin"), metin).exec();
    } catch (const DbError &e) {
        QVERIFY2(reddedilir, qPrintable(e.text()));
        QCOMPARE(e.kind(), DbError::Kind::Usage);
        // The message must say both what was wrong (NUL) and which parameter carried it (metin).
        QVERIFY2(e.text().contains(QLatin1String("NUL")) && e.text().contains(QLatin1String("metin")), qPrintable(e.text()));
        // A procedure's inputs go through the same binding.
        QVERIFY_THROWS_EXCEPTION(DbError, ProcedureCall(mDb, QStringLiteral("ap_AracModel"))
                                              .input(QStringLiteral("MARKA"), metin)
                                              .exec());
        return;
    }
    QVERIFY(!reddedilir);
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("deger")), metin);
}

// Columns are matched case-blind whatever case the SQL used, including a quoted upper-case alias.
void TestDatabaseLayer::columnsReadByNameInAnyCase()
{
    Query q(mDb, QStringLiteral("SELECT kod AS \"STOK_KODU\", fiyat, aktif, durum FROM tb_deneme WHERE kod = :k"));
    q.bind(QStringLiteral("k"), QStringLiteral("A-1")).exec();
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("stok_kodu")), QStringLiteral("A-1"));
    QCOMPARE(q.real(QStringLiteral("FIYAT")), 12.5);
    QVERIFY(q.bit(QStringLiteral("Aktif")));
    // eFlag reads the one-letter state column; A-1 was stored with 'E' and reads as true.
    QVERIFY(q.eFlag(QStringLiteral("DURUM")));
    QVERIFY(q.hasColumn(QStringLiteral("Durum")));
    // An unknown column throws instead of returning an empty value.
    QVERIFY_THROWS_EXCEPTION(DbError, q.value(QStringLiteral("YOK")));
}

// Outputs are read back through outputValue and the cursor through rows(); input and output names
// differ in case from the function's.
void TestDatabaseLayer::procedureWithOutputsAndRows()
{
    ProcedureCall call(mDb, QStringLiteral("ap_DenemeCikis"));
    // Given out of order: parameters travel by name.
    call.input(QStringLiteral("ESIK"), 5).input(QStringLiteral("KOD"), QStringLiteral("fren"));
    call.output(QStringLiteral("SONUC")).output(QStringLiteral("Mesaj")).exec();
    QCOMPARE(call.outputValue(QStringLiteral("sonuc")).toInt(), 2);
    QCOMPARE(call.outputValue(QStringLiteral("MESAJ")).toString(), QStringLiteral("Aranan: fren"));
    QStringList kodlar;
    // The loop relies on rows() handing back the same row set on every call, advanced by next().
    while (call.rows().next())
        kodlar.append(call.rows().text(QStringLiteral("KOD")));
    QCOMPARE(kodlar, (QStringList{QStringLiteral("A-1"), QStringLiteral("B 2")}));
    // Although the call with outputs runs in a transaction of its own, none is left open on mDb
    // once exec returns.
    QVERIFY(!mDb.inTransaction());
    // Only requested outputs can be read; an unknown name throws.
    QVERIFY_THROWS_EXCEPTION(DbError, call.outputValue(QStringLiteral("YOK")));
}

void TestDatabaseLayer::procedureWithoutOutputs()
{
    // "user" is a reserved word: parameter names must still pass.
    ProcedureCall call(mDb, QStringLiteral("ap_DenemeListe"));
    // Upper-case names reach the lower-case parameters. State H selects only B 2, and SAHIBI
    // echoes the value given for USER.
    call.input(QStringLiteral("DURUM"), QStringLiteral("H")).input(QStringLiteral("USER"), QStringLiteral("ali")).exec();
    QVERIFY(call.rows().next());
    QCOMPARE(call.rows().text(QStringLiteral("KOD")), QStringLiteral("B 2"));
    QCOMPARE(call.rows().text(QStringLiteral("SAHIBI")), QStringLiteral("ali"));
    QVERIFY(!call.rows().next());

    // A procedure name that holds a statement separator is refused, so tb_deneme is still there
    // for later slots.
    QVERIFY_THROWS_EXCEPTION(DbError, ProcedureCall(mDb, QStringLiteral("ap_x; drop table tb_deneme")).exec());
}

// tb_satir's key is (cari, stok). kayit is left to its default, so an overwrite of an existing row
// would show.
void TestDatabaseLayer::insertIfAbsentLeavesAnExistingRow()
{
    Query(mDb, QStringLiteral("CREATE TABLE dbo.tb_satir (cari text, stok text, miktar numeric, notu text, "
                              "kayit text DEFAULT 'ilk', PRIMARY KEY (cari, stok))"))
        .exec();
    // The generated statement binds the key and value columns by these names; kayit is in neither
    // list.
    const QString sql = mDb.dialect().insertIfAbsent(QStringLiteral("tb_satir"), {QStringLiteral("cari"), QStringLiteral("stok")},
                                                     {QStringLiteral("miktar"), QStringLiteral("notu")});
    const auto yaz = [&](const char *stok, double miktar, const char *notu) {
        Query q(mDb, sql);
        q.bind(QStringLiteral("cari"), QStringLiteral("C1"))
            .bind(QStringLiteral("stok"), QString::fromUtf8(stok))
            .bind(QStringLiteral("miktar"), miktar)
            .bind(QStringLiteral("notu"), QString::fromUtf8(notu))
            .exec();
        // Returns the server's affected-row count: 1 for an insert, 0 when the key is already
        // there.
        return q.numRowsAffected();
    };
    QCOMPARE(yaz("S1", 2, "acil"), 1);
    QCOMPARE(yaz("S2", 1, ""), 1);
    // Marks S1 by hand; if the later call with key S1 wrote anything, kayit or miktar would
    // change.
    Query(mDb, QStringLiteral("UPDATE tb_satir SET kayit = 'elle' WHERE stok = 'S1'")).exec();
    // The same key again: nothing is written and the count says so.
    QCOMPARE(yaz("S1", 5, "hafta sonu"), 0);

    Query q(mDb, QStringLiteral("SELECT stok, miktar, notu, kayit FROM tb_satir ORDER BY stok"));
    q.exec();
    QStringList satirlar;
    while (q.next())
        satirlar.append(QStringList{q.text(QStringLiteral("stok")), QString::number(q.real(QStringLiteral("miktar"))),
                                    q.text(QStringLiteral("notu")), q.text(QStringLiteral("kayit"))}
                            .join(QLatin1Char('|')));
    // S1 keeps 2, acil and the manual mark. S2's empty note reads back as an empty field between
    // the separators, and S2 carries the default 'ilk'.
    QCOMPARE(satirlar, (QStringList{QStringLiteral("S1|2|acil|elle"), QStringLiteral("S2|1||ilk")}));

    // A column name carrying SQL is refused by the dialect itself, before any statement exists.
    QVERIFY_THROWS_EXCEPTION(DbError, mDb.dialect().insertIfAbsent(QStringLiteral("tb_satir"), {QStringLiteral("cari")},
                                                           {QStringLiteral("miktar=0; drop table tb_satir")}));
}

void TestDatabaseLayer::serverErrorCarriesServerText()
{
    const struct
    {
        QString sql;
        QString serverText;
        QString sqlState;
    } cases[] = {
        {QStringLiteral("SELECT 1/0"), QStringLiteral("division by zero"), QStringLiteral("22012")},
        {QStringLiteral("SELECT * FROM tb_yok"), QStringLiteral("tb_yok"), QStringLiteral("42P01")},
        {QStringLiteral("INSERT INTO tb_deneme (kod) VALUES ('A-1')"), QStringLiteral("duplicate key"), QStringLiteral("23505")},
    };
    // Each statement must fail as a Statement error whose text holds the server's words and whose
    // SQLSTATE is the server's.
    for (const auto &c : cases) {
        try {
            Query(mDb, c.sql).exec();
            QFAIL(qPrintable(c.sql));
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Statement);
            QVERIFY2(e.text().contains(c.serverText), qPrintable(e.text()));
            QCOMPARE(e.sqlState(), c.sqlState);
        }
    }
    // The connection stays usable after a refused statement.
    Query after(mDb, QStringLiteral("SELECT 1 AS bir"));
    after.exec();
    QVERIFY(after.next());
}

// Runs on the default time-out. The 8 s sleep must be stopped, but not before 4.5 s, which puts
// the default between the two.
void TestDatabaseLayer::commandTimeout()
{
    QElapsedTimer timer;
    timer.start();
    try {
        Query(mDb, QStringLiteral("SELECT pg_sleep(8)")).exec();
        QFAIL("the default time-out must stop an 8 s statement");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Timeout);
        QCOMPARE(e.sqlState(), QStringLiteral("57014"));
    }
    QVERIFY2(timer.elapsed() >= 4500, qPrintable(QString::number(timer.elapsed())));
}

void TestDatabaseLayer::longerTimeoutLetsSlowStatementsFinish()
{
    // RunTime lets a 5.5 s statement finish. The 6 s statement after it runs on the default and
    // must fail, so the longer limit holds for one statement only.
    Query slow(mDb, QStringLiteral("SELECT pg_sleep(5.5) IS NULL AS bitti"), CommandTimeout::RunTime);
    slow.exec();
    QVERIFY(slow.next());
    // And the next default statement is limited again.
    QVERIFY_THROWS_EXCEPTION(DbError, Query(mDb, QStringLiteral("SELECT pg_sleep(6)")).exec());
}

void TestDatabaseLayer::scriptStopsAtItsFailingStatement()
{
    // The third statement breaks a NOT NULL: the script says so, and the first two are undone.
    try {
        mDb.betik(QStringLiteral("INSERT INTO dbo.tb_deneme (kod, ad) VALUES ('S-1', 'Betik'); "
                                 "UPDATE dbo.tb_deneme SET ad = 'Değişti' WHERE kod = 'A-1'; "
                                 "CREATE TEMP TABLE betik_deneme (x int NOT NULL); INSERT INTO betik_deneme VALUES (NULL);"));
        QFAIL("the failing statement went unnoticed");
    } catch (const DbError &e) {
        // The script's error carries the failing statement's SQLSTATE and the server's text naming
        // its table.
        QCOMPARE(e.sqlState(), QStringLiteral("23502"));
        QVERIFY2(e.text().contains(QStringLiteral("betik_deneme")), qPrintable(e.text()));
    }
    Query q(mDb, QStringLiteral("SELECT string_agg(kod || '=' || ad, ',' ORDER BY kod) AS s FROM dbo.tb_deneme"));
    q.exec();
    QVERIFY(q.next());
    // Both rows keep their original names and S-1 is absent: everything the script did before its
    // failure was undone.
    QCOMPARE(q.text(QStringLiteral("s")), QStringLiteral("A-1=Fren balatası,B 2=Şanzıman yağı"));

    // A script whose statements all succeed runs to its end; inserting and deleting S-1 leaves the
    // table as it was.
    mDb.betik(QStringLiteral("INSERT INTO dbo.tb_deneme (kod, ad) VALUES ('S-1', 'Betik'); DELETE FROM dbo.tb_deneme WHERE kod = 'S-1';"));
}

void TestDatabaseLayer::runningStatementIsCancelledFromAnotherThread()
{
    // A statement well inside the time-out, stopped by another thread while it runs.
    const std::function<void()> iptal = mDb.iptalEdici();
    std::thread iptalEden([&iptal] {
        // Half a second in, the 4 s sleep is already running on the server.
        QThread::msleep(500);
        iptal();
    });
    try {
        Query(mDb, QStringLiteral("SELECT pg_sleep(4)")).exec();
        // The thread is joined on both paths, because a std::thread destroyed while still joinable
        // ends the program and QFAIL returns at once.
        iptalEden.join();
        QFAIL("the statement ran to its end");
    } catch (const DbError &e) {
        iptalEden.join();
        // A cancel from outside reports the same SQLSTATE as the time-out in commandTimeout.
        QCOMPARE(e.sqlState(), QStringLiteral("57014"));
    }
    // The connection goes on.
    Query sonra(mDb, QStringLiteral("SELECT 1 AS bir"));
    sonra.exec();
    QVERIFY(sonra.next());
}

void TestDatabaseLayer::nestedTransactions()
{
    // Lists the T codes in order, joined by commas. With none, string_agg gives NULL and the text
    // read back is empty.
    const auto kodlar = [this] {
        Query q(mDb, QStringLiteral("SELECT string_agg(kod, ',' ORDER BY kod) AS k FROM tb_deneme WHERE kod LIKE 'T%'"));
        q.exec();
        q.next();
        return q.text(QStringLiteral("k"));
    };
    const auto ekle = [this](const char *kod) {
        Query(mDb, QStringLiteral("INSERT INTO tb_deneme (kod) VALUES (:kod)")).bind(QStringLiteral("kod"), QString::fromLatin1(kod)).exec();
    };

    // An exception leaving the outer unit undoes everything, inner work included.
    try {
        Transaction outer(mDb);
        ekle("T1");
        {
            // An inner unit that ends without an exception keeps its work pending inside the outer
            // one.
            Transaction inner(mDb);
            ekle("T2");
        }
        QCOMPARE(kodlar(), QStringLiteral("T1,T2"));
        throw std::runtime_error("iptal");
    } catch (const std::runtime_error &) {
    }
    // Leaving both scopes through the exception undid T1 and T2 together.
    QCOMPARE(kodlar(), QString());
    QVERIFY(!mDb.inTransaction());

    // A failed inner unit that the caller handles undoes only its own work.
    {
        Transaction outer(mDb);
        ekle("T3");
        try {
            Transaction inner(mDb);
            ekle("T4");
            // The duplicate throws inside the inner unit. Unwinding it undoes T4 only; the outer
            // unit then adds T5 and keeps T3.
            ekle("T3"); // duplicate key
        } catch (const DbError &e) {
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
        }
        ekle("T5");
    }
    QCOMPARE(kodlar(), QStringLiteral("T3,T5"));
    // Removes T3 and T5 so that later slots find tb_deneme as initTestCase left it.
    Query(mDb, QStringLiteral("DELETE FROM tb_deneme WHERE kod LIKE 'T%'")).exec();
}

void TestDatabaseLayer::timeoutSurvivesRollback()
{
    // A procedure call with outputs sets the time-out inside its own transaction.
    try {
        Transaction outer(mDb);
        // ESIK gets text that is not a number, so the server refuses the call inside outer, and
        // outer's destructor rolls back.
        ProcedureCall(mDb, QStringLiteral("ap_DenemeCikis"), CommandTimeout::Report)
            .input(QStringLiteral("KOD"), QStringLiteral("x"))
            .input(QStringLiteral("ESIK"), QStringLiteral("sayı değil"))
            .output(QStringLiteral("SONUC"))
            .exec();
        QFAIL("a bad argument must fail");
    } catch (const DbError &) {
    }
    // The rollback undid the server's setting: the same time-out must be set again.
    Query show(mDb, QStringLiteral("SHOW statement_timeout"), CommandTimeout::Report);
    show.exec();
    QVERIFY(show.next());
    // The Report time-out is one minute. Reading 1min shows it was applied again after the
    // rollback.
    QCOMPARE(show.text(QStringLiteral("statement_timeout")), QStringLiteral("1min"));
}

void TestDatabaseLayer::usageMistakes()
{
    // True only for a DbError of kind Usage. A call that throws nothing gives false, and other
    // exceptions are not caught.
    const auto usage = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const DbError &e) {
            return e.kind() == DbError::Kind::Usage;
        }
        return false;
    };
    QVERIFY(usage([this] {
        // A dotted parameter name is a usage error.
        ProcedureCall(mDb, QStringLiteral("ap_DenemeListe")).input(QStringLiteral("a.b"), 1).exec();
    }));
    // The same parameter given twice in different case is a usage error, because names are
    // compared case-blind.
    QVERIFY(usage([this] {
        ProcedureCall(mDb, QStringLiteral("ap_DenemeListe"))
            .input(QStringLiteral("DURUM"), QStringLiteral("E"))
            .input(QStringLiteral("durum"), QStringLiteral("H"))
            .exec();
    }));
    // A connection stays with the thread that made it.
    bool refused = false;
    // refused is written on the other thread and read only after join.
    std::thread other([&] { refused = usage([this] { Query(mDb, QStringLiteral("SELECT 1")).exec(); }); });
    other.join();
    QVERIFY(refused);
}

void TestDatabaseLayer::applicationNameReachesServer()
{
    Database own;
    ConnectionInfo info = mTestDb->info();
    // The application name is passed as given, dots and all, and must come back unchanged from the
    // server.
    info.applicationName = QStringLiteral("120.01.001.t3.v1.0.0.1");
    own.open(info);
    Query q(own, QStringLiteral("SELECT current_setting('application_name') AS ad, current_setting('search_path') AS yol"));
    q.exec();
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("ad")), info.applicationName);
    // search_path starts with dbo, which is how the unqualified names used throughout, such as
    // tb_deneme, find the schema made in initTestCase.
    QVERIFY2(q.text(QStringLiteral("yol")).startsWith(QLatin1String("dbo")), qPrintable(q.text(QStringLiteral("yol"))));
}

// acilir says whether open must succeed; sifreli says whether the session must then be encrypted.
void TestDatabaseLayer::encryptionInTransit_data()
{
    QTest::addColumn<QString>("sslMode");
    QTest::addColumn<bool>("acilir");
    QTest::addColumn<bool>("sifreli");
    QTest::newRow("require") << "require" << true << true;
    QTest::newRow("prefer, the installations' default") << "prefer" << true << true;
    QTest::newRow("disable") << "disable" << true << false;
    // The test server's certificate is self-signed: verifying it without its CA file must fail.
    QTest::newRow("verify-full without the CA file") << "verify-full" << false << false;
}

void TestDatabaseLayer::encryptionInTransit()
{
    QFETCH(QString, sslMode);
    QFETCH(bool, acilir);
    QFETCH(bool, sifreli);
    // Over TCP, as an installation connects; the test server listens on 127.0.0.1 with TLS on.
    ConnectionInfo info = mTestDb->info();
    info.host = QStringLiteral("127.0.0.1");
    info.sslMode = sslMode;
    // Points at a root certificate the test never creates, so verify-full has no CA to check the
    // server against.
    info.sslRootCert = QDir(QDir::tempPath()).filePath(QStringLiteral("b2b-yok/root.crt"));
    Database own;
    try {
        own.open(info);
    } catch (const DbError &e) {
        QVERIFY2(!acilir, qPrintable(e.text()));
        // A refused TLS setup surfaces from open as a Connect error.
        QCOMPARE(e.kind(), DbError::Kind::Connect);
        return;
    }
    QVERIFY(acilir);
    // Asks the server about this connection's own backend. version is NULL on an unencrypted
    // session, hence the coalesce.
    Query q(own, QStringLiteral("SELECT s.ssl, coalesce(s.version, '') AS surum FROM pg_stat_ssl s WHERE s.pid = pg_backend_pid()"));
    q.exec();
    QVERIFY(q.next());
    QCOMPARE(q.bit(QStringLiteral("ssl")), sifreli);
    QCOMPARE(q.text(QStringLiteral("surum")).startsWith(QLatin1String("TLS")), sifreli);
}

// On a UTF-8 server karsilastirmaMetni returns its argument unchanged, and binding the result
// round-trips.
void TestDatabaseLayer::unicodeServerTakesTurkishLettersAsTyped()
{
    Database own;
    own.open(mTestDb->info());
    // The reference server stores UTF-8: a code with Turkish letters is compared as it is written.
    QCOMPARE(own.karsilastirmaMetni(QStringLiteral("ŞİĞ-ışğ")), QStringLiteral("ŞİĞ-ışğ"));
    Query q(own, QStringLiteral("SELECT :KOD AS kod"));
    q.bind(QStringLiteral("KOD"), own.karsilastirmaMetni(QStringLiteral("IŞIK"))).exec();
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("kod")), QStringLiteral("IŞIK"));
}

void TestDatabaseLayer::sekizBitServerTakesTurkishLettersAsStored()
{
    // A legacy server keeps text in 8 bits, the Turkish letters as the Latin-1 letters of the same byte.
    const QString ad = QStringLiteral("%1_latin1").arg(mTestDb->name());
    Database admin;
    admin.open(test::TestDatabase::server());
    Query(admin, QStringLiteral("CREATE DATABASE %1 ENCODING 'LATIN1' LC_COLLATE 'C' LC_CTYPE 'C' TEMPLATE template0").arg(ad)).exec();
    // Declared after the CREATE, so the drop runs only for a database that exists, and it runs on
    // every exit from the slot. FORCE drops the database even with sessions still open.
    const auto sil = qScopeGuard([&] { Query(admin, QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(ad)).exec(); });
    {
        // eski closes at the end of this block, before the guard drops its database.
        Database eski;
        eski.open(test::TestDatabase::server(ad));
        // Each Turkish letter becomes the Latin-1 letter with the same 8-bit value, while ASCII
        // letters and the space stay as they are.
        QCOMPARE(eski.karsilastirmaMetni(QStringLiteral("IŞIK ağır")), QStringLiteral("IÞIK aðýr"));
        Query(eski, QStringLiteral("CREATE TABLE kod (ad text)")).exec();
        Query(eski, QStringLiteral("INSERT INTO kod VALUES ('IÞIK')")).exec();
        Query q(eski, QStringLiteral("SELECT count(*) AS n FROM kod WHERE ad = :KOD"));
        // The mapped text equals the stored 'IÞIK', so the count is 1.
        q.bind(QStringLiteral("KOD"), eski.karsilastirmaMetni(QStringLiteral("IŞIK"))).exec();
        QVERIFY(q.next());
        QCOMPARE(q.integer(QStringLiteral("n")), 1);
        // The main connection, on a Unicode server, still compares as typed.
        QCOMPARE(mDb.karsilastirmaMetni(QStringLiteral("IŞIK")), QStringLiteral("IŞIK"));
    }
}

void TestDatabaseLayer::connectFailure()
{
    // Three ways to fail: an empty host, a database name the server lacks, and a TCP address with
    // no listener.
    const struct
    {
        const char *name;
        QString host;
        QString database;
    } cases[] = {
        {"no host", QString(), mTestDb->name()},
        {"no such database", mTestDb->info().host, QStringLiteral("b2b_yok")},
        {"nothing listening", QStringLiteral("127.0.0.1"), mTestDb->name()},
    };
    for (const auto &c : cases) {
        ConnectionInfo info = mTestDb->info();
        info.host = c.host;
        info.database = c.database;
        // Port 1 on the loopback address gives the TCP case a port where nothing listens.
        if (c.host == QLatin1String("127.0.0.1"))
            info.port = 1;
        Database db;
        try {
            db.open(info);
            QFAIL(c.name);
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Connect);
            QVERIFY2(!e.text().isEmpty(), c.name);
        }
        // A failed open leaves the Database closed.
        QVERIFY(!db.isOpen());
    }
}

// Another connection ends this one's backend. The next statement must be recognised as a lost
// connection, not as an ordinary statement error.
void TestDatabaseLayer::lostConnectionIsRecognised()
{
    Database victim;
    victim.open(mTestDb->info(QStringLiteral("kurban")));
    Query pid(victim, QStringLiteral("SELECT pg_backend_pid() AS pid"));
    pid.exec();
    QVERIFY(pid.next());

    Query kill(mDb, QStringLiteral("SELECT pg_terminate_backend(:pid)"));
    // mDb, the administrator connection, terminates the backend whose pid victim reported.
    kill.bind(QStringLiteral("pid"), pid.integer(QStringLiteral("pid"))).exec();

    try {
        Query(victim, QStringLiteral("SELECT 1")).exec();
        QFAIL("a statement on a killed connection must fail");
    } catch (const DbError &e) {
        QVERIFY2(e.connectionLost(), qPrintable(e.text()));
    }
}

QTEST_GUILESS_MAIN(TestDatabaseLayer)
#include "tst_database.moc"
