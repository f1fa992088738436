/*
 * Qt Test cases for the product-grid indicator functions in b2b, which turn stock, purchase,
 * price, equivalent, campaign and balance codes into icon indexes, hint texts, row styles and
 * colours. Each data-driven check has a _data slot that fills a table of named rows and a matching
 * slot that fetches each row and compares the function's result with the expected value.
 * initTestCase runs first and sets the Turkish locale that the expected texts are written for. The
 * metatype declarations let the enums and the optional hint kind be table columns, and delphiRengi
 * converts expected backgrounds that are written as Delphi colour values.
 */
#include "product/gostergeler.h"

#include <QtTest>

#include <stdexcept>

using namespace b2b;

// Needed so these types can be added with QTest::addColumn and read back with QFETCH.
Q_DECLARE_METATYPE(b2b::Izgara)
Q_DECLARE_METATYPE(b2b::SatirStili)
Q_DECLARE_METATYPE(b2b::BakiyeRengi)
Q_DECLARE_METATYPE(std::optional<b2b::IpucuTuru>)

namespace {

/** A colour as Delphi stores it (0x00BBGGRR) turned into 0xRRGGBB. */
quint32 delphiRengi(quint32 tColor)
{
    // Swaps the low and third bytes and keeps the middle one: 0x00112233 gives (0x33 << 16) |
    // 0x2200 | 0x11 = 0x332211; the top byte is dropped.
    return ((tColor & 0xFF) << 16) | (tColor & 0xFF00) | ((tColor >> 16) & 0xFF);
}

} // namespace

/** The indicator tables of the product grids: codes to icons and hints, hint texts, row and cell colours. */
class TestGostergeler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stokDurumu_data();
    void stokDurumu();
    void alimSepet_data();
    void alimSepet();
    void listeFiyati_data();
    void listeFiyati();
    void sizinFiyat();
    void muadil_data();
    void muadil();
    void kampanyaVeTamamlayici();
    void satirStili_data();
    void satirStili();
    void satirStiliSayiDegilse_data();
    void satirStiliSayiDegilse();
    void bakiyeRenkleri_data();
    void bakiyeRenkleri();
    void aramaKolonlari_data();
    void aramaKolonlari();
    void dovizKuru_data();
    void dovizKuru();
};

// Runs once before every other slot; the expected strings below assume this format, for example
// 1234.5 written as "1.234,50".
void TestGostergeler::initTestCase()
{
    // The program runs with the Turkish locale: decimal comma, dot grouping.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

// Stock codes must match exactly: lower case or a trailing space gives icon -1 and empty hints, as
// does an empty code. Only "3TOP" differs between locations, with a hint at the first location
// only. For "3ARA" the hint is the caption the caller passes in.
void TestGostergeler::stokDurumu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("ikon");
    QTest::addColumn<QString>("ilkDepo");
    QTest::addColumn<QString>("digerDepo");

    const QString arayiniz = QStringLiteral("2 Güne Tedarik");
    QTest::newRow("var") << "1VAR" << 11 << "Stok Var" << "Stok Var";
    QTest::newRow("kritik") << "2KRT" << 13 << "Stok Kritik Miktarda" << "Stok Kritik Miktarda";
    QTest::newRow("yolda") << "3YOL" << 25 << "Stok Tedarik Sürecinde" << "Stok Tedarik Sürecinde";
    QTest::newRow("arayiniz: the legend's caption") << "3ARA" << 19 << arayiniz << arayiniz;
    QTest::newRow("mal kabul") << "3MAL" << 27 << "Mal Kabul Aşamasında." << "Mal Kabul Aşamasında.";
    QTest::newRow("fabrikada: first location only") << "3TOP" << 29 << "Fabrikada var." << "";
    QTest::newRow("siparis ile") << "4SU" << 15 << "Sipariş Üzerine Getirtilir." << "Sipariş Üzerine Getirtilir.";
    QTest::newRow("yok") << "5YOK" << 12 << "Stok Yok" << "Stok Yok";
    QTest::newRow("empty") << "" << -1 << "" << "";
    QTest::newRow("lower case is another code") << "1var" << -1 << "" << "";
    QTest::newRow("padded") << "1VAR " << -1 << "" << "";
}

void TestGostergeler::stokDurumu()
{
    QFETCH(QString, kod);
    QFETCH(int, ikon);
    QFETCH(QString, ilkDepo);
    QFETCH(QString, digerDepo);
    // Must equal the caption used in the data table, because the "3ARA" row expects it back as the
    // hint.
    const QString arayiniz = QStringLiteral("2 Güne Tedarik");
    QCOMPARE(stokDurumuIkonu(kod), ikon);
    // The second argument is true for the first location and false for the others.
    QCOMPARE(stokDurumuIpucu(kod, true, arayiniz), ilkDepo);
    QCOMPARE(stokDurumuIpucu(kod, false, arayiniz), digerDepo);
}

// Codes are sets of the digits 1 to 4 in ascending order. The icons run 0 to 14 in the order of
// the rows: 1, 2, 3, 4, 12, 13, 14, 23, 24, 34, 123, 124, 134, 234, 1234. Digits out of order,
// such as "21", and the empty code give -1. The count n is inserted verbatim, so "2,5" appears as
// written. The double space before "var" is part of the expected text, and "234" has an icon but
// no hint.
void TestGostergeler::alimSepet_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("n");
    QTest::addColumn<int>("ikon");
    QTest::addColumn<QString>("ipucu");

    QTest::newRow("1") << "1" << "7" << 0 << "Bu sene almış";
    QTest::newRow("2") << "2" << "7" << 1 << "Geçen sene almış";
    QTest::newRow("3") << "3" << "7" << 2 << "Sepette var";
    QTest::newRow("4") << "4" << "7" << 3 << "Farklı sepetlerde 7 adet  var";
    QTest::newRow("4, no other basket") << "4" << "0" << 3 << "Farklı sepetlerde 0 adet  var";
    QTest::newRow("12") << "12" << "7" << 4 << "Bu Sene ve geçen sene almış";
    QTest::newRow("13") << "13" << "7" << 5 << "Bu Sene almış ve sepette var";
    QTest::newRow("14") << "14" << "2,5" << 6 << "Bu Sene almış ve farklı sepetlerde 2,5 adet  var";
    QTest::newRow("23") << "23" << "7" << 7 << "Geçen Sene almış ve sepette var";
    QTest::newRow("24") << "24" << "7" << 8 << "Geçen Sene almış ve farklı sepetlerde 7 adet  var";
    QTest::newRow("34") << "34" << "7" << 9 << "Sepette var ve farklı sepetlerde 7 adet  var";
    QTest::newRow("123") << "123" << "7" << 10 << "Bu Sene, geçen sene almış ve sepette var";
    QTest::newRow("124") << "124" << "7" << 11 << "Bu Sene, geçen sene almış ve farklı sepetlerde 7 adet  var";
    QTest::newRow("134") << "134" << "7" << 12 << "Bu Sene almış, Sepette var ve farklı sepetlerde 7 adet  var";
    QTest::newRow("234: icon, no hint") << "234" << "7" << 13 << "";
    QTest::newRow("1234") << "1234" << "7" << 14
                          << "Bu Sene, geçen sene almış,sepette var ve farklı sepetlerde 7 adet  var";
    QTest::newRow("digits out of order") << "21" << "7" << -1 << "";
    QTest::newRow("empty") << "" << "7" << -1 << "";
}

void TestGostergeler::alimSepet()
{
    QFETCH(QString, kod);
    QFETCH(QString, n);
    QFETCH(int, ikon);
    QFETCH(QString, ipucu);
    QCOMPARE(alimSepetIkonu(kod), ikon);
    QCOMPARE(alimSepetIpucu(kod, n), ipucu);
    // The icon painter finds the code back from the index.
    QCOMPARE(alimSepetKodu(ikon), ikon < 0 ? QString() : kod);
}

// Seven discount rates, where zero and negative values count as absent. Rates 1 to 3 are each
// followed by '+', rate 4 stands bare, and rates 5 to 7 are each preceded by '+'. Traced for
// {10,0,0,0,3,0,0}: "10+", nothing, then "+3", giving "10++3". Values use their shortest form with
// a decimal comma, for example 12.5 as "12,5".
void TestGostergeler::listeFiyati_data()
{
    QTest::addColumn<QList<double>>("oranlar");
    QTest::addColumn<QString>("zincir");

    QTest::newRow("1-3, 4 and 5") << QList<double>{10, 5, 0, 2, 3, 0, 0} << "10+5+2+3";
    QTest::newRow("rate 4 empty: two plus signs") << QList<double>{10, 0, 0, 0, 3, 0, 0} << "10++3";
    QTest::newRow("no discount") << QList<double>{0, 0, 0, 0, 0, 0, 0} << "";
    QTest::newRow("negative counts as none") << QList<double>{-5, 0, 0, -1, 0, 0, 0} << "";
    QTest::newRow("rate 4 alone: no sign") << QList<double>{0, 0, 0, 4, 0, 0, 0} << "4";
    QTest::newRow("first rates end with plus") << QList<double>{20, 10, 5, 0, 0, 0, 0} << "20+10+5+";
    QTest::newRow("all seven") << QList<double>{1, 2, 3, 4, 5, 6, 7} << "1+2+3+4+5+6+7";
    QTest::newRow("fractions: shortest, decimal comma") << QList<double>{12.5, 0, 0, 0.25, 0, 0, 1000}
                                                        << "12,5+0,25+1000";
}

void TestGostergeler::listeFiyati()
{
    QFETCH(QList<double>, oranlar);
    QFETCH(QString, zincir);
    // Zero-initialised, so a shorter list would leave the remaining rates at 0, which counts as no
    // discount.
    std::array<double, 7> dizi{};
    std::copy(oranlar.cbegin(), oranlar.cend(), dizi.begin());
    // The net and VAT-inclusive prices are fixed for every row and shown with two decimals and dot
    // grouping (1481.404 becomes "1.481,40"). Lines are split by "\r", with an empty line after
    // the discount chain.
    QCOMPARE(listeFiyatiIpucu(dizi, 1234.5, 1481.404),
             QStringLiteral("İskonto : %") + zincir
                 + QStringLiteral("\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL"));
}

void TestGostergeler::sizinFiyat()
{
    // Two decimals, rounded, with dot grouping: 1234567.891 becomes "1.234.567,89". The minus sign
    // is kept, and zero is shown as "0,00".
    QCOMPARE(sizinFiyatIpucu(1234567.891), QStringLiteral("1.234.567,89"));
    QCOMPARE(sizinFiyatIpucu(-1234.5), QStringLiteral("-1.234,50"));
    QCOMPARE(sizinFiyatIpucu(0), QStringLiteral("0,00"));
}

// An equivalent code of "1" means in stock, "2" means not in stock and "0" means none. In the
// search grid with the setting on, the hint states the stock and the icon is 0 or 1; with the
// setting off, the hint is plain and the icon is 2. In the basket grid the hint always states the
// stock. Code "0" gives no hint and icon -1 in either grid.
void TestGostergeler::muadil_data()
{
    QTest::addColumn<QString>("muadil");
    QTest::addColumn<Izgara>("izgara");
    QTest::addColumn<bool>("muadilVarYok");
    QTest::addColumn<QString>("ipucu");
    QTest::addColumn<int>("ikon");

    const QString stokta = QStringLiteral("Muadili var, stokta mevcut");
    const QString stoktaDegil = QStringLiteral("Muadili var, stokta mevcut değil");
    const QString sade = QStringLiteral("Muadili var");
    QTest::newRow("search, setting on, in stock") << "1" << Izgara::Arama << true << stokta << 0;
    QTest::newRow("search, setting on, not in stock") << "2" << Izgara::Arama << true << stoktaDegil << 1;
    QTest::newRow("search, setting off, in stock") << "1" << Izgara::Arama << false << sade << 2;
    QTest::newRow("search, setting off, not in stock") << "2" << Izgara::Arama << false << sade << 2;
    QTest::newRow("basket, setting off, in stock") << "1" << Izgara::Sepet << false << stokta << 2;
    QTest::newRow("basket, setting off, not in stock") << "2" << Izgara::Sepet << false << stoktaDegil << 2;
    QTest::newRow("none") << "0" << Izgara::Arama << true << "" << -1;
    QTest::newRow("none in basket") << "0" << Izgara::Sepet << false << "" << -1;
}

void TestGostergeler::muadil()
{
    QFETCH(QString, muadil);
    QFETCH(Izgara, izgara);
    QFETCH(bool, muadilVarYok);
    QFETCH(QString, ipucu);
    QFETCH(int, ikon);
    QCOMPARE(muadilIpucu(muadil, izgara, muadilVarYok), ipucu);
    // muadilIkonu takes no grid, so the icon depends only on the code and the setting.
    QCOMPARE(muadilIkonu(muadil, muadilVarYok), ikon);
}

void TestGostergeler::kampanyaVeTamamlayici()
{
    // Only codes 1 and 2 have a campaign hint; 0 and 3 give an empty string.
    QCOMPARE(kampanyaIpucu(1), QStringLiteral("Net Fiyat Kampanyası"));
    QCOMPARE(kampanyaIpucu(2), QStringLiteral("Yüzde Kampanyası"));
    QCOMPARE(kampanyaIpucu(0), QString());
    QCOMPARE(kampanyaIpucu(3), QString());
}

// A colour class of 1 to 3 wins over the campaign. Campaign 1 or 2 alone gives Kampanya, and an
// unknown class such as 4 falls back to the campaign. Numeric text and doubles are read as
// numbers, so "3" and 2.0 work like 3 and 2.
void TestGostergeler::satirStili_data()
{
    QTest::addColumn<QVariant>("kampanya");
    QTest::addColumn<QVariant>("renk1");
    QTest::addColumn<SatirStili>("stil");

    QTest::newRow("plain") << QVariant(0) << QVariant(0) << SatirStili::Duz;
    QTest::newRow("net price campaign") << QVariant(1) << QVariant(0) << SatirStili::Kampanya;
    QTest::newRow("percent campaign") << QVariant(2) << QVariant(0) << SatirStili::Kampanya;
    QTest::newRow("colour class 1") << QVariant(0) << QVariant(1) << SatirStili::Renk1;
    QTest::newRow("colour class over campaign") << QVariant(1) << QVariant(2) << SatirStili::Renk2;
    QTest::newRow("colour class 3") << QVariant(2) << QVariant(3) << SatirStili::Renk3;
    QTest::newRow("unknown class keeps campaign") << QVariant(1) << QVariant(4) << SatirStili::Kampanya;
    QTest::newRow("values as text") << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("3")) << SatirStili::Renk3;
    QTest::newRow("numeric column") << QVariant(1.0) << QVariant(2.0) << SatirStili::Renk2;
}

void TestGostergeler::satirStili()
{
    QFETCH(QVariant, kampanya);
    QFETCH(QVariant, renk1);
    QFETCH(SatirStili, stil);
    QCOMPARE(b2b::satirStili(kampanya, renk1), stil);
}

// An invalid QVariant (a missing column) or non-numeric text in either value must throw
// std::invalid_argument rather than return a style.
void TestGostergeler::satirStiliSayiDegilse_data()
{
    QTest::addColumn<QVariant>("kampanya");
    QTest::addColumn<QVariant>("renk1");

    QTest::newRow("campaign column missing") << QVariant() << QVariant(1);
    QTest::newRow("colour column missing") << QVariant(1) << QVariant();
    QTest::newRow("text") << QVariant(QStringLiteral("E")) << QVariant(0);
}

void TestGostergeler::satirStiliSayiDegilse()
{
    QFETCH(QVariant, kampanya);
    QFETCH(QVariant, renk1);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, b2b::satirStili(kampanya, renk1));
}

// A positive balance is green at any location. A zero or negative balance is blue only at the
// first location with factory stock; every other case is red. Text is black on green and blue, and
// white on red.
void TestGostergeler::bakiyeRenkleri_data()
{
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<bool>("ilkDepo");
    QTest::addColumn<bool>("fabrikaStok");
    QTest::addColumn<BakiyeRengi>("renk");
    QTest::addColumn<quint32>("zemin"); // as Delphi's TColor
    QTest::addColumn<quint32>("yazi");

    QTest::newRow("in stock") << 5.0 << true << false << BakiyeRengi::Yesil << 7995257u << 0x000000u;
    QTest::newRow("in stock, other location") << 0.5 << false << true << BakiyeRengi::Yesil << 7995257u << 0x000000u;
    QTest::newRow("empty, factory has it") << 0.0 << true << true << BakiyeRengi::Mavi << 15309321u << 0x000000u;
    QTest::newRow("negative, factory has it") << -2.0 << true << true << BakiyeRengi::Mavi << 15309321u << 0x000000u;
    QTest::newRow("factory only counts at the first location")
        << 0.0 << false << true << BakiyeRengi::Kirmizi << 5987327u << 0xFFFFFFu;
    QTest::newRow("negative") << -3.0 << true << false << BakiyeRengi::Kirmizi << 5987327u << 0xFFFFFFu;
}

void TestGostergeler::bakiyeRenkleri()
{
    QFETCH(double, bakiye);
    QFETCH(bool, ilkDepo);
    QFETCH(bool, fabrikaStok);
    QFETCH(BakiyeRengi, renk);
    QFETCH(quint32, zemin);
    QFETCH(quint32, yazi);
    QCOMPARE(bakiyeRengi(bakiye, ilkDepo, fabrikaStok), renk);
    // Expected backgrounds are written as TColor, so they are converted here before the
    // comparison; text colours are already in 0xRRGGBB form.
    QCOMPARE(bakiyeZemini(renk), delphiRengi(zemin));
    QCOMPARE(bakiyeYazisi(renk), yazi);
}

// Column names must match exactly. The unnumbered stock-status column is the first location, and
// suffixes 1 to 3 are the other locations. Names with no hint give an empty optional, including
// the campaign text column, which only begins with the campaign column's name, so matching is not
// by prefix.
void TestGostergeler::aramaKolonlari_data()
{
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<std::optional<IpucuTuru>>("tur");

    QTest::newRow("first location") << "grdAramaViewStokDurumu" << std::optional(IpucuTuru::StokDurumuIlk);
    QTest::newRow("location 2") << "grdAramaViewStokDurumu1" << std::optional(IpucuTuru::StokDurumuDiger);
    QTest::newRow("location 3") << "grdAramaViewStokDurumu2" << std::optional(IpucuTuru::StokDurumuDiger);
    QTest::newRow("location 4") << "grdAramaViewStokDurumu3" << std::optional(IpucuTuru::StokDurumuDiger);
    QTest::newRow("purchase/basket") << "grdAramaViewStokIcon" << std::optional(IpucuTuru::AlimSepet);
    QTest::newRow("list price") << "grdAramaViewListeFiyati" << std::optional(IpucuTuru::ListeFiyati);
    QTest::newRow("your price") << "grdAramaViewSizinFiat" << std::optional(IpucuTuru::SizinFiyat);
    QTest::newRow("campaign") << "grdAramaViewKampanya" << std::optional(IpucuTuru::Kampanya);
    QTest::newRow("equivalents") << "grdAramaViewmuadil" << std::optional(IpucuTuru::Muadil);
    QTest::newRow("complementary") << "grdAramaViewtamamlayici" << std::optional(IpucuTuru::Tamamlayici);
    QTest::newRow("note") << "grdAramaViewStokNot" << std::optional(IpucuTuru::Not);
    QTest::newRow("factory stock") << "grdAramaViewFabrikaStok" << std::optional(IpucuTuru::FabrikaStok);
    QTest::newRow("campaign text column has none") << "grdAramaViewKampanyaAciklama" << std::optional<IpucuTuru>();
    QTest::newRow("balance has none") << "grdAramaViewBakiye" << std::optional<IpucuTuru>();
    QTest::newRow("name") << "grdAramaViewStokAdi" << std::optional<IpucuTuru>();
}

void TestGostergeler::aramaKolonlari()
{
    QFETCH(QString, kolon);
    QFETCH(std::optional<IpucuTuru>, tur);
    QCOMPARE(aramaIpucuTuru(kolon), tur);
}

// Rates are shown with four rounded decimals, a decimal comma and no grouping. Values below one
// have no leading zero, so 0.5 becomes ",5000" and 0 becomes ",0000".
void TestGostergeler::dovizKuru_data()
{
    QTest::addColumn<double>("kur");
    QTest::addColumn<QString>("metin");

    QTest::newRow("no rate") << 0.0 << ",0000";
    QTest::newRow("below one") << 0.5 << ",5000";
    QTest::newRow("rounded to four") << 35.123456 << "35,1235";
    QTest::newRow("no grouping") << 1234.5 << "1234,5000";
    QTest::newRow("ten") << 10.0 << "10,0000";
}

void TestGostergeler::dovizKuru()
{
    QFETCH(double, kur);
    QFETCH(QString, metin);
    QCOMPARE(dovizKuruMetni(kur), metin);
}

// Runs all the private slots in declaration order without creating an application object.
QTEST_APPLESS_MAIN(TestGostergeler)
#include "tst_gostergeler.moc"
