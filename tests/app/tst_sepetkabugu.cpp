/*
 * Whole-program tests of the basket page, each opening the main window through test::Kabuk on a
 * test database shared by all tests of the class. An admin connection, opened once, loads the
 * fixture's products; before every test it reloads the basket lines, so deletes and moves in one
 * test do not reach the next. Modal windows (lookups, the arrivals window, column settings,
 * customer transfer) are driven by ModalSenaryo steps registered by class name before the blocking
 * call that opens them. The two helpers in the anonymous namespace build such steps.
 */
#include "kabuk.h"

#include "../basket/sepetfiksturu.h"

#include "basket/onaylilistemodeli.h"
#include "basket/sepetmodeli.h"
#include "basket/sepetsayfasi.h"
#include "basket/tfrmtakiplistesi.h"
#include "db/database.h"
#include "db/query.h"
#include "search/aramasayfasi.h"
#include "ui/common/tbaserehberform.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace b2b;
using test::bul;
using test::ModalSenaryo;

namespace {

// Class name that ModalSenaryo matches for lookup windows; used both for picking a customer at
// login and for the Ctrl+M list of open baskets.
constexpr const char *kRehber = "b2b::TBaseRehberForm";

/** Types the code into the lookup's box of that field, searches and takes the row. */
ModalSenaryo::Is rehberdenSec(const char *alan, const QString &kod)
{
    // The lambda captures by value because it runs later, when the modal window opens, after this
    // helper has returned.
    return [=](QWidget *w) {
        bul<QLineEdit>(w, alan)->setText(kod);
        auto *rehber = qobject_cast<TBaseRehberForm *>(w);
        // The search runs first so the grid holds the found row; tamam() then takes that row and
        // closes the lookup.
        rehber->bul();
        rehber->tamam();
    };
}

/** Ticks the product's mark box in the arrivals window, then presses one of its buttons. */
ModalSenaryo::Is gelenlerde(const QString &stokKodu, const char *dugme)
{
    // Captured by value for the same reason as in rehberdenSec: the step runs only once the
    // arrivals window is open.
    return [=](QWidget *w) {
        auto *pencere = qobject_cast<TfrmTakipListesi *>(w);
        OnayliListeModeli &model = pencere->model();
        // Every row with a matching stock code gets a click, not just the first.
        for (int satir = 0; satir < model.rowCount(); ++satir) {
            if (model.deger(satir, QStringLiteral("stok_kodu")).toString() != stokKodu)
                continue;
            const QRect hucre = pencere->izgara().visualRect(model.index(satir, model.sutun(QStringLiteral("onay"))));
            // A real mouse click through the viewport, 10 px in from the cell's left edge at its
            // vertical middle, so the grid's own click handling toggles the mark.
            QTest::mouseClick(pencere->izgara().viewport(), Qt::LeftButton, {}, QPoint(hucre.left() + 10, hucre.center().y()));
        }
        // The button is pressed only after all matching marks are set, so it acts on the ticked
        // rows.
        bul<QPushButton>(w, dugme)->click();
    };
}

} // namespace

/**
 * The basket page inside the whole program, logged in as the demo dealer on the baskets of
 * sepetfiksturu.h: the toolbar opens it with the server's totals, and closing asks about a
 * full basket.
 */
class TestSepetKabugu : public QObject
{
    Q_OBJECT

private slots:
    // Runs once per class: the admin connection stays open for every test and the product rows are
    // loaded only here.
    void initTestCase()
    {
        mDb = test::pencereTestiVeritabani();
        mYonetici.open(mDb->yonetici());
        mYonetici.betik(test::kSepetUrunleri);
    }

    // QtTest calls init() before each test function, so every test starts from the fixture's
    // basket lines.
    void init() { mYonetici.betik(test::kSepetSatirlari); }

    // The connection is closed before the database object it points at is dropped.
    void cleanupTestCase()
    {
        mYonetici.close();
        mDb.reset();
    }

    void theToolbarOpensTheBasket()
    {
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.eylem(QStringLiteral("ackSepet"))->trigger();
        QCOMPARE(k.sayfa(), QStringLiteral("tabSepet"));
        auto *sepet = k.pencere.findChild<SepetSayfasi *>();
        QVERIFY(sepet);
        QCOMPARE(sepet->model().rowCount(), 4);
        // Compared through the current QLocale with two decimals, so the expected text follows the
        // machine's number format.
        QCOMPARE(sepet->findChild<QLineEdit *>(QStringLiteral("numGenelToplam"))->text(), QLocale().toString(555.30, 'f', 2));
    }

    void closingAsksAboutTheBasket_data()
    {
        // dolu: whether the demo customer keeps basket lines; soru: the one expected question;
        // sonSayfa: the page shown after answering "No".
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("sonSayfa");

        // "No" to the question in both cases.
        QTest::newRow("full basket: the basket question, then the basket")
            << true << QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")
            << QStringLiteral("tabSepet");
        QTest::newRow("empty basket: the plain question")
            << false << QStringLiteral("Programdan çıkılacak eminmisiniz?.") << QStringLiteral("tabArama");
    }

    void closingAsksAboutTheBasket()
    {
        QFETCH(bool, dolu);
        QFETCH(QString, soru);
        QFETCH(QString, sonSayfa);

        // The empty case removes the demo customer's lines through the admin connection; init()
        // restores them for the next test.
        if (!dolu)
            Query(mYonetici, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '120.01.0001'")).exec();
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        // Enables the basket question; without it only the plain exit question is asked.
        k.props.IsSepetSorgu = true;
        // Every question in this test gets "No", so the window must stay open.
        k.mesajlar.answer(false);
        k.pencere.close();
        // Exactly one question is asked: the basket one replaces the plain one rather than adding
        // to it.
        QCOMPARE(k.mesajlar.questions(), QStringList{soru});
        QVERIFY(k.pencere.isVisible());
        QCOMPARE(k.sayfa(), sonSayfa);
    }

    void switchesSavedInTheSearchDriveTheBasket()
    {
        // Saves the switches the grids start from: kl_rafkodu 0 hides raf_kodu and kl_birim 1
        // shows olcu_br1, as the two checks below confirm.
        Query(mYonetici, QStringLiteral("UPDATE tb_carisabit SET kl_rafkodu = 0, kl_birim = 1 WHERE cari_kod = '120.01.0001'")).exec();
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        auto *sepet = k.pencere.findChild<SepetSayfasi *>();
        // Maps a model field name to its column through the model, then asks the basket grid
        // whether that column is hidden.
        const auto gizli = [sepet](const char *alan) {
            return sepet->izgara().isColumnHidden(sepet->model().sutun(QString::fromLatin1(alan)));
        };
        QVERIFY(gizli("raf_kodu"));
        QVERIFY(!gizli("olcu_br1"));

        // "Alan Ayarları" of the search grid: "Raf Kodu" ticked, "Birim" cleared, saved.
        ModalSenaryo senaryo;
        // Registered before KolonAyarlari(), which blocks until the settings window closes.
        senaryo.sonra("b2b::TfrmKolonAyar", [](QWidget *w) {
            auto *ayarlar = bul<QTableWidget>(w, "grdAyarlar");
            for (int satir = 0; satir < ayarlar->rowCount(); ++satir) {
                QTableWidgetItem *kutu = ayarlar->item(satir, 0);
                // Rows are found by the switch name kept in Qt::UserRole, not by their visible
                // text.
                if (kutu->data(Qt::UserRole) == QLatin1String("kl_rafkodu"))
                    kutu->setCheckState(Qt::Checked);
                if (kutu->data(Qt::UserRole) == QLatin1String("kl_birim"))
                    kutu->setCheckState(Qt::Unchecked);
            }
            bul<QPushButton>(w, "btnKaydet")->click();
        });
        k.pencere.findChild<AramaSayfasi *>()->KolonAyarlari();
        // Proves the step actually ran; otherwise the checks below could pass on a window that
        // never opened.
        QVERIFY(senaryo.bitti());
        // The basket grid follows the switches saved from the search page: raf_kodu now shown,
        // olcu_br1 hidden.
        QVERIFY(!gizli("raf_kodu"));
        QVERIFY(gizli("olcu_br1"));
    }

    void theFollowListCheckRunsFromTheToolbarAndEveryHour()
    {
        // Only the fixture's follow list: TS-A is in stock, TS-C not.
        Query(mYonetici, QStringLiteral("DELETE FROM tb_stoktakiplistesi WHERE CARI_KODU = '120.01.0001' AND STOK_KODU NOT LIKE 'TS-_'"))
            .exec();
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        QTimer &saatlik = k.pencere.takipListesiZamanlayicisi();
        QVERIFY(saatlik.isActive());
        // 3600 × 1000 ms is one hour.
        QCOMPARE(saatlik.interval(), 3600 * 1000);
        // The basket is on screen while the check runs.
        k.eylem(QStringLiteral("ackSepet"))->trigger();
        auto *sepet = k.pencere.findChild<SepetSayfasi *>();
        QVERIFY(sepet);

        ModalSenaryo senaryo;
        senaryo.sonra("b2b::TfrmTakipListesi", gelenlerde(QStringLiteral("TS-A"), "btnEvet"));
        k.eylem(QStringLiteral("btnTakipDenetle"))->trigger();
        QVERIFY(senaryo.bitti());
        QCOMPARE(k.mesajlar.messageTexts().last(), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
        // The message count is kept so the timed run below can be shown to add no message.
        const qsizetype mesajlar = k.mesajlar.messageTexts().size();
        QCOMPARE(test::sepetSatirlari(mYonetici, QStringLiteral("120.01.0001")),
                 (QStringList{"TS-A:5:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));
        // ... and shows the line as it is now.
        const int tsA = sepet->model().satirBul(9001);
        QVERIFY(tsA >= 0);
        QCOMPARE(sepet->model().deger(tsA, QStringLiteral("miktar")).toDouble(), 5.0);
        // A check started from the toolbar leaves the hourly timer running.
        QVERIFY(saatlik.isActive());

        // Nothing else arrived: the next hour shows no window. Then TS-C comes into stock.
        saatlik.setInterval(10);
        QTest::qWait(100);
        QVERIFY(saatlik.isActive());
        Query(mYonetici, QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 5 WHERE STOK_KODU = 'TS-C'")).exec();
        // The guard puts TS-C's balance back to 0 even when a failing check ends the test early.
        const auto geriAl = qScopeGuard(
            [this] { Query(mYonetici, QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 0 WHERE STOK_KODU = 'TS-C'")).exec(); });
        ModalSenaryo sonraki;
        sonraki.sonra("b2b::TfrmTakipListesi", [&saatlik](QWidget *w) {
            // The timer is stopped while the window is open; the hour interval is restored before
            // cancelling so it does not fire again at once.
            QVERIFY(!saatlik.isActive());
            saatlik.setInterval(3600 * 1000);
            bul<QPushButton>(w, "btnVazgec")->click();
        });
        // QTRY_VERIFY keeps processing events until the timed check has opened and closed the
        // window, or the default timeout ends.
        QTRY_VERIFY(sonraki.bitti());
        QTRY_VERIFY(saatlik.isActive());
        // Cancelling adds no message.
        QCOMPARE(k.mesajlar.messageTexts().size(), mesajlar);
    }

    void aRepresentativeMovesTwoLinesOfAnOpenBasket()
    {
        // TS.0002 holds P01's TS-A x3 and TS-B x2, both marked, and TS-D x1 unmarked.
        mYonetici.betik(QStringLiteral(R"(
            INSERT INTO tb_sepet (inckeyno, cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk,
                                  kayit_id, sp_onay) VALUES
             (9007, 'TS.0002', 'TS-B', 2, 'E', 'P01', 1, 0, 'P01', 1),
             (9008, 'TS.0002', 'TS-D', 1, 'E', 'P01', 1, 0, 'P01', 0))"));
        test::Kabuk k(test::Kabuk::kurulum(*mDb, 0, 1));
        ModalSenaryo giris;
        // Two steps in order: the login as P01, then the lookup that picks the customer being
        // served.
        giris.sonra(test::kGiris, test::girisYap(QStringLiteral("P01"), QStringLiteral("demo123")))
            .sonra(kRehber, rehberdenSec("cari_kod", QStringLiteral("120.01.0001")));
        QVERIFY(k.ac());
        // ac() returns before start-up finishes, so the test waits for baslangicBitti() before
        // using the toolbar.
        QTRY_VERIFY(k.pencere.baslangicBitti());
        k.eylem(QStringLiteral("ackSepet"))->trigger();
        auto *sepet = k.pencere.findChild<SepetSayfasi *>();
        QCOMPARE(sepet->model().rowCount(), 4);

        // Ctrl+M: the representative's customers with an open basket.
        ModalSenaryo acikSepet;
        acikSepet.sonra(kRehber, rehberdenSec("cari_kodu", QStringLiteral("TS.0002")));
        k.pencere.activateWindow();
        // Key sequences go to the active window, so it must be active before Ctrl+M is sent.
        QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
        QTest::keySequence(&k.pencere, QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(acikSepet.bitti());
        // Picking TS.0002 switches the current customer, and the basket page reloads its three
        // lines.
        QCOMPARE(k.pencere.user().CariKodu, QStringLiteral("TS.0002"));
        QCOMPARE(sepet->model().rowCount(), 3);

        // The marked lines go to his other customer, whose TS-A line takes the quantity.
        ModalSenaryo tasi;
        QString yeniCariAdi;
        tasi.sonra("b2b::TfrmSepetCariDegistirme", [&yeniCariAdi](QWidget *w) {
            w->activateWindow();
            // Typing and Tab need this window to be active, so nothing is entered unless it
            // becomes active.
            if (!QTest::qWaitForWindowActive(w))
                return;
            auto *kod = bul<QLineEdit>(w, "edtYeniCariKod");
            kod->setFocus();
            QTest::keyClicks(kod, QStringLiteral("120.01.0001"));
            // Leaving the field shows the customer's name.
            QTest::keyClick(kod, Qt::Key_Tab);
            yeniCariAdi = bul<QLineEdit>(w, "edtYeniCariIsim")->text();
            bul<QPushButton>(w, "btnDegistir")->click();
        });
        // "Yes" to the transfer confirmation; its text is checked below.
        k.mesajlar.answer(true);
        QAction *aktar = sepet->findChild<QAction *>(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"));
        QVERIFY(aktar->isVisible());
        aktar->trigger();
        QVERIFY(tasi.bitti());
        QVERIFY(!yeniCariAdi.isEmpty());
        QCOMPARE(k.mesajlar.questions(), QStringList{"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."});
        // Only the unmarked TS-D line stays with TS.0002. The target still has four lines: the
        // moved lines merge into existing ones, e.g. TS-B gains the 2 moved units.
        QCOMPARE(test::sepetSatirlari(mYonetici, QStringLiteral("TS.0002")), QStringList{"TS-D:1:0"});
        QCOMPARE(test::sepetSatirlari(mYonetici, QStringLiteral("120.01.0001")),
                 (QStringList{"TS-A:5:1", "TS-B:6:1", "TS-C:1:1", "TS-D:1:0"}));
        QCOMPARE(sepet->model().rowCount(), 1);
        // "Yes" to the exit question, so the window really closes at the end.
        k.mesajlar.answer(true);
        k.pencere.close();
    }

private:
    std::unique_ptr<test::TestDatabase> mDb;
    Database mYonetici;
};

QTEST_MAIN(TestSepetKabugu)
#include "tst_sepetkabugu.moc"
