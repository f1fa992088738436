/*
 * Drives the order-merging window through its widgets as office user OFIS, against a demo server
 * loaded with the dispatch fixture. It checks the messages shown, the dispatch-note lines written
 * to TBLSTHAR and the PDF control sheet. initTestCase builds the server, the ERP connector and the
 * print folder once. init builds a fresh message script and a new window before each test, and
 * cleanup destroys the window. Each test therefore starts from an empty window, while rows written
 * to the database stay for later tests. sec picks grid rows by stock code or by code and order
 * number, and oku reads one value over the server's admin connection.
 */
#include "demoerp.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "sevkfiksturu.h"

#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "dispatch/tfrmsiparisbirlestirme.h"
#include "erp/belgebaskisi.h"
#include "erp/netsis.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace b2b;

/** "Sipariş Birleştirme" driven through its widgets against a real server, as office user OFIS. */
class TestTfrmSiparisBirlestirme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Turkish formatting gives amounts a decimal comma, which the "1050,00" total below
        // depends on.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        mSunucu = std::make_unique<test::DemoSunucusu>();
        // The fixture is loaded once, so every test sees the customer TI.0001 and its orders,
        // along with whatever earlier tests wrote.
        mSunucu->yonetici.betik(kSevkFiksturu);
        // Printed control sheets land in the temporary folder, which is removed with the test
        // object.
        mBaski.setPdfKlasoru(mPdfler.path());
        mNetsis = std::make_unique<erp::NetsisIslemleri>(test::demoErpHesabi(mSunucu->veritabani), &mBaski);
        // Automatic series with prefix "W" makes an empty dispatch number draw W00000000000001,
        // which the first save below expects.
        mProps.IrsaliyeOzelBasim = true;
        mProps.SeriOtomatik = true;
        mProps.SeriNo = QStringLiteral("W");
    }

    void init()
    {
        // A new script per test, so messageTexts() and questions() start empty and earlier queued
        // answers do not leak in.
        mMesajlar = std::make_unique<test::ScriptedMessages>();
        mPencere = std::make_unique<TfrmSiparisBirlestirme>(mSunucu->oturumlar.baglanti(QStringLiteral("OFIS"), true), mProps,
                                                            *mNetsis);
        mPencere->show();
        // Waiting for exposure lets the clicks and focus checks below reach live widgets.
        QVERIFY(QTest::qWaitForWindowExposed(mPencere.get()));
    }

    // Only the window is dropped here; the message script is replaced by the next init.
    void cleanup() { mPencere.reset(); }

    void makesANoteOfTheSelectedLines()
    {
        auto *cari = mPencere->findChild<QLineEdit *>(QStringLiteral("edtCariKodu"));
        QTest::keyClicks(cari, QStringLiteral("TI.0001"));
        QTest::mouseClick(dugme("btnStokGetir"), Qt::LeftButton);
        // Typing the customer code and pressing btnStokGetir loads the customer's four open order
        // lines.
        QCOMPARE(mPencere->model().rowCount(), 4);

        // Nothing selected, then only a line with nothing to deliver.
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        // TI-C is selected alone because it has nothing left to deliver, which gives the second
        // message.
        sec({QStringLiteral("TI-C")});
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QCOMPARE(mMesajlar->messageTexts(), (QStringList{QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."),
                                                         QStringLiteral("Teslim edilecek stok bulunamadı......")}));

        // TI-A (10 open at 90) and the first order's TI-B (3 open at 50).
        sec({QStringLiteral("TI-A"), QStringLiteral("TI-B|TIS000000000001")});
        // The label sums the selected lines: 10 × 90 + 3 × 50 = 900 + 150 = 1050.
        QCOMPARE(mPencere->findChild<QLabel *>(QStringLiteral("lblSecilenTutar"))->text(),
                 QStringLiteral("Seçilenlerin Tutarı : 1050,00"));

        // A number of the wrong length takes the focus back.
        auto *irsaliyeNo = mPencere->findChild<QLineEdit *>(QStringLiteral("edtIrsaliyeNo"));
        // "W12" is shorter than a full number, so pressing Evet returns the focus to this box
        // without asking the confirmation question.
        irsaliyeNo->setText(QStringLiteral("W12"));
        // Focus can only be checked on an active window, hence the activation before the click.
        mPencere->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mPencere.get()));
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QVERIFY(irsaliyeNo->hasFocus());
        QCOMPARE(mMesajlar->questions(), QStringList());

        // Cleared again, so the series setting draws the number itself.
        irsaliyeNo->clear();
        mPencere->findChild<QCheckBox *>(QStringLiteral("chkBasim"))->setChecked(true);
        // The answer is queued before the click that asks the question.
        mMesajlar->answer(true);
        QTest::mouseClick(dugme("btnEvet"), Qt::LeftButton);
        QCOMPARE(mMesajlar->questions(), QStringList{QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")});
        QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
        // Reads the note's lines in insertion order as "stock|quantity|order"; TI-A is written
        // with 4 while TI-B keeps its 3, both under the first order.
        QCOMPARE(oku("SELECT string_agg(concat_ws('|', STOK_KODU, STHAR_GCMIK::float8, STHAR_SIPNUM), ';' ORDER BY INCKEYNO) "
                     "FROM TBLSTHAR WHERE FISNO = 'W00000000000001'"),
                 QStringLiteral("TI-A|4|TIS000000000001;TI-B|3|TIS000000000001"));
        // The control sheet went to paper.
        QFile fis(QDir(mPdfler.path()).filePath(QStringLiteral("W00000000000001-kontrol.pdf")));
        QVERIFY(fis.open(QIODevice::ReadOnly));
        // A PDF file begins with "%PDF-", so reading five bytes is enough to tell one was written.
        QVERIFY(fis.read(5) == "%PDF-");
        // Ready for the next one.
        QCOMPARE(cari->text(), QString());
        QCOMPARE(mPencere->model().rowCount(), 0);
    }

    void opensWithTheCustomersShipmentDecisions()
    {
        // Opening with the customer loads only TI-A here and ticks the balance checkbox.
        mPencere->cariIleAc(QStringLiteral("TI.0001"), true);
        QCOMPARE(mPencere->model().rowCount(), 1);
        QCOMPARE(mPencere->model().deger(0, QStringLiteral("STOK_KODU")).toString(), QStringLiteral("TI-A"));
        QVERIFY(mPencere->findChild<QCheckBox *>(QStringLiteral("chkSiparisBakiyeIslem"))->isChecked());
        // Editing the customer closes the list.
        QTest::keyClick(mPencere->findChild<QLineEdit *>(QStringLiteral("edtCariKodu")), Qt::Key_Backspace);
        // A single Backspace changes the customer code, which is enough to empty the list.
        QCOMPARE(mPencere->model().rowCount(), 0);
    }

    void anOrderNumberBringsItsCustomer()
    {
        auto *belgeNo = mPencere->findChild<QLineEdit *>(QStringLiteral("edtBelgeNo"));
        mPencere->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mPencere.get()));
        // The box needs the focus on an active window so that Return acts as leaving it.
        belgeNo->setFocus();
        QTest::keyClicks(belgeNo, QStringLiteral("TIS000000000002"));
        // Enter leaves the box (no button is pressed): its customer comes and takes the focus.
        QTest::keyClick(belgeNo, Qt::Key_Return);
        auto *cari = mPencere->findChild<QLineEdit *>(QStringLiteral("edtCariKodu"));
        // The order's customer is filled in without any message, but no lines load until
        // btnStokGetir is pressed.
        QCOMPARE(cari->text(), QStringLiteral("TI.0001"));
        QVERIFY(cari->hasFocus());
        QCOMPARE(mMesajlar->messageTexts(), QStringList());
        QCOMPARE(mPencere->model().rowCount(), 0);
        QTest::mouseClick(dugme("btnStokGetir"), Qt::LeftButton);
        QCOMPARE(mPencere->model().rowCount(), 1);
    }

private:
    // Finds a button by object name; the names are the window's widget names.
    QPushButton *dugme(const char *ad) const { return mPencere->findChild<QPushButton *>(QString::fromLatin1(ad)); }

    /** Selects the rows of these stocks ("code" or "code|order"), in this order. */
    void sec(const QStringList &satirlar)
    {
        // Clears first, so each call gives exactly the listed rows.
        QItemSelectionModel &secim = *mPencere->izgara().selectionModel();
        secim.clearSelection();
        const SorguListesiModeli &m = mPencere->model();
        for (const QString &s : satirlar) {
            // Every row is scanned for each entry: a plain code matches all rows of that stock,
            // while "code|FISNO" such as "TI-B|TIS000000000001" matches only that order's row.
            for (int r = 0; r < m.rowCount(); ++r) {
                const QString kod = m.deger(r, QStringLiteral("STOK_KODU")).toString();
                const QString fis = m.deger(r, QStringLiteral("FISNO")).toString();
                if (s == kod || s == kod + QLatin1Char('|') + fis)
                    secim.select(mPencere->izgara().model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            }
        }
    }

    // Reads the first value of the query through the server's admin connection, outside the
    // window's session.
    QString oku(const char *sql) { return test::ilkDeger(mSunucu->yonetici, QString::fromUtf8(sql)); }

    std::unique_ptr<test::DemoSunucusu> mSunucu;
    // Built in initTestCase with the demo ERP account and mBaski as its printer, and shared by
    // every window.
    std::unique_ptr<erp::NetsisIslemleri> mNetsis;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    // Destroyed in cleanup, before the connector it refers to.
    std::unique_ptr<TfrmSiparisBirlestirme> mPencere;
    QTemporaryDir mPdfler;
    BelgeBaskisi mBaski;
    TProperties mProps;
};

QTEST_MAIN(TestTfrmSiparisBirlestirme)
#include "tst_tfrmsiparisbirlestirme.moc"
