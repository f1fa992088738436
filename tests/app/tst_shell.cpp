/*
 * Tests of the main window shell and of the program's helpers for message dialogs, single instance
 * and PNG loading. Window tests open the shell through test::Kabuk with a scripted message
 * service, then check pages, timers, the exit question, the debt warning, wheel scrolling and the
 * dimmed background. Dialog tests rely on modalAcilinca: a polling timer started before the
 * blocking call, which acts on the modal dialog once the call's event loop shows it. The
 * single-instance tests read the shared block's count directly, and the PNG test feeds the loader
 * whole and truncated streams.
 */
#include "kabuk.h"
#include "scriptedmessages.h"

#include "app/singleinstance.h"
#include "app/tdatalistemodul.h"
#include "app/tfrmlistemain.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "ui/common/dialogmessageservice.h"
#include "ui/common/pngloadimage.h"
#include "ui/common/tformarkaplan.h"
#include "ui/common/tfrmpreloader.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QImageWriter>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTest>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace b2b;
using test::Kabuk;

namespace {

// Exact texts expected in the scripted message service's list of questions.
const QString kCikisSorusu = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
const QString kSepetSorusu = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");

/** Runs eylem on the modal dialog as soon as one is open. */
void modalAcilinca(std::function<void(QDialog *)> eylem)
{
    // Kept on the heap with no parent so it outlives this call; it polls every 10 ms from inside
    // the event loop of the blocking call made afterwards.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, eylem] {
        // Null while no modal widget is up, or when the modal widget is not a QDialog; the timer
        // then simply keeps polling.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before eylem runs, so the action runs once even when eylem itself processes
        // events.
        timer->stop();
        timer->deleteLater();
        eylem(dialog);
    });
    timer->start();
}

// Exact text match on the first button found; returns nullptr when none matches.
QPushButton *dugme(QDialog *dialog, const QString &metin)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == metin)
            return button;
    }
    return nullptr;
}

QString benzersizAnahtar()
{
    static int sira = 0;
    // The static counter plus the process id gives each call a new key, e.g.
    // "<temp>/b2b-tst-1234-1/b2b" and then "...-2/...", so tests never share a block.
    return QStringLiteral("%1/b2b-tst-%2-%3/b2b").arg(QDir::tempPath()).arg(QCoreApplication::applicationPid()).arg(++sira);
}

/** The running-instance count of the block, as another process would read it. */
qint32 kopyaSayisi(QSharedMemory &blok)
{
    // The count is the second qint32 of the block (index 1), so the block must be attached and at
    // least 8 bytes long.
    return static_cast<const qint32 *>(blok.constData())[1];
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The demo dealer logs in.
        mDb = test::pencereTestiVeritabani();
    }

    void cleanupTestCase() { mDb.reset(); }

    void acilis()
    {
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        QCOMPARE(k.sayfa(), QStringLiteral("tabArama"));
        QVERIFY(k.eylem(QStringLiteral("btnArama"))->isChecked());
        QCOMPARE(k.icSayfa(QStringLiteral("pgcArama")), QStringLiteral("tabStokListesi"));

        // Start-up starts the follow list and the periodic ones; the rest wait for their owners.
        const struct { const char *ad; int saniye; bool calisiyor; } zamanlayicilar[] = {
            {"tmrReklam", 405, true}, {"tmrReklam2", 360, true}, {"TimerVersiyonKontrol", 600, true},
            {"tmrTakipListesi", 3600, true}, {"tmrSiparisOnay", 60, false}, {"TimerPos", 65, false},
            {"tmrYuruyenYazi", 30, false}, {"tmrBannerLeft", 18, false}, {"tmrBannerRight", 18, false},
            {"tmrFooter", 18, false},
        };
        for (const auto &z : zamanlayicilar) {
            auto *timer = k.pencere.findChild<QTimer *>(QString::fromLatin1(z.ad));
            // QVERIFY2 prints the timer's name when it is missing.
            QVERIFY2(timer, z.ad);
            QCOMPARE(timer->interval(), z.saniye * 1000);
            QCOMPARE(timer->isActive(), z.calisiyor);
        }
        // The database is hosted: no connection check.
        QVERIFY(!k.data.tmrKontrol().isActive());
    }

    void sayfaDegisimi_data()
    {
        // eylem: toolbar action to trigger, empty for key-only rows; tus: key sequence, empty when
        // unused; gizliIcSayfa: inner tab hidden first; sayfaKontrolu: the inner tab widget;
        // basiliDugme: the button that must end up checked.
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QKeySequence>("tus");
        QTest::addColumn<bool>("webOem");
        QTest::addColumn<QString>("gizliIcSayfa");
        QTest::addColumn<QString>("beklenenSayfa");
        QTest::addColumn<QString>("sayfaKontrolu");
        QTest::addColumn<QString>("beklenenIcSayfa");
        QTest::addColumn<QString>("basiliDugme");

        const QKeySequence yok;
        QTest::newRow("Sipariş") << "btnSiparis" << yok << false << "" << "tabSiparis" << "" << "" << "btnSiparis";
        QTest::newRow("Stok ilk raporla") << "btnStok" << yok << false << "" << "tabStok" << "pgcStok" << "tabBugunGirenler" << "btnStok";
        QTest::newRow("Finans cari hareket") << "btnFinans" << yok << false << "" << "tabFinans" << "pgcFinans" << "tabCariHareket" << "btnFinans";
        // With tabCariHareket hidden, Finans opens on the next choice, tabBankaHesaplari.
        QTest::newRow("Finans cari hareket gizli") << "btnFinans" << yok << false << "tabCariHareket" << "tabFinans" << "pgcFinans" << "tabBankaHesaplari" << "btnFinans";
        QTest::newRow("Katalog") << "btnKatalog" << yok << false << "" << "tabKatalog" << "" << "" << "btnKatalog";
        QTest::newRow("Oem fiyatlar") << "btnOemFiyatlar" << yok << false << "" << "TabOemFiyatlar" << "" << "" << "btnOemFiyatlar";
        // The same button leads to tabOemWeb instead when WebOem is set.
        QTest::newRow("Oem web") << "btnOemFiyatlar" << yok << true << "" << "tabOemWeb" << "" << "" << "btnOemFiyatlar";
        QTest::newRow("Sanal pos makbuzlar") << "btnSanalPos" << yok << false << "" << "tabSanalPOS" << "pgcSanalPos" << "tabPosMakbuzlari" << "btnSanalPos";
        QTest::newRow("Ctrl+S sepet") << "" << QKeySequence(Qt::CTRL | Qt::Key_S) << false << "" << "tabSepet" << "" << "" << "ackSepet";
        // Starts on the basket page, so Ctrl+F must leave it for the search page.
        QTest::newRow("Ctrl+F arama, sepetten") << "ackSepet" << QKeySequence(Qt::CTRL | Qt::Key_F) << false << "" << "tabArama" << "" << "" << "btnArama";
    }

    void sayfaDegisimi()
    {
        QFETCH(QString, eylem);
        QFETCH(QKeySequence, tus);
        QFETCH(bool, webOem);
        QFETCH(QString, gizliIcSayfa);
        QFETCH(QString, beklenenSayfa);
        QFETCH(QString, sayfaKontrolu);
        QFETCH(QString, beklenenIcSayfa);
        QFETCH(QString, basiliDugme);

        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        // Set before any action fires, so the page switch reads it.
        k.props.WebOem = webOem;
        if (!gizliIcSayfa.isEmpty()) {
            QWidget *gizli = k.pencere.findChild<QWidget *>(gizliIcSayfa);
            auto *pgc = k.pencere.findChild<QTabWidget *>(sayfaKontrolu);
            pgc->setTabVisible(pgc->indexOf(gizli), false);
        }
        if (!eylem.isEmpty())
            k.eylem(eylem)->trigger();
        if (!tus.isEmpty()) {
            k.pencere.activateWindow();
            // Key sequences reach only the active window.
            QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
            QTest::keySequence(&k.pencere, tus);
        }

        QCOMPARE(k.sayfa(), beklenenSayfa);
        if (!beklenenIcSayfa.isEmpty())
            QCOMPARE(k.icSayfa(sayfaKontrolu), beklenenIcSayfa);
        // The button of the page reached must be checked, including when the page was reached by a
        // key.
        QVERIFY(k.eylem(basiliDugme)->isChecked());
    }

    void enterAramaSayfasindaBulur()
    {
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&k.pencere));
        auto *hizliArama = k.pencere.findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
        hizliArama->setFocus();
        QTest::keyClicks(hizliArama, QStringLiteral("FREN"));
        QTest::keyClick(hizliArama, Qt::Key_Return);

        // Enter is "Bul" on the search page: the result lists brake parts.
        auto *izgara = k.pencere.findChild<QTableView *>(QStringLiteral("grdArama"));
        // QTRY_VERIFY keeps polling until the grid has rows or the default timeout ends.
        QTRY_VERIFY(izgara->model()->rowCount() > 0);
    }

    void kapanisSorusu_data()
    {
        QTest::addColumn<bool>("sepetSorgu");
        QTest::addColumn<int>("sepettekiUrun");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<bool>("kapandi");
        QTest::addColumn<QString>("sonSayfa");

        // Of the eight rows, only "question on, basket full" asks the basket question; answering
        // "No" there also switches to the basket page.
        QTest::newRow("sorgu kapalı, boş, evet") << false << 0 << true << kCikisSorusu << true << "tabArama";
        QTest::newRow("sorgu kapalı, boş, hayır") << false << 0 << false << kCikisSorusu << false << "tabArama";
        QTest::newRow("sorgu kapalı, dolu, evet") << false << 3 << true << kCikisSorusu << true << "tabArama";
        QTest::newRow("sorgu kapalı, dolu, hayır") << false << 3 << false << kCikisSorusu << false << "tabArama";
        QTest::newRow("sorgu açık, boş, evet") << true << 0 << true << kCikisSorusu << true << "tabArama";
        QTest::newRow("sorgu açık, boş, hayır") << true << 0 << false << kCikisSorusu << false << "tabArama";
        QTest::newRow("sorgu açık, dolu, evet") << true << 3 << true << kSepetSorusu << true << "tabArama";
        QTest::newRow("sorgu açık, dolu, hayır: sepete") << true << 3 << false << kSepetSorusu << false << "tabSepet";
    }

    void kapanisSorusu()
    {
        QFETCH(bool, sepetSorgu);
        QFETCH(int, sepettekiUrun);
        QFETCH(bool, cevap);
        QFETCH(QString, soru);
        QFETCH(bool, kapandi);
        QFETCH(QString, sonSayfa);

        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.props.IsSepetSorgu = sepetSorgu;
        // Replaces the basket count with a fixed value, so the database lines play no part here.
        k.pencere.setSepetUrunSayisi([sepettekiUrun] { return sepettekiUrun; });
        k.mesajlar.answer(cevap);

        k.pencere.close();

        QCOMPARE(k.mesajlar.questions(), QStringList{soru});
        // kapandi is true exactly when the window was hidden by close().
        QCOMPARE(!k.pencere.isVisible(), kapandi);
        QCOMPARE(k.sayfa(), sonSayfa);
    }

    void girisYokkenSorulmaz()
    {
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.props.IsSepetSorgu = true;
        k.pencere.setSepetUrunSayisi([] { return 3; });
        // With no successful login, closing asks nothing and shows nothing, even with a full
        // basket and the question on.
        k.pencere.durum().GirisBasarili = false;

        k.pencere.close();

        QVERIFY(!k.pencere.isVisible());
        QCOMPARE(k.mesajlar.questions(), QStringList());
        QCOMPARE(k.mesajlar.messageTexts(), QStringList());
    }

    /** The overdue-debt warning at start-up, with the demo customer owing 1,234.50 for 90 days. */
    void vadeUyarisiAcilistaGelir()
    {
        // A separate admin connection turns the warning on and replaces the customer's movements
        // with one debt of 1234.50 due 90 days ago, above the 1000 limit and past 30 days; the old
        // rows are kept in a temporary table.
        Database admin;
        admin.open(mDb->yonetici());
        admin.betik(QStringLiteral(
                         "UPDATE tb_ayarlar SET VADE_UYARI = true, VADE_ALTLIMIT = 1000, VADE_GECMISGUN = 30, "
                         "VADE_MESAJ = ' Lütfen ödeyiniz.'; "
                         "CREATE TEMP TABLE cahar_yedek AS SELECT * FROM TBLCAHAR WHERE CARI_KOD = '120.01.0001'; "
                         "DELETE FROM TBLCAHAR WHERE CARI_KOD = '120.01.0001'; "
                         "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, BORC, ALACAK, HAREKET_TURU) "
                         "VALUES ('120.01.0001', CURRENT_DATE - 100, CURRENT_DATE - 90, 'TSF000000000001', 1234.50, 0, 'B')"));
        const QLocale yerel;
        // Undoes both the database change and the default locale even when a failing check returns
        // early; yerel is captured by value.
        const auto geriAl = qScopeGuard([&admin, yerel] {
            admin.betik(QStringLiteral("UPDATE tb_ayarlar SET VADE_UYARI = false; "
                                       "DELETE FROM TBLCAHAR WHERE CARI_KOD = '120.01.0001'; "
                                       "INSERT INTO TBLCAHAR SELECT * FROM cahar_yedek; DROP TABLE cahar_yedek"));
            QLocale::setDefault(yerel);
        });
        // The Turkish locale formats 1234.50 as "1.234,50".
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        // The settings' message text, leading space included, is appended after "TL Dir.", which
        // gives "Dir. Lütfen ödeyiniz."
        QVERIFY(k.mesajlar.messageTexts().contains(
            QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir. Lütfen ödeyiniz.")));
    }

    void tekerlek_data()
    {
        QTest::addColumn<bool>("tablo");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("beklenen");

        // Both start on row 5.
        QTest::newRow("tablo aşağı") << true << -120 << 6;
        QTest::newRow("tablo sıfır aşağı") << true << 0 << 6;
        QTest::newRow("tablo yukarı") << true << 120 << 4;
        QTest::newRow("liste normal") << false << -120 << 5 + QApplication::wheelScrollLines();
    }

    void tekerlek()
    {
        QFETCH(bool, tablo);
        QFETCH(int, delta);
        QFETCH(int, beklenen);

        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        // 100 rows leave room to scroll both ways from row 5.
        QStandardItemModel model(100, 3);
        QTableView tabloGorunumu;
        QListView listeGorunumu;
        QAbstractItemView *gorunum = tablo ? static_cast<QAbstractItemView *>(&tabloGorunumu) : &listeGorunumu;
        gorunum->setModel(&model);
        // Per-item scrolling makes the scroll bar value a row number.
        gorunum->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        auto *sayfa = k.pencere.findChild<QWidget *>(QStringLiteral("tabStokListesi"));
        // Placed inside the main window, so the shell's wheel handling is what gets tested.
        sayfa->layout()->addWidget(gorunum);
        QVERIFY(QTest::qWaitForWindowExposed(gorunum));
        gorunum->verticalScrollBar()->setValue(5);

        const QPointF yer = gorunum->viewport()->rect().center();
        // The delta goes in angleDelta's y; pixelDelta stays empty.
        QWheelEvent olay(yer, gorunum->viewport()->mapToGlobal(yer), QPoint(), QPoint(0, delta), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the scroll bar can be read on the next line.
        QApplication::sendEvent(gorunum->viewport(), &olay);

        QCOMPARE(gorunum->verticalScrollBar()->value(), beklenen);
    }

    void karartma_data()
    {
        QTest::addColumn<bool>("ekranKarartma");
        QTest::newRow("açık") << true;
        QTest::newRow("kapalı") << false;
    }

    void karartma()
    {
        QFETCH(bool, ekranKarartma);
        Kabuk k(Kabuk::kurulum(*mDb, 1, 1));
        QVERIFY(k.musteriOlarakAc());
        k.props.EkrarKarartma = ekranKarartma;

        bool acikkenGorunur = false;
        modalAcilinca([&](QDialog *dialog) {
            // Read while the dialog is still open: the background must show only when dimming is
            // on.
            acikkenGorunur = k.arkaplan.isVisible();
            dialog->reject();
        });
        // exec() blocks; the polling helper rejects the dialog from inside its event loop.
        QDialog(&k.pencere).exec();

        QCOMPARE(acikkenGorunur, ekranKarartma);
        // In both rows the background is hidden once the dialog has closed.
        QVERIFY(!k.arkaplan.isVisible());
    }

    void onayPenceresi_data()
    {
        QTest::addColumn<QString>("nasil");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("kapatma düğmesi") << "kapat" << false;
        QTest::newRow("Evet") << "Evet" << true;
        QTest::newRow("Hayır") << "Hayır" << false;
        QTest::newRow("Enter: Evet varsayılan") << "Enter" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }

    void onayPenceresi()
    {
        QFETCH(QString, nasil);
        QFETCH(bool, beklenen);
        DialogMessageService pencereler;

        QString baslik;
        modalAcilinca([&](QDialog *dialog) {
            baslik = dialog->windowTitle();
            if (nasil == QLatin1String("kapat"))
                dialog->close();
            else if (nasil == QLatin1String("Enter"))
                QTest::keyClick(dialog, Qt::Key_Return);
            else if (nasil == QLatin1String("Escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dugme(dialog, nasil)->click();
        });

        // OnayAl blocks until the dialog closes; only "Evet" and Enter (Evet being the default
        // button) give true.
        QCOMPARE(OnayAl(QStringLiteral("Silinsin mi?")), beklenen);
        QCOMPARE(baslik, QStringLiteral("Onay"));
    }

    void mesajPenceresi()
    {
        DialogMessageService pencereler;
        // Cleared first, so the text compared below can only have come from the copy button.
        QGuiApplication::clipboard()->clear();

        bool tamamVarsayilan = false;
        modalAcilinca([&](QDialog *dialog) {
            tamamVarsayilan = dugme(dialog, QStringLiteral("Tamam"))->isDefault();
            dugme(dialog, QStringLiteral("Kopyala"))->click();
            // The copy button leaves the window open; the close button ends the call.
            QVERIFY(dialog->isVisible());
            dialog->close();
        });
        // Blocks until the helper's lambda closes the dialog.
        MesajGoster(QStringLiteral("Stok kodu: 0 986 AB-12.3"), MesajTuru::Dikkat);

        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Stok kodu: 0 986 AB-12.3"));
        QVERIFY(tamamVarsayilan);
    }

    void mesajBasliklari_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("0 bilgi") << 0 << "Bilgi";
        QTest::newRow("1 dikkat") << 1 << "Dikkat";
        QTest::newRow("2 uyarı") << 2 << "Uyarı";
        // Uses MesajTuru::Hata's value as an int, since the data column holds ints.
        QTest::newRow("sistem hatası") << int(MesajTuru::Hata) << "Hata";
    }

    void mesajBasliklari()
    {
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        DialogMessageService pencereler;
        QString gorulen;
        modalAcilinca([&](QDialog *dialog) {
            gorulen = dialog->windowTitle();
            dialog->close();
        });
        // The int is cast back to MesajTuru for the call.
        MesajGoster(QStringLiteral("Ini dosyadan okunamadı"), static_cast<MesajTuru>(tur));
        QCOMPARE(gorulen, baslik);
    }

    void tekKopya()
    {
        const QString anahtar = benzersizAnahtar();
        // A second handle on the same key, used only to read the count as another process would.
        QSharedMemory okuyucu(anahtar);

        auto ilk = std::make_unique<SingleInstance>(anahtar);
        QVERIFY(ilk->kaydol());
        QVERIFY(okuyucu.attach());
        QCOMPARE(kopyaSayisi(okuyucu), 1);
        QSignalSpy oneGetir(ilk.get(), &SingleInstance::gosterIstendi);

        SingleInstance ikinci(anahtar);
        // Refused while the first instance lives; the count stays 1 and the first instance is
        // asked to show itself.
        QVERIFY(!ikinci.kaydol());
        QCOMPARE(kopyaSayisi(okuyucu), 1);
        // QTRY_COMPARE waits because the signal arrives through the event loop.
        QTRY_COMPARE(oneGetir.count(), 1);

        ilk.reset();
        // Destroying the first instance brings the count back to 0, so the refused one can
        // register.
        QCOMPARE(kopyaSayisi(okuyucu), 0);
        // The refused copy tries again, as one started by an update does: now it runs.
        QVERIFY(ikinci.kaydol());
        QCOMPARE(kopyaSayisi(okuyucu), 1);
    }

    void tekKopyaKalintisi()
    {
        // A crashed instance leaves its block counting 1 and nobody answering.
        const QString anahtar = benzersizAnahtar();
        QSharedMemory kalinti(anahtar);
        QVERIFY(kalinti.create(8));
        // Writes a count of 1 at index 1 with nobody answering, as a crashed instance would leave
        // it.
        static_cast<qint32 *>(kalinti.data())[1] = 1;

        SingleInstance yeni(anahtar);
        QVERIFY(yeni.kaydol());
        // Registering succeeds and the count stays 1 rather than rising to 2.
        QCOMPARE(kopyaSayisi(kalinti), 1);

        SingleInstance sonraki(anahtar);
        // Once a live instance holds the block, a further one is refused again.
        QVERIFY(!sonraki.kaydol());
    }

    void pngKesik_data()
    {
        QTest::addColumn<int>("uzunluk"); // -1: the whole file
        QTest::addColumn<int>("okunanSatir"); // rows that must match the original; -1: a null image

        QTest::newRow("tam, akış sonunda") << -1 << 64;
        // The decoder takes the data in 8 KB pieces: the rows of the first piece come back.
        QTest::newRow("veri yarıda kesik") << 11000 << 32;
        QTest::newRow("başlık kesik") << 20 << -1;
    }

    void pngKesik()
    {
        QFETCH(int, uzunluk);
        QFETCH(int, okunanSatir);

        // Fixed seed 7 makes the image the same on every run; OR-ing 0xFF000000 keeps each pixel
        // opaque.
        QImage asil(64, 64, QImage::Format_RGB32);
        QRandomGenerator uretec(7);
        for (int y = 0; y < asil.height(); ++y) {
            for (int x = 0; x < asil.width(); ++x)
                asil.setPixel(x, y, uretec.generate() | 0xFF000000u);
        }
        QByteArray png;
        QBuffer yazici(&png);
        QImageWriter writer(&yazici, "png");
        writer.setQuality(100); // uncompressed, so a cut falls in the middle of the rows
        QVERIFY(writer.write(asil));
        // Over 12000 bytes, so the 11000-byte cut falls inside the pixel data and not after it.
        QVERIFY(png.size() > 12000);

        QByteArray veri = uzunluk < 0 ? png : png.left(uzunluk);
        QBuffer akis(&veri);
        QVERIFY(akis.open(QIODevice::ReadOnly));
        // The stream is handed over positioned at its end; the full-length row still expects all
        // 64 rows back.
        akis.seek(akis.size());

        const QImage okunan = PNGLoadImage(akis);

        // A cut header must give a null image, not a partial one.
        if (okunanSatir < 0) {
            QVERIFY(okunan.isNull());
            return;
        }
        QCOMPARE(okunan.size(), asil.size());
        // Converted to the original's format so rows compare byte for byte.
        const QImage karsilastir = okunan.convertToFormat(QImage::Format_RGB32);
        // Only the first okunanSatir rows are compared; later rows of a cut image are not checked.
        for (int y = 0; y < okunanSatir; ++y)
            QVERIFY2(memcmp(karsilastir.constScanLine(y), asil.constScanLine(y), asil.bytesPerLine()) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }

private:
    std::unique_ptr<test::TestDatabase> mDb;
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
