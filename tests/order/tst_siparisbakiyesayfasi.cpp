/*
 * Tests the order-balance tab and the customer balance window against a demo server, using five
 * fixed order lines of account TB.0001. The server is built once in initTestCase. Before each
 * test, init replays kBakiyeler and builds a fresh SiparisBakiyeSayfasi for a user bound to
 * TB.0001, with a callback that records every equivalent id it is handed. The page is shown and
 * exposed so that mouse clicks land on real grid cells. Results are read back from the model by
 * satirlar, one "order|product|ordered|delivered|remaining" string per row.
 */
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"

#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "order/siparisbakiyesayfasi.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/**
 * ERP order lines of TB.0001 (Y = this year):
 *   TBF1  Y-03-01  TB-A  10 ordered, 4 delivered   open
 *   TBF1  Y-03-01  TB-B   5 ordered, 5 delivered   done
 *   TBF2  two years ago, 15 January, TB-B  3 ordered   open but before the default period
 *   TBF3  Y-04-01  TB-A   2 ordered, closed by hand (K)
 *   TBS1  Y-03-01  TB-A   a supplier order (kind 7) on the same account
 * TB-A and TB-C are equivalents.
 */
const QString kBakiyeler = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari) VALUES ('TB.0001', 'Bakiye Bayi', 'P01', '')
      ON CONFLICT DO NOTHING;
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF, MUADILID) VALUES
     ('TB-A', 'BAKİYE FİLTRE', 10, 20, 1, 1, 'E', 99901), ('TB-B', 'BAKİYE KAYIŞ', 10, 20, 1, 1, 'E', 0),
     ('TB-C', 'BAKİYE FİLTRE MUADİL', 10, 20, 1, 1, 'E', 99901) ON CONFLICT DO NOTHING;
    DELETE FROM TBLSIPATRA WHERE STHAR_CARIKOD = 'TB.0001';
    INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD,
                            STHAR_CARIKOD) VALUES
     ('TBF1', '6', 'TB-A', make_date(extract(year FROM CURRENT_DATE)::int, 3, 1), 10, 4, 'H', 'C', 'TB.0001'),
     ('TBF1', '6', 'TB-B', make_date(extract(year FROM CURRENT_DATE)::int, 3, 1), 5, 5, 'H', 'C', 'TB.0001'),
     ('TBF2', '6', 'TB-B', make_date(extract(year FROM CURRENT_DATE)::int - 2, 1, 15), 3, 0, 'H', 'C', 'TB.0001'),
     ('TBF3', '6', 'TB-A', make_date(extract(year FROM CURRENT_DATE)::int, 4, 1), 2, 0, 'K', 'C', 'TB.0001'),
     ('TBS1', '7', 'TB-A', make_date(extract(year FROM CURRENT_DATE)::int, 3, 1), 7, 0, 'H', 'G', 'TB.0001');
)");

} // namespace

/** The order-balance tab and the customer window against a real server. */
class TestSiparisBakiyeSayfasi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        mSunucu = std::make_unique<test::DemoSunucusu>();
    }

    void init()
    {
        // The script deletes the account's TBLSIPATRA rows before inserting them, so every test
        // starts from the same five lines, even after openLinesOfTheDefaultPeriod changes a
        // delivered quantity. ON CONFLICT DO NOTHING lets the card and stock rows survive a repeat
        // run.
        mSunucu->yonetici.betik(kBakiyeler);
        mUser = TProgramUser();
        mUser.CariKodu = QStringLiteral("TB.0001");
        mMuadiller.clear();
        // The callback only appends the code it receives; equivalentsOpenFromTheirColumn expects
        // exactly one entry.
        mSayfa = std::make_unique<SiparisBakiyeSayfasi>(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), mUser,
                                                        [this](const QString &kod) { mMuadiller << kod; });
        // Sized so that the grid's columns are on screen: visualRect of a hidden cell would give a
        // point the clicks cannot hit.
        mSayfa->resize(1200, 500);
        mSayfa->show();
        QVERIFY(QTest::qWaitForWindowExposed(mSayfa.get()));
    }

    void cleanup() { mSayfa.reset(); }

    void cleanupTestCase()
    {
        mSunucu.reset();
    }

    void openLinesOfTheDefaultPeriod()
    {
        const int yil = QDate::currentDate().year();
        // The default period runs from 1 January of last year to 31 December of this year, which
        // leaves out TBF2, dated two years ago.
        QCOMPARE(mSayfa->baslangic().date(), QDate(yil - 1, 1, 1));
        QCOMPARE(mSayfa->bitis().date(), QDate(yil, 12, 31));
        mSayfa->gosterildi();
        // Only TBF1/TB-A is left, with 10 ordered and 4 delivered, so 6 remain. TBF1/TB-B has
        // nothing left (5 - 5), TBF3 is closed (K), TBS1 is kind 7, and TBF2 is outside the
        // period.
        QCOMPARE(satirlar(), QStringList{"TBF1|TB-A|10|4|6"});

        // A wider period brings the older order; a line delivered in full leaves.
        mSayfa->baslangic().setDate(QDate(yil - 2, 1, 1));
        getir();
        // TBF2 now shows, with 3 - 0 = 3 remaining, and it comes before TBF1.
        QCOMPARE(satirlar(), (QStringList{"TBF2|TB-B|3|0|3", "TBF1|TB-A|10|4|6"}));
        // Raising the delivered quantity to the ordered 10 brings the remainder to 0.
        Query(mSunucu->yonetici, QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 10 WHERE FISNO = 'TBF1' AND STOK_KODU = 'TB-A'")).exec();
        getir();
        QCOMPARE(satirlar(), QStringList{"TBF2|TB-B|3|0|3"});
    }

    // Row 0 is TBF1/TB-A. A double-click on the stock-code cell must not call back; one on the
    // equivalent cell passes TB-A's MUADILID, 99901.
    void equivalentsOpenFromTheirColumn()
    {
        mSayfa->gosterildi();
        QTableView &izgara = mSayfa->izgara();
        const int muadil = mSayfa->model().sutun(QStringLiteral("muadil"));
        const int stok = mSayfa->model().sutun(QStringLiteral("STOK_KODU"));
        for (int sutun : {stok, muadil}) {
            const QRect hucre = izgara.visualRect(izgara.model()->index(0, sutun));
            QTest::mouseClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
            QTest::mouseDClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
        }
        QCOMPARE(mMuadiller, QStringList{"99901"});
    }

    void anotherCustomersBalancesAreRefused()
    {
        // The session belongs to another customer, but the user still carries TB.0001. The fetch
        // must throw DbError and leave the model empty.
        SiparisBakiyeSayfasi baskasi(mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")), mUser, [](const QString &) {});
        QVERIFY_THROWS_EXCEPTION(DbError, baskasi.getir());
        QCOMPARE(baskasi.model().rowCount(), 0);
    }

    void customerWindowHasEveryDateAndSums()
    {
        // With no period and no order-number column, the two open lines remain: TB-A with 10/4 and
        // TB-B with 3/0. The sums are 13 ordered, 4 delivered and 9 remaining.
        TfrmMusteriSiparisCari pencere(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), QStringLiteral("TB.0001"));
        pencere.show();
        QCOMPARE(pencere.windowTitle(), QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
        const SorguListesiModeli &model = pencere.model();
        QCOMPARE(model.sutun(QStringLiteral("FISNO")), -1);
        QCOMPARE(model.rowCount(), 2);
        auto *toplam = pencere.findChild<QTableWidget *>(QStringLiteral("grdToplam"));
        QVERIFY(toplam);
        QStringList toplamlar;
        for (const char *alan : {"STHAR_GCMIK", "TESLIMMIK", "KALANMIK"})
            toplamlar << toplam->item(0, model.sutun(QString::fromLatin1(alan)))->text();
        QCOMPARE(toplamlar, (QStringList{"13", "4", "9"}));
    }

private:
    // Presses the fetch button, which reloads with whatever dates the editors hold.
    void getir() { QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnSiparisGetir")), Qt::LeftButton); }

    /** Each line as "order|product|ordered|delivered|remaining". */
    QStringList satirlar() const
    {
        const SorguListesiModeli &m = mSayfa->model();
        QStringList sonuc;
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList alanlar;
            for (const char *alan : {"FISNO", "STOK_KODU", "STHAR_GCMIK", "TESLIMMIK", "KALANMIK"})
                alanlar << m.index(r, m.sutun(QString::fromLatin1(alan))).data().toString();
            sonuc << alanlar.join(QLatin1Char('|'));
        }
        return sonuc;
    }

    // Shared by every test; it is destroyed only in cleanupTestCase.
    std::unique_ptr<test::DemoSunucusu> mSunucu;
    TProgramUser mUser;
    // Cleared in init, so it holds only the current test's callbacks.
    QStringList mMuadiller;
    // Rebuilt in init and destroyed in cleanup, so no test sees another's dates or rows.
    std::unique_ptr<SiparisBakiyeSayfasi> mSayfa;
};

QTEST_MAIN(TestSiparisBakiyeSayfasi)
#include "tst_siparisbakiyesayfasi.moc"
