/*
 * Checks ListeEslestirme::eslestir on a demo server loaded once with kListeFiksturu. Each pasted
 * code comes back as one or more rows, keyed by its input line number, with the kind of match, the
 * candidate count, the product and its active flag. Every call goes through customer 120.01.0001's
 * own session from bayi(). Passing another customer's code through that session must raise
 * DbError.
 */
#include "listefiksturu.h"
#include "prosedurcagrisi.h"

#include "basket/listeeslestirme.h"
#include "db/database.h"
#include "db/dberror.h"

#include <QtTest>

using namespace b2b;

/** Matching a pasted list's codes on a real server, as the customer 120.01.0001. */
class TestListeEslestirme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Built once for both cases; the fixture script runs through the server's yonetici session
        // before any customer connection is used.
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kListeFiksturu);
    }

    void eachLineGetsItsOutcome()
    {
        // The six inputs are an exact code, the same code lowercased with its separators dropped,
        // a code with two candidates, an OEM number, an unknown code and an inactive product.
        const RowSet sonuc = ListeEslestirme::eslestir(bayi(), QStringLiteral("120.01.0001"),
                                                       {QStringLiteral("LE-100.20"), QStringLiteral("le 10020"),
                                                        QStringLiteral("LX77"), QStringLiteral("OEM999"),
                                                        QStringLiteral("YOK-123"), QStringLiteral("LE-300")});
        QStringList satirlar;
        // The row count differs from the input count: the third input yields two rows, one per
        // candidate, both with ADAY_SAYISI 2.
        for (int i = 0; i < sonuc.size(); ++i)
            satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(sonuc.text(i, QStringLiteral("SATIRNO")), sonuc.text(i, QStringLiteral("ESLESME")),
                                 sonuc.text(i, QStringLiteral("ADAY_SAYISI")), sonuc.text(i, QStringLiteral("STOK_KODU")),
                                 sonuc.text(i, QStringLiteral("AKTIF")));
        // An unmatched input still gets a row with empty match, product and flag and 0 candidates.
        // An inactive product is still matched, with AKTIF H.
        QCOMPARE(satirlar, (QStringList{"1|KOD|1|LE-100.20|E", "2|AYIRICISIZ|1|LE-100.20|E", "3|URETICI|2|LE-200|E",
                                        "3|URETICI|2|LE-201|E", "4|OEM|1|LE-200|E", "5||0||", "6|KOD|1|LE-300|H"}));
        // The customer's own price comes with each product, none without one.
        QVERIFY(sonuc.value(0, QStringLiteral("NETFIYAT")).toDouble() > 0);
        // Row index 5 is input 5 (YOK-123), because input 3 took two rows. It has no product, so
        // it has no price.
        QVERIFY(sonuc.value(5, QStringLiteral("NETFIYAT")).isNull());
        // The unit divisor of the matched product comes back with it; for LE-100.20 it is 2.
        QCOMPARE(sonuc.value(0, QStringLiteral("BR1_PAYDA")).toDouble(), 2.0);
    }

    void onlyForOnesOwnCustomer()
    {
        // 120.01.0020 shares no account with 120.01.0001.
        QVERIFY_THROWS_EXCEPTION(DbError, ListeEslestirme::eslestir(bayi(), QStringLiteral("120.01.0020"), {QStringLiteral("LE-200")}));
    }

private:
    // The server judges access by this signed-in account, not by the customer code passed to
    // eslestir.
    Database &bayi() { return mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
};

QTEST_GUILESS_MAIN(TestListeEslestirme)
#include "tst_listeeslestirme.moc"
