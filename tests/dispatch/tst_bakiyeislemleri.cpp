/*
 * Drives the order-balance decision flow against a demo server seeded with the dispatch fixture,
 * where OFIS acts as representative for TI.0001. init gives each test a fresh server, a scripted
 * message box and a loaded SiparisBakiyeSayfasi, so decisions recorded in one test never reach the
 * next. Tests click through the decision dialog, the basket action, the office page that closes
 * decisions and the representative balance page. They then read the tables back through the
 * administrator connection with oku. Refusals made by the database are checked by calling
 * BakiyeIslemleri::kaydet or stored procedures on other sessions and expecting DbError.
 */
#include "demoerp.h"
#include "modalpencere.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "sevkfiksturu.h"

#include "core/tproperties.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "dispatch/bakiyeislemleri.h"
#include "dispatch/bakiyeislemsayfasi.h"
#include "dispatch/tfrmsiparisbirlestirme.h"
#include "order/plasiyerbakiyesayfasi.h"
#include "order/siparisbakiyesayfasi.h"
#include "order/tfrmsiparisbakiyeislem.h"
#include "ui/common/sorgulistesimodeli.h"
#include "ui/common/toplamliliste.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace b2b;

/**
 * Decisions about open order balances against a real server: recorded for a customer by the
 * office user OFIS acting as its representative, taken back into the basket, carried out.
 */
class TestBakiyeIslemleri : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The Turkish locale is set before any page exists, so amounts come out with a comma
        // decimal and dot grouping, as the expected "150,00" and "1.115,00" need.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        mSunucu = std::make_unique<test::DemoSunucusu>();
        // The fixture goes in through the administrator connection before any page reads. Every
        // test therefore starts from the four open order lines and the single open TI-A shipment
        // decision.
        mSunucu->yonetici.betik(kSevkFiksturu);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        // OFIS working for TI.0001, as a representative does.
        const erp::ErpHesabi erp = test::demoErpHesabi(mSunucu->veritabani);
        mUser.CariKodu = QStringLiteral("TI.0001");
        // "E" marks the user as a representative; the customer user in
        // aCustomerDecidesOnlyOnItsOwnOpenLines, without these fields, finds the decision button
        // hidden.
        mUser.Plasiyermi = QStringLiteral("E");
        mUser.PlasiyerKodu = QStringLiteral("OFIS");
        // The ERP login is copied from the demo account of this server's database.
        mUser.TicarisetUser = erp.kullanici;
        mUser.TicarisetPassword = erp.sifre;
        mSayfa = std::make_unique<SiparisBakiyeSayfasi>(ofis(), mUser, [](const QString &) {});
        // The shell tells its pages who logged in.
        mSayfa->kullaniciAyarlariniYukle();
        // Loads the list now, so each test finds the four open lines in the model without asking
        // for them.
        mSayfa->getir();
    }

    void cleanup()
    {
        // The page was given a connection owned by the server's sessions, so it is released before
        // the server.
        mSayfa.reset();
        mSunucu.reset();
    }

    void decisionsAreRecorded()
    {
        QCOMPARE(mSayfa->model().rowCount(), 4);
        // The handler is registered before the click that opens the dialog, because the modal
        // dialog runs inside that click.
        test::modaldaYap([this](QDialog &d) {
            auto &pencere = static_cast<TfrmSiparisBakiyeIslem &>(d);
            QPushButton *kaydet = pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"));
            QTest::mouseClick(kaydet, Qt::LeftButton);
            // The first order's TI-B (3 open at 50) to ship, without a note yet; its TI-C to cancel.
            pencere.setIslem(1, QStringLiteral("SEVK"));
            pencere.setIslem(2, QStringLiteral("IPTAL"));
            // The selected amount is 3 × 50 = 150 for TI-B's shipment; TI-C's cancel adds nothing
            // to it.
            QCOMPARE(pencere.findChild<QLabel *>(QStringLiteral("lblSecilenTutar"))->text(),
                     QStringLiteral("Seçilenlerin Tutarı : 150,00"));
            // A shipment without a note is refused with the second expected message, and the
            // dialog stays visible.
            QTest::mouseClick(kaydet, Qt::LeftButton);
            QVERIFY(pencere.isVisible());
            // Only the first decision needs a note.
            pencere.setAciklama(1, QStringLiteral("hemen gönder"));
            // The save asks for confirmation; the scripted yes lets it go through and close the
            // dialog.
            mMesajlar->answer(true);
            QTest::mouseClick(kaydet, Qt::LeftButton);
            QVERIFY(!pencere.isVisible());
        });
        QPushButton *islemler = mSayfa->findChild<QPushButton *>(QStringLiteral("btnSiparisIslem"));
        // A representative's button; a customer has none.
        QVERIFY(!islemler->isHidden());
        islemler->click();
        // Only two messages, because the confirmation was asked as a question, not shown as a
        // message.
        QCOMPARE(mMesajlar->messageTexts(), (QStringList{QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."),
                                                         QStringLiteral("Açıklama kısmını doldurmalısınız...")}));
        // The fixture's decision is left out by its note. Ordered by key, TI-B comes before TI-C,
        // both open (A) and recorded by OFIS rather than the customer. TI-C's note reads empty,
        // not "-", so it was stored as an empty string rather than NULL.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', stok_kodu, siparis_no, kalan_miktar::float8, islem, durum, "
                     "coalesce(ACIKLAMA, '-'), KAYITID), ';' ORDER BY inc_key_no) FROM tb_siparisbakiyeislem "
                     "WHERE cari_kod = 'TI.0001' AND ACIKLAMA IS DISTINCT FROM 'gönderilsin'"),
                 QStringLiteral("TI-B|TIS000000000001|3|SEVK|A|hemen gönder|OFIS;TI-C|TIS000000000001|2|IPTAL|A||OFIS"));
        // TI-A has the fixture's open decision already: a second one is refused.
        QVERIFY_THROWS_EXCEPTION(DbError, BakiyeIslemleri::kaydet(ofis(), QStringLiteral("TI.0001"),
                                                                  {{.stokKodu = QStringLiteral("TI-A"),
                                                                    .siparisNo = QStringLiteral("TIS000000000001"),
                                                                    .kalanMiktar = 10,
                                                                    .islem = QStringLiteral("IPTAL"),
                                                                    .aciklama = {}}},
                                                                  1));
    }

    void aCustomerDecidesOnlyOnItsOwnOpenLines()
    {
        TProgramUser bayiKullanicisi;
        bayiKullanicisi.CariKodu = QStringLiteral("120.01.0001");
        SiparisBakiyeSayfasi bayiSayfasi(ofis(), bayiKullanicisi, [](const QString &) {});
        bayiSayfasi.kullaniciAyarlariniYukle();
        QVERIFY(bayiSayfasi.findChild<QPushButton *>(QStringLiteral("btnSiparisIslem"))->isHidden());

        Database &bayi = mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001"));
        const BakiyeKarari karar{.stokKodu = QStringLiteral("TI-A"), .siparisNo = QStringLiteral("TIS000000000001"),
                                 .kalanMiktar = 10, .islem = QStringLiteral("IPTAL"), .aciklama = QStringLiteral("x")};
        // Another customer's line, and a line that is not its own under its own code.
        QVERIFY_THROWS_EXCEPTION(DbError, BakiyeIslemleri::kaydet(bayi, QStringLiteral("TI.0001"), {karar}, 1));
        QVERIFY_THROWS_EXCEPTION(DbError, BakiyeIslemleri::kaydet(bayi, QStringLiteral("120.01.0001"), {karar}, 1));
        // A decision about a line already delivered in full is refused as well.
        Query(mSunucu->yonetici, QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = STHAR_GCMIK WHERE FISNO = 'TIS000000000002'")).exec();
        // With delivered set equal to ordered, the second order's TI-B has 1 − 1 = 0 open. A
        // shipment of 1 is therefore refused, even from the office session.
        QVERIFY_THROWS_EXCEPTION(DbError, BakiyeIslemleri::kaydet(ofis(), QStringLiteral("TI.0001"),
                                                                  {{.stokKodu = QStringLiteral("TI-B"),
                                                                    .siparisNo = QStringLiteral("TIS000000000002"),
                                                                    .kalanMiktar = 1,
                                                                    .islem = QStringLiteral("SEVK"),
                                                                    .aciklama = {}}},
                                                                  1));
        // Only the fixture's row exists, so none of the refused calls left a decision behind.
        QCOMPARE(oku("SELECT count(*) FROM tb_siparisbakiyeislem WHERE siparis_no LIKE 'TIS%'"), QStringLiteral("1"));
    }

    void aLineGoesBackIntoTheBasketOnce()
    {
        // TI-C of the first order, 2 open.
        mSayfa->izgara().setCurrentIndex(mSayfa->izgara().model()->index(2, 1));
        QAction *sepet = mSayfa->findChild<QAction *>(QStringLiteral("SepeteekleSipariptalKayddaoluturur1"));
        // The add asks for confirmation first; the scripted yes lets it proceed.
        mMesajlar->answer(true);
        sepet->trigger();
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("Sipariş Bakiyesi TI-C Kodlu stok 2 adet olarak eklendi")});
        QCOMPARE(oku("SELECT concat_ws('|', miktar::float8, sp_not, kayit_id) FROM tb_sepet WHERE cari_kodu = 'TI.0001' "
                     "AND stok_kodu = 'TI-C'"),
                 QStringLiteral("2|Sipariş Bakiyeden|OFIS"));
        sepet->trigger();
        QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Bu ürün daha önce sepete eklenmiş.."));
        // string_agg yields a single entry. The first add therefore recorded exactly one cancel
        // decision for TI-C with its fixed note, and the refused second add recorded none.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', stok_kodu, islem, ACIKLAMA), ';') FROM tb_siparisbakiyeislem "
                     "WHERE cari_kod = 'TI.0001' AND islem = 'IPTAL'"),
                 QStringLiteral("TI-C|IPTAL|Sepete eklendi."));
    }

    void theOfficeCarriesThemOut()
    {
        // Only the fixture's decision is open.
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparisbakiyeislem SET durum = 'K' WHERE cari_kod <> 'TI.0001'")).exec();
        BakiyeIslemSayfasi sayfa(ofis(), mProps, mUser);
        sayfa.yenile();
        QCOMPARE(sayfa.model().rowCount(), 1);
        QCOMPARE(sayfa.model().deger(0, QStringLiteral("islem")).toString(), QStringLiteral("SEVK"));

        // A shipment decision opens the dispatch-note window with the customer's decisions.
        int listelenen = -1;
        // The handler records how many decisions the window lists, then rejects it. Nothing is
        // delivered, and the decision stays open for the close below.
        test::modaldaYap([&listelenen](QDialog &d) {
            listelenen = static_cast<TfrmSiparisBirlestirme &>(d).model().rowCount();
            d.reject();
        });
        sayfa.izgara().setCurrentIndex(sayfa.izgara().model()->index(0, 0));
        sayfa.islemiAc();
        QCOMPARE(listelenen, 1);

        mMesajlar->answer(true);
        QTest::mouseClick(sayfa.findChild<QPushButton *>(QStringLiteral("btnIslemKapat")), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("İşlemler tamamlandı..")});
        // The closed decision drops out of the page's list without another yenile call.
        QCOMPARE(sayfa.model().rowCount(), 0);
        QCOMPARE(oku("SELECT concat_ws('|', durum, kapatan_kullanici) FROM tb_siparisbakiyeislem WHERE cari_kod = 'TI.0001'"),
                 QStringLiteral("K|OFIS"));
        // Nothing listed: nothing asked.
        QTest::mouseClick(sayfa.findChild<QPushButton *>(QStringLiteral("btnIslemKapat")), Qt::LeftButton);
        // Still the single question from the first close: with nothing listed, the button asks
        // nothing.
        QCOMPARE(mMesajlar->questions().size(), 1);
    }

    void theRepresentativesBalances()
    {
        // TI.0001 is the only customer of representative PTI.
        mSunucu->yonetici.betik(QStringLiteral("INSERT INTO tb_plskayit (KOD, ACIKLAMA) VALUES ('PTI', 'Deneme Plasiyer'); "
                                               "UPDATE tb_carisabit SET plasiyer_kodu = 'PTI' WHERE cari_kod = 'TI.0001';"));
        // With CariPlasiyerKodu set to PTI, the page lists the open lines of PTI's customers, here
        // only TI.0001.
        mUser.KullaniciKodu = QStringLiteral("OFIS");
        mUser.CariPlasiyerKodu = QStringLiteral("PTI");
        PlasiyerBakiyeSayfasi sayfa(ofis(), mUser);
        QTest::mouseClick(sayfa.findChild<QPushButton *>(QStringLiteral("btnSiparisBakiye")), Qt::LeftButton);
        QCOMPARE(sayfa.liste().model().rowCount(), 4);
        // 10 + 5 + 2 + 1 ordered, 2 sent, 16 open worth 10 x 90 + 3 x 50 + 2 x 10 + 1 x 45.
        const QTableWidget *toplam = sayfa.findChild<QTableWidget *>(QStringLiteral("grdToplam"));
        QStringList toplamlar;
        // Columns 11 to 14 of the totals grid's first row hold the four sums in the order of the
        // expected list.
        for (int i = 11; i < 15; ++i)
            toplamlar << toplam->item(0, i)->text();
        // Quantities show as plain whole numbers, while the amount 1115 shows as "1.115,00" under
        // the locale set in init.
        QCOMPARE(toplamlar, (QStringList{"18", "2", "16", "1.115,00"}));
        // Customers do not read it.
        QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")),
                                                      QStringLiteral("ap_PlsSiparisBakiye"),
                                                      {{QStringLiteral("PLASIYERKODU"), QString()},
                                                       {QStringLiteral("SUBEKODU"), QVariant(QMetaType::fromType<int>())}}));
    }

private:
    Database &ofis() { return mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true); }

    // Reads the first value of a query through the administrator connection rather than the
    // session under test.
    QString oku(const char *sql) { return test::ilkDeger(mSunucu->yonetici, QString::fromUtf8(sql)); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    std::unique_ptr<SiparisBakiyeSayfasi> mSayfa;
    TProgramUser mUser;
    TProperties mProps;
};

QTEST_MAIN(TestBakiyeIslemleri)
#include "tst_bakiyeislemleri.moc"
