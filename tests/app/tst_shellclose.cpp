#include "kabuk.h"
#include "testdatabase.h"

#include "db/query.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace b2b;
using test::Kabuk;

/** The logout statement at the end of a confirmed close, against a real server. */
class TestShellClose : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
        mDb = std::make_unique<test::TestDatabase>(true);
        Database admin;
        admin.open(mDb->info());
        Query(admin, QStringLiteral(R"(
            CREATE SCHEMA dbo;
            CREATE TABLE dbo.cikislar (id int);
            -- Logs out a session; a negative id stands for a server that refuses, zero for
            -- a connection that breaks during the logout.
            CREATE FUNCTION dbo.ap_Logout(id int) RETURNS void AS $$
            BEGIN
              IF id < 0 THEN RAISE EXCEPTION 'oturum bulunamadı: %', id; END IF;
              IF id = 0 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF;
              INSERT INTO dbo.cikislar VALUES (id);
            END $$ LANGUAGE plpgsql;
        )")).exec();
    }

    void logout_data()
    {
        QTest::addColumn<int>("baglantiId");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("logged out") << 7 << true << QString();
        QTest::newRow("server refuses: the close is abandoned") << -1 << false << QStringLiteral("oturum bulunamadı");
        QTest::newRow("connection lost: closes without more") << 0 << true << QString();
    }

    void logout()
    {
        QFETCH(int, baglantiId);
        QFETCH(bool, kapandi);
        QFETCH(QString, mesaj);
        Kabuk k;
        QVERIFY(k.ac());
        k.data.dbSirket().open(mDb->info());
        k.pencere.setBaglantiId(baglantiId);
        k.mesajlar.answer(true);

        QCOMPARE(k.pencere.close(), kapandi);
        QCOMPARE(k.mesajlar.questions().size(), 1);
        if (mesaj.isEmpty()) {
            QVERIFY(k.mesajlar.messages().isEmpty());
        } else {
            QCOMPARE(k.mesajlar.messages().size(), 1);
            QVERIFY2(k.mesajlar.messages().constFirst().text.startsWith(QStringLiteral("Hata : "))
                         && k.mesajlar.messages().constFirst().text.contains(mesaj),
                     qPrintable(k.mesajlar.messages().constFirst().text));
        }
        QCOMPARE(k.data.dbSirket().isOpen(), !kapandi);
    }

    void loggedOutOnceEach()
    {
        Database db;
        db.open(mDb->info());
        Query q(db, QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) AS idler FROM dbo.cikislar"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.text(QStringLiteral("idler")), QStringLiteral("7"));
    }

    void cleanupTestCase() { mDb.reset(); }

private:
    std::unique_ptr<test::TestDatabase> mDb;
};

QTEST_MAIN(TestShellClose)
#include "tst_shellclose.moc"
