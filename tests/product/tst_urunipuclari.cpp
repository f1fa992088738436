/*
 * Tests how UrunIpuclari builds the hint text for product grid cells from server data.
 * initTestCase seeds stock cards, a supplier stock row, ERP order lines and basket rows, then
 * switches the connection to an office client. Each data-driven row builds a user of one kind and
 * a TProperties, wraps a lowercase-keyed row map as the field lookup, and compares one hint kind's
 * text for one cell value. Other slots call bekleyenSiparisMetni directly, and check how two
 * failing server functions surface: the note hint comes back empty, while the factory hint throws
 * DbError. Both failure tests drop the function inside a transaction and roll it back, so later
 * rows still see the seeded schema.
 */
#include "core/tproperties.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "product/gostergeler.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

// Registering Izgara and IpucuTuru lets them be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(b2b::Izgara)
Q_DECLARE_METATYPE(b2b::IpucuTuru)

namespace {

// Stock codes seeded in initTestCase, one per case: open orders, no orders, a stock note, and a
// supplier stock row.
const QString bekleyen = QStringLiteral("ZI-BEKLEYEN");
const QString siparissiz = QStringLiteral("ZI-SIPARISSIZ");
const QString notlu = QStringLiteral("ZI-NOTLU");
const QString fabrikali = QStringLiteral("ZI-FABRIKALI");
// Customer code of every test user; the basket rows under this code count as the user's own
// basket, and rows under any other code count as other baskets.
const QString cari = QStringLiteral("T.IPUCU1");

// Expected supplier line of the pending text; its 6,5 is the first seeded supplier line's 10,5
// less 4, written with the Turkish decimal comma set in initTestCase.
const QString tedarikSatiri = QStringLiteral("Siparis Tarihi:15.03.2026 6,5 Adet");
// Expected customer line: 3 open on the first customer line (5 less 2) plus 1 on the second,
// giving 4; the line marked 'P' adds nothing.
const QString musteriSatiri = QStringLiteral("Müşteri Siparişi :4 Adet");

enum class Kim { Musteri, Plasiyer };

// Builds the user for one row: a representative gets Plasiyermi "E" and KullaniciTipi 1, a
// customer "H" and 0; both carry the same customer code, so basket sums do not depend on the kind.
TProgramUser kullanici(Kim kim)
{
    TProgramUser u;
    u.Plasiyermi = kim == Kim::Plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    u.KullaniciTipi = kim == Kim::Plasiyer ? 1 : 0;
    u.CariKodu = cari;
    return u;
}

} // namespace

// Declared at global scope, after the namespace, so Kim can be a QTest column type.
Q_DECLARE_METATYPE(Kim)

/**
 * The product grids' hints that read the server: pending orders from the ERP order lines,
 * quantities in other baskets, the product note and the supplier's stock text, and which
 * user and grid gets which of them.
 */
class TestUrunIpuclari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void ipucu_data();
    void ipucu();
    void musteriSatiriYalnizPlasiyere();
    void notHatasiSessiz();
    void fabrikaHatasiYukari();

private:
    // Builds a fresh user and properties for one case and returns the hint text;
    // yoldaSiparisMiktari feeds TProperties::YoldaSiparisMiktari.
    QString ipucu(Kim kim, Izgara izgara, IpucuTuru tur, const QVariant &hucre, const QVariantMap &satir,
                  bool yoldaSiparisMiktari = false);

    // Owns the test database; cleanupTestCase resets it only after mDb is closed.
    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
};

void TestUrunIpuclari::initTestCase()
{
    // The Turkish default locale gives the comma decimals and dot thousands that expected texts
    // such as "2,5" and "1.104,76" rely on.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    mTestDb = std::make_unique<test::TestDatabase>();
    // Opens on the connection mTestDb->yonetici() gives, so the seed script can write every table
    // before the switch to the office client.
    mDb.open(mTestDb->yonetici());
    // Open supplier orders of ZI-BEKLEYEN: 6,5 open on 10.03, and on 15.03 a line delivered in full by
    // its main quantity but open by its second one (L_YEDEK9 = -1). Every later line is left out
    // by one rule: closed, marked 'P', another branch, second quantity delivered, delivered in full.
    // Customer orders: 3 + 1 open (the second with C_YEDEK6 NULL); a 'P' line is left out.
    mDb.betik(QStringLiteral(R"(
        INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, STOK_NOTU) VALUES
         ('ZI-BEKLEYEN', 'İPUCU BEKLEYEN', NULL), ('ZI-SIPARISSIZ', 'İPUCU SİPARİŞSİZ', NULL),
         ('ZI-NOTLU', 'İPUCU NOTLU', 'Montajda conta değişmeli; 2 adet kullanılır.'), ('ZI-FABRIKALI', 'İPUCU FABRİKA', NULL);
        INSERT INTO tb_tedarikcistok (STOK_KODU, MIKTAR, TERMIN_GUN, ACIKLAMA, GUNCELLEME_ZAMANI) VALUES
         ('ZI-FABRIKALI', 40, 3, 'Üretici deposunda 40 adet', '2026-03-01 09:30');
        INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT,
                                STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9, C_YEDEK6, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU) VALUES
         ('ZI1', '6', 'ZI-BEKLEYEN', '2026-03-10', 10.5, 0, 4, 0, 0, 0, 0, NULL, 'H', 'G', 0),
         ('ZI2', '6', 'ZI-BEKLEYEN', '2026-03-15', 2, 5, 2, 0, 0, 0, -1, '', 'H', 'G', 0),
         ('ZI3', '6', 'ZI-BEKLEYEN', '2026-04-01', 50, 0, 0, 0, 0, 0, 0, NULL, 'K', 'G', 0),
         ('ZI4', '6', 'ZI-BEKLEYEN', '2026-04-02', 50, 0, 0, 0, 0, 0, 0, 'P', 'H', 'G', 0),
         ('ZI5', '6', 'ZI-BEKLEYEN', '2026-04-03', 50, 0, 0, 0, 0, 0, 0, NULL, 'H', 'G', 1),
         ('ZI6', '6', 'ZI-BEKLEYEN', '2026-04-04', 50, 3, 3, 0, 0, 0, -1, NULL, 'H', 'G', 0),
         ('ZI7', '6', 'ZI-BEKLEYEN', '2026-04-05', 8, 0, 8, 0, 0, 0, 0, NULL, 'H', 'G', 0),
         ('ZI8', '5', 'ZI-BEKLEYEN', '2026-02-01', 5, 0, 2, 0, 0, 0, 0, 'X', 'H', 'C', 0),
         ('ZI9', '5', 'ZI-BEKLEYEN', '2026-02-02', 1, 0, 0, 0, 0, 0, 0, NULL, 'H', 'C', 0),
         ('ZIA', '5', 'ZI-BEKLEYEN', '2026-02-03', 10, 0, 0, 0, 0, 0, 0, 'P', 'H', 'C', 0);
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES
         ('T.IPUCU1', 'ZI-BEKLEYEN', 3), ('T.IPUCU2', 'ZI-BEKLEYEN', 2.5);
    )"));
    // The hints are read as the program reads them, by office staff (every hint kind).
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
}

void TestUrunIpuclari::cleanupTestCase()
{
    // Closes the connection before the database object it uses is destroyed, in reverse of the
    // setup order.
    mDb.close();
    mTestDb.reset();
}

QString TestUrunIpuclari::ipucu(Kim kim, Izgara izgara, IpucuTuru tur, const QVariant &hucre, const QVariantMap &satir,
                                bool yoldaSiparisMiktari)
{
    const TProgramUser user = kullanici(kim);
    TProperties props;
    // Each call starts from default properties, so only the on-the-way setting varies between
    // rows.
    props.YoldaSiparisMiktari = yoldaSiparisMiktari;
    // "Arayınız.." is the legend caption; the customer 3ARA row expects exactly this string back.
    const UrunIpuclari ipuclari(mDb, user, props, izgara, QStringLiteral("Arayınız.."));
    // Field names are lowercased before the lookup, so rows keyed in lowercase answer whatever
    // case UrunIpuclari asks for; a missing field yields an invalid QVariant.
    return ipuclari.ipucu(tur, hucre, [&](const QString &alan) { return satir.value(alan.toLower()); });
}

void TestUrunIpuclari::ipucu_data()
{
    QTest::addColumn<Kim>("kim");
    QTest::addColumn<Izgara>("izgara");
    QTest::addColumn<bool>("yolda");
    QTest::addColumn<IpucuTuru>("tur");
    QTest::addColumn<QVariant>("hucre");
    QTest::addColumn<QVariantMap>("satir");
    QTest::addColumn<QString>("beklenen");

    // Returns the extra fields with stok_kodu set to the given code, so every row names the
    // product to look up.
    const auto urun = [](const QString &kod, const QVariantMap &diger = {}) {
        QVariantMap m = diger;
        m.insert(QStringLiteral("stok_kodu"), kod);
        return m;
    };
    // A representative's full pending text: the supplier line, a carriage return, then the
    // customer line.
    const QString bekleyenMetin = tedarikSatiri + QLatin1Char('\r') + musteriSatiri;
    const auto ilk = IpucuTuru::StokDurumuIlk;
    const auto P = Kim::Plasiyer;
    const auto M = Kim::Musteri;

    // With the on-the-way setting a representative's 1VAR cell shows the pending text; the next
    // row, without it, gets only "Stok Var", while 3YOL shows the text either way.
    QTest::newRow("representative, on the way setting, 1VAR") << P << Izgara::Arama << true << ilk << QVariant("1VAR")
                                                               << urun(bekleyen) << bekleyenMetin;
    QTest::newRow("representative, 1VAR") << P << Izgara::Arama << false << ilk << QVariant("1VAR") << urun(bekleyen)
                                          << "Stok Var";
    QTest::newRow("representative, 3YOL") << P << Izgara::Sepet << false << ilk << QVariant("3YOL") << urun(bekleyen)
                                           << bekleyenMetin;
    // With no open orders both lines are empty and only the "\r" separator is left.
    QTest::newRow("representative, no open orders") << P << Izgara::Arama << true << ilk << QVariant("1VAR")
                                                    << urun(siparissiz) << "\r";
    // A customer never gets the order text; a 3YOL cell gives the caption instead.
    QTest::newRow("customer, 3YOL") << M << Izgara::Arama << true << ilk << QVariant("3YOL") << urun(bekleyen)
                                    << "Stok Tedarik Sürecinde";
    QTest::newRow("customer, 3ARA: legend caption") << M << Izgara::Arama << false << ilk << QVariant("3ARA")
                                                    << urun(bekleyen) << "Arayınız..";
    // On the balance grid a representative gets the pending text even for 5YOK and with the
    // setting off, while a customer's 3TOP there gets an empty string.
    QTest::newRow("balance grid, representative, no setting") << P << Izgara::SiparisBakiye << false << ilk
                                                               << QVariant("5YOK") << urun(bekleyen) << bekleyenMetin;
    QTest::newRow("balance grid, customer, 3TOP") << M << Izgara::SiparisBakiye << true << ilk << QVariant("3TOP")
                                                  << urun(bekleyen) << "";
    // The second stock location hint gives the caption even to a representative with the setting
    // on.
    QTest::newRow("location 2, representative, 3YOL") << P << Izgara::Arama << true << IpucuTuru::StokDurumuDiger
                                                      << QVariant("3YOL") << urun(bekleyen) << "Stok Tedarik Sürecinde";

    const auto alim = IpucuTuru::AlimSepet;
    // AlimSepet cell digits choose the phrases: 4 sums only other customers' baskets (2,5 from
    // T.IPUCU2, not the user's own 3), 3 says the item is in the basket, and 134 joins three
    // phrases; the double spaces are part of the expected text.
    QTest::newRow("4: other customers' baskets only") << M << Izgara::Arama << false << alim << QVariant("4")
                                                       << urun(bekleyen) << "Farklı sepetlerde 2,5 adet  var";
    QTest::newRow("134") << M << Izgara::Arama << false << alim << QVariant("134") << urun(bekleyen)
                         << "Bu Sene almış, Sepette var ve farklı sepetlerde 2,5 adet  var";
    QTest::newRow("4, no other basket") << M << Izgara::Arama << false << alim << QVariant("4") << urun(siparissiz)
                                        << "Farklı sepetlerde 0 adet  var";
    QTest::newRow("3") << M << Izgara::Arama << false << alim << QVariant("3") << urun(bekleyen) << "Sepette var";

    // The stoknot field decides whether a note is read at all; the note text only appears when the
    // flag is 1 and the stock card has a note.
    const QVariantMap notVar{{QStringLiteral("stoknot"), 1}};
    const QVariantMap notYok{{QStringLiteral("stoknot"), 0}};
    QTest::newRow("note") << M << Izgara::Arama << false << IpucuTuru::Not << QVariant(1) << urun(notlu, notVar)
                          << "Montajda conta değişmeli; 2 adet kullanılır.";
    QTest::newRow("note flag off") << M << Izgara::Arama << false << IpucuTuru::Not << QVariant(0)
                                   << urun(notlu, notYok) << "";
    QTest::newRow("note flag without a note") << M << Izgara::Arama << false << IpucuTuru::Not << QVariant(1)
                                              << urun(bekleyen, notVar) << "";

    const auto fabrika = IpucuTuru::FabrikaStok;
    // A customer gets this fixed text with the lead time from TERMIN_GUN (3); a representative
    // gets the supplier's ACIKLAMA with its update time formatted as day.month.year hour:minute.
    const QString musteriyeFabrika = QStringLiteral("Tedarikçi stoğunda mevcut; tahmini teslim 3 iş günü.");
    QTest::newRow("factory, representative") << P << Izgara::Arama << false << fabrika << QVariant("1")
                                             << urun(fabrikali)
                                             << "Üretici deposunda 40 adet (Güncelleme: 01.03.2026 09:30)";
    QTest::newRow("factory, customer") << M << Izgara::Arama << false << fabrika << QVariant("1") << urun(fabrikali)
                                       << musteriyeFabrika;
    // A "0" cell suppresses the factory hint on the search grid, but the basket grid fetches it
    // regardless of the cell.
    QTest::newRow("factory flag off, search grid") << M << Izgara::Arama << false << fabrika << QVariant("0")
                                                   << urun(fabrikali) << "";
    QTest::newRow("factory flag off, basket asks anyway") << M << Izgara::Sepet << false << fabrika << QVariant("0")
                                                          << urun(fabrikali) << musteriyeFabrika;

    // Seven discount rates of which only oran1 (10) and oran5 (3) are non-zero; the expected
    // "%10++3" fixes how they print, and the net prices come from the row, not from the cell value
    // 97.
    const QVariantMap fiyatlar{{QStringLiteral("oran1"), 10},  {QStringLiteral("oran2"), 0},
                               {QStringLiteral("oran3"), 0},   {QStringLiteral("oran4"), 0},
                               {QStringLiteral("oran5"), 3},   {QStringLiteral("oran6"), 0},
                               {QStringLiteral("oran7"), 0},   {QStringLiteral("netmaliyet"), 87.3},
                               {QStringLiteral("kdvnetmaliyet"), 104.76}};
    QTest::newRow("list price from the row") << M << Izgara::Arama << false << IpucuTuru::ListeFiyati << QVariant(97)
                                             << urun(bekleyen, fiyatlar)
                                             << "İskonto : %10++3\r\rNet Fiyat : 87,30 TL\rKDV'li Net Fiyat : 104,76 TL";
    // The cell value itself is formatted with two decimals in the Turkish locale: 1104,756 rounds
    // to 1.104,76.
    QTest::newRow("your price: the cell given") << M << Izgara::Arama << false << IpucuTuru::SizinFiyat
                                                << QVariant(1104.756) << urun(bekleyen) << "1.104,76";
    QTest::newRow("equivalents in the basket") << M << Izgara::Sepet << false << IpucuTuru::Muadil << QVariant("1")
                                               << urun(bekleyen) << "Muadili var, stokta mevcut";
    QTest::newRow("complementary") << M << Izgara::Arama << false << IpucuTuru::Tamamlayici << QVariant(1)
                                   << urun(bekleyen) << "Tamamlayıcısı var";
}

void TestUrunIpuclari::ipucu()
{
    QFETCH(Kim, kim);
    QFETCH(Izgara, izgara);
    QFETCH(bool, yolda);
    QFETCH(IpucuTuru, tur);
    QFETCH(QVariant, hucre);
    QFETCH(QVariantMap, satir);
    QFETCH(QString, beklenen);
    QCOMPARE(ipucu(kim, izgara, tur, hucre, satir, yolda), beklenen);
}

void TestUrunIpuclari::musteriSatiriYalnizPlasiyere()
{
    // The third argument adds the customer line; without it the text still ends with the carriage
    // return.
    QCOMPARE(bekleyenSiparisMetni(mDb, bekleyen, false), tedarikSatiri + QLatin1Char('\r'));
    QCOMPARE(bekleyenSiparisMetni(mDb, bekleyen, true), tedarikSatiri + QLatin1Char('\r') + musteriSatiri);
}

void TestUrunIpuclari::notHatasiSessiz()
{
    // The function drop runs in a transaction so the rollback restores it for later tests.
    mDb.begin();
    {
        // The elevated scope ends before the hint call, so the hint itself runs as the office
        // client.
        test::YoneticiOlarak yonetici(mDb);
        Query(mDb, QStringLiteral("DROP FUNCTION ap_GetStokBilgi(text)")).exec();
    }
    // With ap_GetStokBilgi gone, the note hint swallows the error and returns an empty string
    // instead of throwing.
    const QString not_ = ipucu(Kim::Musteri, Izgara::Arama, IpucuTuru::Not, 1,
                               {{QStringLiteral("stok_kodu"), notlu}, {QStringLiteral("stoknot"), 1}});
    // Rolling back before QCOMPARE matters: a failing QCOMPARE returns from the slot and would
    // otherwise leave the function dropped.
    mDb.rollback();
    QCOMPARE(not_, QString());
}

void TestUrunIpuclari::fabrikaHatasiYukari()
{
    mDb.begin();
    {
        test::YoneticiOlarak yonetici(mDb);
        Query(mDb, QStringLiteral("DROP FUNCTION ap_TedarikciStokAciklama(text, boolean)")).exec();
    }
    bool atti = false;
    try {
        // With ap_TedarikciStokAciklama gone, the factory hint has to let the DbError reach the
        // caller.
        ipucu(Kim::Musteri, Izgara::Arama, IpucuTuru::FabrikaStok, QStringLiteral("1"),
              {{QStringLiteral("stok_kodu"), fabrikali}});
    } catch (const DbError &) {
        atti = true;
    }
    // Rolls back before QVERIFY for the same reason as in notHatasiSessiz: a failure returns
    // early.
    mDb.rollback();
    QVERIFY(atti);
}

// QTEST_GUILESS_MAIN gives a QCoreApplication, enough for the database and locale code.
QTEST_GUILESS_MAIN(TestUrunIpuclari)
#include "tst_urunipuclari.moc"
