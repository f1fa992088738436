/*
 * Checks that closing the main window after a confirmed question runs the logout procedure against
 * a real test database and reacts to each of its outcomes. initTestCase installs a table and a
 * logout function whose id chooses success, a raised error or the server ending its own
 * connection. logout runs the three cases while a timer reads and dismisses the modal error
 * window. loggedOutOnceEach must run after logout, as QtTest runs slots in declaration order, and
 * reads what the logouts left in the table.
 */
#include "kabuk.h"
#include "testdatabase.h"

#include "db/query.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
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
        mDb = test::pencereTestiVeritabani();
        Database admin;
        // The script runs on the connection opened from yonetici(); the client role b2b_istemci is
        // only granted SELECT and INSERT on the table.
        admin.open(mDb->yonetici());
        admin.betik(QStringLiteral(R"(
            CREATE TABLE dbo.cikislar (id int);
            GRANT SELECT, INSERT ON dbo.cikislar TO b2b_istemci;
            -- Logs out a session; a negative id stands for a server that refuses, zero for
            -- a connection that breaks during the logout.
            CREATE OR REPLACE FUNCTION dbo.ap_Logout(id int) RETURNS void AS $$
            BEGIN
              IF id < 0 THEN RAISE EXCEPTION 'oturum bulunamadı: %', id; END IF;
              IF id = 0 THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF;
              INSERT INTO dbo.cikislar VALUES (id);
            END $$ LANGUAGE plpgsql;
        )"));
    }

    void logout_data()
    {
        QTest::addColumn<int>("baglantiId");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<QString>("hata");
        QTest::newRow("logged out") << 7 << true << QString();
        QTest::newRow("server refuses: the close is abandoned, the error shown") << -1 << false
                                                                                 << QStringLiteral("oturum bulunamadı");
        // The connection test reopens the connection, so the program goes on.
        QTest::newRow("connection lost: reopened, no error window") << 0 << false << QString();
    }

    void logout()
    {
        QFETCH(int, baglantiId);
        QFETCH(bool, kapandi);
        QFETCH(QString, hata);
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.pencere.setBaglantiId(baglantiId);
        k.mesajlar.answer(true);

        // The error window is modal: read it and carry on.
        QString gosterilen;
        // The error window runs its own event loop inside close(), so only a timer firing within
        // that loop can reach it; it polls every 20 ms.
        QTimer hataPenceresi;
        connect(&hataPenceresi, &QTimer::timeout, &hataPenceresi, [&gosterilen] {
            QWidget *pencere = QApplication::activeModalWidget();
            // Other modal windows, and ticks with no window open, are left alone.
            if (!pencere || !pencere->inherits("b2b::TfrmHata"))
                return;
            gosterilen = pencere->findChild<QPlainTextEdit *>(QStringLiteral("mmHata"))->toPlainText();
            pencere->findChild<QPushButton *>(QStringLiteral("btnDevam"))->click();
        });
        hataPenceresi.start(20);

        QCOMPARE(k.pencere.close(), kapandi);
        QCOMPARE(k.mesajlar.questions().size(), 1);
        QVERIFY(k.mesajlar.messages().isEmpty());
        // Both must be empty or both filled, so an error window in the success or lost-connection
        // case fails here; the contains check below only matters when hata is non-empty.
        QCOMPARE(gosterilen.isEmpty(), hata.isEmpty());
        QVERIFY2(gosterilen.contains(hata), qPrintable(gosterilen));
        // When the close is abandoned, the company connection is still open, including after the
        // reopen in the lost-connection case.
        QCOMPARE(k.data.dbSirket().isOpen(), !kapandi);
    }

    void loggedOutOnceEach()
    {
        Database db;
        db.open(mDb->info());
        Query q(db, QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) AS idler FROM dbo.cikislar"));
        q.exec();
        QVERIFY(q.next());
        // Only 7: the negative id raises before the insert, and zero ends the backend before it.
        QCOMPARE(q.text(QStringLiteral("idler")), QStringLiteral("7"));
    }

    void cleanupTestCase() { mDb.reset(); }

private:
    std::unique_ptr<test::TestDatabase> mDb;
};

QTEST_MAIN(TestShellClose)
#include "tst_shellclose.moc"
