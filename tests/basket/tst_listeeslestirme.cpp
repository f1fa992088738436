#include "prosedurcagrisi.h"

#include "basket/listeeslestirme.h"
#include "db/database.h"
#include "db/dberror.h"

#include <QtTest>

using namespace b2b;

namespace {

/**
 * LE-100.20 (producer code LX 55), LE-200 and LE-201 (both LX 77; LE-200 also has OEM number
 * OEM 9-9-9), LE-300 off sale.
 */
const QString kFikstur = QStringLiteral(R"(
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('LE-100.20', 'LİSTE FİLTRE', 'LX 55', 100, 20, 2, 10, 'E'), ('LE-200', 'LİSTE KAYIŞ', 'LX 77', 50, 20, 1, 1, 'E'),
     ('LE-201', 'LİSTE KAYIŞ 2', 'LX 77', 55, 20, 1, 1, 'E'), ('LE-300', 'LİSTE ESKİ', NULL, 10, 20, 1, 1, 'H');
    INSERT INTO tb_stokoem (STOK_KODU, OEM_NO) VALUES ('LE-200', 'OEM 9-9-9');
)");

} // namespace

/** Matching a pasted list's codes on a real server, as the customer 120.01.0001. */
class TestListeEslestirme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kFikstur);
    }

    void eachLineGetsItsOutcome()
    {
        const RowSet sonuc = ListeEslestirme::eslestir(bayi(), QStringLiteral("120.01.0001"),
                                                       {QStringLiteral("LE-100.20"), QStringLiteral("le 10020"),
                                                        QStringLiteral("LX77"), QStringLiteral("OEM999"),
                                                        QStringLiteral("YOK-123"), QStringLiteral("LE-300")});
        QStringList satirlar;
        for (int i = 0; i < sonuc.size(); ++i)
            satirlar << QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(sonuc.text(i, QStringLiteral("SATIRNO")), sonuc.text(i, QStringLiteral("ESLESME")),
                                 sonuc.text(i, QStringLiteral("ADAY_SAYISI")), sonuc.text(i, QStringLiteral("STOK_KODU")),
                                 sonuc.text(i, QStringLiteral("AKTIF")));
        QCOMPARE(satirlar, (QStringList{"1|KOD|1|LE-100.20|E", "2|AYIRICISIZ|1|LE-100.20|E", "3|URETICI|2|LE-200|E",
                                        "3|URETICI|2|LE-201|E", "4|OEM|1|LE-200|E", "5||0||", "6|KOD|1|LE-300|H"}));
        // The customer's own price comes with each product, none without one.
        QVERIFY(sonuc.value(0, QStringLiteral("NETFIYAT")).toDouble() > 0);
        QVERIFY(sonuc.value(5, QStringLiteral("NETFIYAT")).isNull());
        QCOMPARE(sonuc.value(0, QStringLiteral("BR1_PAYDA")).toDouble(), 2.0);
    }

    void onlyForOnesOwnCustomer()
    {
        // 120.01.0020 shares no account with 120.01.0001.
        QVERIFY_THROWS_EXCEPTION(DbError, ListeEslestirme::eslestir(bayi(), QStringLiteral("120.01.0020"), {QStringLiteral("LE-200")}));
    }

private:
    Database &bayi() { return mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
};

QTEST_GUILESS_MAIN(TestListeEslestirme)
#include "tst_listeeslestirme.moc"
