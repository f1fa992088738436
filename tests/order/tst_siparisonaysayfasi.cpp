/*
 * Tests the office's order-approval page against a demo server. Before each test, init reseeds
 * orders 990011–990014 and builds a fresh page on the "OFIS" connection. The page shares the
 * fixture's properties, user and poll timer, and the tests drive it through its buttons, actions
 * and grid selection. Rows are read back through satirlar, and stored state is read through direct
 * administrator queries. tikla fires the shared timer once to stand for the minute's poll, and the
 * scripted messages object records the questions and messages the page produces.
 */
#include "demoerp.h"
#include "modalpencere.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"

#include "core/tproperties.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/query.h"
#include "erp/erpbaglantisi.h"
#include "order/siparisonaysayfasi.h"
#include "ui/common/modalwatcher.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/**
 * The only orders on the list: 990011 waiting (100.50, Güneşli's), 990012 waiting and locked
 * with "Fiyat kontrolü" (password "Gizli1"), 990013 failed with its reason (200.50, TS.0002's),
 * 990014 transferred. The demo's own waiting orders are set aside as deleted.
 */
const QString kSiparisler = QStringLiteral(R"(
    INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, aynicari) VALUES ('TS.0002', 'Deneme Bayi İki', 'P01', '')
      ON CONFLICT DO NOTHING;
    DELETE FROM tb_siparis WHERE siparis_no BETWEEN 990011 AND 990014;
    ALTER TABLE tb_siparis DISABLE TRIGGER tr_siparis_kilit;
    UPDATE tb_siparis SET onaylanmis = 'S' WHERE onaylanmis IN ('H', 'X');
    ALTER TABLE tb_siparis ENABLE TRIGGER tr_siparis_kilit;
    INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, siparis_not, genel_toplam, onaylanmis, kilitli,
                            kilit_sifre, kilit_aciklama, HATAACK) VALUES
     (990011, '120.01.0001', '120.01.0001', '2099-12-01 10:00', 'Acele', 100.50, 'H', 'H', '', NULL, NULL),
     (990012, '120.01.0001', '120.01.0001', '2099-12-01 11:00', '', 50, 'H', 'E', crypt('Gizli1', gen_salt('bf', 4)),
      'Fiyat kontrolü', NULL),
     (990013, 'TS.0002', 'TS.0002', '2099-12-02 09:30', '', 200.50, 'X', 'H', '', NULL, 'Stok kartı bulunamadı: TS-Z'),
     (990014, 'TS.0002', 'TS.0002', '2099-12-02 10:00', '', 75, 'E', 'H', '', NULL, NULL);
)");

/**
 * Orders to transfer into the ERP: 990011 and 990015 (120.01.0001's, a line each of TO-1, a
 * stock card of the ERP), 990016 with a stock the ERP does not know, 990012 locked.
 */
const QString kAktarilacaklar = QStringLiteral(R"(
    INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, KDV_ORANI, SATIS_FIAT1) VALUES ('TO-1', 'ONAY PARÇA', 'ADET', 20, 10)
      ON CONFLICT DO NOTHING;
    DELETE FROM tb_siparis WHERE siparis_no IN (990015, 990016);
    -- What an earlier test posted of these orders goes from the ERP too.
    DELETE FROM TBLSIPATRA WHERE FISNO IN (SELECT FATIRS_NO FROM TBLSIPAMAS WHERE ACIKLAMA LIKE '99001_');
    DELETE FROM TBLSIPAMAS WHERE ACIKLAMA LIKE '99001_';
    INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, tarih, genel_toplam, onaylanmis) VALUES
     (990015, '120.01.0001', '120.01.0001', '2099-12-03 10:00', 20, 'H'),
     (990016, '120.01.0001', '120.01.0001', '2099-12-03 11:00', 20, 'H');
    INSERT INTO tb_siparisdetay (siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat) VALUES
     (990011, 1, '120.01.0001', 'TO-1', 2, 10), (990012, 1, '120.01.0001', 'TO-1', 1, 10),
     (990015, 1, '120.01.0001', 'TO-1', 1, 10), (990016, 1, '120.01.0001', 'TO-YOK', 1, 10);
)");

} // namespace

/**
 * The office's approval list against a real server: which orders it shows, the lock column,
 * the footer, locking from the list, retrying a failed transfer, the alert and a failing poll.
 */
class TestSiparisOnaySayfasi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Turkish number formatting is what makes the footer read "301,00" and the state texts
        // come out as in the list.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // One demo server serves every test; init reseeds the rows instead of building a new
        // server.
        mSunucu = std::make_unique<test::DemoSunucusu>();
        // The demo's ERP user, as its logins' records name it.
        const erp::ErpHesabi erp = test::demoErpHesabi(mSunucu->veritabani);
        // The page is handed mUser carrying the demo's ERP login, the one the demo's records name.
        mUser.TicarisetUser = erp.kullanici;
        mUser.TicarisetPassword = erp.sifre;
    }

    void init()
    {
        // Every earlier test's locks, retries and transfers are undone here. The script deletes
        // 990011–990014, sets every other waiting or failed order to 'S' and inserts the four
        // again. The UPDATE runs with tr_siparis_kilit disabled and re-enabled before the INSERT.
        // Orders 990015 and 990016 left by a transfer test are set aside by the same UPDATE.
        mSunucu->yonetici.betik(kSiparisler);
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        // The second argument is true for the office account. The page keeps references to mProps,
        // mUser and mZamanlayici, which outlive it because cleanup destroys the page first.
        mSayfa = std::make_unique<SiparisOnaySayfasi>(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), mProps, mUser,
                                                      mZamanlayici);
        mSayfa->resize(1400, 500);
        // Printed orders go into files, never to the print dialog.
        mPdfler = std::make_unique<QTemporaryDir>();
        // Each test gets a new temporary folder; replacing mPdfler in the next init deletes the
        // previous one with its files.
        mSayfa->baski().setPdfKlasoru(mPdfler->path());
    }

    void cleanup()
    {
        // The page goes before the messages object; the server outlives both until
        // cleanupTestCase.
        mSayfa.reset();
        mMesajlar.reset();
    }

    void cleanupTestCase()
    {
        mSunucu.reset();
    }

    void showsWaitingAndFailedOrders()
    {
        goster();
        // Only waiting and failed orders are listed by default: locked 990012 and transferred
        // 990014 are left out. The footer sums the two shown, 100.50 + 200.50 = 301,00.
        QCOMPARE(satirlar(), (QStringList{"990011|Beklemede|120.01.0001", "990013|Hata Aktarılamadı|TS.0002"}));
        QCOMPARE(mSayfa->findChild<QLabel *>(QStringLiteral("lblSiparisOnayAltBilgi"))->text(),
                 QStringLiteral("Sipariş: 2    Toplam: 301,00"));

        // With the locked ones: a lock icon and, as its hint, the reason.
        QTest::mouseClick(mSayfa->findChild<QCheckBox *>(QStringLiteral("chkKilitliler")), Qt::LeftButton);
        // After ticking the box, the refresh rereads the list with the locked order included.
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
        QCOMPARE(satirlar(), (QStringList{"990011|Beklemede|120.01.0001", "990012|Beklemede|120.01.0001",
                                          "990013|Hata Aktarılamadı|TS.0002"}));
        // Icon and hint are read from the grid's own model, while sutun gives the column by name.
        const QAbstractItemModel *model = mSayfa->izgara().model();
        const int kilit = mSayfa->model().sutun(QStringLiteral("kilitli"));
        // Row 1 is 990012: it has a lock icon, and its tooltip is its kilit_aciklama.
        QVERIFY(!model->index(1, kilit).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(model->index(1, kilit).data(Qt::ToolTipRole).toString(), QStringLiteral("Fiyat kontrolü"));
        // An unlocked row carries neither role: both come back as an empty QVariant.
        QCOMPARE(model->index(0, kilit).data(Qt::DecorationRole), QVariant());
        QCOMPARE(model->index(0, kilit).data(Qt::ToolTipRole), QVariant());
    }

    void lockingFromTheList()
    {
        goster();
        satiraGit(990011);
        // The dialog handler is armed before the click that opens the dialog, since that click
        // does not return while the dialog is open.
        test::modaldaYap([](QDialog &dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Sipariş Kilitle"));
            dialog.findChild<QLineEdit *>(QStringLiteral("edtSifre"))->setText(QStringLiteral("Sifre9"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
        });
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnKilitle")), Qt::LeftButton);
        // A lock set from the list is confirmed with this message.
        QCOMPARE(mMesajlar->messageTexts(), QStringList{"Sipariş İşleme Kilitlenmiştir.."});
        // Refreshed at once: the locked order has left the list.
        QCOMPARE(satirlar(), QStringList{"990013|Hata Aktarılamadı|TS.0002"});
    }

    void openingAnOrder()
    {
        goster();
        QTest::mouseClick(mSayfa->findChild<QCheckBox *>(QStringLiteral("chkKilitliler")), Qt::LeftButton);
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
        // A locked order does not open.
        satiraGit(990012);
        // A locked order is refused with a message instead of opening.
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnSiparisAc")), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts(), QStringList{"Sipariş Kilitlenmiş işlem yapamazsınız..."});

        // The full-screen detail window dims nothing behind it; the lock dialog does.
        ModalWatcher izleyici;
        // modalBegin counts the windows that dim what lies behind them.
        QSignalSpy karartma(&izleyici, &ModalWatcher::modalBegin);
        satiraGit(990011);
        QString acilan;
        test::modaldaYap([&acilan](QDialog &dialog) {
            acilan = dialog.windowTitle() + QLatin1Char(' ') + dialog.findChild<QLineEdit *>(QStringLiteral("edtsiparis_no"))->text();
            dialog.reject();
        });
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnSiparisAc")), Qt::LeftButton);
        QCOMPARE(acilan, QStringLiteral("Sipariş Detay 990011"));
        // Still just the refusal from before: opening 990011 showed no message.
        QCOMPARE(mMesajlar->messageTexts().size(), 1);
        QCOMPARE(karartma.count(), 0);
        // The lock dialog is rejected at once; its opening alone raises the count to 1.
        test::modaldaYap([](QDialog &dialog) { dialog.reject(); });
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnKilitle")), Qt::LeftButton);
        QCOMPARE(karartma.count(), 1);
    }

    void retryingAFailedTransfer()
    {
        goster();
        // A waiting order has no failure to show.
        satiraGit(990011);
        // No handler is armed here. For a waiting order the action opens no dialog, so
        // mDialogBasligi stays empty.
        hataGoster();
        QCOMPARE(mDialogBasligi, QString());

        satiraGit(990013);
        test::modaldaYap([this](QDialog &dialog) {
            mDialogBasligi = dialog.windowTitle();
            QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("memHata"))->toPlainText(),
                     QStringLiteral("Stok kartı bulunamadı: TS-Z"));
            // Retrying puts the failed order back to waiting: durum reads 'H' before the list is
            // refreshed.
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnTekrarDene")), Qt::LeftButton);
        });
        hataGoster();
        QCOMPARE(mDialogBasligi, QStringLiteral("Hata Açıklama Ekranı"));
        QCOMPARE(durum(990013), QStringLiteral("H"));
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
        // After the refresh, 990013 shows as Beklemede and keeps its customer.
        QCOMPARE(satirlar(), (QStringList{"990011|Beklemede|120.01.0001", "990013|Beklemede|TS.0002"}));
    }

    void alertWhileTheUserIsElsewhere_data()
    {
        QTest::addColumn<bool>("mesaj");
        QTest::addColumn<QList<QVariantList>>("uyarilar");
        // The alert carries the newest listed order's customer code and name, and the count of
        // listed orders. Here that is 990013 of TS.0002, plus 990011, giving "2".
        QTest::newRow("message ticked") << true << QList<QVariantList>{{QStringLiteral("TS.0002 Deneme Bayi İki"), QStringLiteral("2")}};
        QTest::newRow("message cleared") << false << QList<QVariantList>{};
    }

    void alertWhileTheUserIsElsewhere()
    {
        QFETCH(bool, mesaj);
        QFETCH(QList<QVariantList>, uyarilar);
        // The message box alone decides whether the poll emits uyari.
        mSayfa->mesajKutusu().setChecked(mesaj);
        QSignalSpy uyari(mSayfa.get(), &SiparisOnaySayfasi::uyari);
        // The page is not shown: the minute's refresh alerts with the last order and the count.
        tikla();
        QCOMPARE(QList<QVariantList>(uyari.begin(), uyari.end()), uyarilar);
        // The list is read even when no alert is sent.
        QCOMPARE(mSayfa->model().rowCount(), 2);
    }

    void noAlertWhileTheUserLooksAtTheList()
    {
        goster();
        mSayfa->activateWindow();
        // Only an active, shown page counts as the user looking at the list.
        QVERIFY(QTest::qWaitForWindowActive(mSayfa.get()));
        QSignalSpy uyari(mSayfa.get(), &SiparisOnaySayfasi::uyari);
        tikla();
        QCOMPARE(uyari.count(), 0);
        // On another page the same list alerts.
        mSayfa->hide();
        tikla();
        QCOMPARE(uyari.count(), 1);
    }

    void aFailingPollIsSwallowed()
    {
        // A customer's connection may not read the list: nothing is said, nothing shown.
        SiparisOnaySayfasi sayfa(mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")), mProps, mUser, mZamanlayici);
        QSignalSpy uyari(&sayfa, &SiparisOnaySayfasi::uyari);
        tikla();
        QCOMPARE(sayfa.model().rowCount(), 0);
        QCOMPARE(uyari.count(), 0);
        QCOMPARE(mMesajlar->messageTexts(), QStringList());
    }

    void transfersTheSelectedOrdersAndPrintsEach()
    {
        // Adds 990015 and 990016 with their lines. It also removes what earlier runs posted to the
        // ERP for 99001x, so the ERP numbers start at 1 in this series.
        mSunucu->yonetici.betik(kAktarilacaklar);
        // mProps is not reset between tests, so this series letter stays set for the tests after
        // it.
        mProps.SeriNo = QStringLiteral("O");
        // The timer runs so the test can check that transferring leaves it running.
        mZamanlayici.start(60000);
        goster();
        QTest::mouseClick(mSayfa->findChild<QCheckBox *>(QStringLiteral("chkKilitliler")), Qt::LeftButton);
        QTest::mouseClick(mSayfa->findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
        QAction *aktar = mSayfa->findChild<QAction *>(QStringLiteral("mmNetsisAktar"));

        // Nothing selected: told so, and the list keeps polling.
        mSayfa->izgara().clearSelection();
        // With nothing selected, the transfer is refused before any question is asked.
        aktar->trigger();
        QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...")});
        QVERIFY(mZamanlayici.isActive());

        // Waiting, locked, failed and waiting again: the two waiting ones go, with consecutive numbers.
        sec({990011, 990012, 990013, 990015});
        mMesajlar->answer(true);
        aktar->trigger();
        QCOMPARE(mMesajlar->questions(), QStringList{QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")});
        // A number is the series letter followed by 14 digits, 15 characters in all. Here "O" with
        // 1 gives O00000000000001, and the next order gets 2.
        QCOMPARE(aktarim(990011), QStringLiteral("E|O00000000000001"));
        QCOMPARE(aktarim(990015), QStringLiteral("E|O00000000000002"));
        QCOMPARE(aktarim(990012), QStringLiteral("H|-"));
        QCOMPARE(aktarim(990013), QStringLiteral("X|-"));
        // Each transferred order is printed to a PDF named after its ERP number in the test's
        // folder.
        for (const char *no : {"O00000000000001", "O00000000000002"}) {
            QFile pdf(QDir(mPdfler->path()).filePath(QString::fromLatin1(no) + QStringLiteral(".pdf")));
            QVERIFY2(pdf.open(QIODevice::ReadOnly), no);
            QVERIFY(pdf.read(5) == "%PDF-");
        }
        // The transferred orders leave the list; unselected 990016 stays.
        QCOMPARE(satirlar(), (QStringList{"990012|Beklemede|120.01.0001", "990013|Hata Aktarılamadı|TS.0002",
                                          "990016|Beklemede|120.01.0001"}));
        QVERIFY(mZamanlayici.isActive());
        // Stopped here so the 60-second timer cannot fire during later tests.
        mZamanlayici.stop();
    }

    void aFailingOrderStopsTheRun()
    {
        mSunucu->yonetici.betik(kAktarilacaklar);
        mProps.SeriNo = QStringLiteral("P");
        goster();
        // The first goes, the second stops the run with the ERP's message, the third waits on.
        sec({990011, 990016, 990015});
        mMesajlar->answer(true);
        try {
            // netsisAktar is called directly so the ErpHatasi it throws reaches this catch.
            mSayfa->netsisAktar();
            QFAIL("the unknown stock went unnoticed");
        } catch (const erp::ErpHatasi &e) {
            QCOMPARE(e.mesaj(), QStringLiteral("Netsis Uyari Mesajı: TO-YOK kodlu stok kartı bulunamadı."));
        }
        // 990011 was posted as P…1. 990016 failed but stays 'H' rather than 'X', and 990015 after
        // it was not attempted.
        QCOMPARE(aktarim(990011), QStringLiteral("E|P00000000000001"));
        QCOMPARE(aktarim(990016), QStringLiteral("H|-"));
        QCOMPARE(aktarim(990015), QStringLiteral("H|-"));
        // The list is read again all the same.
        QCOMPARE(satirlar(), (QStringList{"990013|Hata Aktarılamadı|TS.0002", "990015|Beklemede|120.01.0001",
                                          "990016|Beklemede|120.01.0001"}));
    }

    void copiesTheCustomerCode()
    {
        goster();
        satiraGit(990013);
        // Cari1 copies the current row's customer code, here TS.0002, to the clipboard.
        mSayfa->findChild<QAction *>(QStringLiteral("Cari1"))->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("TS.0002"));
    }

private:
    void goster()
    {
        mSayfa->show();
        QVERIFY(QTest::qWaitForWindowExposed(mSayfa.get()));
        // gosterildi is called once the window is exposed; tests that never call goster rely on
        // the poll to fill the list.
        mSayfa->gosterildi();
    }

    /** Each row as "order|state as shown|customer". */
    QStringList satirlar() const
    {
        // The state is read from the grid's model, so it comes out as the shown text such as
        // "Beklemede". The order and customer come from the source through deger.
        const QAbstractItemModel *model = mSayfa->izgara().model();
        const SorguListesiModeli &kaynak = mSayfa->model();
        QStringList sonuc;
        for (int r = 0; r < model->rowCount(); ++r)
            sonuc << QStringLiteral("%1|%2|%3")
                         .arg(kaynak.deger(r, QStringLiteral("siparis_no")).toString(),
                              model->index(r, kaynak.sutun(QStringLiteral("ONAYLANMIS"))).data().toString(),
                              kaynak.deger(r, QStringLiteral("cari_kodu")).toString());
        return sonuc;
    }

    void satiraGit(int siparisNo)
    {
        // Sets the current row at column 1. No match leaves the current row as it was, and with
        // duplicates the last match wins.
        for (int r = 0; r < mSayfa->model().rowCount(); ++r)
            if (mSayfa->model().deger(r, QStringLiteral("siparis_no")).toInt() == siparisNo)
                mSayfa->izgara().setCurrentIndex(mSayfa->izgara().model()->index(r, 1));
    }

    /** Selects these orders' rows, in this order. */
    void sec(const QList<int> &siparisler)
    {
        QItemSelectionModel &secim = *mSayfa->izgara().selectionModel();
        // Any earlier selection is dropped first, so only the given orders end up selected.
        secim.clearSelection();
        for (int no : siparisler) {
            for (int r = 0; r < mSayfa->model().rowCount(); ++r) {
                if (mSayfa->model().deger(r, QStringLiteral("siparis_no")).toInt() == no)
                    secim.select(mSayfa->izgara().model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
        // Fails when a number is missing from the list, since the selected count then falls short.
        QCOMPARE(secim.selectedRows().size(), siparisler.size());
    }

    /** The order's state and ERP number. */
    QString aktarim(int siparisNo)
    {
        // Gives state and ERP number, such as "E|O00000000000001", with "-" for no number ("H|-").
        // An empty string is returned when the order is absent.
        Query q(mSunucu->yonetici, QStringLiteral("SELECT concat_ws('|', onaylanmis, coalesce(entegre_no, '-')) AS d "
                                                  "FROM tb_siparis WHERE siparis_no = :NO"));
        q.bind(QStringLiteral("NO"), siparisNo).exec();
        return q.next() ? q.text(QStringLiteral("d")) : QString();
    }

    /** The minute passes. */
    void tikla()
    {
        QSignalSpy tik(&mZamanlayici, &QTimer::timeout);
        // Interval 0 fires on the next event-loop pass. The wait allows 1 s, and stopping
        // afterwards prevents repeats; the interval stays 0 until someone restarts the timer.
        mZamanlayici.start(0);
        QVERIFY(tik.wait(1000));
        mZamanlayici.stop();
    }

    void hataGoster() { mSayfa->findChild<QAction *>(QStringLiteral("HataGster1"))->trigger(); }

    QString durum(int siparisNo)
    {
        Query q(mSunucu->yonetici, QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :NO"));
        q.bind(QStringLiteral("NO"), siparisNo).exec();
        return q.next() ? q.text(QStringLiteral("onaylanmis")) : QString();
    }

    // One fixture object runs every test, so members not reset in init, such as mProps and
    // mDialogBasligi, carry over between tests.
    std::unique_ptr<test::DemoSunucusu> mSunucu;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    TProperties mProps;
    // The poll timer is owned here and handed to each page, so tests can fire or inspect it.
    QTimer mZamanlayici;
    TProgramUser mUser;
    std::unique_ptr<SiparisOnaySayfasi> mSayfa;
    std::unique_ptr<QTemporaryDir> mPdfler;
    QString mDialogBasligi;
};

QTEST_MAIN(TestSiparisOnaySayfasi)
#include "tst_siparisonaysayfasi.moc"
