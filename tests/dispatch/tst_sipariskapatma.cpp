/*
 * Closes open ERP order lines on the shared dispatch fixture plus kKapatmaFiksturu, then checks
 * each order line's STHAR_HTUR through satirlar. SiparisKapatma::kapat closes chosen rows of a
 * SevkListeleri listing directly. The TfrmSiparisKapatma window instead lists lines by customer or
 * by brand, asks for confirmation through the scripted messages and closes the selected rows. init
 * gives each test a fresh server, ERP operations over the demo account and a company-database
 * connection; a window built by a test is dropped first in cleanup.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "sevkfiksturu.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "dispatch/sevklisteleri.h"
#include "dispatch/sipariskapatma.h"
#include "dispatch/tfrmsipariskapatma.h"
#include "erp/netsis.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace b2b;

namespace {

/**
 * Beside the dispatch fixture: a fourth line of the first order whose stock code holds a
 * quote (TI'Q, with a stock movement linked to it), brand TIMARKA for TI-A, and an open
 * cancel decision for TI-B of the second order.
 */
const QString kKapatmaFiksturu = QStringLiteral(R"(
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES ('TI''Q', 'İRS TIRNAK', 'ADET', 20, 5);
    UPDATE TBLSTSABIT SET GRUP_KODU = 'TIMARKA' WHERE STOK_KODU = 'TI-A';
    INSERT INTO tb_marka (MARKA, ACIKLAMA, SIRA) VALUES ('TIMARKA', 'Deneme markası', 999);
    INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD,
                            STHAR_ACIKLAMA, STHAR_CARIKOD, SUBE_KODU, DEPO_KODU, STHAR_BF, STHAR_NF)
    VALUES ('TIS000000000001', '6', 4, 'TI''Q', '2026-11-20', 2, 'C', 'TI.0001', 'TI.0001', 0, 1, 5, 5);
    INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, STHAR_FTIRSIP, STHAR_CARIKOD,
                          STHAR_SIPNUM, STRA_SIPKONT)
    VALUES ('TI''Q', 'TIV000000000001', '2026-11-21', 1, 'C', '3', 'TI.0001', 'TIS000000000001', 4);
    INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, ACIKLAMA)
    VALUES ('TI.0001', 'TI-B', 'TIS000000000002', 1, 'IPTAL', 'vazgeçildi');
)");

} // namespace

/** Closing open ERP order lines on a real server, as office user OFIS. */
class TestSiparisKapatma : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        mSunucu = std::make_unique<test::DemoSunucusu>();
        // Both scripts run as one, the closing script after the dispatch fixture whose order and
        // stock rows it extends; 'TI''Q' is the SQL escape for the code TI'Q.
        mSunucu->yonetici.betik(kSevkFiksturu + kKapatmaFiksturu);
        mNetsis = std::make_unique<erp::NetsisIslemleri>(test::demoErpHesabi(mSunucu->veritabani), nullptr);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        QVERIFY(erp::sirketVeritabaniniAc(mSirket, mNetsis->hesap()));
    }

    void cleanup()
    {
        // The window was built on the OFIS session and the ERP object, so it goes before the
        // server.
        mPencere.reset();
        mSirket.close();
        mSunucu.reset();
    }

    void closesEachLineByItsOwnOrder()
    {
        // BelgeSirasi lists by order and then line, so rows 3 and 4 are the first order's TI'Q and
        // the second order's TI-B.
        const RowSet liste = SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"), SevkListeleri::Siralama::BelgeSirasi);
        QCOMPARE(liste.texts(QStringLiteral("STOK_KODU")), (QStringList{"TI-A", "TI-B", "TI-C", "TI'Q", "TI-B"}));
        // The quoted code of the first order and the second order's TI-B.
        QVERIFY(SiparisKapatma(ofis(), *mNetsis).kapat(liste, {3, 4}, 0, false));
        QCOMPARE(satirlar(), QStringLiteral("TIS000000000001|1|H;TIS000000000001|2|H;TIS000000000001|3|H;"
                                            "TIS000000000001|4|K;TIS000000000002|1|K"));
        QCOMPARE(oku("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE FISNO = 'TIV000000000001'"), QStringLiteral("K"));
        // Three of the five lines stay open.
        QCOMPARE(SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001")).size(), 3);
    }

    void linesClosedBeforeAFailureStayClosed()
    {
        // The ERP user may no longer touch stock movements: the first statement of the first
        // line goes through, its second fails.
        Query(mSunucu->yonetici, QStringLiteral("REVOKE UPDATE ON dbo.STHAR FROM b2b_erp")).exec();
        const RowSet liste = SevkListeleri::cariSatirlari(mSirket, 0, QStringLiteral("TI.0001"), SevkListeleri::Siralama::BelgeSirasi);
        try {
            SiparisKapatma(ofis(), *mNetsis).kapat(liste, {0, 1}, 0, false);
            QFAIL("the failure went unnoticed");
        } catch (const erp::ErpHatasi &e) {
            QVERIFY(e.mesaj().startsWith(QStringLiteral("Netsis Uyari Mesajı: ")));
        }
        // The first line was closed by the statement that went through, and the second was never
        // reached. The ERP error stops kapat without undoing what was already done.
        QCOMPARE(satirlar(), QStringLiteral("TIS000000000001|1|K;TIS000000000001|2|H;TIS000000000001|3|H;"
                                            "TIS000000000001|4|H;TIS000000000002|1|H"));
    }

    void aCancelDecisionIsClosedWithItsLine()
    {
        pencere(TfrmSiparisKapatma::Tur::SiparisCari);
        mPencere->cariIleAc(QStringLiteral("TI.0001"));
        // One row: the second order's TI-B, the line with the cancel decision, as the checks after
        // closing show.
        QCOMPARE(mPencere->model().rowCount(), 1);
        // Evet with no row selected only shows a message.
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
        mPencere->izgara().selectRow(0);
        mMesajlar->answer(true);
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        // Exactly one confirmation question before closing.
        QCOMPARE(mMesajlar->questions(), QStringList{QStringLiteral("Siparişler Kapatılacak. Eminmisiniz")});
        QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Siparişler Kapatıldı"));
        QCOMPARE(oku("SELECT concat_ws('|', durum, kapatan_kullanici) FROM tb_siparisbakiyeislem WHERE islem = 'IPTAL' "
                     "AND cari_kod = 'TI.0001'"),
                 QStringLiteral("K|OFIS"));
        QCOMPARE(oku("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE FISNO = 'TIS000000000002'"), QStringLiteral("K"));
        // Ready for the next: no customer, the box cleared, no list.
        QCOMPARE(mPencere->findChild<QLineEdit *>(QStringLiteral("edtCariKodu"))->text(), QString());
        QVERIFY(!mPencere->findChild<QCheckBox *>(QStringLiteral("chkSiparisBakiyeIslem"))->isChecked());
        QCOMPARE(mPencere->model().rowCount(), 0);
    }

    void byBrand()
    {
        pencere(TfrmSiparisKapatma::Tur::Marka);
        auto *marka = mPencere->findChild<QLineEdit *>(QStringLiteral("edtMarka"));
        // With an empty brand, nothing is listed.
        QTest::mouseClick(dugme("btnStokGetir"), Qt::LeftButton);
        QCOMPARE(mPencere->model().rowCount(), 0);
        QTest::keyClicks(marka, QStringLiteral("TIMARKA"));
        QTest::mouseClick(dugme("btnStokGetir"), Qt::LeftButton);
        // TIMARKA is only on TI-A, so TI-A's single line is listed.
        QCOMPARE(mPencere->model().rowCount(), 1);
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("Kapatılacak satırları seçmelisiniz...")});
        mPencere->izgara().selectRow(0);
        mMesajlar->answer(true);
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QCOMPARE(satirlar(), QStringLiteral("TIS000000000001|1|K;TIS000000000001|2|H;TIS000000000001|3|H;"
                                            "TIS000000000001|4|H;TIS000000000002|1|H"));
        // The brand box is cleared after closing.
        QCOMPARE(marka->text(), QString());
    }

private:
    Database &ofis() { return mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true); }

    // Shows the window and waits until it is exposed, so clicks and row selections reach it. A
    // QVERIFY here returns only from this helper, not from the test.
    void pencere(TfrmSiparisKapatma::Tur tur)
    {
        mPencere = std::make_unique<TfrmSiparisKapatma>(tur, ofis(), mProps, *mNetsis);
        mPencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPencere.get()));
    }

    QPushButton *dugme(const char *ad) const { return mPencere->findChild<QPushButton *>(QString::fromLatin1(ad)); }

    /** The fixture's order lines as "order|line|state". */
    QString satirlar()
    {
        // STHAR_HTUR values as read, in order-number and line order.
        return oku("SELECT string_agg(concat_ws('|', FISNO, STRA_SIPKONT, STHAR_HTUR), ';' ORDER BY FISNO, STRA_SIPKONT) "
                   "FROM TBLSIPATRA WHERE FISNO LIKE 'TIS%'");
    }

    QString oku(const char *sql) { return test::ilkDeger(mSunucu->yonetici, QString::fromUtf8(sql)); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    std::unique_ptr<TfrmSiparisKapatma> mPencere;
    // Company-database connection, opened in init from the ERP object's account and closed before
    // the server.
    Database mSirket;
    TProperties mProps;
};

QTEST_MAIN(TestSiparisKapatma)
#include "tst_sipariskapatma.moc"
