/*
 * Tests the order detail window for order 990021 as office user OFIS against the demo server.
 * Before each test, init reseeds the order, its two lines and its totals, and resets the
 * properties with editing and accounting approval on. ac replaces the window with a new one on
 * each call. The ERP operations are built once with mBaski for printing and are shared by every
 * window. Shown values are read from "edt" boxes, lines are edited through duzenle, and stored
 * state is read through oku.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "erp/belgebaskisi.h"
#include "erp/erpbaglantisi.h"
#include "order/tfrmsiparisdetay.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The helpers' SQL names 990021 too, so both must change together.
constexpr int kSiparis = 990021;

/**
 * Order 990021 of TD.0001, general discount 5 %:
 *   TD-A 2 x 100, isk1 10, VAT 20 %, net 90 (purchase 60): after all discounts 171, VAT 34.20
 *   TD-B 1 x 40, isk4 10, VAT 10 %, net 36 (purchase 30):  after all discounts 34.20, VAT 3.42
 * Gross 240, discounts 34.80, VAT 37.62, total 242.82; margin (216 - 150) / 216 = 30.6 %: "A".
 * The customer's account: debit 1,000, credit 1,500.
 */
const QString kSiparisFiksturu = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari, adres1, il, ilce)
    VALUES ('TD.0001', 'Detay Bayi', 'P01', '', 'Sanayi Sitesi 4. Blok', 'Bursa', 'Nilüfer') ON CONFLICT DO NOTHING;
    INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, ALIS_FIAT1, KDV_ORANI, BR1_PAYDA, BR2_PAYDA, AKTIF) VALUES
     ('TD-A', 'DETAY FİLTRE', NULL, 100, 60, 20, 1, 1, 'E'), ('TD-B', 'DETAY KAYIŞ', NULL, 40, 30, 10, 1, 1, 'E')
     ON CONFLICT DO NOTHING;
    DELETE FROM TBLCAHAR WHERE CARI_KOD = 'TD.0001';
    INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BORC, ALACAK, HAREKET_TURU) VALUES
     ('TD.0001', CURRENT_DATE - 40, 1000, 0, 'B'), ('TD.0001', CURRENT_DATE - 10, 0, 1500, 'D');
    DELETE FROM tb_siparisdetay WHERE siparis_no = 990021;
    DELETE FROM tb_siparis WHERE siparis_no = 990021;
    INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, siparis_not, SEVKFIRMA, genel_isk1o, onaylanmis)
    VALUES (990021, 'TD.0001', 'TD.0001', '2099-12-05 09:15', 'Acele', 'HIZIR KARGO', 5, 'H');
    INSERT INTO tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat, isk1, isk4, kdv_orani, netfiyat)
    VALUES (990021, 1, 'TD.0001', 'TD-A', 2, 100, 10, 0, 20, 90), (990021, 2, 'TD.0001', 'TD-B', 1, 40, 0, 10, 10, 36);
    SELECT dbo.af_SiparisToplamla(990021);
)");

/** The ERP's side of 990021: its stock cards, and nothing posted of it yet (the customer's card comes in the test). */
const QString kErpFiksturu = QStringLiteral(R"(
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES
     ('TD-A', 'DETAY FİLTRE', 'ADET', 20, 100), ('TD-B', 'DETAY KAYIŞ', 'ADET', 10, 40) ON CONFLICT DO NOTHING;
    DELETE FROM TBLCASABIT WHERE CARI_KOD = 'TD.0001';
    DELETE FROM TBLSIPATRA WHERE FISNO IN (SELECT FATIRS_NO FROM TBLSIPAMAS WHERE ACIKLAMA = '990021');
    DELETE FROM TBLSIPAMAS WHERE ACIKLAMA = '990021';
)");

QString tl(double deger)
{
    // Formats with two decimals in the default Turkish locale, with group separators. So
    // tl(242.82) gives "242,82" and tl(1000) gives "1.000,00".
    return QLocale().toString(deger, 'f', 2);
}

} // namespace

/** The order detail window against a real server, as office user OFIS. */
class TestTfrmSiparisDetay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        mSunucu = std::make_unique<test::DemoSunucusu>();
        // mBaski is declared before mNetsis, so it is destroyed after the object that holds its
        // address.
        mNetsis = std::make_unique<erp::NetsisIslemleri>(test::demoErpHesabi(mSunucu->veritabani), &mBaski);
    }

    void init()
    {
        // Deleting and reinserting 990021 undoes every earlier edit, approval, deletion and lock.
        // af_SiparisToplamla then recomputes the header totals.
        mSunucu->yonetici.betik(kSiparisFiksturu);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        // New properties per test, so SeriOtomatik and SeriNo from the transfer test do not carry
        // over.
        mProps = std::make_unique<TProperties>();
        mProps->SiparisDegisim = true;
        mProps->MuhasebeOnay = true;
    }

    void cleanup()
    {
        mPencere.reset();
        mMesajlar.reset();
    }

    void cleanupTestCase()
    {
        mSunucu.reset();
    }

    void opensWithHeaderLinesAccountAndClass()
    {
        ac();
        QCOMPARE(alan("cari_isim"), QStringLiteral("Detay Bayi"));
        QCOMPARE(alan("tarih"), QStringLiteral("05.12.2099 09:15"));
        QCOMPARE(alan("SEVKFIRMA"), QStringLiteral("HIZIR KARGO"));
        // Address line, district and city, joined by spaces.
        QCOMPARE(alan("Firma"), QStringLiteral("Sanayi Sitesi 4. Blok Nilüfer Bursa"));
        // Gross is 2 × 100 + 40 = 240 and discounted is 171 + 34.20 = 205.20. Discounts are 240 −
        // 205.20 = 34.80, VAT is 37.62, and the total is 242.82.
        QCOMPARE(toplamlar(), (QStringList{tl(240), tl(34.80), tl(205.20), tl(37.62), tl(242.82)}));
        // Balance is 1,500 − 1,000 = 500; the class comes from the 30.6 % margin.
        QCOMPARE((QStringList{alan("Borç"), alan("Alacak"), alan("Bakiye"), alan("PUAN")}),
                 (QStringList{tl(1000), tl(1500), tl(500), "A"}));
        QCOMPARE(mPencere->kalemModeli().rowCount(), 2);
        QCOMPARE(mPencere->findChild<QLabel *>(QStringLiteral("lblKalemToplamlari"))->text(),
                 QStringLiteral("Tutar: %1    İskontolu Tutar: %2    KDV: %3").arg(tl(240), tl(205.20), tl(37.62)));
        // The line with a fourth discount in light red, the other plain.
        const QAbstractItemModel *model = mPencere->kalemIzgarasi().model();
        // Row 1 is TD-B, with isk4 10.
        QCOMPARE(model->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 138, 138));
        QCOMPARE(model->index(0, 2).data(Qt::BackgroundRole), QVariant());
        QVERIFY(mPencere->findChild<QPushButton *>(QStringLiteral("btnMuhasebeOnay"))->isVisibleTo(mPencere.get()));
    }

    void transfersIntoTheErp()
    {
        // Drops TD.0001's ERP card and earlier postings of 990021, so the series starts at D…1 and
        // the customer is unknown at first.
        mSunucu->yonetici.betik(kErpFiksturu);
        mProps->SeriOtomatik = true;
        mProps->SeriNo = QStringLiteral("D");
        ac();
        QPushButton *aktar = mPencere->findChild<QPushButton *>(QStringLiteral("btnNetsisAktar"));
        auto *belgeNo = mPencere->findChild<QLineEdit *>(QStringLiteral("edtSiparisNo"));
        QCOMPARE(mPencere->findChild<QLineEdit *>(QStringLiteral("edtSeriNo"))->text(), QStringLiteral("D"));

        // Not before the accounting approval.
        QTest::mouseClick(aktar, Qt::LeftButton);
        // Without muhasebe_onay the transfer is refused by message.
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....")});
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparis SET muhasebe_onay = 'E' WHERE siparis_no = 990021")).exec();
        // Reopened so the new window reads the approval. The button and box are fetched again
        // because the old window is gone.
        ac();
        aktar = mPencere->findChild<QPushButton *>(QStringLiteral("btnNetsisAktar"));
        belgeNo = mPencere->findChild<QLineEdit *>(QStringLiteral("edtSiparisNo"));
        mPencere->activateWindow();
        // The window must be active for the focus check below.
        QVERIFY(QTest::qWaitForWindowActive(mPencere.get()));

        // A number of the wrong length: back into the box, nothing asked.
        QTest::keyClicks(belgeNo, QStringLiteral("D123"));
        mPencere->findChild<QLineEdit *>(QStringLiteral("edtCevap"))->setFocus();
        QTest::mouseClick(aktar, Qt::LeftButton);
        // "D123" is not the 15-character length, so focus returns to the box before any question
        // is asked.
        QVERIFY(belgeNo->hasFocus());
        QCOMPARE(mMesajlar->questions(), QStringList());

        // Empty: a number of the series is drawn. The ERP does not know the customer yet: the
        // window stays, with the drawn number in the box, and nothing is marked.
        belgeNo->clear();
        QTest::keyClicks(mPencere->findChild<QLineEdit *>(QStringLiteral("edtCevap")), QStringLiteral("Onaylandi"));
        mMesajlar->answer(true);
        try {
            // Called directly so the ErpHatasi reaches the catch; nothing of the order is marked.
            mPencere->netsiseAktar();
            QFAIL("the unknown customer went unnoticed");
        } catch (const erp::ErpHatasi &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("Netsis Uyari Mesajı: TD.0001 kodlu cari kart bulunamadı."));
        }
        // The drawn number stays in the box, so the next attempt reuses it instead of drawing D…2.
        QCOMPARE(belgeNo->text(), QStringLiteral("D00000000000001"));
        QVERIFY(mPencere->isVisible());
        QCOMPARE(aktarimDurumu(), QStringLiteral("H|-|-"));

        // Once the ERP has the customer, the same number goes through and the window closes.
        Query(mSunucu->yonetici, QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('TD.0001', 'Detay Bayi')")).exec();
        mMesajlar->answer(true);
        // Goes through the button now, because with the customer card present nothing throws.
        QTest::mouseClick(aktar, Qt::LeftButton);
        QVERIFY(!mPencere->isVisible());
        QCOMPARE(mPencere->result(), int(QDialog::Accepted));
        QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."));
        // The edtCevap text is stored as the reply.
        QCOMPARE(aktarimDurumu(), QStringLiteral("E|D00000000000001|Onaylandi"));
        // One ERP line per order line.
        QCOMPARE(oku(QStringLiteral("SELECT count(*) AS deger FROM TBLSIPATRA WHERE FISNO = 'D00000000000001'")), QStringLiteral("2"));

        // No second time: the window says so and closes.
        ac();
        mMesajlar->answer(true);
        QTest::mouseClick(mPencere->findChild<QPushButton *>(QStringLiteral("btnNetsisAktar")), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."));
        QVERIFY(!mPencere->isVisible());
    }

    void changingALineMovesTotalsAndClass()
    {
        ac();
        // TD-A at 40 % instead of 10 %: net 60, after all discounts 114, VAT 22.80; margin
        // (156 - 150) / 156 = 3.8 %: "G".
        duzenle(0, [](QDialog &editor) {
            QCOMPARE(editor.findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text(), QStringLiteral("TD-A"));
            editor.findChild<QLineEdit *>(QStringLiteral("edtIsk1"))->setText(QStringLiteral("40"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnGuncelle")), Qt::LeftButton);
        });
        // TD-A becomes 100 × 0.60 = 60, then × 2 × 0.95 = 114, with VAT 22.80. With TD-B
        // unchanged, discounted is 148.20 and discounts are 240 − 148.20 = 91.80. VAT is 26.22 and
        // the total is 174.42.
        QCOMPARE(toplamlar(), (QStringList{tl(240), tl(91.80), tl(148.20), tl(26.22), tl(174.42)}));
        QCOMPARE(alan("PUAN"), QStringLiteral("G"));
        QCOMPARE(mMesajlar->messageTexts(), QStringList());
    }

    void theEditorRefusesBadValues_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("neden");
        QTest::newRow("negative quantity") << "edtMiktar" << "-1" << "Miktar sıfırdan küçük olamaz.";
        QTest::newRow("discount above 100") << "edtIsk2" << "120" << "İskonto oranları 0 ile 100 arasında olmalıdır.";
        QTest::newRow("negative discount") << "edtIsk6" << "-5" << "İskonto oranları 0 ile 100 arasında olmalıdır.";
        QTest::newRow("not a number") << "edtMiktar" << "iki" << "Miktar ve iskontolar sayı olmalıdır.";
    }

    void theEditorRefusesBadValues()
    {
        QFETCH(QString, kutu);
        QFETCH(QString, deger);
        QFETCH(QString, neden);
        ac();
        bool acikKaldi = false;
        duzenle(0, [&](QDialog &editor) {
            editor.findChild<QLineEdit *>(kutu)->setText(deger);
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnGuncelle")), Qt::LeftButton);
            // A refused value must leave the editor open; the test closes it itself.
            acikKaldi = editor.isVisible();
            editor.reject();
        });
        QVERIFY(acikKaldi);
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("İşlem Tamamlanamadı..\n") + neden});
        // Nothing stored: the total and both lines are as seeded.
        QCOMPARE(toplamlar().last(), tl(242.82));
        QCOMPARE(satirlar(), QStringLiteral("2|100|10|0;1|40|0|10"));
    }

    void confirmingUnchangedWritesBackWhatWasStored()
    {
        // A fractional quantity and discount, and a special net price the discounts do not explain.
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparisdetay SET miktar = 2.5, isk4 = 12.5, netfiyat = 30 "
                                        "WHERE siparis_no = 990021 AND sira = 2"))
            .exec();
        ac();
        duzenle(1, [](QDialog &editor) {
            // Fractions appear in Turkish form in the editor.
            QCOMPARE(editor.findChild<QLineEdit *>(QStringLiteral("edtMiktar"))->text(), QStringLiteral("2,5"));
            QCOMPARE(editor.findChild<QLineEdit *>(QStringLiteral("edtIsk4"))->text(), QStringLiteral("12,5"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnGuncelle")), Qt::LeftButton);
        });
        QCOMPARE(mMesajlar->messageTexts(), QStringList());
        // The float8 cast drops trailing zeros and uses '.', hence "2.5" and "12.5".
        QCOMPARE(satirlar(), QStringLiteral("2|100|10|0;2.5|40|0|12.5"));
        QCOMPARE(oku(QStringLiteral("SELECT netfiyat::float8 AS deger FROM tb_siparisdetay WHERE siparis_no = 990021 AND sira = 2")),
                 QStringLiteral("30"));
    }

    void aTransferredOrderKeepsItsLines()
    {
        ac();
        // Set after the window opened, so the window still sees a waiting order and the refusal
        // comes at saving.
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'E' WHERE siparis_no = 990021")).exec();
        duzenle(0, [](QDialog &editor) {
            editor.findChild<QLineEdit *>(QStringLiteral("edtMiktar"))->setText(QStringLiteral("7"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnGuncelle")), Qt::LeftButton);
        });
        QCOMPARE(mMesajlar->messageTexts(),
                 QStringList{"İşlem Tamamlanamadı..\n990021 numaralı sipariş bekleyen bir sipariş değil; değiştirilemez."});
        QCOMPARE(satirlar(), QStringLiteral("2|100|10|0;1|40|0|10"));
    }

    void editingNeedsTheSetting()
    {
        // With editing off, the double-click opens no editor, and duzenle's handler returns
        // without calling f.
        mProps->SiparisDegisim = false;
        ac();
        bool acildi = false;
        duzenle(0, [&acildi](QDialog &editor) {
            acildi = true;
            editor.reject();
        });
        QVERIFY(!acildi);
    }

    void deletingALine()
    {
        ac();
        // Makes TD-B, row 1, the line to delete.
        mPencere->kalemIzgarasi().setCurrentIndex(mPencere->kalemIzgarasi().model()->index(1, 1));
        mMesajlar->answer(true);
        mPencere->findChild<QAction *>(QStringLiteral("mnSatirSil"))->trigger();
        QCOMPARE(mMesajlar->questions(), QStringList{"Satır silinecek eminmisiniz..."});
        // TD-A alone: margin (180 - 120) / 180 = 33.3 %.
        QCOMPARE(satirlar(), QStringLiteral("2|100|10|0"));
        // TD-A alone: gross 200, discounted 2 × 90 × 0.95 = 171, discounts 29, VAT 34.20, total
        // 205.20.
        QCOMPARE(toplamlar(), (QStringList{tl(200), tl(29), tl(171), tl(34.20), tl(205.20)}));
        QCOMPARE(alan("PUAN"), QStringLiteral("A"));
    }

    void approvalAndDelete()
    {
        ac();
        mMesajlar->answer(true);
        QTest::mouseClick(mPencere->findChild<QPushButton *>(QStringLiteral("btnMuhasebeOnay")), Qt::LeftButton);
        QCOMPARE(mMesajlar->questions(), QStringList{"Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz..."});
        QCOMPARE(mPencere->result(), int(QDialog::Accepted));
        // Approval keeps the order waiting, sets muhasebe_onay and records OFIS as approver.
        QCOMPARE(durum(), QStringLiteral("H|E|OFIS"));

        ac();
        // Answering no leaves the order; answering yes marks it 'S' and accepts the window.
        mMesajlar->answer(false);
        QTest::mouseClick(mPencere->findChild<QPushButton *>(QStringLiteral("btnSiparisSil")), Qt::LeftButton);
        QCOMPARE(durum(), QStringLiteral("H|E|OFIS"));
        mMesajlar->answer(true);
        QTest::mouseClick(mPencere->findChild<QPushButton *>(QStringLiteral("btnSiparisSil")), Qt::LeftButton);
        QCOMPARE(durum(), QStringLiteral("S|E|OFIS"));
        QCOMPARE(mPencere->result(), int(QDialog::Accepted));
    }

    void aLockedOrderRefusesChanges()
    {
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparis SET kilitli = 'E', kilit_sifre = crypt('x', gen_salt('bf', 4)) "
                                        "WHERE siparis_no = 990021"))
            .exec();
        ac();
        duzenle(0, [](QDialog &editor) {
            editor.findChild<QLineEdit *>(QStringLiteral("edtMiktar"))->setText(QStringLiteral("5"));
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnGuncelle")), Qt::LeftButton);
        });
        QCOMPARE(mMesajlar->messageTexts().size(), 1);
        // Only the message's start is compared.
        QVERIFY(mMesajlar->messageTexts().first().startsWith(QStringLiteral("İşlem Tamamlanamadı..\n990021 numaralı sipariş kilitli")));
        QCOMPARE(satirlar(), QStringLiteral("2|100|10|0;1|40|0|10"));
        Query(mSunucu->yonetici, QStringLiteral("UPDATE tb_siparis SET kilitli = 'H', kilit_sifre = '' WHERE siparis_no = 990021")).exec();
    }

private:
    void ac()
    {
        // Assigning destroys the previous window before the new one is shown.
        mPencere = std::make_unique<TFrmSiparisDetay>(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), *mProps, *mNetsis,
                                                      kSiparis);
        mPencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPencere.get()));
    }

    QString alan(const char *ad) const
    {
        return mPencere->findChild<QLineEdit *>(QStringLiteral("edt") + QString::fromUtf8(ad))->text();
    }

    QStringList toplamlar() const
    {
        return {alan("brut_toplam"), alan("iskonto"), alan("aratoplam"), alan("kdv"), alan("genel_toplam")};
    }

    /** Double-clicks a line; the editor, if it comes, gets f. */
    void duzenle(int satir, std::function<void(QDialog &)> f)
    {
        // Queued before the double-click, so it runs inside the editor's event loop. It acts only
        // when the active modal is frmSepetStokGuncel; otherwise it returns.
        QTimer::singleShot(0, qApp, [f = std::move(f)] {
            auto *editor = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!editor || editor->objectName() != QLatin1String("frmSepetStokGuncel"))
                return;
            f(*editor);
            // A check that failed inside leaves the editor open: close it so that the test ends.
            if (QTest::currentTestFailed() && editor->isVisible())
                editor->reject();
        });
        QTableView &izgara = mPencere->kalemIzgarasi();
        const QRect hucre = izgara.visualRect(izgara.model()->index(satir, 2));
        QTest::mouseClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
        // A single click first selects the line, then the double-click opens the editor on column
        // 2.
        QTest::mouseDClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
        // Runs the queued handler when no editor opened, so it cannot fire later in another test.
        QCoreApplication::processEvents();
    }

    /** The stored lines as "quantity|gross|isk1|isk4", by line number. */
    QString satirlar()
    {
        return oku(QStringLiteral("SELECT string_agg(concat_ws('|', miktar::float8, brutfiyat::float8, isk1::float8, "
                                  "isk4::float8), ';' ORDER BY sira) AS deger FROM tb_siparisdetay WHERE siparis_no = 990021"));
    }

    /** The order's state, ERP number and reply. */
    QString aktarimDurumu()
    {
        return oku(QStringLiteral("SELECT concat_ws('|', onaylanmis, coalesce(entegre_no, '-'), coalesce(siparis_yanit, '-')) "
                                  "AS deger FROM tb_siparis WHERE siparis_no = 990021"));
    }

    /** The order's state, accounting approval and approver. */
    QString durum()
    {
        return oku(QStringLiteral("SELECT concat_ws('|', onaylanmis, muhasebe_onay, onaylayan) AS deger FROM tb_siparis "
                                  "WHERE siparis_no = 990021"));
    }

    /** The value "deger" of a statement's one row, read by the administrator. */
    QString oku(const QString &sql)
    {
        // Reads through the administrator connection, not the window's OFIS session.
        Query q(mSunucu->yonetici, sql);
        q.exec();
        return q.next() ? q.text(QStringLiteral("deger")) : QString();
    }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    // Replaced in each init.
    std::unique_ptr<TProperties> mProps;
    std::unique_ptr<TFrmSiparisDetay> mPencere;
    BelgeBaskisi mBaski;
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
};

QTEST_MAIN(TestTfrmSiparisDetay)
#include "tst_tfrmsiparisdetay.moc"
