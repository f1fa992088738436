#include "hatayakalayicikurulumu.h"
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "sepetfiksturu.h"
#include "testdatabase.h"

#include "basket/onaylilistemodeli.h"
#include "basket/sepetmodeli.h"
#include "basket/sepetsayfasi.h"
#include "basket/takiplistesi.h"
#include "basket/takiplistesisayfasi.h"
#include "basket/tfrmsepetcaridegistirme.h"
#include "basket/tfrmtakiplistesi.h"
#include "basket/tfrmtakiplistesiekle.h"
#include "core/cariyetkileri.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "product/kolonanahtarlari.h"
#include "ui/common/b2bapplication.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The demo customer whose basket lines the fixture script writes.
const QString kMusteri = QStringLiteral("120.01.0001");

/** Runs f once the next modal window is up (the dialog the test is about to open). */
void modaldaYap(std::function<void(QWidget &)> f)
{
    // A zero-delay timer runs only once the event loop turns, which happens inside the modal
    // dialog's own loop, so the dialog is the active modal widget by then. A QVERIFY failing here
    // returns from this lambda only, not from the test slot.
    QTimer::singleShot(0, qApp, [f = std::move(f)] {
        QWidget *pencere = QApplication::activeModalWidget();
        QVERIFY(pencere);
        f(*pencere);
    });
}

} // namespace

/**
 * The basket page through its widgets, on the demo customer's basket of sepetfiksturu.h,
 * logged in as the customer (terminal 1) or as representative P01: totals, marks, deletes,
 * quantity changes, moving lines, a failing listing; and the follow list's two windows.
 */
class TestSepetSayfasi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void opensWithTheServersTotals();
    void tickingAMarkBoxChangesTheTotals();
    void markAll_data();
    void markAll();
    void deleteLineKeepsThePlace_data();
    void deleteLineKeepsThePlace();
    void deleteTheWholeBasket();
    void doubleClickChangesTheQuantity();
    void aFailedListingShowsNoTotals();
    void copyTheProductCode();
    void moveMarkedLinesToAnotherCustomer();
    void movingToTheSameCustomerWarns();
    void customerKeysForOpenBasketsDoNothing();
    void followListAddWindow();
    void arrivalsWindow();
    void followListTab();
    void representativesFollowListTab();
    void columnSwitchesDriveTheBasket_data();
    void columnSwitchesDriveTheBasket();
    void permissionsOverTheSwitches_data();
    void permissionsOverTheSwitches();
    void hintsAndColours();
    void columnWidthsAreRemembered();

private:
    /** The page for the customer, or for P01 with the demo customer current. */
    void sayfaAc(bool plasiyer = false);
    // Totals are QLineEdit fields found by object name and compared as text formatted by tutar().
    QString toplam(const QString &ad) const { return mSayfa->findChild<QLineEdit *>(ad)->text(); }
    // Two fixed decimals in the default QLocale, so expected values are written the same way the
    // page writes its totals.
    static QString tutar(double deger) { return QLocale().toString(deger, 'f', 2); }
    /** A customer's basket as "product:quantity:mark", by product. */
    QStringList sepet(const QString &cari) { return test::sepetSatirlari(mYonetici, cari); }
    QString odaktakiUrun() const;
    /** The fixture's rows of a follow-list page as "customer product quantity" (the demo's own left out). */
    static QStringList takipSatirlari(const TakipListesiSayfasi &sayfa, const QString &cari);
    void onayKutusunaTikla(int satir);
    /** The demo customer's switch row: every switch 0 but those given as "kl_x=1 kl_y=2". */
    void anahtarlariYaz(const QString &anahtarlar);
    // Maps a field name to its model column through sutun(), then asks the grid whether that
    // column is hidden.
    bool gizli(const QString &alan) const { return mSayfa->izgara().isColumnHidden(mSayfa->model().sutun(alan)); }
    int satirNo(const QString &stokKodu) const;

    // Holds the properties and the log file, and is removed when the test object goes.
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<test::TestDatabase> mTestDb;
    // The sessions that sayfaAc and the follow-list cases log in through, by user code.
    std::unique_ptr<test::Oturumlar> mOturumlar;
    Database mYonetici;
    std::unique_ptr<TProperties> mProps;
    std::unique_ptr<test::HataYakalayiciKurulumu> mHata;
    // Filled by sepetKullanicisi in sayfaAc; the follow-list cases reset it and set fields by
    // hand.
    TProgramUser mUser;
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    std::unique_ptr<SepetSayfasi> mSayfa;
    QStringList mDegisenler;
};

void TestSepetSayfasi::initTestCase()
{
    // Test mode makes QStandardPaths point at test locations instead of the user's own, so saved
    // widths and settings stay out of the real profile.
    QStandardPaths::setTestModeEnabled(true);
    mDir = std::make_unique<QTemporaryDir>();
    mTestDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mTestDb->yonetici());
    mYonetici.betik(test::kSepetUrunleri);
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
    mProps = std::make_unique<TProperties>(mDir->path());
    mHata = std::make_unique<test::HataYakalayiciKurulumu>(*mProps, mDir->filePath(QStringLiteral("b2b.log")), QSize(900, 600));
}

void TestSepetSayfasi::init()
{
    // The lines are written again before every case, because cases delete, move and re-mark them.
    mYonetici.betik(test::kSepetSatirlari);
    mMesajlar = std::make_unique<test::ScriptedMessages>();
    mDegisenler.clear();
}

void TestSepetSayfasi::cleanup()
{
    // The page goes before the message box it may still be using.
    mSayfa.reset();
    mMesajlar.reset();
}

void TestSepetSayfasi::cleanupTestCase()
{
    // Torn down in the reverse order of initTestCase.
    mHata.reset();
    mOturumlar.reset();
    mYonetici.close();
    mTestDb.reset();
}

void TestSepetSayfasi::sayfaAc(bool plasiyer)
{
    // P01 logs in with the representative flag; otherwise the customer's own session is used.
    Database &db = mOturumlar->baglanti(plasiyer ? QStringLiteral("P01") : kMusteri, plasiyer);
    QVERIFY(test::sepetKullanicisi(mUser, db, plasiyer));
    mSayfa = std::make_unique<SepetSayfasi>(SepetBaglami{
        .db = db,
        .props = *mProps,
        .user = mUser,
        // The add-to-basket dialog stands in: it records the product and writes a quantity of 5.
        .miktarDegistir =
            [this](const QString &stokKodu) {
                mDegisenler << stokKodu;
                Query(mYonetici, QStringLiteral("UPDATE tb_sepet SET miktar = 5 WHERE cari_kodu = :CARI AND stok_kodu = :KOD"))
                    .bind(QStringLiteral("CARI"), kMusteri)
                    .bind(QStringLiteral("KOD"), stokKodu)
                    .exec();
            },
        .muadilGoster = [](const QString &) {},
        .resimGoster = [](const QString &, const QString &) {},
        .musteriYukle = [this](const QString &kod) { mDegisenler << QStringLiteral("müşteri ") + kod; },
        .plasiyerKisitlari = [] { return QList<SqlKosulu>(); },
    });
    // Called with no permission set before the page is shown; permissionsOverTheSwitches applies a
    // real one later.
    mSayfa->izinleriUygula(nullptr);
    mSayfa->resize(1400, 700);
    mSayfa->show();
    QVERIFY(QTest::qWaitForWindowExposed(mSayfa.get()));
    // Called only once the window is exposed on screen.
    mSayfa->gosterildi();
}

QString TestSepetSayfasi::odaktakiUrun() const
{
    return mSayfa->model().deger(mSayfa->izgara().currentIndex().row(), QStringLiteral("stok_kodu")).toString();
}

void TestSepetSayfasi::onayKutusunaTikla(int satir)
{
    QTableView &izgara = mSayfa->izgara();
    // sp_onay is the column that holds the mark; the click at left + 10 lands on the box.
    const QRect hucre = izgara.visualRect(mSayfa->model().index(satir, mSayfa->model().sutun(QStringLiteral("sp_onay"))));
    // The box stands at the cell's left edge.
    QTest::mouseClick(izgara.viewport(), Qt::LeftButton, {}, QPoint(hucre.left() + 10, hucre.center().y()));
}

void TestSepetSayfasi::opensWithTheServersTotals()
{
    sayfaAc();
    // The four fixture lines of the demo customer: TS-A, TS-B and TS-C marked, TS-D unmarked.
    QCOMPARE(mSayfa->model().rowCount(), 4);
    // Marked: TS-A, TS-B, TS-C. Gross 600, discounts 123, VAT 78.30.
    QCOMPARE(toplam(QStringLiteral("numBrutTutar")), tutar(600));
    QCOMPARE(toplam(QStringLiteral("numIskonto")), tutar(123));
    QCOMPARE(toplam(QStringLiteral("numAraToplam")), tutar(477));
    QCOMPARE(toplam(QStringLiteral("numKDV")), tutar(78.30));
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(555.30));
}

void TestSepetSayfasi::tickingAMarkBoxChangesTheTotals()
{
    sayfaAc();
    // Row 2 (TS-C) is made current first, so the focus can be checked after clicking row 0's box.
    mSayfa->izgara().setCurrentIndex(mSayfa->model().index(2, 1));
    onayKutusunaTikla(0);
    // The click unmarks TS-A in tb_sepet itself, not only in the model.
    QCOMPARE(sepet(kMusteri), (QStringList{"TS-A:2:0", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));
    // TS-B and TS-C: 400 - 94 + 44.10.
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(350.10));
    QCOMPARE(mSayfa->model().data(mSayfa->model().index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(odaktakiUrun(), QStringLiteral("TS-C"));
    onayKutusunaTikla(3);
    // TS-D joins: 480 - 105.60 + 57.78.
    QCOMPARE(sepet(kMusteri), (QStringList{"TS-A:2:0", "TS-B:4:1", "TS-C:1:1", "TS-D:1:1"}));
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(432.18));
}

void TestSepetSayfasi::markAll_data()
{
    QTest::addColumn<bool>("tumSepet");
    QTest::addColumn<QStringList>("bosaltilinca");
    QTest::addColumn<QString>("bosGenelToplam");
    QTest::addColumn<QString>("seciliGenelToplam");

    // Whole basket: nothing marked, then all four: 680 - 134.60 + 91.98.
    QTest::newRow("whole basket") << true << QStringList{"TS-A:2:0", "TS-B:4:0", "TS-C:1:0", "TS-D:1:0"} << tutar(0)
                                  << tutar(637.38);
    // The customer's terminal-1 lines are TS-A and TS-D; TS-B and TS-C keep their marks,
    // though the listing shows only the user's lines: TS-A and TS-D marked, 280 - 40.60 + 47.88.
    QTest::newRow("user's lines") << false << QStringList{"TS-A:2:0", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"} << tutar(0)
                                  << tutar(287.28);
}

void TestSepetSayfasi::markAll()
{
    QFETCH(bool, tumSepet);
    QFETCH(QStringList, bosaltilinca);
    QFETCH(QString, bosGenelToplam);
    QFETCH(QString, seciliGenelToplam);

    sayfaAc();
    // The radio button picks the scope before marking. The first click on chkSepetOnay clears
    // every mark in that scope; the second marks every line in it.
    mSayfa->findChild<QRadioButton *>(tumSepet ? QStringLiteral("rdoTumSepet") : QStringLiteral("rdoKullaniciSepeti"))->click();
    auto *kutu = mSayfa->findChild<QCheckBox *>(QStringLiteral("chkSepetOnay"));
    kutu->click();
    QCOMPARE(kutu->text(), QStringLiteral("Tümünü Boşalt"));
    QCOMPARE(sepet(kMusteri), bosaltilinca);
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), bosGenelToplam);
    kutu->click();
    QCOMPARE(kutu->text(), QStringLiteral("Tümünü Seç"));
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), seciliGenelToplam);
}

void TestSepetSayfasi::deleteLineKeepsThePlace_data()
{
    QTest::addColumn<int>("satir");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<QStringList>("kalan");
    QTest::addColumn<QString>("odak");

    // The focus after deleting falls on the next line, or on the one before when the last line
    // went; answering no keeps both the lines and the focus on TS-B.
    QTest::newRow("a middle line: the next takes its place")
        << 1 << true << QStringList{"TS-A:2:1", "TS-C:1:1", "TS-D:1:0"} << QStringLiteral("TS-C");
    QTest::newRow("the last line: the one before") << 3 << true << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1"}
                                                   << QStringLiteral("TS-C");
    QTest::newRow("answered no") << 1 << false << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}
                                 << QStringLiteral("TS-B");
}

void TestSepetSayfasi::deleteLineKeepsThePlace()
{
    QFETCH(int, satir);
    QFETCH(bool, evet);
    QFETCH(QStringList, kalan);
    QFETCH(QString, odak);

    sayfaAc();
    mSayfa->izgara().setCurrentIndex(mSayfa->model().index(satir, 1));
    mMesajlar->answer(evet);
    // Object name as the page defines it; the action asks first and deletes only on yes.
    mSayfa->findChild<QAction *>(QStringLiteral("SattrSil1"))->trigger();
    QCOMPARE(mMesajlar->questions(), QStringList{"Satır silinecek eminmisiniz..."});
    QCOMPARE(sepet(kMusteri), kalan);
    QCOMPARE(mSayfa->model().rowCount(), kalan.size());
    QCOMPARE(odaktakiUrun(), odak);
}

void TestSepetSayfasi::deleteTheWholeBasket()
{
    sayfaAc();
    mMesajlar->answer(true);
    mSayfa->findChild<QPushButton *>(QStringLiteral("btnSepetSil"))->click();
    QCOMPARE(mMesajlar->questions(), QStringList{"Sepet silinecektir,Eminmisiniz?"});
    QCOMPARE(sepet(kMusteri), QStringList{});
    QCOMPARE(mSayfa->model().rowCount(), 0);
    QCOMPARE(toplam(QStringLiteral("numBrutTutar")), tutar(0));
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(0));
    // An empty basket asks nothing.
    mSayfa->findChild<QPushButton *>(QStringLiteral("btnSepetSil"))->click();
    QCOMPARE(mMesajlar->questions().size(), 1);
}

void TestSepetSayfasi::doubleClickChangesTheQuantity()
{
    sayfaAc();
    QTableView &izgara = mSayfa->izgara();
    const QRect hucre = izgara.visualRect(mSayfa->model().index(0, mSayfa->model().sutun(QStringLiteral("miktar"))));
    // A double click is a press and release, then the second press.
    QTest::mouseClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
    QTest::mouseDClick(izgara.viewport(), Qt::LeftButton, {}, hucre.center());
    QCOMPARE(mDegisenler, QStringList{"TS-A"});
    // TS-A x5: gross 500, net 427.50, VAT 85.50; with TS-B and TS-C 900 - 166.50 + 129.60.
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(863.10));
    // After the reload the focus is still on the line whose quantity changed.
    QCOMPARE(odaktakiUrun(), QStringLiteral("TS-A"));
}

void TestSepetSayfasi::aFailedListingShowsNoTotals()
{
    sayfaAc();
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(555.30));
    // A customer the session may not act for: the server refuses the listing.
    mUser.CariKodu = QStringLiteral("TS.0003");
    mSayfa->ac();
    // Exactly one message, starting "Hata : ". The model and the totals are cleared, not left at
    // the previous 555.30.
    QCOMPARE(mMesajlar->messages().size(), 1);
    QVERIFY(mMesajlar->messages().first().text.startsWith(QLatin1String("Hata : ")));
    QCOMPARE(mSayfa->model().rowCount(), 0);
    QCOMPARE(toplam(QStringLiteral("numGenelToplam")), tutar(0));
    QCOMPARE(toplam(QStringLiteral("numBrutTutar")), tutar(0));
}

void TestSepetSayfasi::copyTheProductCode()
{
    sayfaAc();
    mSayfa->izgara().setCurrentIndex(mSayfa->model().index(2, 1));
    mSayfa->findChild<QAction *>(QStringLiteral("StokKoduKopyala"))->trigger();
    // Only row 2's product code goes onto the system clipboard.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("TS-C"));
}

void TestSepetSayfasi::moveMarkedLinesToAnotherCustomer()
{
    sayfaAc(true);
    QAction *tasi = mSayfa->findChild<QAction *>(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"));
    // The move action is visible to the representative; the customer's page hides it (see
    // customerKeysForOpenBasketsDoNothing).
    QVERIFY(tasi->isVisible());
    mMesajlar->answer(true);
    // Queued before trigger(), because the dialog runs modally inside trigger() and blocks until
    // it closes.
    modaldaYap([](QWidget &w) {
        auto &dialog = dynamic_cast<TfrmSepetCariDegistirme &>(w);
        dialog.yeniCariKodu().setText(QStringLiteral("TS.0002"));
        // The check fills in the customer name for TS.0002 before the move is confirmed.
        dialog.cariKoduKontrol();
        QCOMPARE(dialog.yeniCariAdi().text(), QStringLiteral("Deneme Bayi İki"));
        dialog.findChild<QPushButton *>(QStringLiteral("btnDegistir"))->click();
    });
    tasi->trigger();
    QCOMPARE(mMesajlar->questions(), QStringList{"Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."});
    // Only the marked lines move; the unmarked TS-D stays with the demo customer, and the page
    // reloads down to that one line.
    QCOMPARE(sepet(kMusteri), QStringList{"TS-D:1:0"});
    QCOMPARE(sepet(QStringLiteral("TS.0002")), (QStringList{"TS-A:5:1", "TS-B:4:1", "TS-C:1:1"}));
    QCOMPARE(mSayfa->model().rowCount(), 1);
}

void TestSepetSayfasi::movingToTheSameCustomerWarns()
{
    sayfaAc(true);
    modaldaYap([](QWidget &w) {
        auto &dialog = dynamic_cast<TfrmSepetCariDegistirme &>(w);
        dialog.yeniCariKodu().setText(kMusteri);
        dialog.findChild<QPushButton *>(QStringLiteral("btnDegistir"))->click();
        // With the same customer code, the dialog shows a message and stays open; Cancel closes
        // it, so no question is asked and the basket is unchanged.
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton *>(QStringLiteral("btnIptal"))->click();
    });
    mSayfa->findChild<QAction *>(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"))->trigger();
    QCOMPARE(mMesajlar->messageTexts(), QStringList{"Yeni cari Kod girmelisiniz."});
    QCOMPARE(sepet(kMusteri), (QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));
}

void TestSepetSayfasi::customerKeysForOpenBasketsDoNothing()
{
    sayfaAc();
    QVERIFY(!mSayfa->findChild<QAction *>(QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"))->isVisible());
    for (QAction *tus : mSayfa->kisayollar())
        tus->trigger(); // a lookup window would wait here for a choice
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(mDegisenler, QStringList{});
}

void TestSepetSayfasi::followListAddWindow()
{
    Database &db = mOturumlar->baglanti(kMusteri);
    mUser = TProgramUser();
    mUser.CariKodu = kMusteri;
    // The same product is added twice. The second attempt only shows "already added", so the
    // stored quantity stays 4, in a single row.
    for (const int miktar : {4, 7}) {
        TfrmTakipListesiEkle pencere(db, mUser, QStringLiteral("TS-B"), QStringLiteral("TSTEST BALATA"));
        pencere.show();
        pencere.miktar().setValue(miktar);
        pencere.findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"))->click();
        QVERIFY(!pencere.isVisible());
    }
    QCOMPARE(mMesajlar->messageTexts(), QStringList{"Daha önce Takip listesine eklemişsiniz."});
    Query q(mYonetici, QStringLiteral("SELECT MIKTAR FROM tb_stoktakiplistesi WHERE CARI_KODU = :CARI AND STOK_KODU = 'TS-B'"));
    q.bind(QStringLiteral("CARI"), kMusteri).exec();
    QVERIFY(q.next());
    // The quantity is read as a double through real().
    QCOMPARE(q.real(QStringLiteral("MIKTAR")), 4.0);
    QVERIFY(!q.next());
}

void TestSepetSayfasi::arrivalsWindow()
{
    Database &db = mOturumlar->baglanti(kMusteri);
    mUser = TProgramUser();
    mUser.CariKodu = kMusteri;
    mUser.TerninalNo = 1;
    TfrmTakipListesi pencere(db, mUser);
    QVERIFY(pencere.ac());
    pencere.show();
    // Of the fixture's products only TS-A came into stock (the demo's own follow list may add others).
    QStringList gelenler;
    int satir = -1;
    // Only TS- codes are counted, since the demo's own follow list may add others; TS-A's row is
    // remembered for the click below.
    for (int i = 0; i < pencere.model().rowCount(); ++i) {
        const QString kod = pencere.model().deger(i, QStringLiteral("stok_kodu")).toString();
        if (kod.startsWith(QLatin1String("TS-")))
            gelenler << kod;
        if (kod == QLatin1String("TS-A"))
            satir = i;
    }
    QCOMPARE(gelenler, QStringList{"TS-A"});
    auto *ekle = pencere.findChild<QPushButton *>(QStringLiteral("btnEvet"));
    // The first click, with nothing ticked, only shows a message and leaves the window open.
    ekle->click();
    QCOMPARE(mMesajlar->messageTexts(), QStringList{"Sepete ekleme istediğiniz satırları Onaylamalısınız..."});
    QVERIFY(pencere.isVisible());

    const QRect hucre = pencere.izgara().visualRect(pencere.model().index(satir, pencere.model().sutun(QStringLiteral("onay"))));
    // Ticks TS-A's onay box, at the same left-edge offset as the basket's mark box.
    QTest::mouseClick(pencere.izgara().viewport(), Qt::LeftButton, {}, QPoint(hucre.left() + 10, hucre.center().y()));
    QVERIFY(pencere.model().onayli(satir));
    ekle->click();
    QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
    QVERIFY(!pencere.isVisible());
    // The basket's TS-A x2 takes the 3 followed; TS-A leaves the follow list, TS-C stays.
    QCOMPARE(sepet(kMusteri), (QStringList{"TS-A:5:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));
    QVERIFY(TakipListesi::TakipKontrol(db, kMusteri, QStringLiteral("TS-A")));
    QVERIFY(!TakipListesi::TakipKontrol(db, kMusteri, QStringLiteral("TS-C")));
}

QStringList TestSepetSayfasi::takipSatirlari(const TakipListesiSayfasi &sayfa, const QString &cari)
{
    QStringList satirlar;
    for (int i = 0; i < sayfa.model().rowCount(); ++i) {
        const QString kod = sayfa.model().deger(i, QStringLiteral("STOK_KODU")).toString();
        if (kod.startsWith(QLatin1String("TS-")))
            satirlar << QStringLiteral("%1 %2 %3").arg(cari.isEmpty() ? sayfa.model().deger(i, QStringLiteral("cari_kod")).toString() : cari, kod)
                            .arg(sayfa.model().deger(i, QStringLiteral("MIKTAR")).toDouble());
    }
    satirlar.sort();
    return satirlar;
}

void TestSepetSayfasi::followListTab()
{
    Database &db = mOturumlar->baglanti(kMusteri);
    mUser = TProgramUser();
    mUser.CariKodu = kMusteri;
    QStringList eklenen;
    // The callback records the product code that a double click hands over.
    TakipListesiSayfasi sayfa(TakipListesiSayfasi::Tur::Musteri, db, mUser, [&eklenen](const QString &kod) { eklenen << kod; });
    sayfa.show();
    sayfa.gosterildi();
    QCOMPARE(takipSatirlari(sayfa, kMusteri), (QStringList{"120.01.0001 TS-A 3", "120.01.0001 TS-C 2"}));
    int satir = 0;
    while (sayfa.model().deger(satir, QStringLiteral("STOK_KODU")).toString() != QLatin1String("TS-C"))
        ++satir;
    const QRect hucre = sayfa.izgara().visualRect(sayfa.model().index(satir, 0));
    QTest::mouseClick(sayfa.izgara().viewport(), Qt::LeftButton, {}, hucre.center());
    QTest::mouseDClick(sayfa.izgara().viewport(), Qt::LeftButton, {}, hucre.center());
    QCOMPARE(eklenen, QStringList{"TS-C"});
    mMesajlar->answer(true);
    // The delete action of the current row, TS-C, runs after the yes answer.
    sayfa.findChild<QAction *>(QStringLiteral("MenuItem1"))->trigger();
    QCOMPARE(mMesajlar->questions(), QStringList{"Satır silinecek eminmisiniz..."});
    QCOMPARE(takipSatirlari(sayfa, kMusteri), QStringList{"120.01.0001 TS-A 3"});
    QVERIFY(TakipListesi::TakipKontrol(db, kMusteri, QStringLiteral("TS-C")));
}

void TestSepetSayfasi::representativesFollowListTab()
{
    Database &db = mOturumlar->baglanti(QStringLiteral("P01"), true);
    mUser = TProgramUser();
    // A representative built by hand: type 1, flag "E", code P01.
    mUser.KullaniciTipi = 1;
    mUser.Plasiyermi = QStringLiteral("E");
    mUser.CariPlasiyerKodu = QStringLiteral("P01");
    TakipListesiSayfasi sayfa(TakipListesiSayfasi::Tur::Kontrol, db, mUser);
    sayfa.gosterildi();
    // The control page stays empty until its button is pressed.
    QCOMPARE(sayfa.model().rowCount(), 0);
    sayfa.findChild<QPushButton *>(QStringLiteral("btnTakipListesiKontrol"))->click();
    // P02's customer TS.0003 is not his.
    QCOMPARE(takipSatirlari(sayfa, QString()), (QStringList{"120.01.0001 TS-A 3", "120.01.0001 TS-C 2", "TS.0002 TS-D 1"}));
}

void TestSepetSayfasi::anahtarlariYaz(const QString &anahtarlar)
{
    // Every known switch name, lower-cased, starts at "0"; an assignment replaces the zero for its
    // key. Keys are lower-cased, so kl_TedarikciDurum meets its entry. "kl_bakiye=1" thus yields a
    // SET list with every switch 0 except kl_bakiye=1.
    QMap<QString, QString> degerler;
    for (const QString &ad : KolonAnahtarlari::adlar())
        degerler.insert(ad.toLower(), QStringLiteral("0"));
    for (const QString &atama : anahtarlar.split(u' ', Qt::SkipEmptyParts))
        degerler.insert(atama.section(u'=', 0, 0).toLower(), atama.section(u'=', 1));
    QStringList atamalar;
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        atamalar << it.key() + u'=' + it.value();
    // Names and values go into the SET clause as text; only the customer code is bound.
    Query(mYonetici, QStringLiteral("UPDATE tb_carisabit SET %1 WHERE cari_kod = :CARI").arg(atamalar.join(u',')))
        .bind(QStringLiteral("CARI"), kMusteri)
        .exec();
}

int TestSepetSayfasi::satirNo(const QString &stokKodu) const
{
    for (int satir = 0; satir < mSayfa->model().rowCount(); ++satir) {
        if (mSayfa->model().deger(satir, QStringLiteral("stok_kodu")).toString() == stokKodu)
            return satir;
    }
    // -1 when the product is not on the page.
    return -1;
}

void TestSepetSayfasi::columnSwitchesDriveTheBasket_data()
{
    QTest::addColumn<QString>("anahtarlar");
    QTest::addColumn<int>("stokDurum");
    QTest::addColumn<QStringList>("gorunen");
    QTest::addColumn<QStringList>("gizlenen");

    // stokDurum is the number of locations in use: 2 shows stok_durum and stok_durum1 and hides
    // the rest, and 0 leaves only STOK_BAKIYE. A switch of 0 or 2 hides its column, while 1 or 3
    // shows it. One net-cost switch shows both KDVNETMALIYET and KDVLINETTOPLAM, while NETMALIYET
    // stays hidden.
    QTest::newRow("all off: the switched columns hide, the others stay")
        << QString() << 3 << QStringList{"stok_kodu", "STOK_ADI", "miktar", "NETTOPLAM", "marka"}
        << QStringList{"uretici_kodu", "olcu_br1", "Liste_fiat", "ORAN4", "ORAN5", "ORAN7", "NETMALIYET", "KDVNETMALIYET",
                       "KDVLINETTOPLAM", "raf_kodu", "TSTOKDURUM", "stok_durum", "STOK_BAKIYE"};
    QTest::newRow("stock states, two locations") << QStringLiteral("kl_stok_durumu=1") << 2
                                                 << QStringList{"stok_durum", "stok_durum1"}
                                                 << QStringList{"stok_durum2", "stok_durum3", "STOK_BAKIYE"};
    QTest::newRow("balances, three locations") << QStringLiteral("kl_bakiye=1") << 3
                                               << QStringList{"STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2"}
                                               << QStringList{"STOK_BAKIYE3", "stok_durum"};
    QTest::newRow("balances, one location") << QStringLiteral("kl_bakiye=1") << 0 << QStringList{"STOK_BAKIYE"}
                                            << QStringList{"STOK_BAKIYE1", "STOK_BAKIYE2"};
    QTest::newRow("withheld hides, any other value shows")
        << QStringLiteral("kl_birim=2 kl_rafkodu=3 kl_isk1=1 kl_isk6=1") << 1 << QStringList{"raf_kodu", "ORAN1", "ORAN6"}
        << QStringList{"olcu_br1", "ORAN2", "ORAN3"};
    QTest::newRow("VAT-included net cost drives two columns")
        << QStringLiteral("kl_kdv_dahil_net_maliyet=1 kl_TedarikciDurum=1 kl_ureticikodu=1 kl_liste_fiyati=1") << 1
        << QStringList{"KDVNETMALIYET", "KDVLINETTOPLAM", "TSTOKDURUM", "uretici_kodu", "Liste_fiat"}
        << QStringList{"NETMALIYET"};
}

void TestSepetSayfasi::columnSwitchesDriveTheBasket()
{
    QFETCH(QString, anahtarlar);
    QFETCH(int, stokDurum);
    QFETCH(QStringList, gorunen);
    QFETCH(QStringList, gizlenen);

    anahtarlariYaz(anahtarlar);
    // Set before the page opens, so the page is built with that number of locations.
    mProps->StokDurum = stokDurum;
    sayfaAc();
    // The switches are read through the customer's session and applied after the page has opened.
    mSayfa->kolonAnahtarlariniUygula(KolonAnahtarlari::oku(mOturumlar->baglanti(kMusteri), mUser));
    for (const QString &alan : gorunen)
        QVERIFY2(!gizli(alan), qPrintable(alan));
    for (const QString &alan : gizlenen)
        QVERIFY2(gizli(alan), qPrintable(alan));
}

void TestSepetSayfasi::permissionsOverTheSwitches_data()
{
    QTest::addColumn<bool>("resim");
    QTest::addColumn<bool>("muadil");
    QTest::addColumn<bool>("miktarGosterme");

    QTest::newRow("everything allowed") << true << true << false;
    QTest::newRow("nothing allowed") << false << false << true;
}

void TestSepetSayfasi::permissionsOverTheSwitches()
{
    QFETCH(bool, resim);
    QFETCH(bool, muadil);
    QFETCH(bool, miktarGosterme);

    // The opposite of the permissions in the switches; the permissions come later and win.
    anahtarlariYaz(miktarGosterme ? QStringLiteral("kl_bakiye=1") : QString());
    mProps->StokDurum = 1;
    sayfaAc();
    mSayfa->kolonAnahtarlariniUygula(KolonAnahtarlari::oku(mOturumlar->baglanti(kMusteri), mUser));
    CariYetkileri yetkiler;
    yetkiler.RESIM_GOSTER = resim;
    yetkiler.MUADIL_GOSTER = muadil;
    yetkiler.MIKTAR_GOSTERME = miktarGosterme;
    mSayfa->izinleriUygula(&yetkiler);
    QCOMPARE(gizli(QStringLiteral("IMG")), !resim);
    QCOMPARE(gizli(QStringLiteral("muadil")), !muadil);
    // The permission wins both ways: MIKTAR_GOSTERME on hides STOK_BAKIYE although kl_bakiye=1
    // shows it, and off shows it although every switch is 0.
    QCOMPARE(gizli(QStringLiteral("STOK_BAKIYE")), miktarGosterme);
}

void TestSepetSayfasi::hintsAndColours()
{
    // TS-C: no stock, factory stock 4; TS-D: factory stock 0, colour class 3.
    mYonetici.betik(QStringLiteral(R"(
        INSERT INTO tb_tedarikcistok (STOK_KODU, MIKTAR, TERMIN_GUN) VALUES ('TS-C', 4, 3), ('TS-D', 0, NULL);
        UPDATE tb_stoksabit SET RENK1 = 3 WHERE STOK_KODU = 'TS-D')"));
    // These writes are outside any transaction, so the guard removes them on every exit and later
    // cases start without them.
    const auto geriAl = qScopeGuard([this] {
        mYonetici.betik(QStringLiteral(R"(
            DELETE FROM tb_tedarikcistok WHERE STOK_KODU IN ('TS-C', 'TS-D');
            UPDATE tb_stoksabit SET RENK1 = NULL WHERE STOK_KODU = 'TS-D')"));
    });
    sayfaAc();
    AyarEtkileri etkiler;
    // Colour class 3 is set through AyarEtkileri; TS-D's rows, with RENK1 = 3, show it as
    // QColor(255, 0, 0).
    etkiler.RENK3 = 0x0000FF;
    mSayfa->ayarlariUygula(etkiler);
    const SepetModeli &model = mSayfa->model();
    const auto hucre = [&](const QString &urun, const char *alan, int rol) {
        return model.data(model.index(satirNo(urun), model.sutun(QString::fromLatin1(alan))), rol);
    };

    QCOMPARE(hucre(QStringLiteral("TS-A"), "stok_durum", Qt::ToolTipRole).toString(), QStringLiteral("Stok Var"));
    // The stock-state hint appears only at the first location; stok_durum1 has none.
    QCOMPARE(hucre(QStringLiteral("TS-A"), "stok_durum1", Qt::ToolTipRole), QVariant());
    // The factory hint is asked whatever the flag says.
    QCOMPARE(hucre(QStringLiteral("TS-C"), "TSTOKDURUM", Qt::ToolTipRole).toString(),
             QStringLiteral("Tedarikçi stoğunda mevcut; tahmini teslim 3 iş günü."));
    QCOMPARE(hucre(QStringLiteral("TS-D"), "TSTOKDURUM", Qt::ToolTipRole).toString(), QStringLiteral("Tedarikçi stoğunda yok."));
    QCOMPARE(hucre(QStringLiteral("TS-A"), "TSTOKDURUM", Qt::ToolTipRole), QVariant());

    // Balance colours by product: TS-A green with black text, TS-C blue with black text, TS-D red
    // with white text.
    const struct
    {
        const char *urun;
        QColor zemin;
        QColor yazi;
    } bakiyeler[] = {
        {"TS-A", QColor(121, 255, 121), Qt::black},
        {"TS-C", QColor(9, 154, 233), Qt::black},
        {"TS-D", QColor(255, 91, 91), Qt::white},
    };
    for (const auto &b : bakiyeler) {
        QCOMPARE(hucre(QString::fromLatin1(b.urun), "STOK_BAKIYE", Qt::BackgroundRole).value<QColor>(), b.zemin);
        QCOMPARE(hucre(QString::fromLatin1(b.urun), "STOK_BAKIYE", Qt::ForegroundRole).value<QColor>(), b.yazi);
    }
    // No stock at the second location: red there, factory stock or not.
    QCOMPARE(hucre(QStringLiteral("TS-C"), "STOK_BAKIYE1", Qt::BackgroundRole).value<QColor>(), QColor(255, 91, 91));

    // Rows: TS-C's campaign in bold on the campaign colour, TS-D in colour class 3, TS-A plain.
    QCOMPARE(hucre(QStringLiteral("TS-C"), "STOK_ADI", Qt::BackgroundRole).value<QColor>(), QColor(0xC6, 0xFF, 0xC6));
    QVERIFY(hucre(QStringLiteral("TS-C"), "STOK_ADI", Qt::FontRole).value<QFont>().bold());
    QCOMPARE(hucre(QStringLiteral("TS-D"), "STOK_ADI", Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(hucre(QStringLiteral("TS-A"), "STOK_ADI", Qt::BackgroundRole), QVariant());
    // Building the hints and colours raises no message box.
    QCOMPARE(mMesajlar->messages().size(), 0);
}

void TestSepetSayfasi::columnWidthsAreRemembered()
{
    sayfaAc();
    const int sutun = mSayfa->model().sutun(QStringLiteral("STOK_ADI"));
    // The column is widened by 37 pixels. kapaniyor() runs before sayfaAc replaces the page, and
    // the new page must come back with that width.
    const int genislik = mSayfa->izgara().horizontalHeader()->sectionSize(sutun) + 37;
    mSayfa->izgara().horizontalHeader()->resizeSection(sutun, genislik);
    mSayfa->kapaniyor();
    sayfaAc();
    QCOMPARE(mSayfa->izgara().horizontalHeader()->sectionSize(sutun), genislik);
}

int main(int argc, char *argv[])
{
    // B2bApplication replaces the QtTest main macro, so the slots run under the program's own
    // application object.
    B2bApplication app(argc, argv);
    TestSepetSayfasi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sepetsayfasi.moc"
