/*
 * Drives the list-ordering window through its widgets against a demo server, for customer
 * 120.01.0001. Text is pasted, read from a workbook file, or handed straight to metniKontrolEt. It
 * is matched against products into a preview table whose cells can be edited, and btnSepeteEkle
 * writes the chosen rows to the basket after a question and a report dialog. One server, started
 * in initTestCase, is shared by every test function, and the basket is read back through sepet()
 * as "code:quantity" pairs. Each test installs ScriptedMessages, so message boxes are recorded and
 * answered in script order rather than shown.
 */
#include "listefiksturu.h"
#include "modalpencere.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdosyalari.h"

#include "basket/sepetkaydi.h"
#include "basket/tfrmlistedenekle.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/query.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace b2b;

/** "Listeden Ekle" driven through its widgets for customer 120.01.0001 on a real server. */
class TestTfrmListedenEkle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The default locale is set before any widget exists, so every window built later picks it
        // up.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        // A single server serves every test function, so basket rows written by one test stay for
        // the next unless a test removes them.
        mSunucu = std::make_unique<test::DemoSunucusu>();
        mSunucu->yonetici.betik(kListeFiksturu);
        mUser.CariKodu = QStringLiteral("120.01.0001");
        mUser.Plasiyermi = QStringLiteral("H");
        // Seeds LE-201 x 5 so the paste test can show an existing basket quantity (column 9 reads
        // 5) and prove the replace option overwrites it.
        QVERIFY(SepetKaydi::ekle(bayi(), SepetSatiri::kullanicidan(mUser, QStringLiteral("LE-201"), 5)));
    }

    // Pasted text has a header line and four rows: one found, one ambiguous code (LX77), one
    // unknown code (YOK-1), and LE-201, which is already in the basket.
    void pasteCheckPickAndAdd()
    {
        test::ScriptedMessages mesajlar;
        TfrmListedenEkle pencere(bayi(), mUser);
        pencere.show();
        // The window must be active, or the key click below does not reach it.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        // Ctrl+V in the window pastes the clipboard and checks it at once.
        QApplication::clipboard()->setText(QStringLiteral("Kod\tMiktar\nLE-100.20\t3\nLX77\t1\nYOK-1\t2\nLE-201\t2\n"));
        // Focus goes to a button rather than the text box, so Ctrl+V is handled as the window's
        // paste-and-check.
        pencere.findChild<QPushButton *>(QStringLiteral("btnKontrol"))->setFocus();
        QTest::keyClick(&pencere, Qt::Key_V, Qt::ControlModifier);
        QTableWidget &onizleme = pencere.onizleme();
        // Four rows, not five: the "Kod Miktar" header line gets no preview row.
        QCOMPARE(onizleme.rowCount(), 4);
        QStringList durumlar;
        for (int r = 0; r < onizleme.rowCount(); ++r)
            durumlar << onizleme.item(r, 4)->text();
        // Column 4 holds each row's match status, in the order of the pasted lines.
        QCOMPARE(durumlar, (QStringList{"Bulundu", "Birden çok ürün: seçiniz", "Bulunamadı", "Bulundu"}));
        // The multiple of 2 proposed and shown; LE-201's basket quantity shown.
        QCOMPARE(onizleme.item(0, 7)->text(), QStringLiteral("4"));
        // Column 10 explains the change: 3 is raised to 4, the next multiple of the minimum 2.
        QCOMPARE(onizleme.item(0, 10)->text(), QStringLiteral("3 yerine 4: en az 2 ve katları"));
        QCOMPARE(onizleme.item(3, 9)->text(), QStringLiteral("5"));

        // LE-201 for the producer code, 6 of LE-100.20; the basket's LE-201 replaced.
        duzenle<QComboBox>(onizleme, 1, 2, [](QComboBox &c) { c.setCurrentText(QStringLiteral("LE-201")); });
        duzenle<QSpinBox>(onizleme, 0, 7, [](QSpinBox &m) { m.setValue(6); });
        // The chosen code is written back into the cell only after the editor closes, which
        // duzenle waits for.
        QCOMPARE(onizleme.item(1, 2)->text(), QStringLiteral("LE-201"));
        // Index 1 makes the pasted lines replace what the basket already holds, which the final
        // check shows as LE-201:3 instead of 5 + 3.
        pencere.findChild<QComboBox *>(QStringLiteral("cmbSepettekiIcin"))->setCurrentIndex(1);
        // Answers yes to the question asked before anything is written.
        mesajlar.answer(true);
        QStringList rapor;
        // Queued before the click because the report dialog is modal and blocks inside mouseClick.
        // The timer fires in the dialog's own event loop, reads grdRapor and accepts it, letting
        // the click return.
        QTimer::singleShot(0, qApp, [&rapor] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto *tablo = d->findChild<QTableWidget *>(QStringLiteral("grdRapor"));
            for (int r = 0; r < tablo->rowCount(); ++r)
                rapor << tablo->item(r, 0)->text() + QLatin1Char(' ') + tablo->item(r, 1)->text();
            d->accept();
        });
        QTest::mouseClick(pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
        QCOMPARE(rapor, (QStringList{"Eklendi 2. satır LE-100.20: LE-100.20 x 6", "Eklendi 3. satır LX77: LE-201 x 1",
                                     "Eklendi 5. satır LE-201: LE-201 x 2", "Atlandı 4. satır YOK-1: ürün bulunamadı"}));
        QCOMPARE(pencere.result(), int(QDialog::Accepted));
        // Two lines of LE-201 (1 + 2) replace the 5 the basket had.
        QCOMPARE(sepet(), QStringLiteral("LE-100.20:6,LE-201:3"));
    }

    // Text with only a header yields no rows, so both checking and adding end in a message instead
    // of a write.
    void badTextsAreTold()
    {
        test::ScriptedMessages mesajlar;
        TfrmListedenEkle pencere(bayi(), mUser);
        pencere.metniKontrolEt(QStringLiteral("Kod;Miktar\n"));
        QCOMPARE(mesajlar.messageTexts(), QStringList{QStringLiteral("Listede okunacak satır yok.")});
        QTest::mouseClick(pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
        QCOMPARE(mesajlar.messageTexts().last(), QStringLiteral("Sepete eklenecek satır yok."));
    }

    void opensOldWorkbooks()
    {
        test::ScriptedMessages mesajlar;
        TfrmListedenEkle pencere(bayi(), mUser);
        // Cells are given as {row, column, value}. Column 0 holds the code and column 1 the
        // quantity, with no header row.
        pencere.dosyayiAc(dosya(QStringLiteral("liste.xls"), test::xlsKitabi({{0, 0, QStringLiteral("LE-200")}, {0, 1, 2.0},
                                                                                {1, 0, QStringLiteral("LE-300")}, {1, 1, 1.0}})));
        QCOMPARE(mesajlar.messageTexts(), QStringList());
        QTableWidget &onizleme = pencere.onizleme();
        QCOMPARE(onizleme.rowCount(), 2);
        QCOMPARE(onizleme.item(0, 2)->text(), QStringLiteral("LE-200"));
        QCOMPARE(onizleme.item(0, 7)->text(), QStringLiteral("2"));
        // LE-300 exists in the fixture but is off sale, so its row is marked rather than skipped.
        QCOMPARE(onizleme.item(1, 4)->text(), QStringLiteral("Satışta değil"));

        // Text saved under a workbook's name: told, and the list on screen stays.
        const QString metin = pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtListe"))->toPlainText();
        // A file named .xls whose content is plain text: the failure is reported, and the previous
        // text and preview are kept.
        pencere.dosyayiAc(dosya(QStringLiteral("metin.xls"), QByteArray("LE-201;4\n")));
        QCOMPARE(mesajlar.messageTexts(), QStringList{QStringLiteral("metin.xls açılamadı. Dosya bir Excel çalışma kitabı değil.")});
        QCOMPARE(pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtListe"))->toPlainText(), metin);
        QCOMPARE(onizleme.rowCount(), 2);
    }

    void longListsShowProgressAndAdd()
    {
        // Removes LE- lines left by earlier tests so the final basket holds only what this list
        // adds.
        Query(mSunucu->yonetici, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '120.01.0001' AND stok_kodu LIKE 'LE-%'")).exec();
        test::ScriptedMessages mesajlar;
        TfrmListedenEkle pencere(bayi(), mUser);
        pencere.show();
        int gorulenEnBuyuk = 0;
        QTimer izleyici;
        // A zero-interval timer can only fire if matching returns to the event loop, so any value
        // recorded here was seen while matching ran.
        connect(&izleyici, &QTimer::timeout, &pencere, [&pencere, &gorulenEnBuyuk] {
            if (auto *ilerleme = pencere.findChild<QProgressDialog *>(); ilerleme && ilerleme->isVisible())
                gorulenEnBuyuk = std::max(gorulenEnBuyuk, ilerleme->value());
        });
        izleyici.start(0);
        pencere.metniKontrolEt(uzunListe());
        izleyici.stop();
        // The window was there while batches were matched, and is gone.
        QVERIFY(gorulenEnBuyuk >= ListedenSiparis::kEslestirmeParcasi);
        // The progress dialog is deleted afterwards, not merely hidden.
        QCOMPARE(pencere.findChild<QProgressDialog *>(), nullptr);
        QTableWidget &onizleme = pencere.onizleme();
        QCOMPARE(onizleme.rowCount(), kUzunListe);
        QMap<QString, int> durumlar;
        for (int r = 0; r < onizleme.rowCount(); ++r)
            ++durumlar[onizleme.item(r, 4)->text()];
        // 3000 rows cycle through found, not found and off sale, so each status counts 1000.
        QCOMPARE(durumlar, (QMap<QString, int>{{"Bulundu", kUzunListe / 3}, {"Bulunamadı", kUzunListe / 3}, {"Satışta değil", kUzunListe / 3}}));
        // Row 2997 has i % 3 == 0, so it is an LE-200 row.
        QCOMPARE(onizleme.item(kUzunListe - 3, 2)->text(), QStringLiteral("LE-200"));

        mesajlar.answer(true);
        // modaldaYap accepts the report dialog when it opens, so the click below can return.
        test::modaldaYap([](QDialog &rapor) { rapor.accept(); });
        QTest::mouseClick(pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
        // 1000 rows of LE-200 x 1 end as one basket line of 1000. The other 2000 rows add nothing.
        QCOMPARE(sepet(), QStringLiteral("LE-200:%1").arg(kUzunListe / 3));
    }

    void cancellingALongListWritesNothing()
    {
        // Snapshot taken before anything runs, to prove cancelling writes nothing.
        const QString onceki = sepet();
        test::ScriptedMessages mesajlar;
        TfrmListedenEkle pencere(bayi(), mUser);
        pencere.show();
        // İptal pressed once the first batch is matched.
        int iptalAni = -1;
        QTimer izleyici;
        // Waits until the progress value reaches one batch, then stops the timer so the click
        // happens once, and presses the progress dialog's button.
        connect(&izleyici, &QTimer::timeout, &pencere, [&] {
            auto *ilerleme = pencere.findChild<QProgressDialog *>();
            if (!ilerleme || !ilerleme->isVisible() || ilerleme->value() < ListedenSiparis::kEslestirmeParcasi)
                return;
            izleyici.stop();
            iptalAni = ilerleme->value();
            QTest::mouseClick(ilerleme->findChild<QPushButton *>(), Qt::LeftButton);
        });
        izleyici.start(0);
        pencere.metniKontrolEt(uzunListe());
        // Cancelled after the first batch but before the end, so matching was partly done when it
        // stopped.
        QVERIFY(iptalAni >= ListedenSiparis::kEslestirmeParcasi && iptalAni < kUzunListe);
        QCOMPARE(mesajlar.messageTexts(), QStringList{QStringLiteral("Eşleştirme iptal edildi; sepete bir şey eklenmedi.")});
        // Partial matches are discarded: the preview is empty while the text stays for another
        // try.
        QCOMPARE(pencere.onizleme().rowCount(), 0);
        QCOMPARE(pencere.findChild<QPlainTextEdit *>(QStringLiteral("txtListe"))->toPlainText(), uzunListe());
        QTest::mouseClick(pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle")), Qt::LeftButton);
        QCOMPARE(mesajlar.messageTexts().last(), QStringLiteral("Sepete eklenecek satır yok."));
        QCOMPARE(sepet(), onceki);
        // Cancelling matching does not close the window.
        QVERIFY(pencere.isVisible());
    }

private:
    /** A preview cell edited as the user does: its editor opened, set by f, closed with Enter. */
    template<typename Duzenleyici>
    static void duzenle(QTableWidget &tablo, int satir, int sutun, const std::function<void(Duzenleyici &)> &f)
    {
        // editItem opens the cell's delegate editor inside the viewport.
        tablo.editItem(tablo.item(satir, sutun));
        // The first editor of that type in the viewport is taken, so only one editor may be open
        // at a time.
        auto *duzenleyici = tablo.viewport()->findChild<Duzenleyici *>();
        QVERIFY(duzenleyici);
        f(*duzenleyici);
        QTest::keyClick(duzenleyici, Qt::Key_Return);
        // The view takes the value from its editor in the next turn of the event loop.
        QCoreApplication::processEvents();
    }

    // The session connection for the customer's account, which the window reads and writes
    // through.
    Database &bayi() { return mSunucu->oturumlar.baglanti(QStringLiteral("120.01.0001")); }

    // Reads the basket through the server's own connection, formatted as "code:quantity" pairs
    // joined by commas.
    QString sepet() { return listeSepeti(mSunucu->yonetici); }

    /** Found, not found and off sale in turn, over several of the matching's batches. */
    static constexpr int kUzunListe = 3000;
    // kUzunListe is a multiple of 3, so the three statuses split evenly. YOK-%1 is numbered so
    // each unknown code differs.
    static QString uzunListe()
    {
        QString metin;
        for (int i = 0; i < kUzunListe; ++i)
            metin += QStringList{QStringLiteral("LE-200\t1"), QStringLiteral("YOK-%1\t1").arg(i), QStringLiteral("LE-300\t1")}.at(i % 3)
                     + QLatin1Char('\n');
        return metin;
    }

    // Files live in mKlasor, which is removed when the test object is destroyed.
    QString dosya(const QString &ad, const QByteArray &icerik) { return test::dosyaYaz(mKlasor.path(), ad, icerik); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    TProgramUser mUser;
    QTemporaryDir mKlasor;
};

QTEST_MAIN(TestTfrmListedenEkle)
#include "tst_tfrmlistedenekle.moc"
