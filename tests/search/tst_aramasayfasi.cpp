/*
 * Drives the search page against the demo database, inside a widget tree built like the main
 * window's. Each case builds a fresh page with yeniSayfa, sets panel widgets found by object name,
 * and calls the page's slots (Bul, Temizle, Onceki and the dialogs). It then checks three things:
 * the grid model, the messages recorded by ScriptedMessages, and the rows written to tb_arama,
 * which kayitlar reads back. initTestCase opens one connection as the customer and builds the
 * product record and the order chain once. That chain's dialog callback reads mSayfa, so it only
 * works after yeniSayfa has run. init resets the user, the message recorder and the log table
 * before every case, and cases that rename server functions restore them through scope guards.
 */
#include "core/messageservice.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/inifile.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "scriptedmessages.h"
#include "basket/siparisekleme.h"
#include "basket/tfrmsiparisekle.h"
#include "basket/tstokbilgi.h"
#include "search/aramaizgarasi.h"
#include "search/aramapaneli.h"
#include "search/aramasayfasi.h"
#include "search/aramasonucmodeli.h"
#include "search/tfrmkolonayar.h"
#include "search/urunbilgipaneli.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace b2b;

namespace {

// The customer code serves as the client, the user code and the expected KULLID of log rows and
// cart rows alike.
const QString kMusteri = QStringLiteral("120.01.0001");

// One tb_arama row as kayitlar reads it, with the selected columns in the same order.
struct AramaKaydiSatiri
{
    QString kullId;
    // Comes from the user's TerninalNo, which init sets to 1.
    int terminalNo;
    // The criteria text as logged, in the form "[label]->{value} " with a trailing space, e.g.
    // "[Stok Durumu]->{Var} ".
    QString kisit1;
    // The number of products the search logged; 0 when nothing was found.
    int sonuc;
    // Taken from the context's loginId callback, which yeniSayfa fixes at 4711.
    int loginId;
};

} // namespace

/**
 * The search page against the demo data: a search with its log row and history entry,
 * empty results and their message, the criteria and permission checks, the history walk,
 * a server error in the middle of a search, and the column dialog's save.
 */
class TestAramaSayfasi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aramaKayitVeGecmis();
    void tahminiToplamSonraKesinSayi();
    void sonucYok_data();
    void sonucYok();
    void kriterYokVeYetkiYok();
    void gecmisYuruyusu();
    void muadilAramasiHatirlanmaz();
    void plasiyerAramasi();
    void sunucuHatasi();
    void urunBilgiPaneli();
    void kolonAyariKaydi();
    void enterIleSepeteEkleme();
    void tedarikciListesi();

private:
    // Builds a new page on every call; assigning the new tab widget deletes the previous one
    // together with the page laid out in it and the panel parented to it.
    AramaSayfasi &yeniSayfa();
    QList<AramaKaydiSatiri> kayitlar();
    template<typename T>
    T *bul(const char *ad) const
    {
        // Looks the name up among the panel's descendants, not the page's, since the criteria
        // widgets live in the panel.
        return mSayfa->panel().findChild<T *>(QLatin1String(ad));
    }
    // Bul runs synchronously here, so results, messages and log rows can be checked right after
    // the call.
    void ara(const QString &metin);
    // Counts only the rows the model has loaded so far, not the whole result; removeDuplicates
    // keeps first-seen order.
    QStringList bulunanMarkalar() const;
    /** The active products in stock at the first location (S1). */
    int stoktakiler();

    std::unique_ptr<test::TestDatabase> mTestDb;
    // One connection shared by the page, the product record, the order chain and the direct
    // queries of the cases.
    Database mDb;
    // Holds the settings file that TProperties reads and IniYaz writes; removed with the test
    // object.
    QTemporaryDir mKlasor;
    std::unique_ptr<TProperties> mProps;
    // The page receives this object through the context, and cases change its fields after
    // building the page and expect the page to see the change, as the permission check does.
    TProgramUser mUser;
    AyarEtkileri mEtkiler;
    // Recreated in init so that each case's message list starts empty.
    std::unique_ptr<test::ScriptedMessages> mMesajlar;
    // Owns the whole widget tree, and through it the page and its panel.
    std::unique_ptr<QTabWidget> mIcSayfalar;
    std::unique_ptr<TStokBilgi> mStokBilgi;
    // Built once for all cases; its callback opens the order dialog modally, which blocks until
    // the dialog closes.
    std::unique_ptr<SiparisEkleme> mSiparisEkleme;
    // Not owned here; the widget tree under mIcSayfalar deletes it.
    AramaSayfasi *mSayfa = nullptr;
    // Never reset between cases, so cases only check that it grew.
    int mBaglantiKontrolu = 0;
};

void TestAramaSayfasi::initTestCase()
{
    // Turkish number formats are expected below, with a dot as the thousands separator, e.g. an
    // estimate shown as "~1.234".
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Keeps QStandardPaths on test locations, away from the user's real settings.
    QStandardPaths::setTestModeEnabled(true);
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->yonetici());
    test::istemciOl(mDb, kMusteri);
    mProps = std::make_unique<TProperties>(mKlasor.path());
    IniYaz(mProps->ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("TarvoHost"), QStringLiteral("0"));
    // As in the main window: one product record, the checks, then the dialog.
    mStokBilgi = std::make_unique<TStokBilgi>(mDb, mUser);
    // The callback reads mSayfa and mIcSayfalar when it fires, so adding to the basket only works
    // once a page exists; exec blocks, which is why cases drive the dialog from a timer.
    mSiparisEkleme = std::make_unique<SiparisEkleme>(*mStokBilgi, mUser, *mProps, [this](TStokBilgi &bilgi) {
        TfrmSiparisEkle(mDb, bilgi, mUser, *mProps, mSayfa->kolonDuzeni(), mIcSayfalar.get()).exec();
    });
}

void TestAramaSayfasi::init()
{
    // Starts from a default user each time, because cases switch the user to salesman or withdraw
    // the search permission.
    mUser = TProgramUser();
    mUser.Plasiyermi = QStringLiteral("H");
    mUser.CariKodu = kMusteri;
    mUser.KullaniciKodu = kMusteri;
    mUser.TerninalNo = 1;
    mUser.Aramayapsin = true;
    // The old recorder is destroyed before the new one is made, so two never exist at once.
    mMesajlar.reset();
    mMesajlar = std::make_unique<test::ScriptedMessages>();
    {
        test::YoneticiOlarak yonetici(mDb);
        // Clearing the log under the administrator scope makes every case's row counts start at
        // zero.
        Query(mDb, QStringLiteral("DELETE FROM tb_arama")).exec();
    }
    // The customer session is opened after the administrator scope has ended.
    test::oturumAc(mDb, kMusteri);
}

void TestAramaSayfasi::cleanupTestCase()
{
    // Widgets go first while the connection they use is still open; the connection closes before
    // the test database is dropped.
    mIcSayfalar.reset();
    mMesajlar.reset();
    mDb.close();
    mTestDb.reset();
}

AramaSayfasi &TestAramaSayfasi::yeniSayfa()
{
    // As in the main window: the page fills the inner page "Stok Listesi" beside the OEM page.
    mIcSayfalar = std::make_unique<QTabWidget>();
    // Added second, at index 1, while index 0 stays current, so a case can see the search switch
    // the inner tabs to the stock list.
    auto *stokListesi = new QWidget;
    mIcSayfalar->addTab(new QWidget, QStringLiteral("OEM Numaraları"));
    mIcSayfalar->addTab(stokListesi, QStringLiteral("Stok Listesi"));
    mIcSayfalar->setCurrentIndex(0);

    // Every callback is a stub: the page always counts as visible, waiting indicators do nothing,
    // time and login id are fixed, and the connection check succeeds while counting its calls.
    AramaBaglami baglam{
        .db = mDb,
        .props = *mProps,
        .user = mUser,
        .etkiler = mEtkiler,
        .sayfaGorunur = [] { return true; },
        .sayfayiGoster = [] {},
        .baglantiKontrol =
            [this] {
                ++mBaglantiKontrolu;
                return true;
            },
        .beklemeGoster = [] {},
        .beklemeGizle = [] {},
        .aktifSure = [] { return QTime(1, 25); },
        .loginId = [] { return 4711; },
        .sepeteEkle = [this](const QString &stokKodu) { mSiparisEkleme->SiparisEkle(stokKodu, QStringLiteral("liste")); },
        // The follow list and the order balances are not part of these cases.
        .takibeEkle = {},
        .cariSiparisBakiyeleri = {},
    };
    mSayfa = new AramaSayfasi(std::move(baglam));
    auto *duzen = new QVBoxLayout(stokListesi);
    // The layout reparents the page under stokListesi, so the tab widget owns it from here on.
    duzen->addWidget(mSayfa);
    // The panel is parented to the tab widget so that it is deleted with it; bul searches the
    // panel.
    mSayfa->panel().setParent(mIcSayfalar.get());
    // The combo boxes the cases read, such as the supplier and vehicle pickers, are expected to be
    // filled once this returns.
    mSayfa->baslangicYukle();
    // Shown so that focus and simulated key clicks reach the widgets.
    mIcSayfalar->show();
    return *mSayfa;
}

QList<AramaKaydiSatiri> TestAramaSayfasi::kayitlar()
{
    // The log is for the office to read.
    test::YoneticiOlarak yonetici(mDb);
    // Ordered by ID, so last() is the newest row and index 1 is the second search logged.
    Query q(mDb, QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, LOGINID FROM tb_arama ORDER BY ID"));
    q.exec();
    QList<AramaKaydiSatiri> liste;
    while (q.next())
        liste << AramaKaydiSatiri{q.text(QStringLiteral("KULLID")), q.integer(QStringLiteral("TERMINALNO")),
                                  q.text(QStringLiteral("KISIT1")), q.integer(QStringLiteral("SONUC")),
                                  q.integer(QStringLiteral("LOGINID"))};
    return liste;
}

int TestAramaSayfasi::stoktakiler()
{
    // Counted from the view of the per-product stock state, not by the search.
    test::YoneticiOlarak yonetici(mDb);
    Query q(mDb, QStringLiteral("SELECT count(*) AS n FROM dbo.vw_liste v JOIN dbo.tb_stoksabit s ON s.STOK_KODU = v.STOK_KODU"
                                " WHERE s.AKTIF = 'E' AND v.STOK_DURUM = '1VAR'"));
    q.exec();
    // Returns -1 when the count query yields no row, which fails the callers' more-than-200
    // checks.
    return q.next() ? q.integer(QStringLiteral("n")) : -1;
}

void TestAramaSayfasi::ara(const QString &metin)
{
    bul<QLineEdit>("edtHizliArama")->setText(metin);
    mSayfa->Bul();
}

QStringList TestAramaSayfasi::bulunanMarkalar() const
{
    const AramaSonucModeli &model = mSayfa->izgara().model();
    QStringList markalar;
    for (int i = 0; i < model.rowCount(); ++i)
        markalar << model.deger(i, QStringLiteral("MARKA")).toString();
    markalar.removeDuplicates();
    return markalar;
}

void TestAramaSayfasi::aramaKayitVeGecmis()
{
    AramaSayfasi &sayfa = yeniSayfa();
    // The expected count comes from the list procedure called directly with the S1 location,
    // independent of the page.
    Query dogrudan(mDb, QStringLiteral("SELECT count(*) AS n FROM dbo.ap_Liste('', '', :CARI, '', '', '', '', '', '', '', "
                                       "'S1', false, false, false)"));
    dogrudan.bind(QStringLiteral("CARI"), kMusteri).exec();
    QVERIFY(dogrudan.next());
    const int beklenen = dogrudan.integer(QStringLiteral("n"));
    // More than 200 rows guarantees that the grid loads only its first page.
    QVERIFY2(beklenen > 200, "the result must come in more than one page");

    // Spaces alone are a criterion too; then the products in stock.
    ara(QStringLiteral("   "));
    bul<QLineEdit>("edtHizliArama")->clear();
    // Index 1 of the stock-state box selects "Var", the value the log row records.
    bul<QComboBox>("cmbDurum")->setCurrentIndex(1);
    sayfa.Bul();

    QVERIFY(mMesajlar->messages().isEmpty());
    // The search itself switched the inner tabs to the stock list page.
    QCOMPARE(mIcSayfalar->currentIndex(), 1);
    const AramaSonucModeli &model = sayfa.izgara().model();
    QCOMPARE(model.sonuc().toplam(), beklenen);
    // Only the first page is loaded, although the total equals the full count.
    QCOMPARE(model.rowCount(), AramaSonucu::IlkSayfaBoyu);
    QVERIFY(bul<QPushButton>("btnBul")->isEnabled());
    QVERIFY(mBaglantiKontrolu > 0);

    const QList<AramaKaydiSatiri> satirlar = kayitlar();
    // Two rows, one for the spaces search and one for the stock search.
    QCOMPARE(satirlar.size(), 2);
    const AramaKaydiSatiri &son = satirlar.last();
    QCOMPARE(son.kullId, kMusteri);
    QCOMPARE(son.terminalNo, 1);
    QCOMPARE(son.kisit1, QStringLiteral("[Stok Durumu]->{Var} "));
    QCOMPARE(son.sonuc, beklenen);
    QCOMPARE(son.loginId, 4711);

    // The first "<" after a search shows the newest entry.
    sayfa.Temizle();
    QCOMPARE(model.rowCount(), 0);
    // The first step shows the stock search, whose text was empty; the second shows the spaces
    // search.
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QString());
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("   "));
}

void TestAramaSayfasi::tahminiToplamSonraKesinSayi()
{
    // Above 100 rows the server estimates the total of a result that an index finds in order.
    Query(mDb, QStringLiteral("SET b2b.arama_kesin_sayim = 100")).exec();
    const auto geriAl = qScopeGuard([this] { Query(mDb, QStringLiteral("RESET b2b.arama_kesin_sayim")).exec(); });
    AramaSayfasi &sayfa = yeniSayfa();
    const int beklenen = stoktakiler();
    QVERIFY2(beklenen > 200, "the result must come in more than one page");

    bul<QComboBox>("cmbDurum")->setCurrentIndex(1);
    sayfa.Bul();

    // The first page shows at once with the estimate; the exact count and the log row follow.
    auto *altBilgi = sayfa.izgara().findChild<QLabel *>(QStringLiteral("lblAramaKayitSayisi"));
    QVERIFY(altBilgi);
    // An estimate is shown as "~" plus Turkish digit groups, e.g. "~12.345"; an exact number has
    // no tilde.
    QVERIFY2(QRegularExpression(QStringLiteral("^~[0-9]{1,3}(\\.[0-9]{3})*$")).match(altBilgi->text()).hasMatch(),
             qPrintable(altBilgi->text()));
    AramaSonucModeli &model = sayfa.izgara().model();
    QCOMPARE(model.rowCount(), AramaSonucu::IlkSayfaBoyu);
    // No log row exists yet, because the row is written only once the exact count is known.
    QVERIFY(kayitlar().isEmpty());
    // The exact count arrives through the event loop, so the footer is polled until it matches.
    QTRY_COMPARE(altBilgi->text(), QString::number(beklenen));
    QCOMPARE(model.sonuc().toplam(), beklenen);
    const QList<AramaKaydiSatiri> satirlar = kayitlar();
    QCOMPARE(satirlar.size(), 1);
    QCOMPARE(satirlar[0].sonuc, beklenen);

    // Every row still comes as the grid asks for more.
    model.hepsiniYukle();
    QCOMPARE(model.rowCount(), beklenen);

    // A search cleared before its count arrives logs the estimate it showed, and counts nothing.
    sayfa.Bul();
    // The second search starts from an estimate again; clearing at once means the exact count
    // never comes.
    QVERIFY(model.sonuc().tahmini());
    const int tahmin = model.sonuc().toplam();
    sayfa.Temizle();
    // The log row comes asynchronously, hence the polling; it holds the estimate that was shown.
    QTRY_COMPARE(kayitlar().size(), 2);
    QCOMPARE(kayitlar()[1].sonuc, tahmin);
    QCOMPARE(altBilgi->text(), QString());
}

// The message joins the parts with double spaces: the supplier plus " Markalı ", then " Kampanyalı
// " and " Yeni " when ticked, then the text plus " aramalı  ürün bulunamadı.. ". With no supplier,
// campaign and new ticked, and text ZZZZZZ, it reads " Kampanyalı  Yeni  ZZZZZZ aramalı  ürün
// bulunamadı.. ".
void TestAramaSayfasi::sonucYok_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("marka");
    QTest::addColumn<bool>("kampanya");
    QTest::addColumn<bool>("yeni");
    QTest::addColumn<QString>("mesaj");

    QTest::newRow("supplier and text") << QStringLiteral("YOKBÖYLEPARÇA") << QStringLiteral("KORALP") << false << false
                                       << QStringLiteral("KORALP Markalı  YOKBÖYLEPARÇA aramalı  ürün bulunamadı.. ");
    // Quotes, wildcards and a statement separator must come back verbatim in the message and the
    // log, and the log table must still answer afterwards.
    QTest::newRow("hostile text") << QStringLiteral("%'_\\; DROP TABLE tb_arama;--") << QString() << false << false
                                  << QStringLiteral(" %'_\\; DROP TABLE tb_arama;-- aramalı  ürün bulunamadı.. ");
    QTest::newRow("campaign and new") << QStringLiteral("ZZZZZZ") << QString() << true << true
                                      << QStringLiteral(" Kampanyalı  Yeni  ZZZZZZ aramalı  ürün bulunamadı.. ");
}

void TestAramaSayfasi::sonucYok()
{
    QFETCH(QString, metin);
    QFETCH(QString, marka);
    QFETCH(bool, kampanya);
    QFETCH(bool, yeni);
    QFETCH(QString, mesaj);

    AramaSayfasi &sayfa = yeniSayfa();
    auto *cmbMarka = bul<QComboBox>("cmbMarka");
    // For the rows without a supplier, findText of the empty string selects the blank first item;
    // the comparison catches a supplier that the picker lacks.
    cmbMarka->setCurrentIndex(cmbMarka->findText(marka));
    QCOMPARE(cmbMarka->currentText(), marka);
    bul<QCheckBox>("chkKmp")->setChecked(kampanya);
    bul<QCheckBox>("chkYeni")->setChecked(yeni);
    ara(metin);

    // Exactly one message: the not-found text and nothing else.
    QCOMPARE(mMesajlar->messageTexts(), QStringList{mesaj});
    QCOMPARE(sayfa.izgara().model().rowCount(), 0);
    const QList<AramaKaydiSatiri> satirlar = kayitlar();
    QCOMPARE(satirlar.size(), 1);
    QCOMPARE(satirlar.first().sonuc, 0);
    // The searched text appears unchanged inside the logged criteria.
    QVERIFY(satirlar.first().kisit1.contains(metin));
}

void TestAramaSayfasi::kriterYokVeYetkiYok()
{
    AramaSayfasi &sayfa = yeniSayfa();
    ara(QStringLiteral("FREN"));
    // Remembers the FREN row count, to show that the refused searches below leave the grid alone.
    const int satir = sayfa.izgara().model().rowCount();
    QVERIFY(satir > 0);

    // No criterion: the previous result stays and nothing is logged.
    bul<QLineEdit>("edtHizliArama")->clear();
    sayfa.Bul();
    // Clearing the only criterion makes Bul refuse with this message before anything is queried or
    // logged.
    QCOMPARE(mMesajlar->messageTexts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    QCOMPARE(sayfa.izgara().model().rowCount(), satir);
    QCOMPARE(kayitlar().size(), 1);

    // The blank stock-state item is a criterion of its own.
    bul<QComboBox>("cmbDurum")->setCurrentIndex(0);
    QVERIFY(sayfa.kriterDolu());

    // Without the search permission only the search is refused; Clear still works.
    mUser.Aramayapsin = false;
    ara(QStringLiteral("FREN"));
    QCOMPARE(mMesajlar->messageTexts().last(), QStringLiteral("Arama yapma yetkiniz bulunmamaktadır"));
    // The refused search wrote no log row.
    QCOMPARE(kayitlar().size(), 1);
    sayfa.Temizle();
    // After Temizle the stock-state box no longer counts as a criterion, unlike its explicit blank
    // item.
    QVERIFY(!sayfa.kriterDolu());
    QCOMPARE(sayfa.izgara().model().rowCount(), 0);
}

void TestAramaSayfasi::gecmisYuruyusu()
{
    AramaSayfasi &sayfa = yeniSayfa();
    auto *arac = bul<QComboBox>("cmbAracMarka");
    QVERIFY(arac->count() > 1);
    // The first real vehicle brand is item 1; its models are loaded into cmbModel when it is
    // selected.
    const QString aracMarka = arac->itemText(1);
    arac->setCurrentIndex(1);
    auto *model = bul<QComboBox>("cmbModel");
    QVERIFY(model->count() > 0);
    const QString aracModel = model->itemText(0);
    model->setCurrentIndex(0);
    ara(QStringLiteral("A"));
    sayfa.Temizle();
    // Temizle empties the model box, which depends on the brand, so the history must restore both.
    QCOMPARE(model->count(), 0);
    ara(QStringLiteral("B"));
    sayfa.Temizle();

    // Newest first, down to the 21 entries' never-filled ones, then round to the newest.
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("B"));
    QCOMPARE(arac->currentText(), QString());
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("A"));
    QCOMPARE(arac->currentText(), aracMarka);
    QCOMPARE(model->currentText(), aracModel);
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QString());
    QCOMPARE(bul<QComboBox>("cmbDurum")->currentIndex(), 0);
    // Two filled entries plus 19 never-filled ones make 21 steps in all: after the third call,
    // these 18 calls reach the last slot, and the next one wraps to B.
    for (int basis = 4; basis <= 21; ++basis)
        sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QString());
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("B"));
}

void TestAramaSayfasi::muadilAramasiHatirlanmaz()
{
    AramaSayfasi &sayfa = yeniSayfa();
    // Any product that has equivalents supplies an equivalents code for the criterion.
    Query q(mDb, QStringLiteral("SELECT muadil_kod FROM dbo.vw_liste WHERE muadil > 0 LIMIT 1"));
    q.exec();
    QVERIFY(q.next());
    ara(QStringLiteral("FREN"));
    sayfa.Temizle();
    // An equivalents search is logged like any other but not added to the history.
    sayfa.panel().setMuadil(q.text(QStringLiteral("muadil_kod")));
    sayfa.Bul();
    // Cleared so the equivalents code does not linger in the panel for the history walk.
    sayfa.panel().setMuadil(QString());

    QVERIFY(sayfa.izgara().model().rowCount() > 1);
    QCOMPARE(kayitlar().size(), 2);
    // The criteria text of an equivalents search starts with its own label.
    QVERIFY(kayitlar().last().kisit1.startsWith(QStringLiteral("[Muadil]->{")));
    sayfa.Onceki();
    // The step back skips the equivalents search and lands on FREN.
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("FREN"));
}

void TestAramaSayfasi::plasiyerAramasi()
{
    mUser.Plasiyermi = QStringLiteral("E");
    mUser.PlasiyerKodu = QStringLiteral("P01");
    mUser.KullaniciKodu = QStringLiteral("P01");
    // A salesman searches even with the search permission withdrawn; the refusal applies only to
    // the customer case above.
    mUser.Aramayapsin = false;
    test::oturumAc(mDb, QStringLiteral("P01"), true);
    AramaSayfasi &sayfa = yeniSayfa();
    ara(QStringLiteral("FREN"));
    QVERIFY(sayfa.izgara().model().rowCount() > 0);
    QCOMPARE(kayitlar().size(), 1);
    // The log records the salesman's user code, not the customer's.
    QCOMPARE(kayitlar().first().kullId, QStringLiteral("P01"));
}

void TestAramaSayfasi::sunucuHatasi()
{
    AramaSayfasi &sayfa = yeniSayfa();
    // Leaves one log row and one history entry before the server function goes away.
    ara(QStringLiteral("FREN"));
    sayfa.Temizle();
    {
        test::YoneticiOlarak yonetici(mDb);
        // The rename runs under the administrator scope; the guard below renames it back even if a
        // check fails.
        Query(mDb, QStringLiteral("ALTER FUNCTION dbo.ap_AramaSayfasi RENAME TO ap_aramasayfasi_kapali")).exec();
    }
    const auto geriAl = qScopeGuard([this] {
        test::YoneticiOlarak yonetici(mDb);
        Query(mDb, QStringLiteral("ALTER FUNCTION dbo.ap_aramasayfasi_kapali RENAME TO ap_AramaSayfasi")).exec();
    });

    bul<QLineEdit>("edtHizliArama")->setText(QStringLiteral("AMORTİSÖR"));
    // The database error leaves Bul as an exception, after which the search button is enabled
    // again.
    QVERIFY_THROWS_EXCEPTION(DbError, sayfa.Bul());
    QVERIFY(bul<QPushButton>("btnBul")->isEnabled());
    // The failed search wrote no log row and no history entry, so the walk back finds FREN.
    QCOMPARE(kayitlar().size(), 1);
    sayfa.Onceki();
    QCOMPARE(bul<QLineEdit>("edtHizliArama")->text(), QStringLiteral("FREN"));
}

void TestAramaSayfasi::urunBilgiPaneli()
{
    AramaSayfasi &sayfa = yeniSayfa();
    // The first product that has info text; searching for its code puts it in the grid's current
    // row.
    Query q(mDb, QStringLiteral("SELECT b.STOK_KODU, b.BILGI FROM TBLSTOKBIL b ORDER BY b.STOK_KODU LIMIT 1"));
    q.exec();
    QVERIFY(q.next());
    const QString kod = q.text(QStringLiteral("STOK_KODU"));
    // Opened before the search, so the panel fills for the row the search selects.
    sayfa.UrunBilgiPaneliAcKapa();
    ara(kod);
    QVERIFY(sayfa.izgara().model().rowCount() > 0);
    auto *bilgi = sayfa.bilgiPaneli().findChild<QPlainTextEdit *>(QStringLiteral("memoBilgi"));
    // The stored text uses CRLF, which the editor returns as LF.
    QCOMPARE(bilgi->toPlainText(), q.text(QStringLiteral("BILGI")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Copying the text out is blocked.
    QApplication::clipboard()->setText(QStringLiteral("önceki"));
    bilgi->selectAll();
    QTest::keyClick(bilgi, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text().isEmpty());
}

void TestAramaSayfasi::kolonAyariKaydi()
{
    AramaSayfasi &sayfa = yeniSayfa();
    // Turns the name and brand columns on for the customer in the database.
    Query(mDb, QStringLiteral("UPDATE tb_carisabit SET kl_stok_adi = 1, kl_marka = 1 WHERE cari_kod = :KOD"))
        .bind(QStringLiteral("KOD"), kMusteri)
        .exec();
    // Reloads the column layout from the database, so the brand column becomes visible.
    sayfa.GetGridValues();
    QVERIFY(sayfa.kolonDuzeni().gorunur(QStringLiteral("grdAramaViewMarka")));

    // Untick "Marka" in the dialog and save: the grid loses the column at once.
    // A failing check must not leave the modal dialog open: the flags are asserted afterwards.
    bool bulundu = false;
    // A zero timer fires once KolonAyarlari has entered the dialog's modal loop; the lambda then
    // finds the dialog as the active modal widget.
    QTimer::singleShot(0, this, [&bulundu] {
        auto *dialog = qobject_cast<TfrmKolonAyar *>(QApplication::activeModalWidget());
        auto *tablo = dialog ? dialog->findChild<QTableWidget *>() : nullptr;
        for (int r = 0; tablo && r < tablo->rowCount(); ++r) {
            // Rows are matched by their vertical header text, so the test does not depend on
            // column order.
            if (tablo->verticalHeaderItem(r) && tablo->verticalHeaderItem(r)->text() == QLatin1String("Marka")) {
                tablo->item(r, 0)->setCheckState(Qt::Unchecked);
                bulundu = true;
            }
        }
        if (bulundu)
            dialog->findChild<QPushButton *>(QStringLiteral("btnKaydet"))->click();
        // Closes the dialog if saving did not, so that KolonAyarlari always returns.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    sayfa.KolonAyarlari();

    QVERIFY(bulundu);
    QVERIFY(!sayfa.kolonDuzeni().gorunur(QStringLiteral("grdAramaViewMarka")));
    QVERIFY(sayfa.kolonDuzeni().gorunur(QStringLiteral("grdAramaViewStokAdi")));
    Query q(mDb, QStringLiteral("SELECT kl_marka FROM tb_carisabit WHERE cari_kod = :KOD"));
    q.bind(QStringLiteral("KOD"), kMusteri).exec();
    QVERIFY(q.next());
    // Saving wrote the unticked column back to the customer's row as 0.
    QCOMPARE(q.integer(QStringLiteral("kl_marka")), 0);
}

void TestAramaSayfasi::enterIleSepeteEkleme()
{
    const QString kod = QStringLiteral("0 090 664 711"); // minimum order 2
    {
        test::YoneticiOlarak yonetici(mDb);
        // Old basket rows for the product are removed, so that exactly one row is found
        // afterwards.
        Query(mDb, QStringLiteral("DELETE FROM tb_sepet WHERE stok_kodu = :KOD")).bind(QStringLiteral("KOD"), kod).exec();
    }
    AramaSayfasi &sayfa = yeniSayfa();
    ara(kod);
    QVERIFY(sayfa.izgara().model().rowCount() > 0);
    // The search for the exact code puts the product on the first row, where Return acts.
    QCOMPARE(sayfa.izgara().model().deger(0, QStringLiteral("STOK_KODU")).toString(), kod);

    // 3 is refused and the dialog stays; 4 is written.
    bool acikKaldi = false;
    // Runs inside the order dialog's modal loop once SiparisEkle has opened it.
    QTimer::singleShot(0, this, [this, &acikKaldi] {
        auto *dialog = qobject_cast<TfrmSiparisEkle *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *miktar = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("numMiktar"));
        auto *ekle = dialog->findChild<QPushButton *>(QStringLiteral("btnSepeteEkle"));
        if (miktar && ekle) {
            // 3 is not a multiple of the minimum order of 2, so the dialog refuses it with a
            // message and stays open.
            miktar->setValue(3);
            ekle->click();
            acikKaldi = dialog->isVisible()
                        && mMesajlar->messageTexts().contains(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"));
            // 4 is a multiple of 2 and is written to the basket.
            miktar->setValue(4);
            ekle->click();
        }
        // Whatever failed above, the modal dialog must not stay open.
        if (dialog->isVisible())
            dialog->reject();
    });
    sayfa.izgara().tablo().setFocus();
    // Return in the grid, not on the page, goes to sepeteEkle, which opens the dialog through the
    // order chain.
    QTest::keyClick(&sayfa.izgara().tablo(), Qt::Key_Return);

    QVERIFY(acikKaldi);
    Query q(mDb, QStringLiteral("SELECT count(*) AS n, max(miktar) AS miktar, max(kayit_id) AS kim FROM tb_sepet "
                                "WHERE stok_kodu = :KOD AND cari_kodu = :CARI"));
    q.bind(QStringLiteral("KOD"), kod).bind(QStringLiteral("CARI"), kMusteri).exec();
    QVERIFY(q.next());
    QCOMPARE(q.integer(QStringLiteral("n")), 1);
    // One row with the accepted quantity of 4, recorded under the customer.
    QCOMPARE(q.real(QStringLiteral("miktar")), 4.0);
    QCOMPARE(q.text(QStringLiteral("kim")), kMusteri);
}

void TestAramaSayfasi::tedarikciListesi()
{
    AramaSayfasi &sayfa = yeniSayfa();
    auto *cmbMarka = bul<QComboBox>("cmbMarka");
    // Item 0 is the blank entry, so the supplier names start at item 1.
    QStringList picker;
    for (int i = 1; i < cmbMarka->count(); ++i)
        picker << cmbMarka->itemText(i);
    QCOMPARE(cmbMarka->itemText(0), QString());

    // The cards are the picker's names; a click on one searches for it.
    QStringList kartlar;
    // Runs inside the supplier list's modal loop; the cards are read before one is clicked.
    QTimer::singleShot(0, this, [&kartlar] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *liste = dialog->findChild<QListWidget *>(QStringLiteral("lstMarka"));
        for (int i = 0; i < liste->count(); ++i)
            kartlar << liste->item(i)->text();
        QListWidgetItem *kart = liste->findItems(QStringLiteral("GÜÇTAŞ"), Qt::MatchExactly).value(0);
        QVERIFY(kart);
        // Scrolled first so that the card's rectangle lies inside the viewport when it is clicked.
        liste->scrollToItem(kart);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(kart).center());
    });
    sayfa.TedarikciListesi();
    QCOMPARE(kartlar, picker);
    QCOMPARE(cmbMarka->currentText(), QStringLiteral("GÜÇTAŞ"));
    // The click closed the dialog, set the supplier and searched, so every loaded row carries that
    // supplier.
    QCOMPARE(bulunanMarkalar(), QStringList{QStringLiteral("GÜÇTAŞ")});

    // A list that cannot be read still leaves the supplier in the box searched for; the error
    // goes on to the handler afterwards.
    sayfa.Temizle();
    cmbMarka->setCurrentText(QStringLiteral("ANKORA"));
    {
        test::YoneticiOlarak yonetici(mDb);
        // With the brand function renamed, the supplier list cannot be read; the guard renames it
        // back.
        Query(mDb, QStringLiteral("ALTER FUNCTION dbo.ap_Marka RENAME TO ap_marka_kapali")).exec();
    }
    const auto geriAl = qScopeGuard([this] {
        test::YoneticiOlarak yonetici(mDb);
        Query(mDb, QStringLiteral("ALTER FUNCTION dbo.ap_marka_kapali RENAME TO ap_Marka")).exec();
    });
    QVERIFY_THROWS_EXCEPTION(DbError, sayfa.TedarikciListesi());
    QCOMPARE(bulunanMarkalar(), QStringList{QStringLiteral("ANKORA")});
}

// Runs the slots in declaration order, with init before each one.
QTEST_MAIN(TestAramaSayfasi)
#include "tst_aramasayfasi.moc"
