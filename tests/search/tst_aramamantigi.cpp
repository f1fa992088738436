/*
 * Tests the search page's decisions without its widgets. AramaKriterleri::vrtkontrol decides
 * whether enough criteria are set, aramaYetkisiVar whether the user may search, and
 * aramaParametreleri turns criteria, user and KiraciKurallari into named procedure parameters.
 * Further cases check the texts built from the criteria (the no-result message and the log
 * summary), the AramaKaydi log row against its SQL placeholders, AramaGecmisi's ekle, sifirla and
 * onceki walk through past searches, and ciftTiklamaEylemi's choice on a double click. The helpers
 * give the start-up panel and one customer and one representative user, so the rows change only
 * what each case is about.
 */
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "search/aramagecmisi.h"
#include "search/aramakaydi.h"
#include "search/aramakriterleri.h"
#include "search/aramametinleri.h"
#include "search/aramaparametreleri.h"
#include "search/satireylemi.h"

#include <QRegularExpression>
#include <QtTest>

using namespace b2b;

// Registered so these types can be QTest data columns.
Q_DECLARE_METATYPE(b2b::AramaKriterleri)
Q_DECLARE_METATYPE(b2b::KiraciKurallari)
Q_DECLARE_METATYPE(b2b::TiklananKolon)
Q_DECLARE_METATYPE(b2b::SatirEylemi)

namespace {

// Builds a picker choice from index, value and caption; parametreler_data shows that index -1
// counts as no selection even when a value such as "1001" is present.
ResimliSecim secim(int index, const QString &deger, const QString &aciklama)
{
    return {index, deger, aciklama};
}

/** The panel right after start: blank main category and blank stock state shown, nothing typed. */
AramaKriterleri bosPanel()
{
    // Index 0 with value " " is the blank main category item; vrtkontrol does not count it as a
    // criterion.
    AramaKriterleri k;
    k.anaKategori = secim(0, QStringLiteral(" "), QString());
    return k;
}

// Customer user: CariKodu is both CARIKOD and the logged KULLID, and terminal 7 is logged as
// TERMINALNO.
TProgramUser musteri()
{
    TProgramUser u;
    u.CariKodu = QStringLiteral("120.01.005");
    u.TerninalNo = 7;
    return u;
}

// Representative user: CARIKOD still takes the customer code 120.02.311, but the log row records
// PlasiyerKodu P07 and terminal 3.
TProgramUser plasiyer()
{
    TProgramUser u;
    u.Plasiyermi = QStringLiteral("E");
    u.PlasiyerKodu = QStringLiteral("P07");
    u.CariKodu = QStringLiteral("120.02.311");
    u.TerninalNo = 3;
    return u;
}

// Lists the ":NAME" placeholders of the SQL in order of appearance; only uppercase ASCII letters
// and digits are matched, so a name with lowercase letters or an underscore would be cut short or
// missed.
QStringList yerTutucular(const QString &sql)
{
    static const QRegularExpression ad(QStringLiteral(":([A-Z0-9]+)"));
    QStringList adlar;
    for (const QRegularExpressionMatch &m : ad.globalMatch(sql))
        adlar.append(m.captured(1));
    return adlar;
}

// Parameter names in their list order, for the one-to-one comparison with the placeholders.
QStringList adlar(const QList<AramaParametresi> &parametreler)
{
    QStringList sonuc;
    for (const auto &[ad, deger] : parametreler)
        sonuc.append(ad);
    return sonuc;
}

// Value of the first parameter with that name, or an invalid QVariant when none has it, which then
// fails against any real expected value.
QVariant deger(const QList<AramaParametresi> &parametreler, const QString &ad)
{
    for (const auto &p : parametreler) {
        if (p.first == ad)
            return p.second;
    }
    return {};
}

} // namespace

/** What the search page decides without its widgets: criteria check, parameters, texts, log row, history. */
class TestAramaMantigi : public QObject
{
    Q_OBJECT

private slots:
    void vrtkontrol_data();
    void vrtkontrol();
    void aramaYetkisi_data();
    void aramaYetkisi();

    void parametreler_data();
    void parametreler();
    void emptyTextIsNeverNull();
    void kiraciKurallari_data();
    void kiraciKurallari();
    void kiraciKurallariFirmadan_data();
    void kiraciKurallariFirmadan();

    void sonucYokMesaji_data();
    void sonucYokMesaji();
    void aramaOzeti_data();
    void aramaOzeti();
    void aramaKaydi_data();
    void aramaKaydi();

    void gecmisWalk_data();
    void gecmisWalk();
    void gecmisResetShowsNewestFirst();
    void gecmisKeepsPanelValues();

    void ciftTiklama_data();
    void ciftTiklama();
};

void TestAramaMantigi::vrtkontrol_data()
{
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<bool>("yeterli");

    // A default AramaKriterleri and the blank panel both fail; each row below sets one field on
    // the blank panel and passes.
    QTest::newRow("nothing selected at all") << AramaKriterleri() << false;
    QTest::newRow("blank main category") << bosPanel() << false;
    const auto ile = [](auto ayarla) {
        AramaKriterleri k = bosPanel();
        ayarla(k);
        return k;
    };
    QTest::newRow("quick text") << ile([](auto &k) { k.hizliArama = QStringLiteral("0986"); }) << true;
    QTest::newRow("supplier") << ile([](auto &k) { k.marka = QStringLiteral("BOSCH"); }) << true;
    QTest::newRow("vehicle make") << ile([](auto &k) { k.aracMarka = QStringLiteral("FORD"); }) << true;
    QTest::newRow("vehicle model") << ile([](auto &k) { k.aracModel = QStringLiteral("FOCUS"); }) << true;
    QTest::newRow("main category") << ile([](auto &k) { k.anaKategori = secim(1, "10", "FREN"); }) << true;
    QTest::newRow("sub-category") << ile([](auto &k) { k.altKategori1 = secim(0, "1001", "BALATA"); }) << true;
    QTest::newRow("sub-group 2") << ile([](auto &k) { k.altKategori2 = secim(2, "X", "YEDEK"); }) << true;
    QTest::newRow("hidden equivalence key") << ile([](auto &k) { k.muadil = QStringLiteral("M123"); }) << true;
    // The complementary list is an SQL IN-list text with a leading space, and counts like any
    // other hidden editor.
    QTest::newRow("hidden complementary list") << ile([](auto &k) { k.tamamlayici = QStringLiteral(" ('A','B')"); })
                                               << true;
    QTest::newRow("original code") << ile([](auto &k) { k.orjinalKodu = QStringLiteral("OE1"); }) << true;
    QTest::newRow("group code") << ile([](auto &k) { k.grupKodu = QStringLiteral("E"); }) << true;
    // A selected stock state counts even when it is the blank item, unlike the blank main category
    // at index 0.
    QTest::newRow("blank stock state item") << ile([](auto &k) { k.stokDurumu = secim(0, " ", ""); }) << true;
    QTest::newRow("stock state") << ile([](auto &k) { k.stokDurumu = secim(5, "S5", "Yok"); }) << true;
    QTest::newRow("campaign") << ile([](auto &k) { k.kampanya = true; }) << true;
    QTest::newRow("new products") << ile([](auto &k) { k.yeniUrun = true; }) << true;
    QTest::newRow("tenant flag") << ile([](auto &k) { k.ldYedek = true; }) << true;
}

void TestAramaMantigi::vrtkontrol()
{
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(bool, yeterli);
    QCOMPARE(kriterler.vrtkontrol(), yeterli);
}

void TestAramaMantigi::aramaYetkisi_data()
{
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<bool>("aramayapsin");
    QTest::addColumn<bool>("yetkili");

    QTest::newRow("customer with permission") << "H" << true << true;
    QTest::newRow("customer without permission") << "H" << false << false;
    // A representative may search even with the profile's Aramayapsin off; a customer depends on
    // that flag alone.
    QTest::newRow("representative, profile flag off") << "E" << false << true;
}

void TestAramaMantigi::aramaYetkisi()
{
    QFETCH(QString, plasiyermi);
    QFETCH(bool, aramayapsin);
    QFETCH(bool, yetkili);

    TProgramUser user;
    user.Plasiyermi = plasiyermi;
    user.Aramayapsin = aramayapsin;
    QCOMPARE(aramaYetkisiVar(user), yetkili);
}

void TestAramaMantigi::parametreler_data()
{
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<bool>("temsilci");
    QTest::addColumn<QVariantMap>("beklenen");

    // Every editor filled: ANAGRUP gets the main category value with a trailing % ("10%"), while
    // the sub-categories and stock state pass their values as is.
    AramaKriterleri tam = bosPanel();
    tam.hizliArama = QStringLiteral("FREN BALATASI");
    tam.marka = QStringLiteral("ÖZTÜRK");
    tam.aracMarka = QStringLiteral("FORD");
    tam.aracModel = QStringLiteral("FOCUS");
    tam.anaKategori = secim(1, "10", "FREN");
    tam.altKategori1 = secim(0, "1001", "BALATA");
    tam.altKategori2 = secim(3, "Y2", "YEDEK");
    tam.stokDurumu = secim(1, "S1", "Var");
    tam.kampanya = true;
    tam.yeniUrun = true;
    tam.muadil = QStringLiteral("M55");
    tam.tamamlayici = QStringLiteral(" ('A 1','B-2')");
    // KMP, YENI and ISPLASIYER must be bools; the typeId check in parametreler fails an int 1 even
    // where the values compare equal.
    QTest::newRow("every editor, customer")
        << tam << false
        << QVariantMap{{"METIN", "FREN BALATASI"}, {"MARKA", "ÖZTÜRK"}, {"CARIKOD", "120.01.005"},
                       {"ANAGRUP", "10%"}, {"ALTGRUP1", "1001"}, {"ALTGRUP2", "Y2"}, {"ARACMARKA", "FORD"},
                       {"ARACMODEL", "FOCUS"}, {"MUADIL", "M55"}, {"TAMAMLAYICI", " ('A 1','B-2')"},
                       {"STOKDURUM", "S1"}, {"KMP", true}, {"YENI", true}, {"ISPLASIYER", false}};

    // The sub-category at index -1 yields "" despite its value, and the blank stock state item
    // passes its " " through unchanged, unlike the blank main category, which yields "".
    AramaKriterleri bos = bosPanel();
    bos.altKategori1 = secim(-1, "1001", QString());
    bos.stokDurumu = secim(0, " ", QString());
    QTest::newRow("blank pickers, representative")
        << bos << true
        << QVariantMap{{"METIN", ""}, {"MARKA", ""}, {"CARIKOD", "120.02.311"}, {"ANAGRUP", ""},
                       {"ALTGRUP1", ""}, {"ALTGRUP2", ""}, {"ARACMARKA", ""}, {"ARACMODEL", ""},
                       {"MUADIL", ""}, {"TAMAMLAYICI", ""}, {"STOKDURUM", " "}, {"KMP", false},
                       {"YENI", false}, {"ISPLASIYER", true}};

    // With no main category at all ANAGRUP and the other pickers are ""; the quick text's %, _,
    // quote and backslash are passed exactly as typed.
    AramaKriterleri hicbiri = bosPanel();
    hicbiri.anaKategori = {};
    hicbiri.hizliArama = QStringLiteral("%_'\\");
    // This row omits the user fields, so only the picker and text parameters are checked.
    QTest::newRow("no picker selected, odd quick text as typed")
        << hicbiri << false
        << QVariantMap{{"METIN", "%_'\\"}, {"ANAGRUP", ""}, {"ALTGRUP1", ""}, {"ALTGRUP2", ""}, {"STOKDURUM", ""}};
}

void TestAramaMantigi::parametreler()
{
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(bool, temsilci);
    QFETCH(QVariantMap, beklenen);

    // Empty tenant rules, so no tenant-specific rewrite of the group parameters applies.
    const auto parametreler = aramaParametreleri(kriterler, temsilci ? plasiyer() : musteri(), {});
    for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it) {
        const QVariant gelen = deger(parametreler, it.key());
        // The failure message names the parameter and the value received; the following typeId
        // check catches values of the wrong type.
        QVERIFY2(gelen == it.value(), qPrintable(it.key() + QStringLiteral(": ") + gelen.toString()));
        QCOMPARE(gelen.typeId(), it.value().typeId());
    }
}

void TestAramaMantigi::emptyTextIsNeverNull()
{
    // A null QString binds as NULL, which the procedure would not read as "no criterion".
    TProgramUser kimse;
    kimse.CariKodu = QString();
    // All three tenant rules on, so every branch that builds a string parameter runs with empty
    // criteria and an empty customer code.
    const KiraciKurallari hepsi{true, true, true};
    for (const auto &[ad, deger] : aramaParametreleri(AramaKriterleri(), kimse, hepsi)) {
        // Only string parameters are checked; bools and numbers cannot be null strings.
        if (deger.typeId() == QMetaType::QString)
            QVERIFY2(!deger.toString().isNull(), qPrintable(ad));
    }
}

void TestAramaMantigi::kiraciKurallari_data()
{
    QTest::addColumn<KiraciKurallari>("kurallar");
    QTest::addColumn<bool>("ldYedek");
    QTest::addColumn<QString>("grupKodu");
    QTest::addColumn<QString>("orjinalKodu");
    QTest::addColumn<QString>("anaGrup");
    QTest::addColumn<QString>("altGrup1");
    QTest::addColumn<QString>("altGrup2");

    // Rule fields in order: flag to sub-group 2, flag and group code (flag to sub-group 1, group
    // code to sub-group 2), code editors in place of categories.
    const KiraciKurallari yok;
    const KiraciKurallari altGrup2{true, false, false};
    const KiraciKurallari altGrup1{false, true, false};
    const KiraciKurallari kodlar{false, false, true};
    const KiraciKurallari altGrup1Kodlar{false, true, true};

    QTest::newRow("other tenants ignore the flag and code editors")
        << yok << true << "G7" << "OE9" << "10%" << "1001" << "Y2";
    // With the first rule a ticked flag replaces ALTGRUP2 with "E", and an unticked flag leaves
    // "Y2".
    QTest::newRow("flag to sub-group 2") << altGrup2 << true << "G7" << "" << "10%" << "1001" << "E";
    QTest::newRow("flag to sub-group 2, unchecked") << altGrup2 << false << "G7" << "" << "10%" << "1001" << "Y2";
    QTest::newRow("flag to sub-group 1") << altGrup1 << true << "" << "" << "10%" << "E" << "Y2";
    // With the second rule a non-empty group code alone sets ALTGRUP2 to "E"; an empty code and
    // unticked flag keep both sub-groups.
    QTest::newRow("group code to sub-group 2") << altGrup1 << false << "G7" << "" << "10%" << "1001" << "E";
    QTest::newRow("flag and group code") << altGrup1 << true << "G7" << "" << "10%" << "E" << "E";
    QTest::newRow("flag and group code, both empty") << altGrup1 << false << "" << "" << "10%" << "1001" << "Y2";
    // Code editors replace ANAGRUP with the original code (no % appended) and ALTGRUP1 with the
    // group code; when both are empty the selected categories are dropped, not restored.
    QTest::newRow("code editors replace categories, no %")
        << kodlar << true << "G7" << "OE9" << "OE9" << "G7" << "Y2";
    QTest::newRow("code editors empty") << kodlar << false << "" << "" << "" << "" << "Y2";
    // With both rules, ALTGRUP1 takes the group code rather than the flag's "E", while the group
    // code still sets ALTGRUP2 to "E".
    QTest::newRow("code editors win over the flag for sub-group 1")
        << altGrup1Kodlar << true << "G7" << "OE9" << "OE9" << "G7" << "E";
}

void TestAramaMantigi::kiraciKurallari()
{
    QFETCH(KiraciKurallari, kurallar);
    QFETCH(bool, ldYedek);
    QFETCH(QString, grupKodu);
    QFETCH(QString, orjinalKodu);
    QFETCH(QString, anaGrup);
    QFETCH(QString, altGrup1);
    QFETCH(QString, altGrup2);

    // Every row starts from the same selected categories 10, 1001 and Y2, so each rewrite shows up
    // against them.
    AramaKriterleri k = bosPanel();
    k.anaKategori = secim(1, "10", "FREN");
    k.altKategori1 = secim(0, "1001", "BALATA");
    k.altKategori2 = secim(1, "Y2", "YEDEK");
    k.ldYedek = ldYedek;
    k.grupKodu = grupKodu;
    k.orjinalKodu = orjinalKodu;

    const auto parametreler = aramaParametreleri(k, musteri(), kurallar);
    QCOMPARE(deger(parametreler, "ANAGRUP").toString(), anaGrup);
    QCOMPARE(deger(parametreler, "ALTGRUP1").toString(), altGrup1);
    QCOMPARE(deger(parametreler, "ALTGRUP2").toString(), altGrup2);
}

void TestAramaMantigi::kiraciKurallariFirmadan_data()
{
    QTest::addColumn<QString>("firma");
    QTest::addColumn<bool>("bayrakAltGrup2");
    QTest::addColumn<bool>("bayrakAltGrup1");
    QTest::addColumn<bool>("kodEditorleri");

    // The shipped tenant configuration names one tenant for each rule.
    QTest::newRow("the build's own tenant") << "Morsa" << false << false << false;
    // The configured company name picks the rule; the last row shows the match is case-sensitive.
    QTest::newRow("flag to sub-group 2") << "Silindira" << true << false << false;
    QTest::newRow("flag and group code") << "Kavsakparts" << false << true << false;
    QTest::newRow("code editors") << "Tarlakor" << false << false << true;
    QTest::newRow("names are exact") << "tarlakor" << false << false << false;
}

void TestAramaMantigi::kiraciKurallariFirmadan()
{
    QFETCH(QString, firma);
    QFETCH(bool, bayrakAltGrup2);
    QFETCH(bool, bayrakAltGrup1);
    QFETCH(bool, kodEditorleri);

    // A temporary folder keeps TProperties away from any real settings; CompanyBr must echo the
    // given name for firmaIcin to read it.
    QTemporaryDir klasor;
    const TProperties props(klasor.path(), firma);
    QCOMPARE(props.CompanyBr(), firma);
    const KiraciKurallari kurallar = KiraciKurallari::firmaIcin(props);
    QCOMPARE(kurallar.bayrakAltGrup2, bayrakAltGrup2);
    QCOMPARE(kurallar.bayrakAltGrup1GrupKoduAltGrup2, bayrakAltGrup1);
    QCOMPARE(kurallar.kodEditorleri, kodEditorleri);
}

void TestAramaMantigi::sonucYokMesaji_data()
{
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<QString>("mesaj");

    const auto ile = [](auto ayarla) {
        AramaKriterleri k = bosPanel();
        ayarla(k);
        return k;
    };
    // The message is built only from supplier, campaign, new products and quick text, in that
    // order; categories, stock state and hidden editors give a null string.
    QTest::newRow("categories only say nothing") << ile([](auto &k) {
        k.anaKategori = secim(1, "10", "FREN");
        k.altKategori1 = secim(0, "1001", "BALATA");
    }) << QString();
    QTest::newRow("stock state and hidden editors say nothing") << ile([](auto &k) {
        k.stokDurumu = secim(1, "S1", "Var");
        k.muadil = QStringLiteral("M1");
        k.grupKodu = QStringLiteral("E");
        k.aracMarka = QStringLiteral("FORD");
    }) << QString();
    QTest::newRow("supplier and quick text") << ile([](auto &k) {
        k.marka = QStringLiteral("BOSCH");
        k.hizliArama = QStringLiteral("0986452041");
    }) << QStringLiteral("BOSCH Markalı  0986452041 aramalı  ürün bulunamadı.. ");
    QTest::newRow("campaign and new products") << ile([](auto &k) {
        k.kampanya = true;
        k.yeniUrun = true;
    }) << QStringLiteral(" Kampanyalı  Yeni  ürün bulunamadı.. ");
    QTest::newRow("quick text alone") << ile([](auto &k) { k.hizliArama = QStringLiteral("ŞANZIMAN YAĞI"); })
                                      << QStringLiteral(" ŞANZIMAN YAĞI aramalı  ürün bulunamadı.. ");
    QTest::newRow("all four in order") << ile([](auto &k) {
        k.hizliArama = QStringLiteral("FREN");
        k.yeniUrun = true;
        k.kampanya = true;
        k.marka = QStringLiteral("ÇELİK");
    }) << QStringLiteral("ÇELİK Markalı  Kampanyalı  Yeni  FREN aramalı  ürün bulunamadı.. ");
}

void TestAramaMantigi::sonucYokMesaji()
{
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(QString, mesaj);
    QCOMPARE(b2b::sonucYokMesaji(kriterler), mesaj);
}

void TestAramaMantigi::aramaOzeti_data()
{
    QTest::addColumn<AramaKriterleri>("kriterler");
    QTest::addColumn<QString>("ozet");

    // The blank panel has nothing to summarise and gives a null string.
    QTest::newRow("nothing") << bosPanel() << QString();

    AramaKriterleri bosDurum = bosPanel();
    bosDurum.stokDurumu = secim(0, " ", QString());
    bosDurum.tamamlayici = QStringLiteral(" ('A')");
    bosDurum.ldYedek = true;
    // The blank stock state item counts for vrtkontrol but is not summarised; neither are the
    // complementary list or the tenant flag.
    QTest::newRow("blank stock state, complementary list and tenant flag are not summarised")
        << bosDurum << QString();

    // Fields are set in reverse of the summary order, so the order is fixed by aramaOzeti, not by
    // assignment; each entry is "[caption]->{value} " and a ticked box shows as x.
    AramaKriterleri tam = bosPanel();
    tam.grupKodu = QStringLiteral("G7");
    tam.orjinalKodu = QStringLiteral("OE9");
    tam.muadil = QStringLiteral("M55");
    tam.yeniUrun = true;
    tam.kampanya = true;
    tam.altKategori2 = secim(2, "Y2", "YEDEK");
    tam.altKategori1 = secim(0, "1001", "BALATA");
    tam.anaKategori = secim(1, "10", "FREN SİSTEMİ");
    tam.marka = QStringLiteral("BOSCH");
    tam.stokDurumu = secim(7, "S6", "2 Güne Tedarik");
    tam.aracModel = QStringLiteral("FOCUS");
    tam.aracMarka = QStringLiteral("FORD");
    tam.hizliArama = QStringLiteral("DİSK");
    QTest::newRow("every criterion, in the log's order")
        << tam
        << QStringLiteral("[Hızlı Arama]->{DİSK} [Araç Marka]->{FORD} [Araç Model]->{FOCUS} "
                          "[Stok Durumu]->{2 Güne Tedarik} [Tedarikçi]->{BOSCH} [Ana Ürün Grubu]->{FREN SİSTEMİ} "
                          "[Alt Ürün Grubu 1]->{BALATA} [Alt Ürün Grubu 2]->{YEDEK} [Kampanya]->{x} [Yeni]->{x} "
                          "[Muadil]->{M55} [Orjinal Kodu]->{OE9} [Grup Kodu]->{G7} ");

    AramaKriterleri iki = bosPanel();
    iki.stokDurumu = secim(2, "S2", "Kritik");
    iki.yeniUrun = true;
    QTest::newRow("stock state and new products") << iki << QStringLiteral("[Stok Durumu]->{Kritik} [Yeni]->{x} ");
}

void TestAramaMantigi::aramaOzeti()
{
    QFETCH(AramaKriterleri, kriterler);
    QFETCH(QString, ozet);
    QCOMPARE(b2b::aramaOzeti(kriterler), ozet);
}

void TestAramaMantigi::aramaKaydi_data()
{
    QTest::addColumn<bool>("temsilci");
    QTest::addColumn<QString>("kullId");
    QTest::addColumn<int>("terminalNo");

    QTest::newRow("customer logs its own code") << false << "120.01.005" << 7;
    QTest::newRow("representative logs its own code, not the customer's") << true << "P07" << 3;
}

void TestAramaMantigi::aramaKaydi()
{
    QFETCH(bool, temsilci);
    QFETCH(QString, kullId);
    QFETCH(int, terminalNo);

    AramaKriterleri k = bosPanel();
    k.marka = QStringLiteral("BOSCH");
    // The active time QTime(2, 35, 59) is logged as AKTIFSURE 155: 2 × 60 + 35 minutes, with the
    // 59 seconds not counted; 0 is the result count and 4411 the login id.
    const AramaKaydi kayit = AramaKaydi::olustur(k, temsilci ? plasiyer() : musteri(), 0, QTime(2, 35, 59), 4411);
    const auto parametreler = kayit.parametreler();

    // The parameter list must match kSql's placeholders one to one, in the same order.
    QCOMPARE(adlar(parametreler), yerTutucular(AramaKaydi::kSql));
    QCOMPARE(deger(parametreler, "KULLID").toString(), kullId);
    QCOMPARE(deger(parametreler, "TERMINALNO").toInt(), terminalNo);
    QCOMPARE(deger(parametreler, "KISIT1").toString(), QStringLiteral("[Tedarikçi]->{BOSCH} "));
    QCOMPARE(deger(parametreler, "SONUC").toInt(), 0);
    QCOMPARE(deger(parametreler, "AKTIFSURE").toDouble(), 155.0);
    QCOMPARE(deger(parametreler, "LOGINID").toInt(), 4411);

    // A search by the blank stock state alone has nothing to summarise but is still logged.
    const AramaKaydi bos = AramaKaydi::olustur(bosPanel(), musteri(), 12, QTime(0, 0), 1);
    // The summary is empty but must not be null, so KISIT1 is not bound as NULL.
    QVERIFY(!deger(bos.parametreler(), "KISIT1").toString().isNull());
    QCOMPARE(deger(bos.parametreler(), "SONUC").toInt(), 12);
}

namespace {

// A history entry told apart only by its quick text n.
GecmisKaydi kayit(int n)
{
    GecmisKaydi g;
    g.hizliArama = QString::number(n);
    return g;
}

} // namespace

void TestAramaMantigi::gecmisWalk_data()
{
    QTest::addColumn<int>("aramaSayisi");
    QTest::addColumn<QStringList>("gorulenler"); // quick texts of 22 presses of "<"

    // Expected texts from son down to ilk: onceki walks from the newest entry to the oldest.
    const auto seri = [](int ilk, int son) {
        QStringList s;
        for (int n = son; n >= ilk; --n)
            s.append(QString::number(n));
        return s;
    };

    // Without any search every press returns an entry with a null quick text.
    QTest::newRow("no search yet") << 0 << QStringList(22, QString());
    QStringList bir{QStringLiteral("1")};
    bir += QStringList(20, QString());
    bir += QStringLiteral("1");
    // The history holds 21 entries: after one search the first press gives "1", the next 20 give
    // never-filled entries, and the 22nd wraps back to the newest.
    QTest::newRow("one search, then never-filled entries") << 1 << bir;
    QTest::newRow("21 searches fill every entry") << 21 << seri(1, 21) + QStringList{QStringLiteral("21")};
    // After 23 searches only 3 to 23 remain: the 22nd search pushes out 1 and the 23rd pushes out
    // 2.
    QTest::newRow("the 22nd and 23rd searches drop the oldest")
        << 23 << seri(3, 23) + QStringList{QStringLiteral("23")};
}

void TestAramaMantigi::gecmisWalk()
{
    QFETCH(int, aramaSayisi);
    QFETCH(QStringList, gorulenler);

    AramaGecmisi gecmis;
    for (int n = 1; n <= aramaSayisi; ++n)
        gecmis.ekle(kayit(n));
    // sifirla puts the cursor so the next onceki returns the newest entry.
    gecmis.sifirla();

    QStringList gorulen;
    for (int i = 0; i < 22; ++i)
        gorulen.append(gecmis.onceki().hizliArama);
    QCOMPARE(gorulen, gorulenler);
}

void TestAramaMantigi::gecmisResetShowsNewestFirst()
{
    AramaGecmisi gecmis;
    for (int n = 1; n <= 5; ++n)
        gecmis.ekle(kayit(n));
    gecmis.sifirla();
    gecmis.onceki();
    gecmis.onceki();
    // From 5 entries the presses give 5, 4 and then 3.
    QCOMPARE(gecmis.onceki().hizliArama, QStringLiteral("3"));

    // A new search resets the cursor: "<" starts again at the newest entry.
    gecmis.ekle(kayit(6));
    gecmis.sifirla();
    QCOMPARE(gecmis.onceki().hizliArama, QStringLiteral("6"));
    QCOMPARE(gecmis.onceki().hizliArama, QStringLiteral("5"));
}

void TestAramaMantigi::gecmisKeepsPanelValues()
{
    AramaKriterleri k = bosPanel();
    k.hizliArama = QStringLiteral("YAĞ FİLTRESİ");
    k.kampanya = true;
    k.marka = QStringLiteral("MANN");
    k.aracMarka = QStringLiteral("FIAT");
    k.aracModel = QStringLiteral("DOBLO");
    k.orjinalKodu = QStringLiteral("OE1");
    k.grupKodu = QStringLiteral("G1");
    k.anaKategori = secim(1, "10", "FREN");

    AramaGecmisi gecmis;
    // kriterlerden copies the panel into a history entry, which onceki must later return field for
    // field.
    gecmis.ekle(GecmisKaydi::kriterlerden(k));
    gecmis.sifirla();
    const GecmisKaydi &geri = gecmis.onceki();
    // The expected entry in field order: quick text, campaign, new products, stock state index,
    // supplier, vehicle make, vehicle model, original code, group code; there is no field for the
    // main category.
    const GecmisKaydi beklenen{QStringLiteral("YAĞ FİLTRESİ"), true, false, -1, QStringLiteral("MANN"),
                               QStringLiteral("FIAT"), QStringLiteral("DOBLO"), QStringLiteral("OE1"),
                               QStringLiteral("G1")};
    QVERIFY(geri == beklenen);

    // A never-filled entry restores cleared editors and the blank stock state.
    QVERIFY(gecmis.onceki() == GecmisKaydi());
    // A default entry's stock state index 0 selects the blank stock state item.
    QCOMPARE(GecmisKaydi().stokDurumIndex, 0);
}

void TestAramaMantigi::ciftTiklama_data()
{
    QTest::addColumn<TiklananKolon>("kolon");
    QTest::addColumn<bool>("resim");
    QTest::addColumn<int>("muadil");
    QTest::addColumn<int>("tamamlayici");
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<bool>("yoksaMuadil");
    QTest::addColumn<SatirEylemi>("eylem");

    using K = TiklananKolon;
    using E = SatirEylemi;
    // The clicked column is checked first: the picture, equivalents and complementary columns act
    // only when the row has that item, and otherwise do nothing, whatever the balance.
    QTest::newRow("picture") << K::Resim << true << 0 << 0 << 5.0 << false << E::Resim;
    QTest::newRow("picture column without one") << K::Resim << false << 1 << 0 << 0.0 << true << E::Yok;
    QTest::newRow("equivalents in stock") << K::Muadil << false << 1 << 0 << 5.0 << false << E::Muadil;
    // An equivalents value of 2 acts like 1; the column opens the equivalents whether or not they
    // are in stock.
    QTest::newRow("equivalents out of stock") << K::Muadil << false << 2 << 0 << 5.0 << false << E::Muadil;
    QTest::newRow("equivalents column without") << K::Muadil << false << 0 << 0 << 5.0 << false << E::Yok;
    QTest::newRow("complementary") << K::Tamamlayici << false << 0 << 1 << 5.0 << false << E::Tamamlayici;
    QTest::newRow("complementary column without") << K::Tamamlayici << false << 0 << 0 << 5.0 << false << E::Yok;
    // On any other column a balance below 1 counts as out of stock: 0 and 0,5 open the equivalents
    // window when the setting is on and equivalents exist.
    QTest::newRow("balance 0, equivalents, setting on") << K::Diger << false << 1 << 0 << 0.0 << true
                                                        << E::MuadilPenceresi;
    QTest::newRow("balance 0.5 counts as none") << K::Diger << false << 2 << 0 << 0.5 << true << E::MuadilPenceresi;
    // A balance of 1, the setting off, or no equivalents all add to the basket; even a negative
    // balance does so when there are no equivalents.
    QTest::newRow("balance 1, equivalents, setting on") << K::Diger << false << 1 << 0 << 1.0 << true << E::SepeteEkle;
    QTest::newRow("balance 0, setting off") << K::Diger << false << 1 << 0 << 0.0 << false << E::SepeteEkle;
    QTest::newRow("balance 0, no equivalents") << K::Diger << true << 0 << 1 << -3.0 << true << E::SepeteEkle;
}

void TestAramaMantigi::ciftTiklama()
{
    QFETCH(TiklananKolon, kolon);
    QFETCH(bool, resim);
    QFETCH(int, muadil);
    QFETCH(int, tamamlayici);
    QFETCH(double, bakiye);
    QFETCH(bool, yoksaMuadil);
    QFETCH(SatirEylemi, eylem);

    // The row state is passed in the order picture, equivalents, complementary, balance.
    QCOMPARE(ciftTiklamaEylemi(kolon, {resim, muadil, tamamlayici, bakiye}, yoksaMuadil), eylem);
}

// QTEST_APPLESS_MAIN runs without an application object, since none of these functions needs one.
QTEST_APPLESS_MAIN(TestAramaMantigi)
#include "tst_aramamantigi.moc"
