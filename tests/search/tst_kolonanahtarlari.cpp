/*
 * Tests KolonAnahtarlari, the per-user switches that decide which search columns are visible, and
 * the helpers around it. oku reads the switches over the user's own session: the customer row in
 * tb_carisabit, or the representative row in tb_plasiyer. Tests can also set them directly with
 * setDeger. uygula then opens or hides columns in a KolonDuzeni, using TProperties settings such
 * as StokDurum and the points flags. bilgiPaneli derives the information panel's discount groups,
 * CariYetkileriUygula lets customer permissions override three columns, and KolonBasliklari fills
 * captions from settings. One test database serves every test and is set up once in initTestCase.
 */
#include "core/cariyetkileri.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/query.h"
#include "product/aramakolonlari.h"
#include "product/kolonanahtarlari.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// Visible in a freshly built KolonDuzeni and left visible by uygula even with every switch at 0,
// so every expected list includes it.
const QString kStokIcon = QStringLiteral("grdAramaViewStokIcon");

// Sorted so comparisons do not depend on column order; sirali sorts the expectations the same way.
QStringList gorunenler(const KolonDuzeni &duzen)
{
    QStringList adlar;
    for (const KolonDurumu &k : duzen.kolonlar()) {
        if (k.gorunur)
            adlar.append(k.kolon.ad);
    }
    adlar.sort();
    return adlar;
}

QStringList sirali(QStringList adlar)
{
    adlar.sort();
    return adlar;
}

// Gives every switch listed by adlar() the same value. hepsi(0) is the baseline on which single
// switches are turned on; hepsi(1) opens every switch-driven column before a second application
// narrows it.
KolonAnahtarlari hepsi(int deger)
{
    KolonAnahtarlari a;
    for (const QString &ad : KolonAnahtarlari::adlar())
        a.setDeger(ad, deger);
    return a;
}

// A customer whose code is also the login code. Plasiyermi is left unset, so oku reads the
// tb_carisabit row, as representativeReadsOwnRow confirms.
TProgramUser musteri(const QString &cariKodu)
{
    TProgramUser u;
    u.CariKodu = cariKodu;
    u.KullaniciKodu = cariKodu;
    return u;
}

} // namespace

/**
 * The user's column switches: which search columns they open (locations by StokDurum), the
 * information panel's discount groups, the captions from the settings, and a customer's
 * permissions over them; read from the user's own row on the server.
 */
class TestKolonAnahtarlari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void switchValue_data();
    void switchValue();
    void eachSwitchOpensItsColumn_data();
    void eachSwitchOpensItsColumn();
    void stockLocations_data();
    void stockLocations();
    void pointsFollowSettings_data();
    void pointsFollowSettings();
    void discountGroups_data();
    void discountGroups();
    void noSwitchRow_data();
    void noSwitchRow();
    void representativeReadsOwnRow();
    void permissionsOverride_data();
    void permissionsOverride();
    void captionsFromSettings();

private:
    void anahtarYaz(const QString &tablo, const QString &kosul, const QString &kod, const QString &anahtar,
                    const QVariant &deger);

    std::unique_ptr<test::TestDatabase> mTestDb;
    std::unique_ptr<Database> mDb;
    // Hands out sessions as a given user, through which the code under test reads; mDb stays the
    // administrator's.
    std::unique_ptr<test::Oturumlar> mOturumlar;
    std::unique_ptr<TProperties> mProps;
    // The first customer code in tb_carisabit; its row is the one whose switches the tests write.
    QString mCari;
};

void TestKolonAnahtarlari::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb = std::make_unique<Database>();
    // The rows are set up and read back by the administrator; the code under test runs as the user.
    mDb->open(mTestDb->yonetici());
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
    mProps = std::make_unique<TProperties>(QDir::tempPath());
    Query q(*mDb, QStringLiteral("SELECT cari_kod FROM tb_carisabit ORDER BY cari_kod"));
    q.exec();
    QVERIFY(q.next());
    mCari = q.text(QStringLiteral("cari_kod"));
}

void TestKolonAnahtarlari::cleanupTestCase()
{
    // Sessions and the administrator connection are released before the test database they depend
    // on.
    mOturumlar.reset();
    mDb.reset();
    mTestDb.reset();
}

void TestKolonAnahtarlari::anahtarYaz(const QString &tablo, const QString &kosul, const QString &kod,
                                     const QString &anahtar, const QVariant &deger)
{
    // Table, key column and switch column are identifiers, so they are spliced in with arg; only
    // the value and the code are bound.
    Query(*mDb, QStringLiteral("UPDATE %1 SET %2=:D WHERE %3=:KOD").arg(tablo, anahtar, kosul))
        .bind(QStringLiteral("D"), deger)
        .bind(QStringLiteral("KOD"), kod)
        .exec();
}

void TestKolonAnahtarlari::switchValue_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<bool>("gorunur");
    // Values 1 and 3 open a column; 0, 2 and NULL leave it hidden.
    QTest::newRow("0 hides") << QVariant(0) << false;
    QTest::newRow("1 shows") << QVariant(1) << true;
    QTest::newRow("2 withholds") << QVariant(2) << false;
    QTest::newRow("3 shows") << QVariant(3) << true;
    // A QVariant built from a QMetaType alone is null but typed Int, so the bind writes SQL NULL.
    QTest::newRow("NULL hides") << QVariant(QMetaType(QMetaType::Int)) << false;
}

void TestKolonAnahtarlari::switchValue()
{
    QFETCH(QVariant, deger);
    QFETCH(bool, gorunur);
    // Written to the customer's row through the administrator connection, then read back by oku
    // through the customer's own session.
    anahtarYaz(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari, QStringLiteral("kl_stok_kodu"),
               deger);
    anahtarYaz(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari, QStringLiteral("KL_KOLIADEDI"),
               deger);

    KolonDuzeni duzen;
    KolonAnahtarlari::oku(mOturumlar->baglanti(mCari), musteri(mCari)).uygula(duzen, *mProps);
    // An upper-case switch column, KL_KOLIADEDI, is checked next to a lower-case one and follows
    // the same values.
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewstokkodu")), gorunur);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewKoliAdet")), gorunur);
}

void TestKolonAnahtarlari::eachSwitchOpensItsColumn_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("kolon");
    // Each switch paired with the one column it controls; the row name is the switch name.
    const QList<std::pair<const char *, const char *>> eslesme = {
        {"kl_resim", "grdAramaViewResim"},
        {"kl_stok_kodu", "grdAramaViewstokkodu"},
        {"kl_stok_adi", "grdAramaViewStokAdi"},
        {"kl_stoknot", "grdAramaViewStokNot"},
        {"kl_ureticikodu", "grdAramaViewUreticiKodu"},
        {"kl_marka", "grdAramaViewMarka"},
        {"kl_arac", "grdAramaViewArac"},
        {"kl_muadil", "grdAramaViewmuadil"},
        {"kl_tamamlayici", "grdAramaViewtamamlayici"},
        {"kl_birim", "grdAramaViewBirim"},
        {"kl_min_siparisadet", "grdAramaViewMinSipAdet"},
        {"KL_KOLIADEDI", "grdAramaViewKoliAdet"},
        {"kl_TedarikciDurum", "grdAramaViewFabrikaStok"},
        {"kl_kampanya", "grdAramaViewKampanya"},
        {"kl_dovizfiat", "grdAramaViewDovizFiat"},
        {"kl_doviztipi", "grdAramaViewDovizTipi"},
        {"kl_liste_fiyati", "grdAramaViewListeFiyati"},
        {"kl_kampanya_fiyati", "grdAramaViewKampanyaFiyati"},
        {"kl_isk1", "grdAramaViewIsk1"},
        {"kl_isk4", "grdAramaViewIsk4"},
        {"kl_isk7", "grdAramaViewIsk7"},
        {"kl_net_maliyet", "grdAramaViewNetMaliyet"},
        {"kl_kdv_dahil_net_maliyet", "grdAramaViewKDVDahilMaliyet"},
        {"kl_sizin_fiyatiniz", "grdAramaViewSizinFiat"},
        {"kl_isk_fiat", "grdAramaViewIskFiat"},
        {"kl_rafkodu", "grdAramaViewRafKodu"},
        {"kl_stok_durumu", "grdAramaViewStokDurumu"},
        {"kl_bakiye", "grdAramaViewBakiye"},
    };
    for (const auto &[anahtar, kolon] : eslesme)
        QTest::newRow(anahtar) << QString::fromLatin1(anahtar) << QString::fromLatin1(kolon);
}

void TestKolonAnahtarlari::eachSwitchOpensItsColumn()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, kolon);
    KolonAnahtarlari a = hepsi(0);
    a.setDeger(anahtar, 1);
    KolonDuzeni duzen;
    a.uygula(duzen, *mProps);
    // With every other switch at 0, exactly this column and the icon must be visible, so a switch
    // that opened two columns or none fails.
    QCOMPARE(gorunenler(duzen), sirali({kolon, kStokIcon}));
}

void TestKolonAnahtarlari::stockLocations_data()
{
    QTest::addColumn<int>("stokDurum");
    QTest::addColumn<int>("stokDurumu");
    QTest::addColumn<int>("bakiye");
    QTest::addColumn<QStringList>("gorunen");
    const QString d0 = QStringLiteral("grdAramaViewStokDurumu"), d1 = QStringLiteral("grdAramaViewStokDurumu1"),
                  d2 = QStringLiteral("grdAramaViewStokDurumu2"), b0 = QStringLiteral("grdAramaViewBakiye"),
                  b1 = QStringLiteral("grdAramaViewBakiye1"), b2 = QStringLiteral("grdAramaViewBakiye2");
    // StokDurum sets how many locations take part: 0 and 1 give one, 2 gives two, 3 gives three.
    // kl_stok_durumu and kl_bakiye each gate their whole family. Example: StokDurum 2 with
    // kl_bakiye 0 leaves StokDurumu and StokDurumu1 only.
    QTest::newRow("StokDurum 0: first location") << 0 << 1 << 1 << QStringList{d0, b0};
    QTest::newRow("StokDurum 1: first location") << 1 << 1 << 1 << QStringList{d0, b0};
    QTest::newRow("StokDurum 2: two locations") << 2 << 1 << 1 << QStringList{d0, d1, b0, b1};
    QTest::newRow("StokDurum 3: three locations") << 3 << 1 << 1 << QStringList{d0, d1, d2, b0, b1, b2};
    QTest::newRow("StokDurum 3, states off") << 3 << 0 << 1 << QStringList{b0, b1, b2};
    QTest::newRow("StokDurum 2, balances off") << 2 << 1 << 0 << QStringList{d0, d1};
    QTest::newRow("StokDurum 3, both withheld") << 3 << 2 << 2 << QStringList{};
}

void TestKolonAnahtarlari::stockLocations()
{
    QFETCH(int, stokDurum);
    QFETCH(int, stokDurumu);
    QFETCH(int, bakiye);
    QFETCH(QStringList, gorunen);
    KolonAnahtarlari a = hepsi(0);
    a.setDeger(QStringLiteral("kl_stok_durumu"), stokDurumu);
    a.setDeger(QStringLiteral("kl_bakiye"), bakiye);
    TProperties props(QDir::tempPath());
    props.StokDurum = stokDurum;

    // Turning a switch off hides what an earlier application opened, the fourth location stays the profile's.
    KolonDuzeni duzen;
    // Everything is opened first, so the second application must actively hide columns rather than
    // merely not open them.
    hepsi(1).uygula(duzen, props);
    duzen.setGorunur(QStringLiteral("grdAramaViewStokDurumu3"), true);
    a.uygula(duzen, props);
    // Added to every row's expectation, since no StokDurum value or switch touches these two.
    gorunen << kStokIcon << QStringLiteral("grdAramaViewStokDurumu3");
    QCOMPARE(gorunenler(duzen), sirali(gorunen));
}

void TestKolonAnahtarlari::pointsFollowSettings_data()
{
    QTest::addColumn<bool>("puanUygulamasi");
    QTest::addColumn<bool>("puanDeger");
    QTest::newRow("none") << false << false;
    QTest::newRow("points") << true << false;
    QTest::newRow("value") << false << true;
    QTest::newRow("both") << true << true;
}

void TestKolonAnahtarlari::pointsFollowSettings()
{
    QFETCH(bool, puanUygulamasi);
    QFETCH(bool, puanDeger);
    TProperties props(QDir::tempPath());
    props.PuanUygulamasi = puanUygulamasi;
    props.PuanDeger = puanDeger;
    KolonDuzeni duzen;
    // Even with every switch on, the points column follows only PuanUygulamasi and the
    // points-value column only PuanDeger.
    hepsi(1).uygula(duzen, props);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewPuan")), puanUygulamasi);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewPuanDeger")), puanDeger);
}

void TestKolonAnahtarlari::discountGroups_data()
{
    QTest::addColumn<QList<int>>("degerler");
    QTest::addColumn<QString>("ciftler");
    QTest::addColumn<bool>("grup1");
    QTest::addColumn<bool>("grup2");
    // degerler holds kl_isk1 to kl_isk7, and an entry shows as '1' where its value is 1 or 3.
    // grup1 is true when any of 1-3 is on, and grup2 when any of 4-6 is on. In the last row isk7
    // is 1 but grup2 stays false, so isk7 alone does not set grup2.
    QTest::newRow("all on") << QList<int>{1, 1, 1, 1, 1, 1, 1} << QStringLiteral("1111111") << true << true;
    QTest::newRow("1-3 off") << QList<int>{0, 2, 0, 1, 1, 1, 1} << QStringLiteral("0001111") << false << true;
    QTest::newRow("one of 1-3 on") << QList<int>{0, 3, 0, 0, 0, 0, 0} << QStringLiteral("0100000") << true
                                   << false;
    QTest::newRow("4-6 off, 7 on") << QList<int>{1, 0, 0, 0, 0, 2, 1} << QStringLiteral("1000001") << true
                                   << false;
}

void TestKolonAnahtarlari::discountGroups()
{
    QFETCH(QList<int>, degerler);
    QFETCH(QString, ciftler);
    QFETCH(bool, grup1);
    QFETCH(bool, grup2);
    KolonAnahtarlari a;
    // Starts from a default KolonAnahtarlari, so only the seven discount switches are set.
    for (int no = 1; no <= 7; ++no)
        a.setDeger(QStringLiteral("kl_isk%1").arg(no), degerler[no - 1]);
    const BilgiPaneliGorunumu g = a.bilgiPaneli();
    QString gorunen;
    // The seven per-discount flags become a digit string so a whole row compares at once.
    for (bool cift : g.iskonto)
        gorunen += cift ? u'1' : u'0';
    QCOMPARE(gorunen, ciftler);
    QCOMPARE(g.grup1, grup1);
    QCOMPARE(g.grup2, grup2);
}

void TestKolonAnahtarlari::noSwitchRow_data()
{
    QTest::addColumn<QString>("cariKodu");
    // A customer code with no row, and one holding a quote that would match every row if its text
    // became part of the statement instead of a bound value. Both are expected to find nothing.
    QTest::newRow("unknown customer") << QStringLiteral("999.99.9999");
    QTest::newRow("quote in the code") << QStringLiteral("120' OR ''='");
}

void TestKolonAnahtarlari::noSwitchRow()
{
    QFETCH(QString, cariKodu);
    KolonDuzeni duzen;
    // Everything is opened first, so an empty read must actively close the switch columns.
    hepsi(1).uygula(duzen, *mProps);
    // Read through the OFIS session but for a customer user with Plasiyermi unset, so the customer
    // table is queried.
    const KolonAnahtarlari a = KolonAnahtarlari::oku(mOturumlar->baglanti(QStringLiteral("OFIS"), true), musteri(cariKodu));
    // With no row there is an empty caption and a zero multiplier. Applying it closes every switch
    // column, leaving only the icon, and the price column's caption stays empty.
    QVERIFY(a.kl_baslik.isEmpty());
    QCOMPARE(a.kl_carpan, 0.0);
    a.uygula(duzen, *mProps);
    QCOMPARE(gorunenler(duzen), QStringList{kStokIcon});
    QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewSizinFiat")).kolon.baslik, QString());
}

void TestKolonAnahtarlari::representativeReadsOwnRow()
{
    // The two rows get different captions and opposite kl_rafkodu values, so the result shows
    // which row was read.
    anahtarYaz(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari, QStringLiteral("kl_baslik"),
               QStringLiteral("MÜŞTERİ FİYATI"));
    anahtarYaz(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), mCari, QStringLiteral("kl_rafkodu"), 1);
    anahtarYaz(QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("OFIS"),
               QStringLiteral("kl_baslik"), QStringLiteral("BAYİ FİYATI"));
    anahtarYaz(QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("OFIS"),
               QStringLiteral("kl_rafkodu"), 0);

    TProgramUser plasiyer = musteri(mCari); // the customer the representative has chosen
    plasiyer.Plasiyermi = QStringLiteral("E");
    plasiyer.KullaniciKodu = QStringLiteral("OFIS");
    KolonDuzeni duzen;
    // With Plasiyermi "E", the representative's own tb_plasiyer row, found by KullaniciKodu, is
    // read rather than the chosen customer's. That row gives caption BAYİ FİYATI and a hidden
    // shelf-code column.
    const KolonAnahtarlari a = KolonAnahtarlari::oku(mOturumlar->baglanti(QStringLiteral("OFIS"), true), plasiyer);
    a.uygula(duzen, *mProps);
    QCOMPARE(a.kl_baslik, QStringLiteral("BAYİ FİYATI"));
    QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewSizinFiat")).kolon.baslik, QStringLiteral("BAYİ FİYATI"));
    QVERIFY(!duzen.gorunur(QStringLiteral("grdAramaViewRafKodu")));

    // The same customer read as itself sees its own row; acik reports kl_rafkodu 1 as on.
    const KolonAnahtarlari m = KolonAnahtarlari::oku(mOturumlar->baglanti(mCari), musteri(mCari));
    QCOMPARE(m.kl_baslik, QStringLiteral("MÜŞTERİ FİYATI"));
    QVERIFY(m.acik(QStringLiteral("kl_rafkodu")));
}

void TestKolonAnahtarlari::permissionsOverride_data()
{
    QTest::addColumn<int>("anahtar");
    QTest::addColumn<bool>("resim");
    QTest::addColumn<bool>("muadil");
    QTest::addColumn<bool>("miktarGosterme");
    // The permissions set the three columns outright. With switches at 0 and RESIM_GOSTER true,
    // the image column still shows, so permissions open columns as well as close them.
    QTest::newRow("switches on, everything allowed") << 1 << true << true << false;
    QTest::newRow("switches on, nothing allowed") << 1 << false << false << true;
    QTest::newRow("switches off, everything allowed") << 0 << true << true << false;
    QTest::newRow("switches off, quantities hidden") << 0 << true << false << true;
}

void TestKolonAnahtarlari::permissionsOverride()
{
    QFETCH(int, anahtar);
    QFETCH(bool, resim);
    QFETCH(bool, muadil);
    QFETCH(bool, miktarGosterme);
    KolonDuzeni duzen;
    hepsi(anahtar).uygula(duzen, *mProps);
    CariYetkileri y;
    y.RESIM_GOSTER = resim;
    y.MUADIL_GOSTER = muadil;
    y.MIKTAR_GOSTERME = miktarGosterme;
    // Applied after the switches, so it has the last word on the image, equivalent and
    // first-balance columns.
    CariYetkileriUygula(duzen, y);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewResim")), resim);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewmuadil")), muadil);
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewBakiye")), !miktarGosterme);
    // Only these three: the other columns keep what the switches said.
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewBakiye1")), false);
    // Other switch columns keep the switches' verdict, while hepsi(1) with mProps leaves Bakiye1
    // closed whatever the permissions say.
    QCOMPARE(duzen.gorunur(QStringLiteral("grdAramaViewstokkodu")), anahtar == 1);
}

void TestKolonAnahtarlari::captionsFromSettings()
{
    TProperties props(QDir::tempPath());
    props.StokDurumCaption = QStringLiteral("MERKEZ");
    props.StokDurumCaption1 = QStringLiteral("İZMİR");
    props.StokDurumCaption2 = QStringLiteral("ANKARA");
    props.StokDurumCaption3 = QStringLiteral("BURSA");
    const QStringList iskontolar = {QStringLiteral("İSK1"), QStringLiteral("İsk 2"), QStringLiteral("Ek İsk."),
                                    QStringLiteral("Kmp"), QStringLiteral("Peşin"), QStringLiteral("Ciro"),
                                    QStringLiteral("Özel")};
    props.IskKolon1 = iskontolar[0];
    props.IskKolon2 = iskontolar[1];
    props.IskKolon3 = iskontolar[2];
    props.IskKolon4 = iskontolar[3];
    props.IskKolon5 = iskontolar[4];
    props.IskKolon6 = iskontolar[5];
    props.IskKolon7 = iskontolar[6];

    KolonDuzeni duzen;
    // Captions alone, with no switch application. Each location caption goes to both its
    // stock-state and its balance column, using suffixes "", 1, 2 and 3. IskKolon1 to IskKolon7 go
    // to grdAramaViewIsk1 to Isk7, and iskontoBasligi gives the same text by number.
    KolonBasliklari(duzen, props);
    const QStringList lokasyonlar = {props.StokDurumCaption, props.StokDurumCaption1, props.StokDurumCaption2,
                                     props.StokDurumCaption3};
    const QStringList ekler = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewStokDurumu") + ekler[i]).kolon.baslik, lokasyonlar[i]);
        QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewBakiye") + ekler[i]).kolon.baslik, lokasyonlar[i]);
    }
    for (int no = 1; no <= 7; ++no) {
        QCOMPARE(duzen.kolon(QStringLiteral("grdAramaViewIsk%1").arg(no)).kolon.baslik, iskontolar[no - 1]);
        QCOMPARE(iskontoBasligi(props, no), iskontolar[no - 1]);
    }
    // Setting captions opens nothing: only the icon, visible by default, remains.
    QVERIFY(gorunenler(duzen) == QStringList{kStokIcon});
}

QTEST_GUILESS_MAIN(TestKolonAnahtarlari)
#include "tst_kolonanahtarlari.moc"
