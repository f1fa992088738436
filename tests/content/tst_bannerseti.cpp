/*
 * Tests the banner loading and rotation code against a test PostgreSQL database. initTestCase
 * moves the two banner procedures into schema asil and puts logging wrappers in their place, so
 * every call leaves its place and offset in test_ipos. init empties the banner, footer and log
 * tables before each test. The reading tests add rows through ekle with server-relative times,
 * call BannerSeti::oku or BannerYukleyici::baslat, and compare both the keys returned and the
 * offsets that were asked for. The rotation tests drive BannerDonusu on its own, feeding it sets
 * built by seti instead of reading the database.
 */
#include "content/bannerseti.h"
#include "db/database.h"
#include "db/query.h"
#include "testdatabase.h"

#include <QThread>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using namespace b2b;

namespace {

/** Both procedures write the offsets they are asked for, so the test sees the paging. */
const char *const kCagriKaydi = R"(
    CREATE TABLE test_ipos (konum text, ipos integer);
    CREATE SCHEMA asil;
    ALTER FUNCTION dbo.ap_GetBannerTr(text, integer) SET SCHEMA asil;
    ALTER FUNCTION dbo.ap_GetFooterTr(integer) SET SCHEMA asil;
    CREATE FUNCTION dbo.ap_GetBannerTr(KONUM text, IPOS integer)
    RETURNS TABLE (INCKEYNO integer, RESIM bytea, ARAMATEXT varchar(100), MARKA varchar(30), LINK varchar(300), ISLINK char(1))
    LANGUAGE plpgsql SECURITY DEFINER AS $$
    BEGIN
      INSERT INTO test_ipos VALUES (ap_GetBannerTr.konum, ap_GetBannerTr.ipos);
      RETURN QUERY SELECT * FROM asil.ap_GetBannerTr(ap_GetBannerTr.konum, ap_GetBannerTr.ipos);
    END $$;
    CREATE FUNCTION dbo.ap_GetFooterTr(IPOS integer)
    RETURNS TABLE (INCKEYNO integer, RESIM bytea, ARAMATEXT varchar(100), MARKA varchar(30), LINK varchar(300), ISLINK char(1))
    LANGUAGE plpgsql SECURITY DEFINER AS $$
    BEGIN
      INSERT INTO test_ipos VALUES ('', ap_GetFooterTr.ipos);
      RETURN QUERY SELECT * FROM asil.ap_GetFooterTr(ap_GetFooterTr.ipos);
    END $$;)";

// One expected banner: its SIRA value and the key it is inserted under, kept together so both can
// be sorted in the order the loaded list must follow.
struct Sira
{
    int sira;
    int key;
};

// Builds a set of boy records with keys 1 to boy, so row n holds key n + 1 and a test can tell the
// current row from its key; baglandi false gives a load that could not connect.
BannerSeti seti(int boy, bool baglandi = true)
{
    BannerSeti set;
    set.baglandi = baglandi;
    for (int i = 0; i < boy; ++i)
        set.kayitlar.append({i + 1, {}, {}, {}, {}, QStringLiteral("A")});
    return set;
}

} // namespace

class TestBannerSeti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Kept for the whole run: info() gives the loader's connection details, and yonetici()
        // gives the details for the test's own connection.
        mTestDb = std::make_unique<test::TestDatabase>();
        // The calls are recorded by wrappers that run as their maker, as the real procedures run as theirs.
        mDb.open(mTestDb->yonetici());
        // Runs once before any test, so the wrappers are in place for every call the loader makes.
        Query(mDb, QString::fromUtf8(kCagriKaydi)).exec();
    }

    void init()
    {
        // Every test starts from empty tables, so neither the rows nor the recorded offsets of one
        // test reach the next.
        mDb.betik(QStringLiteral("DELETE FROM dbo.tb_banner; DELETE FROM dbo.tb_footer; DELETE FROM test_ipos"));
    }

    void sayfalama_data()
    {
        QTest::addColumn<QString>("konum");
        QTest::addColumn<int>("adet");
        // sayfalar is the sorted list of offsets the wrappers must have recorded for this place.
        QTest::addColumn<QList<int>>("sayfalar");

        QTest::newRow("25 banners: three pages") << QStringLiteral("L") << 25 << QList<int>{0, 10, 20};
        QTest::newRow("20 banners: the third page is empty") << QStringLiteral("R") << 20 << QList<int>{0, 10, 20};
        QTest::newRow("10 banners: one page") << QStringLiteral("L") << 10 << QList<int>{0};
        QTest::newRow("11 banners: two pages") << QStringLiteral("L") << 11 << QList<int>{0, 10};
        // With no rows the procedure is never called, so no offset is recorded.
        QTest::newRow("none: no call") << QStringLiteral("L") << 0 << QList<int>{};
        // A null place reads the footer; ekle then writes to dbo.tb_footer, which has no KONUM
        // column.
        QTest::newRow("footer, 25") << QString() << 25 << QList<int>{0, 10, 20};
        QTest::newRow("footer, none") << QString() << 0 << QList<int>{};
    }

    /** Every current banner once, in (SIRA, key) order, whatever the other places hold. */
    void sayfalama()
    {
        QFETCH(QString, konum);
        QFETCH(int, adet);
        QFETCH(QList<int>, sayfalar);

        // SIRA repeats and runs against the keys, so only a stable order pages without overlap.
        QList<Sira> beklenen;
        // Example with adet 5: keys 100 to 104 get SIRA 1, 0, 3, 2, 1, so the expected order is
        // 101, 100, 104, 103, 102, which key order alone would not give.
        for (int i = 0; i < adet; ++i)
            beklenen.append({(adet - i) % 4, 100 + i});
        for (const Sira &s : beklenen)
            ekle(konum, s.key, s.sira, QStringLiteral("CURRENT_DATE - 1"), QStringLiteral("CURRENT_DATE + 1"));
        // Noise: another place, expired and future rows.
        const QString baska = konum.isEmpty() ? QStringLiteral("L") : QString();
        // Key 900 sits in whichever place is not under test, so a reader that ignored the place
        // would pick it up.
        ekle(baska, 900, 0, QStringLiteral("CURRENT_DATE - 1"), QStringLiteral("CURRENT_DATE + 1"));
        ekle(konum, 901, 0, QStringLiteral("CURRENT_DATE - 9"), QStringLiteral("CURRENT_DATE - 1"));
        ekle(konum, 902, 0, QStringLiteral("CURRENT_DATE + 1"), QStringLiteral("CURRENT_DATE + 9"));
        // Ties on SIRA fall back to the key.
        std::sort(beklenen.begin(), beklenen.end(),
                  [](const Sira &a, const Sira &b) { return a.sira != b.sira ? a.sira < b.sira : a.key < b.key; });

        const BannerSeti set = BannerSeti::oku(mTestDb->info(QStringLiteral("banner")), konum);

        QVERIFY(set.baglandi);
        QList<int> keys;
        for (const BannerKaydi &kayit : set.kayitlar)
            keys.append(kayit.incKeyNo);
        QList<int> beklenenKeys;
        for (const Sira &s : beklenen)
            beklenenKeys.append(s.key);
        QCOMPARE(keys, beklenenKeys);
        QList<int> istenen;
        // COALESCE turns a null binding into '', the place the footer wrapper records, so footer
        // calls match too; ORDER BY ipos means the test checks which offsets were asked for, not
        // the order of the calls.
        Query cagrilar(mDb, QStringLiteral("SELECT ipos FROM test_ipos WHERE konum = COALESCE(:KONUM::text, '') ORDER BY ipos"));
        cagrilar.bind(QStringLiteral("KONUM"), konum).exec();
        while (cagrilar.next())
            istenen.append(cagrilar.integer(QStringLiteral("ipos")));
        QCOMPARE(istenen, sayfalar);
    }

    /** Current from the start time until the end of the day of the end date. */
    void gecerlilik()
    {
        const QString l = QStringLiteral("L");
        // Started a minute ago and ends on today's date: kept, even though that end, read as a
        // timestamp, is already past midnight.
        ekle(l, 1, 0, QStringLiteral("CURRENT_TIMESTAMP - interval '1 minute'"), QStringLiteral("CURRENT_DATE"));
        // Ends one second before today, so its end date is yesterday and it drops out.
        ekle(l, 2, 0, QStringLiteral("CURRENT_DATE - 5"), QStringLiteral("CURRENT_DATE - interval '1 second'"));
        // Starts a minute from now, so it is not current yet although its start date is today.
        ekle(l, 3, 0, QStringLiteral("CURRENT_TIMESTAMP + interval '1 minute'"), QStringLiteral("CURRENT_DATE + 5"));
        ekle(l, 4, 0, QStringLiteral("CURRENT_DATE - 5"), QStringLiteral("CURRENT_DATE + 5"));

        const BannerSeti set = BannerSeti::oku(mTestDb->info(QStringLiteral("banner")), l);

        // Only keys 1 and 4 remain, in key order because both have SIRA 0; the link and the 'W'
        // ISLINK come back as ekle wrote them.
        QCOMPARE(set.kayitlar.size(), 2);
        QCOMPARE(set.kayitlar.at(0).incKeyNo, 1);
        QCOMPARE(set.kayitlar.at(1).incKeyNo, 4);
        QCOMPARE(set.kayitlar.at(1).link, QStringLiteral("https://ornek.example.com/4"));
        QCOMPARE(set.kayitlar.at(1).isLink, QStringLiteral("W"));
    }

    void baglantiKurulamaz()
    {
        ConnectionInfo yok = mTestDb->info(QStringLiteral("banner"));
        // A database name the server does not have makes the connection fail before any statement
        // runs.
        yok.database = QStringLiteral("olmayan_veritabani");
        const BannerSeti set = BannerSeti::oku(yok, QStringLiteral("L"));
        QVERIFY(!set.baglandi);
        QVERIFY(set.kayitlar.isEmpty());
    }

    /**
     * The loader works on a thread and connection of its own: while a lock holds it at the
     * count, this thread still runs queries, and the set arrives here only after the lock goes.
     */
    void kendiBaglantisi()
    {
        // Three current rows in place R, each with SIRA equal to its key.
        for (int key = 1; key <= 3; ++key)
            ekle(QStringLiteral("R"), key, key, QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_DATE"));
        mDb.begin();
        // The lock is taken inside the open transaction, so it holds until commit and blocks every
        // read of dbo.tb_banner from another connection.
        Query(mDb, QStringLiteral("LOCK TABLE dbo.tb_banner IN ACCESS EXCLUSIVE MODE")).exec();

        QObject alici;
        std::optional<BannerSeti> gelen;
        QThread *gelenThread = nullptr;
        // The callback stores the set and the thread it ran on; alici is a receiver that lives on
        // this thread.
        BannerYukleyici::baslat(mTestDb->info(QStringLiteral("banner")), QStringLiteral("R"), &alici,
                                [&](const BannerSeti &set) {
                                    gelen = set;
                                    gelenThread = QThread::currentThread();
                                });

        // True once exactly one session with application_name 'banner' waits on a lock; the test
        // relies on the loader's connection reporting that name.
        const auto bekleyen = [this] {
            // Inside a transaction the activity view keeps its first snapshot.
            Query(mDb, QStringLiteral("SELECT pg_stat_clear_snapshot()")).exec();
            Query q(mDb, QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE datname = current_database() "
                                        "AND application_name = 'banner' AND wait_event_type = 'Lock'"));
            q.exec();
            return q.next() && q.integer(QStringLiteral("n")) == 1;
        };
        // Polls for up to 4000 ms and processes events between tries, so a set delivered too early
        // would show up in the check that follows.
        QTRY_VERIFY_WITH_TIMEOUT(bekleyen(), 4000);
        QVERIFY(!gelen);
        // Commit releases the lock, so the loader's blocked read can finish and the set is posted
        // back.
        mDb.commit();

        // Delivery needs this thread's event loop, which QTRY_VERIFY runs while it waits.
        QTRY_VERIFY(gelen.has_value());
        QCOMPARE(gelenThread, QThread::currentThread());
        QVERIFY(gelen->baglandi);
        QCOMPARE(gelen->konum, QStringLiteral("R"));
        QCOMPARE(gelen->kayitlar.size(), 3);
    }

    void donus_data()
    {
        QTest::addColumn<int>("tekrarLimiti");
        QTest::addColumn<int>("boy");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("yukleme");
        QTest::addColumn<int>("satir");
        QTest::addColumn<int>("sayac");
        QTest::addColumn<int>("limit");

        // After a load the rotation stands at row 0 with sayac 1, and each tick moves both on by
        // one: 3 ticks give row 3 and sayac 4.
        QTest::newRow("rotates") << 100 << 6 << 3 << 1 << 3 << 4 << 100;
        // 7 ticks over 6 rows wrap around to row 7 mod 6 = 1.
        QTest::newRow("first after last") << 100 << 6 << 7 << 1 << 1 << 8 << 100;
        // With limit 5, the fourth tick would bring sayac to 5, so tick asks for a load; the
        // reload starts again at row 0 with sayac 1.
        QTest::newRow("limit reached: reload") << 5 << 6 << 4 << 2 << 0 << 1 << 5;
        // Two more ticks after that reload give row 2 and sayac 3.
        QTest::newRow("turns again after the reload") << 5 << 6 << 6 << 2 << 2 << 3 << 5;
        // Four rows raise the limit to 1000: 150 ticks reach row 150 mod 4 = 2 and sayac 151
        // without a reload.
        QTest::newRow("4 banners: limit 1000") << 100 << 4 << 150 << 1 << 2 << 151 << 1000;
        // Five rows keep the limit of 100: tick 99 reaches it and reloads.
        QTest::newRow("5 banners keep the limit") << 100 << 5 << 99 << 2 << 0 << 1 << 100;
        // An empty set also gets the limit 1000 and stays at row 0 while sayac keeps counting.
        QTest::newRow("no banner: limit 1000") << 100 << 0 << 10 << 1 << 0 << 11 << 1000;
    }

    void donus()
    {
        QFETCH(int, tekrarLimiti);
        QFETCH(int, boy);
        QFETCH(int, tick);
        QFETCH(int, yukleme);
        QFETCH(int, satir);
        QFETCH(int, sayac);
        QFETCH(int, limit);

        BannerDonusu donusu(tekrarLimiti);
        int yuklenen = 0;
        // Every load goes through yuklemeBasladi and then yuklendi; in between, acik reports
        // false.
        const auto yukle = [&] {
            donusu.yuklemeBasladi();
            QVERIFY(!donusu.acik());
            donusu.yuklendi(seti(boy));
            ++yuklenen;
        };
        // A new rotation asks for its first load before it shows anything.
        QCOMPARE(donusu.tick(), BannerDonusu::Adim::Yukle);
        yukle();
        // Only a Yukle step triggers a load; any other step just moves the rotation on.
        for (int i = 0; i < tick; ++i) {
            if (donusu.tick() == BannerDonusu::Adim::Yukle)
                yukle();
        }
        QCOMPARE(yuklenen, yukleme);
        QCOMPARE(donusu.satir(), satir);
        QCOMPARE(donusu.sayac(), sayac);
        QCOMPARE(donusu.limit(), limit);
        // Because seti gives row n the key n + 1, the current banner's key follows from satir; an
        // empty set has no current banner.
        QCOMPARE(donusu.gecerli() ? donusu.gecerli()->incKeyNo : 0, boy ? satir + 1 : 0);
    }

    /** A statement that fails after the connection opened counts as a failed load. */
    void yarimKalanYukleme()
    {
        // The connection opens here, so it is the failing statement, not the connect, that must
        // clear baglandi.
        test::TestDatabase bos(true); // no tables: the count fails on an open connection
        const BannerSeti set = BannerSeti::oku(bos.info(QStringLiteral("banner")), QStringLiteral("L"));
        QVERIFY(!set.baglandi);
        QVERIFY(set.kayitlar.isEmpty());
    }

    /** A load that could not connect keeps what the place had; a first one is tried again. */
    void baglanamayanYukleme()
    {
        BannerDonusu donusu(100);
        QCOMPARE(donusu.tick(), BannerDonusu::Adim::Yukle);
        donusu.yuklemeBasladi();
        // A first load that could not connect leaves nothing to show, so the next tick asks for a
        // load again.
        donusu.yuklendi(seti(0, false));
        QVERIFY(!donusu.acik());
        QCOMPARE(donusu.tick(), BannerDonusu::Adim::Yukle);

        donusu.yuklemeBasladi();
        donusu.yuklendi(seti(6));
        // Stepping back from row 0 stays at 0 instead of wrapping to the last row.
        donusu.onceki();
        QCOMPARE(donusu.satir(), 0);
        donusu.sonraki();
        donusu.sonraki();
        // While a load runs there is no current banner.
        donusu.yuklemeBasladi();
        QVERIFY(!donusu.gecerli());
        // A reload that could not connect brings back the six rows, row 2 (key 3) and the limit of
        // 100.
        donusu.yuklendi(seti(0, false));
        QVERIFY(donusu.acik());
        QCOMPARE(donusu.gecerli()->incKeyNo, 3);
        QCOMPARE(donusu.limit(), 100);
    }

private:
    // Inserts one row into the banner table, or into the footer table when konum is empty; sira
    // sets its order, and baslama and bitis set when it is current.
    void ekle(const QString &konum, int key, int sira, const QString &baslama, const QString &bitis)
    {
        // The times are SQL expressions of the test's own, relative to the server's clock.
        const QString tablo = konum.isEmpty() ? QStringLiteral("dbo.tb_footer") : QStringLiteral("dbo.tb_banner");
        // The footer table gets neither the KONUM column nor its placeholder; the times are put
        // into the SQL text rather than bound, so the server evaluates them.
        const QString sql = QStringLiteral("INSERT INTO %1 (INCKEYNO, %2 SIRA, LINK, ISLINK, BASLAMA_ZAMANI, BITIS_ZAMANI) "
                                           "VALUES (:KEY, %3 :SIRA, :LINK, 'W', %4, %5)")
                                .arg(tablo, konum.isEmpty() ? QString() : QStringLiteral("KONUM,"),
                                     konum.isEmpty() ? QString() : QStringLiteral(":KONUM,"), baslama, bitis);
        Query q(mDb, sql);
        if (!konum.isEmpty())
            q.bind(QStringLiteral("KONUM"), konum);
        // Every row gets ISLINK 'W' and a link ending in its key, which gecerlilik checks.
        q.bind(QStringLiteral("KEY"), key)
            .bind(QStringLiteral("SIRA"), sira)
            .bind(QStringLiteral("LINK"), QStringLiteral("https://ornek.example.com/%1").arg(key))
            .exec();
    }

    std::unique_ptr<test::TestDatabase> mTestDb;
    // The test's own connection, opened in initTestCase and used for setup, for the checks and for
    // the lock.
    Database mDb;
};

QTEST_GUILESS_MAIN(TestBannerSeti)
#include "tst_bannerseti.moc"
