/*
 * Tests the per-tenant layout profiles kept in a JSON configuration. FirmaGorunumu loads the file
 * and looks up a FirmaProfili by exact tenant name. The profile adjusts a KolonDuzeni of search
 * columns according to the user. The free function uygula applies the profile's item, page, menu
 * and grid settings to a widget tree and returns the names it could not find. init() gives every
 * test row a fresh temporary directory and a FirmaGorunumu built from kDeneme, so rows share no
 * state. Malformed files are expected to throw std::runtime_error whose message names the place at
 * fault.
 */
#include "kabuk.h"

#include "core/tprogramuser.h"
#include "product/aramakolonlari.h"
#include "search/firmagorunumu.h"
#include "search/firmagorunumuuygula.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** One tenant with one adjustment of every kind, and a decoy that differs only in letter case. */
const char *const kDeneme = R"({
    "_": "comment",
    "Deneme": {
        "altKategori2Yukle": true,
        "listeFiyatiIpucu": false,
        "euroGosterimi": true,
        "bilesenler": [
            {"ad": "lblAracMarka", "metin": "Traktör Marka"},
            {"ad": "chkLDYedek", "gorunur": true, "metin": "Yedek Parça"},
            {"ad": "btnFirsat", "gorunur": true, "konum": [10, 20, 200, 30]},
            {"ad": "btnGorunum", "gorunur": false},
            {"ad": "edtHizliArama", "genislik": 400},
            {"ad": "mnStokHareket", "gorunur": "ofis", "metin": "Tüm Hareketler"},
            {"ad": "mnExcelAktar", "gorunur": "plasiyer"},
            {"ad": "tabOemNumaralari", "gorunur": false},
            {"ad": "tabStokListesi", "metin": "Ürünler"},
            {"ad": "pnlYok", "gorunur": true}
        ],
        "kolonlar": [
            {"ad": "grdAramaViewAciklama", "gorunur": true, "baslik": "MOTOR HACMİ", "sira": 1},
            {"ad": "grdAramaViewstokkodu", "alan": "KULL1S"},
            {"ad": "grdAramaViewStokDurumu3", "gorunur": "plasiyer", "sepette": true},
            {"ad": "grdAramaViewGiris", "gorunur": "ofis"},
            {"ad": "grdAramaViewBirim", "gorunur": false}
        ],
        "izgaralar": [
            {"ad": "grdArama", "yaziBoyutu": 10, "kalin": true, "cizgiRengi": "#C0C0C0", "buyukIkonlar": true},
            {"ad": "grdYok", "kalin": true}
        ]
    },
    "deneme": {"altKategori2Yukle": false}
})";

// The four kinds of user the tests vary over. MusteriEuro is a customer with bYedek set, and
// columns() expects that flag to switch prices to euro.
enum class Kullanici { Musteri, MusteriEuro, Plasiyer, Ofis };

TProgramUser kullanici(Kullanici tur)
{
    TProgramUser u;
    // bYedek is set only for MusteriEuro; in columns() this flag alone decides between € and TL
    // and between the two field sets.
    u.bYedek = tur == Kullanici::MusteriEuro;
    // Representatives and office staff both get Plasiyermi "E" and differ only in KullaniciTipi (1
    // or 2). Per the data tables, items marked "ofis" show only for type 2, while items marked
    // "plasiyer" show for both types.
    if (tur == Kullanici::Plasiyer || tur == Kullanici::Ofis) {
        u.Plasiyermi = QStringLiteral("E");
        u.KullaniciTipi = tur == Kullanici::Ofis ? 2 : 1;
    }
    return u;
}

// Always writes the same file name and truncates it, so a second call in one directory replaces
// the first. A failed open aborts the whole run through qFatal instead of failing one test.
QString dosyaYaz(const QTemporaryDir &dir, const QByteArray &icerik)
{
    const QString yol = dir.filePath(QStringLiteral("gorunumler.json"));
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(yol));
    f.write(icerik);
    return yol;
}

// Linear search for a column's position in the layout's current order, or -1 when the name is
// absent. Used to check that "sira": 1 moved the description column to index 1.
int sira(const KolonDuzeni &duzen, const QString &ad)
{
    for (int i = 0; i < duzen.kolonlar().size(); ++i) {
        if (duzen.kolonlar()[i].kolon.ad == ad)
            return i;
    }
    return -1;
}

/** A few of the main window's parts, named as the window names them. */
struct Pencere
{
    // Declared first so it is built before the members that take &kok as parent, since members
    // initialise in declaration order; it owns them through Qt parenting.
    QWidget kok;
    QLabel *lblAracMarka = new QLabel(QStringLiteral("Araç Marka"), &kok);
    QCheckBox *chkLDYedek = new QCheckBox(&kok);
    QPushButton *btnFirsat = new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR"), &kok);
    QPushButton *btnGorunum = new QPushButton(QStringLiteral("Katalog Görünüm"), &kok);
    QLineEdit *edtHizliArama = new QLineEdit(&kok);
    QTabWidget *sayfalar = new QTabWidget(&kok);
    // Both pages are created without a parent; addTab in the constructor hands them to the tab
    // widget, which then owns them.
    QWidget *tabStokListesi = new QWidget;
    QWidget *tabOemNumaralari = new QWidget;
    QTableView *grdArama = new QTableView(tabStokListesi);
    QMenu *pmArama = new QMenu(&kok);
    // addAction makes the menu own the action, and kok owns the menu.
    QAction *mnStokHareket = pmArama->addAction(QStringLiteral("Stok Hareket"));
    QAction *mnExcelAktar = pmArama->addAction(QStringLiteral("Excel'e Aktar"));

    Pencere()
    {
        // uygula finds parts by object name, so each part must carry exactly the name used in
        // kDeneme. No part is named pnlYok or grdYok, so uygula reports those two as missing.
        lblAracMarka->setObjectName(QStringLiteral("lblAracMarka"));
        chkLDYedek->setObjectName(QStringLiteral("chkLDYedek"));
        btnFirsat->setObjectName(QStringLiteral("btnFirsat"));
        btnGorunum->setObjectName(QStringLiteral("btnGorunum"));
        edtHizliArama->setObjectName(QStringLiteral("edtHizliArama"));
        tabStokListesi->setObjectName(QStringLiteral("tabStokListesi"));
        tabOemNumaralari->setObjectName(QStringLiteral("tabOemNumaralari"));
        grdArama->setObjectName(QStringLiteral("grdArama"));
        mnStokHareket->setObjectName(QStringLiteral("mnStokHareket"));
        mnExcelAktar->setObjectName(QStringLiteral("mnExcelAktar"));
        sayfalar->addTab(tabStokListesi, QStringLiteral("Stok Listesi"));
        sayfalar->addTab(tabOemNumaralari, QStringLiteral("OEM Numaraları"));
        // The opportunity button stands in a layout, as on the search panel.
        (new QHBoxLayout(&kok))->addWidget(btnFirsat);
        // These start hidden so the test can see "gorunur": true in the profile make them visible;
        // the two menu actions start invisible for the same reason.
        chkLDYedek->hide();
        btnFirsat->hide();
        mnStokHareket->setVisible(false);
        mnExcelAktar->setVisible(false);
    }
};

} // namespace

// Lets Kullanici serve as a data column through QTest::addColumn<Kullanici>.
Q_DECLARE_METATYPE(Kullanici)

/** The tenants' layout profiles: the configuration, its columns, and the window parts it adjusts. */
class TestFirmaGorunumu : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sampleConfiguration_data();
    void sampleConfiguration();
    void shippedFlags();
    void tenantNameIsExact_data();
    void tenantNameIsExact();
    void columns_data();
    void columns();
    void unknownTenantChangesNothing();
    void widgets_data();
    void widgets();
    void malformed_data();
    void malformed();

private:
    std::unique_ptr<QTemporaryDir> mDir;
    // Rebuilt from kDeneme by init() before every row of every test.
    std::unique_ptr<FirmaGorunumu> mGorunum;
};

void TestFirmaGorunumu::init()
{
    // A new directory per row lets malformed() rewrite the same file name without touching other
    // rows.
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mGorunum = std::make_unique<FirmaGorunumu>(dosyaYaz(*mDir, kDeneme));
}

void TestFirmaGorunumu::sampleConfiguration_data()
{
    QTest::addColumn<QString>("firma");
    QTest::newRow("Tarlakor") << QStringLiteral("Tarlakor");
    QTest::newRow("Silindira") << QStringLiteral("Silindira");
    QTest::newRow("Kavsakparts") << QStringLiteral("Kavsakparts");
}

void TestFirmaGorunumu::sampleConfiguration()
{
    QFETCH(QString, firma);
    // A default-constructed FirmaGorunumu is taken as the configuration shipped with the program;
    // each data row names a tenant it must contain.
    const FirmaGorunumu ornek;
    // The demo tenant keeps the standard layout.
    QVERIFY(!ornek.profil(QStringLiteral("Morsa")));
    const FirmaProfili *p = ornek.profil(firma);
    QVERIFY(p);

    // Every item, page and grid the profile names is one of the main window's: a misspelt
    // name would otherwise change nothing, unnoticed.
    test::Kabuk k;
    // Applying the profile as office staff brings the "ofis" and "plasiyer" items into effect.
    // Every name missing from test::Kabuk's window comes back in the list, fails the row and is
    // printed.
    const QStringList bulunmayan = uygula(&k.pencere, *p, kullanici(Kullanici::Ofis));
    QVERIFY2(bulunmayan.isEmpty(), qPrintable(bulunmayan.join(QStringLiteral(", "))));
}

void TestFirmaGorunumu::shippedFlags()
{
    // Only the two flags are checked here; whether the tenant exists at all is checked in
    // sampleConfiguration.
    const FirmaProfili *motor = FirmaGorunumu().profil(QStringLiteral("Silindira"));
    QVERIFY(motor->altKategori2Yukle);
    QVERIFY(motor->euroGosterimi);
}

void TestFirmaGorunumu::tenantNameIsExact_data()
{
    QTest::addColumn<QString>("firma");
    QTest::addColumn<bool>("altKategori2Yukle");
    QTest::newRow("exact") << QStringLiteral("Deneme") << true;
    QTest::newRow("other case is another tenant") << QStringLiteral("deneme") << false;
}

void TestFirmaGorunumu::tenantNameIsExact()
{
    QFETCH(QString, firma);
    QFETCH(bool, altKategori2Yukle);
    // Lookup is exact and case-sensitive. "Deneme" and "deneme" are separate tenants with opposite
    // altKategori2Yukle, "DENEME" matches neither, and the top-level "_" key is not a tenant.
    QVERIFY(!mGorunum->profil(QStringLiteral("DENEME")));
    QVERIFY(!mGorunum->profil(QStringLiteral("_")));
    QCOMPARE(mGorunum->profil(firma)->altKategori2Yukle, altKategori2Yukle);
}

void TestFirmaGorunumu::columns_data()
{
    QTest::addColumn<Kullanici>("tur");
    QTest::addColumn<bool>("dorduncuLokasyon");
    QTest::addColumn<bool>("giris");
    QTest::addColumn<bool>("euro");
    QTest::newRow("customer") << Kullanici::Musteri << false << false << false;
    QTest::newRow("customer flagged bYedek") << Kullanici::MusteriEuro << false << false << true;
    QTest::newRow("representative") << Kullanici::Plasiyer << true << false << false;
    QTest::newRow("office staff") << Kullanici::Ofis << true << true << false;
}

void TestFirmaGorunumu::columns()
{
    QFETCH(Kullanici, tur);
    QFETCH(bool, dorduncuLokasyon);
    QFETCH(bool, giris);
    QFETCH(bool, euro);
    const FirmaProfili *p = mGorunum->profil(QStringLiteral("Deneme"));
    KolonDuzeni duzen;
    // Birim starts visible so the profile's "gorunur": false can be seen to hide it.
    duzen.setGorunur(QStringLiteral("grdAramaViewBirim"), true);
    // Customers see neither StokDurumu3 ("plasiyer") nor Giris ("ofis"). A representative sees
    // only StokDurumu3, and office staff see both.
    p->uygula(duzen, kullanici(tur));

    const KolonDurumu &aciklama = duzen.kolon(QStringLiteral("grdAramaViewAciklama"));
    QVERIFY(aciklama.gorunur);
    QCOMPARE(aciklama.kolon.baslik, QStringLiteral("MOTOR HACMİ"));
    QCOMPARE(sira(duzen, QStringLiteral("grdAramaViewAciklama")), 1);
    QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewstokkodu")).kolon.alan, QStringLiteral("KULL1S"));
    QVERIFY(!duzen.gorunur(QStringLiteral("grdAramaViewBirim")));
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewStokDurumu3")), dorduncuLokasyon);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewGiris")), giris);
    // The profile's listeFiyatiIpucu false is expected to carry over into the layout.
    QVERIFY(!duzen.listeFiyatiIpucu);

    // The profile has euroGosterimi true, but the switch happens only for a user with bYedek.
    // MusteriEuro gets €, ORJINAL_KOD and netmaliyet, while every other row keeps TL, stok_adi and
    // KDVNETMALIYET.
    QCOMPARE(duzen.paraBirimi, euro ? QStringLiteral("€") : QStringLiteral("TL"));
    QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewStokAdi")).kolon.alan,
             euro ? QStringLiteral("ORJINAL_KOD") : QStringLiteral("stok_adi"));
    QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewKDVDahilMaliyet")).kolon.alan,
             euro ? QStringLiteral("netmaliyet") : QStringLiteral("KDVNETMALIYET"));

    // Kept for the basket grid.
    QStringList sepette;
    // sepette is read from the profile's own column list, not from the layout; in kDeneme only
    // StokDurumu3 carries it.
    for (const KolonAyari &k : p->kolonlar) {
        if (k.sepette)
            sepette.append(k.ad);
    }
    QCOMPARE(sepette, QStringList{QStringLiteral("grdAramaViewStokDurumu3")});
}

void TestFirmaGorunumu::unknownTenantChangesNothing()
{
    // An unknown name and an empty QString both give a null profile, so there is nothing to apply.
    QVERIFY(!mGorunum->profil(QStringLiteral("Başka")));
    QVERIFY(!mGorunum->profil(QString()));
}

void TestFirmaGorunumu::widgets_data()
{
    QTest::addColumn<Kullanici>("tur");
    QTest::addColumn<bool>("stokHareket");
    QTest::addColumn<bool>("excel");
    QTest::newRow("customer") << Kullanici::Musteri << false << false;
    QTest::newRow("representative") << Kullanici::Plasiyer << false << true;
    QTest::newRow("office staff") << Kullanici::Ofis << true << true;
}

void TestFirmaGorunumu::widgets()
{
    QFETCH(Kullanici, tur);
    QFETCH(bool, stokHareket);
    QFETCH(bool, excel);
    Pencere p;
    // Shown at a fixed size because isVisible() is true only under a shown window, and the
    // geometry check needs a real layout pass.
    p.kok.resize(800, 600);
    p.kok.show();
    // The font is kept so the test can show that the profile changes size and weight but keeps the
    // family.
    const QFont onceki = p.grdArama->font();
    // The items this window lacks are named, the others still applied.
    QCOMPARE(uygula(&p.kok, *mGorunum->profil(QStringLiteral("Deneme")), kullanici(tur)),
             (QStringList{QStringLiteral("pnlYok"), QStringLiteral("grdYok")}));

    QCOMPARE(p.lblAracMarka->text(), QStringLiteral("Traktör Marka"));
    QVERIFY(p.chkLDYedek->isVisible());
    QCOMPARE(p.chkLDYedek->text(), QStringLiteral("Yedek Parça"));
    QVERIFY(p.btnFirsat->isVisible());
    // Activating the layout first proves that the "konum" rectangle 10, 20, 200, 30 survives a
    // pass of the QHBoxLayout holding the button.
    p.kok.layout()->activate();
    QCOMPARE(p.btnFirsat->geometry(), QRect(10, 20, 200, 30));
    QVERIFY(!p.btnGorunum->isVisible());
    // "genislik": 400 in the profile sets the line edit's width.
    QCOMPARE(p.edtHizliArama->width(), 400);

    QCOMPARE(p.mnStokHareket->isVisible(), stokHareket);
    QCOMPARE(p.mnStokHareket->text(), QStringLiteral("Tüm Hareketler"));
    QCOMPARE(p.mnExcelAktar->isVisible(), excel);
    // The OEM page (index 1) is hidden with isTabVisible rather than removed, so the stock page
    // keeps index 0 and only its text changes.
    QVERIFY(!p.sayfalar->isTabVisible(1));
    QVERIFY(p.sayfalar->isTabVisible(0));
    QCOMPARE(p.sayfalar->tabText(0), QStringLiteral("Ürünler"));

    QVERIFY(p.grdArama->font().bold());
    QCOMPARE(p.grdArama->font().pointSize(), 10);
    QCOMPARE(p.grdArama->font().family(), onceki.family());
    // buyukIkonlar is expected to raise the icon width above 16, and cizgiRengi to reach the style
    // sheet as gridline-color.
    QVERIFY(p.grdArama->iconSize().width() > 16);
    QVERIFY(p.grdArama->styleSheet().contains(QStringLiteral("gridline-color: #C0C0C0")));
}

void TestFirmaGorunumu::malformed_data()
{
    // yer is a substring expected in the exception text: a path of tenant / section / item name /
    // key that leads to the error.
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<QString>("yer");
    // Unparsable text and a root that is not an object both report "not a JSON object".
    QTest::newRow("not JSON") << QByteArray("{\"Deneme\": {") << QStringLiteral("not a JSON object");
    QTest::newRow("root is a list") << QByteArray("[]") << QStringLiteral("not a JSON object");
    QTest::newRow("profile not an object") << QByteArray(R"({"Deneme": []})") << QStringLiteral("Deneme: is not an object");
    QTest::newRow("unknown profile key")
        << QByteArray(R"({"Deneme": {"kolonlr": []}})") << QStringLiteral("Deneme: unknown key \"kolonlr\"");
    QTest::newRow("unknown item key")
        << QByteArray(R"({"Deneme": {"bilesenler": [{"ad": "btnFirsat", "gorunr": true}]}})")
        << QStringLiteral("Deneme / bilesenler / btnFirsat: unknown key \"gorunr\"");
    QTest::newRow("item without name")
        << QByteArray(R"({"Deneme": {"bilesenler": [{"gorunur": true}]}})")
        << QStringLiteral("Deneme / bilesenler: item without \"ad\"");
    QTest::newRow("visibility word")
        << QByteArray(R"({"Deneme": {"bilesenler": [{"ad": "btnFirsat", "gorunur": "evet"}]}})")
        << QStringLiteral("Deneme / bilesenler / btnFirsat / gorunur");
    // Column names are checked against the known search columns when loading. Item names are not;
    // an unknown item shows up only in uygula's return list, as pnlYok does.
    QTest::newRow("unknown column")
        << QByteArray(R"({"Deneme": {"kolonlar": [{"ad": "grdAramaViewYok", "gorunur": true}]}})")
        << QStringLiteral("Deneme / kolonlar / grdAramaViewYok: no such search column");
    // Types are strict: a string for sira or for a flag, a konum of three numbers, and a colour
    // name instead of a #hex value are all refused.
    QTest::newRow("position not a number")
        << QByteArray(R"({"Deneme": {"kolonlar": [{"ad": "grdAramaViewMarka", "sira": "2"}]}})")
        << QStringLiteral("Deneme / kolonlar / grdAramaViewMarka / sira");
    QTest::newRow("geometry of three")
        << QByteArray(R"({"Deneme": {"bilesenler": [{"ad": "btnFirsat", "konum": [1, 2, 3]}]}})")
        << QStringLiteral("Deneme / bilesenler / btnFirsat / konum");
    QTest::newRow("colour name")
        << QByteArray(R"({"Deneme": {"izgaralar": [{"ad": "grdArama", "cizgiRengi": "grey"}]}})")
        << QStringLiteral("Deneme / izgaralar / grdArama / cizgiRengi");
    QTest::newRow("flag as text")
        << QByteArray(R"({"Deneme": {"euroGosterimi": "true"}})") << QStringLiteral("Deneme / euroGosterimi");
}

void TestFirmaGorunumu::malformed()
{
    QFETCH(QByteArray, icerik);
    QFETCH(QString, yer);
    // Construction must throw; reaching QFAIL means the file was accepted.
    try {
        FirmaGorunumu g(dosyaYaz(*mDir, icerik));
        QFAIL("accepted a malformed configuration");
    } catch (const std::runtime_error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(yer), e.what());
    }
}

QTEST_MAIN(TestFirmaGorunumu)
#include "tst_firmagorunumu.moc"
