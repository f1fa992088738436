/*
 * Checks the stored procedures and plain statements behind the product detail dialogs against a
 * scratch database that holds a small fixture. initTestCase opens the connection, loads the
 * fixture and makes the session an office client, and every test after it relies on that state.
 * cleanupTestCase closes the connection before it releases the test database object. Each
 * data-driven test fetches its row and either calls a procedure through cagir or runs a statement
 * through calistir, binding values by name. It then walks the rows with next() and compares the
 * collected texts or numbers with the expected list. Where the template's demo rows share a table,
 * tests compare only fixture codes or pick out one known document.
 */
#include "db/database.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** Bound values of a statement or a procedure, each by parameter name. */
using Degerler = QList<test::Girdi>;

/** A movement row as the lists show it: document number and (for all movements) the running balance. */
using Hareketler = QList<QPair<QString, double>>;

} // namespace

// Registers both list aliases with the meta-type system, which QTest::addColumn<Degerler>,
// addColumn<Hareketler> and the matching QFETCH calls need for their column types.
Q_DECLARE_METATYPE(Degerler)
Q_DECLARE_METATYPE(Hareketler)

/**
 * The server side of the product detail views: equivalents priced as the search prices them,
 * OEM numbers, stock movements by company year, previous code, branch and representative,
 * customers' open orders, baskets holding a product, the demo pictures, and the plain
 * statements of the dialogs.
 */
class TestUrunDetayProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Every later test depends on the fixture rows it inserts and on
    // the office session it sets.
    void initTestCase();
    void cleanupTestCase();
    void equivalents_data();
    void equivalents();
    void equivalentsMatchTheSearch_data();
    void equivalentsMatchTheSearch();
    void oemNumbers_data();
    void oemNumbers();
    void customerMovements_data();
    void customerMovements();
    void allMovements_data();
    void allMovements();
    void movementDetail_data();
    void movementDetail();
    void openOrders_data();
    void openOrders();
    // Has no data rows: it cross-checks the open-order list against the stock hint's own statement
    // for one product.
    void openOrdersAgreeWithThePendingHint();
    void basketsHoldingAProduct_data();
    void basketsHoldingAProduct();
    void demoPicturesDecode_data();
    void demoPicturesDecode();
    // Checks the single demo product that carries one picture of each kind.
    void demoProductHasEveryKind();
    void dialogStatements_data();
    void dialogStatements();

private:
    /** Runs a statement and returns one column of every row, in result order. */
    QStringList sutun(const QString &sql, const Degerler &degerler, const QString &kolon);
    /** One column of every row left to read, in result order. */
    static QStringList sutun(Query &q, const QString &kolon);
    // Prepares sql on mDb, binds each value by name and executes it. The caller then owns the
    // query alone and reads it from its first next().
    std::unique_ptr<Query> calistir(const QString &sql, const Degerler &degerler);
    // Calls a stored procedure through the shared test helper on mDb. Unlike calistir, the result
    // comes back as a shared pointer.
    std::shared_ptr<Query> cagir(const QString &prosedur, const Degerler &degerler);

    // Owns the scratch database. It is created in initTestCase and reset only after mDb has been
    // closed.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // The single connection every test uses; it carries the office session set at the end of
    // initTestCase.
    Database mDb;
};

namespace {

// These procedure names are shared by several tests; kCariHareket and kStokHareket are the two
// movement lists that movementDetail reads side by side.
const QString kMuadil = QStringLiteral("ap_MuadilStok");
const QString kCariHareket = QStringLiteral("ap_GetCariStokHareket");
const QString kStokHareket = QStringLiteral("ap_GetStokHareket");
// This is the dialog's picture statement. UZANTI is the last three characters of the file name,
// upper-cased, so a '.jpeg' file yields 'PEG', as demoProductHasEveryKind expects.
const QString kResim = QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD");

/** The representative as the dialogs send it: the profile's code, NULL when empty. */
QVariant plasiyer(const QString &kod)
{
    // Only a null QString becomes a null QVariant. QStringLiteral("") stays an empty string, which
    // is how the data rows tell 'no code' and 'blank code' apart while expecting the same result.
    return kod.isNull() ? QVariant() : QVariant(kod);
}

} // namespace

void TestUrunDetayProsedurleri::initTestCase()
{
    // The scratch database comes first, because mDb is opened on it and both the script and
    // istemciOl below run on that connection.
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->yonetici());
    // Years 2030 and 2031 are companies of their own, so the demo's movements never mix in.
    // UD-4 moves across the year boundaries (2029-12-31, 2030-01-01, 2030-12-31, 2031-01-01),
    // in two branches and for customers of three representatives; U.0003 and U.0004 are
    // linked accounts of different representatives. UD-4-ESKI is UD-4's previous code.
    mDb.betik(QStringLiteral(R"(
        INSERT INTO tb_marka (MARKA, ACIKLAMA) VALUES ('UDMARKA', 'Deneme'), ('UDİKİNCİ', 'Öteki');
        INSERT INTO tb_kosul VALUES ('UK1', 'Deneme koşulu'), ('UK2', 'Öteki koşul');
        INSERT INTO tb_kosuliskonto (KOSUL_KODU, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) VALUES
         ('UK1', '', 10, 5, 0, 0, 0, 0, 0), ('UK2', '', 25, 0, 0, 0, 0, 0, 0);
        INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, plasiyer_kodu, aynicari) VALUES
         ('U.0001', 'Deneme Bayi', 'UK1', 'P01', ''), ('U.0002', 'Öteki Bayi', 'UK2', 'P02', ''),
         ('U.0003', 'Bağlı Bayi Merkez', 'UK1', 'P03', 'UDLINK'), ('U.0004', 'Bağlı Bayi Şube', 'UK1', 'P02', 'UDLINK');
        INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('UDTED', 'Deneme Tedarikçi A.Ş.');
        INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, MUADILID, ONCEKI_KOD, LISTE_FIAT, BR1_PAYDA,
                                  BR2_PAYDA, AKTIF) VALUES
         ('UD-1', 'UDTEST FİLTRE A', 'UDO-1', 'UDMARKA', 990001, NULL, 100, 2, 10, 'E'),
         ('UD-2', 'UDTEST FİLTRE B', 'UDO-2', 'UDİKİNCİ', 990001, NULL, 200, 1, 5, 'E'),
         ('UD-3', 'UDTEST FİLTRE C', 'UDO-3', 'UDMARKA', 990001, NULL, 300, 1, 1, 'H'),
         ('UD-4', 'UDTEST BALATA', 'UDO-4', 'UDMARKA', 0, 'UD-4-ESKI', 50, 1, 1, 'E'),
         ('UD-5', 'UDTEST KELEPÇE', NULL, NULL, 0, NULL, 10, 1, 1, 'E');
        INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, KRITIK_MIKTAR) VALUES ('UD-1', 1, 7, 2), ('UD-2', 1, 0, 0);
        INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, OEM_MARKA) VALUES
         ('UD-4', 'A-100', 'ÖNDER'), ('UD-4', 'B 200', NULL), ('UD-4', 'C.300', 'ARDA'), ('UD-4', 'D 400', ' '),
         ('UD-4', 'E 500', 'DORA'), ('UD-4', 'F 600', 'ÇAĞ');
        INSERT INTO tb_stoktablo (SIRKET, YIL) VALUES ('UDTEST2030', 2030), ('UDTEST2031', 2031);
        INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, STHAR_HTUR, STHAR_CARIKOD,
                              STHAR_ACIKLAMA, SUBE_KODU, DEPO_KODU, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_DOVTIP,
                              STHAR_DOVFIAT, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,
                              STRA_SATISK6, STHAR_MALFISK, STHAR_ODEGUN, PLASIYER_KODU, IRSALIYE_NO, IRSALIYE_TARIH,
                              S_YEDEK2) VALUES
         ('UD-4', 'UDS0', '2029-12-31', 9, 'C', 'H', 'U.0001', 'U.0001', 0, 1, 50, 50, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P01', NULL, NULL, NULL),
         ('UD-4', 'UDM1', '2030-01-01', 10, 'G', 'H', 'UDTED', 'UDTED', 0, 1, 30, 30, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, NULL, NULL, NULL, NULL),
         ('UD-4', 'UDS1', '2030-02-01', 3, 'C', 'H', 'U.0001', 'U.0001', 0, 1, 50, 42.5, 20, 1, 1.5, 0.00015, 2, 3, 4, 5, 6, 1, 30, 'P01', 'UDI1', '2030-02-03', 'DAG1'),
         ('UD-4', 'UDS2', '2030-03-01', 2, 'C', 'H', 'U.0002', 'U.0002', 0, 1, 50, 37.5, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P02', NULL, NULL, NULL),
         ('UD-4', 'UDS3', '2030-04-01', 1, 'C', 'H', 'U.0001', 'U.0001', 1, 3, 50, 42.5, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P01', NULL, NULL, NULL),
         ('UD-4', 'UDS4', '2030-05-01', 1, 'C', 'H', 'U.0003', 'U.0003', 0, 1, 50, 42.5, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P03', NULL, NULL, NULL),
         ('UD-4', 'UDS7', '2030-12-31', 1, 'C', 'H', 'U.0001', 'U.0001', 0, 1, 50, 42.5, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P01', NULL, NULL, NULL),
         ('UD-4', 'UDS5', '2031-01-01', 4, 'C', 'H', 'U.0001', 'U.0001', 0, 1, 55, 46.75, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P01', NULL, NULL, NULL),
         ('UD-4-ESKI', 'UDS6', '2030-06-01', 5, 'C', 'H', 'U.0001', 'U.0001', 0, 1, 40, 40, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 'P01', NULL, NULL, NULL);
        INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT,
                                STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9, C_YEDEK6, STHAR_HTUR, STHAR_GCKOD,
                                STHAR_CARIKOD, STHAR_ACIKLAMA, SUBE_KODU) VALUES
         ('UDO1', '6', 'UD-4', '2030-01-05', 10, 10, 4, 0, 0, 0, 0, NULL, 'H', 'C', 'U.0001', 'U.0001', 0),
         ('UDO2', '6', 'UD-4', '2030-01-06', 5, 5, 5, 0, 0, 0, 0, NULL, 'H', 'C', 'U.0001', 'U.0001', 0),
         ('UDO3', '6', 'UD-4', '2030-01-07', 5, 5, 0, 0, 0, 0, 0, NULL, 'K', 'C', 'U.0001', 'U.0001', 0),
         ('UDO4', '6', 'UD-4', '2030-01-08', 5, 5, 0, 0, 0, 0, 0, 'P', 'H', 'C', 'U.0001', 'U.0001', 0),
         ('UDO5', '7', 'UD-4', '2030-01-09', 5, 5, 0, 0, 0, 0, 0, NULL, 'H', 'G', 'UDTED', 'UDTED', 0),
         ('UDO6', '6', 'UD-4', '2030-01-10', 3, 3, 0, 0, 0, 0, 0, NULL, 'H', 'C', NULL, 'U.0002', 2),
         ('UDO7', '6', 'UD-4', '2030-01-11', 5, 5, 5, 1, 0, 0, 0, NULL, 'H', 'C', 'U.0001', 'U.0001', 0),
         ('UDO8', '6', 'UD-4', '2030-01-12', 5, 6, 5, 0, 0, 0, -1, NULL, 'H', 'C', 'U.0001', 'U.0001', 0),
         ('UDO9', '6', 'UD-4', '2030-01-13', 8, 2, 2, 0, 0, 0, -1, NULL, 'H', 'C', 'U.0001', 'U.0001', 0);
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, kayit_id, sp_not,
                              kayit_zamani) VALUES
         ('U.0002', 'UD-1', 4, 'H', '', 1, 'U.0002', '', '2030-03-01 09:00'),
         ('U.0001', 'UD-1', 6, 'E', 'P01', 2, 'P01', 'Acil gönderilsin', '2030-03-02 10:30'),
         ('U.0001', 'UD-2', 1, 'H', '', 1, 'U.0001', '', '2030-03-03 11:00');
        INSERT INTO tb_tamamlayici_urun (aciklama) VALUES ('UD Filtre Seti');
        INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu)
        SELECT TAMAMLAYICI_ID, k FROM tb_tamamlayici_urun CROSS JOIN unnest(ARRAY['UD-1', 'UD-2']) k
         WHERE aciklama = 'UD Filtre Seti';
    )"));
    // The calls run as the program does; office staff may name any customer or representative.
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
}

void TestUrunDetayProsedurleri::cleanupTestCase()
{
    // The connection is closed while the database it was opened on still exists; resetting mTestDb
    // afterwards releases that database.
    mDb.close();
    mTestDb.reset();
}

std::unique_ptr<Query> TestUrunDetayProsedurleri::calistir(const QString &sql, const Degerler &degerler)
{
    auto q = std::make_unique<Query>(mDb, sql);
    // Each Girdi unpacks into its parameter name and value, which are bound in list order before
    // exec.
    for (const auto &[ad, deger] : degerler)
        q->bind(ad, deger);
    q->exec();
    return q;
}

std::shared_ptr<Query> TestUrunDetayProsedurleri::cagir(const QString &prosedur, const Degerler &degerler)
{
    return test::cagir(mDb, prosedur, degerler);
}

QStringList TestUrunDetayProsedurleri::sutun(const QString &sql, const Degerler &degerler, const QString &kolon)
{
    // The temporary query returned by calistir lives until the end of this full expression, which
    // is long enough for the overload below to read all of it.
    return sutun(*calistir(sql, degerler), kolon);
}

QStringList TestUrunDetayProsedurleri::sutun(Query &q, const QString &kolon)
{
    // Reading starts wherever q stands: rows already consumed by next() are not included, and an
    // empty result gives an empty list.
    QStringList sonuc;
    while (q.next())
        sonuc << q.text(kolon);
    return sonuc;
}

void TestUrunDetayProsedurleri::equivalents_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("anahtar");
    // kodlar is compared after sorting, so it is given in alphabetical order. UD-3 shares group
    // 990001 but is stored with AKTIF 'H', and no row expects it.
    QTest::addColumn<QStringList>("kodlar");
    // netler holds the sorted net prices, and an empty list skips the price check. With UK1 the
    // prices chain as 100 × 0.90 × 0.95 = 85.5 and 200 × 0.90 × 0.95 = 171.
    QTest::addColumn<QList<double>>("netler");

    // UK1 chains 10% and 5%, UK2 takes 25%: list prices 100 and 200.
    QTest::newRow("customer with one condition") << QStringLiteral("U.0001") << QStringLiteral("990001")
                                                 << QStringList{QStringLiteral("UD-1"), QStringLiteral("UD-2")}
                                                 << QList<double>{85.5, 171.0};
    // UK2's single 25% leaves three quarters of the list prices: 100 × 0.75 = 75 and 200 × 0.75 =
    // 150.
    QTest::newRow("customer with another condition") << QStringLiteral("U.0002") << QStringLiteral("990001")
                                                     << QStringList{QStringLiteral("UD-1"), QStringLiteral("UD-2")}
                                                     << QList<double>{75.0, 150.0};
    // A null QString is bound as the key. Like spaces, '0' and an unknown group below, it must
    // return no rows at all.
    QTest::newRow("blank key is no group") << QStringLiteral("U.0001") << QString() << QStringList{} << QList<double>{};
    QTest::newRow("spaces are no group") << QStringLiteral("U.0001") << QStringLiteral("  ") << QStringList{}
                                         << QList<double>{};
    QTest::newRow("group 0 is no group") << QStringLiteral("U.0001") << QStringLiteral("0") << QStringList{}
                                         << QList<double>{};
    QTest::newRow("unknown group") << QStringLiteral("U.0001") << QStringLiteral("990002") << QStringList{}
                                   << QList<double>{};
    // The key is sent as one bound value, so text after the number must not widen the search, and
    // the row expects nothing.
    QTest::newRow("text as key") << QStringLiteral("U.0001") << QStringLiteral("990001 OR 1=1") << QStringList{}
                                 << QList<double>{};
}

void TestUrunDetayProsedurleri::equivalents()
{
    QFETCH(QString, cari);
    QFETCH(QString, anahtar);
    QFETCH(QStringList, kodlar);
    QFETCH(QList<double>, netler);

    // Each data row runs twice, once as a customer and once as a representative, and expects the
    // same codes and prices both times.
    for (const bool isPlasiyer : {false, true}) {
        auto q = cagir(kMuadil, {{QStringLiteral("CARIKOD"), cari},
                                    {QStringLiteral("MUADILID"), anahtar},
                                    {QStringLiteral("ISPLASIYER"), isPlasiyer}});
        QStringList bulunan;
        QList<double> bulunanNet;
        while (q->next()) {
            bulunan << q->text(QStringLiteral("STOK_KODU"));
            bulunanNet << q->real(QStringLiteral("NETMALIYET"));
            // The VAT price must be 1.2 times the net price, e.g. 85.5 × 1.2 = 102.6. QCOMPARE on
            // doubles compares with qFuzzyCompare, so rounding noise passes.
            QCOMPARE(q->real(QStringLiteral("KDVNETMALIYET")), bulunanNet.last() * 1.2);
        }
        // Codes and prices are sorted separately. This pairs them correctly here because UD-1 is
        // both the first code and the cheaper product (100 against 200).
        bulunan.sort();
        QCOMPARE(bulunan, kodlar);
        if (!netler.isEmpty()) {
            std::sort(bulunanNet.begin(), bulunanNet.end());
            QCOMPARE(bulunanNet, netler);
        }
    }
}

void TestUrunDetayProsedurleri::equivalentsMatchTheSearch_data()
{
    QTest::addColumn<QString>("cari");

    QTest::newRow("first customer") << QStringLiteral("U.0001");
    QTest::newRow("second customer") << QStringLiteral("U.0002");
    // U.YOK has no condition row. The test demands only that both procedures agree for it,
    // whatever price they give.
    QTest::newRow("unknown customer, undiscounted") << QStringLiteral("U.YOK");
}

void TestUrunDetayProsedurleri::equivalentsMatchTheSearch()
{
    QFETCH(QString, cari);

    // The dialog must show what the search's equivalents column would: same rows, same order, same figures.
    const QStringList kolonlar = {
        QStringLiteral("IMG"), QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MARKA"),
        QStringLiteral("URETICI_KODU"), QStringLiteral("br1_payda"), QStringLiteral("br2_payda"),
        QStringLiteral("STOKICON"), QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_DURUM1"),
        QStringLiteral("STOK_DURUM2"), QStringLiteral("STOK_BAKIYE"), QStringLiteral("STOK_BAKIYE1"),
        QStringLiteral("STOK_BAKIYE2"), QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET")};
    // Uses the same customer, key and ISPLASIYER value as the search call below, so any difference
    // comes from the procedures alone.
    auto muadil = cagir(kMuadil, {{QStringLiteral("CARIKOD"), cari},
                                     {QStringLiteral("MUADILID"), QStringLiteral("990001")},
                                     {QStringLiteral("ISPLASIYER"), false}});
    Degerler arama = {{QStringLiteral("CARIKOD"), cari},
                      {QStringLiteral("MUADIL"), QStringLiteral("990001")},
                      {QStringLiteral("KMP"), false},
                      {QStringLiteral("YENI"), false},
                      {QStringLiteral("ISPLASIYER"), false}};
    // Every other filter of ap_Liste is bound as a null QString, so only the equivalents key
    // MUADIL restricts the search.
    for (const QString &ad : {QStringLiteral("METIN"), QStringLiteral("MARKA"), QStringLiteral("ANAGRUP"),
                              QStringLiteral("ALTGRUP1"), QStringLiteral("ALTGRUP2"), QStringLiteral("ARACMARKA"),
                              QStringLiteral("ARACMODEL"), QStringLiteral("TAMAMLAYICI"), QStringLiteral("STOKDURUM")})
        arama << test::Girdi{ad, QString()};
    auto liste = cagir(QStringLiteral("ap_Liste"), arama);
    int satir = 0;
    // ap_Liste drives the loop. For each of its rows, ap_MuadilStok must have a row in the same
    // position with equal values in all sixteen listed columns.
    while (liste->next()) {
        QVERIFY(muadil->next());
        ++satir;
        for (const QString &kolon : kolonlar)
            QVERIFY2(muadil->value(kolon) == liste->value(kolon),
                     qPrintable(QStringLiteral("row %1, %2: %3 vs %4")
                                    .arg(satir)
                                    .arg(kolon, muadil->text(kolon), liste->text(kolon))));
    }
    // Once the search is exhausted, the equivalents list must be exhausted too, so neither side
    // may carry extra rows.
    QVERIFY(!muadil->next());
    // Two rows are expected: UD-1 and UD-2, the active members of group 990001.
    QCOMPARE(satir, 2);
}

void TestUrunDetayProsedurleri::oemNumbers_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("bilgi");

    // Makers sort in Turkish alphabetical order, which puts ÇAĞ between ARDA and DORA and ÖNDER
    // after them. Numbers whose maker is NULL or a single space come last, without a prefix.
    QTest::newRow("makers first in Turkish order, numbers without a maker last")
        << QStringLiteral("UD-4") << QStringLiteral("ARDA: C.300\nÇAĞ: F 600\nDORA: E 500\nÖNDER: A-100\nB 200\nD 400");
    // No OEM numbers, an unknown code and a code containing a quote each still expect exactly one
    // row, with empty text.
    QTest::newRow("product without OEM numbers") << QStringLiteral("UD-5") << QString();
    QTest::newRow("unknown product") << QStringLiteral("UD-YOK") << QString();
    // The quote must be taken as part of the code, so it matches no product.
    QTest::newRow("quote in the code") << QStringLiteral("UD-4' OR '1'='1") << QString();
}

void TestUrunDetayProsedurleri::oemNumbers()
{
    QFETCH(QString, stok);
    QFETCH(QString, bilgi);

    // The page shows the first row's text, so there is always exactly one.
    QCOMPARE(sutun(*cagir(QStringLiteral("ap_GetStokOEM"), {{QStringLiteral("STOKKODU"), stok}}),
                   QStringLiteral("BILGI")),
             QStringList{bilgi});
}

void TestUrunDetayProsedurleri::customerMovements_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("yil");
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<QStringList>("fisler");

    const QString u1 = QStringLiteral("U.0001"), y2030 = QStringLiteral("UDTEST2030");
    // These are U.0001's 2030 lines: UDS1 and UDS7 in branch 0 and UDS3 in branch 1. UDS0, dated
    // 2029-12-31, and UDS5, dated 2031-01-01, fall outside the company year.
    const QStringList u1in2030 = {QStringLiteral("UDS1"), QStringLiteral("UDS3"), QStringLiteral("UDS7")};
    QTest::newRow("the year's lines in both branches, first and last day")
        << QStringLiteral("UD-4") << u1 << y2030 << QString() << u1in2030;
    QTest::newRow("the next year") << QStringLiteral("UD-4") << u1 << QStringLiteral("UDTEST2031") << QString()
                                   << QStringList{QStringLiteral("UDS5")};
    QTest::newRow("by the previous code") << QStringLiteral("UD-4-ESKI") << u1 << y2030 << QString()
                                          << QStringList{QStringLiteral("UDS6")};
    // YIL takes a company name from tb_stoktablo, not a year, so '2030' names no company and
    // yields nothing.
    QTest::newRow("unknown company") << QStringLiteral("UD-4") << u1 << QStringLiteral("2030") << QString()
                                     << QStringList{};
    // P01 is U.0001's own representative, so it sees the same rows as no representative at all,
    // while P02 below sees none.
    QTest::newRow("the customer's representative") << QStringLiteral("UD-4") << u1 << y2030 << QStringLiteral("P01")
                                                   << u1in2030;
    QTest::newRow("blank representative is everyone") << QStringLiteral("UD-4") << u1 << y2030 << QStringLiteral("")
                                                      << u1in2030;
    QTest::newRow("another representative") << QStringLiteral("UD-4") << u1 << y2030 << QStringLiteral("P02")
                                            << QStringList{};
    // UDS4 belongs to U.0003, whose representative is P03. U.0003 shares the link UDLINK with
    // U.0004, whose representative is P02, so P02 sees the line.
    QTest::newRow("representative of a linked account")
        << QStringLiteral("UD-4") << QStringLiteral("U.0003") << y2030 << QStringLiteral("P02")
        << QStringList{QStringLiteral("UDS4")};
    // P01 represents neither U.0003 nor U.0004, so the linked account's line stays hidden.
    QTest::newRow("representative of neither linked account")
        << QStringLiteral("UD-4") << QStringLiteral("U.0003") << y2030 << QStringLiteral("P01") << QStringList{};
    // U.0004 is linked to U.0003 yet lists none of U.0003's lines. The link widens what a
    // representative may see, not which customer's lines are listed.
    QTest::newRow("customer without movements") << QStringLiteral("UD-4") << QStringLiteral("U.0004") << y2030
                                                << QString() << QStringList{};
}

void TestUrunDetayProsedurleri::customerMovements()
{
    QFETCH(QString, stok);
    QFETCH(QString, cari);
    QFETCH(QString, yil);
    QFETCH(QString, plasiyerKodu);
    QFETCH(QStringList, fisler);

    // The dialog sends NULL for an empty profile code; a blank one must mean the same.
    auto q = cagir(kCariHareket, {{QStringLiteral("STOKKODU"), stok},
                                     {QStringLiteral("CARIKOD"), cari},
                                     {QStringLiteral("YIL"), yil},
                                     {QStringLiteral("PLASIYERKODU"), plasiyer(plasiyerKodu)}});
    QStringList bulunan;
    while (q->next()) {
        bulunan << q->text(QStringLiteral("FISNO"));
        // A customer must not learn the product's stock balance from this list.
        QVERIFY(!q->hasColumn(QStringLiteral("YBAKIYE")));
    }
    // The expected lists are in date order (UDS1, UDS3, UDS7), so this comparison also checks the
    // procedure's ordering.
    QCOMPARE(bulunan, fisler);
}

void TestUrunDetayProsedurleri::allMovements_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<int>("sube");
    QTest::addColumn<QString>("yil");
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<Hareketler>("hareketler");

    const QString y2030 = QStringLiteral("UDTEST2030");
    // The running balance starts at zero in each company year. UDM1 brings in 10, and then outs of
    // 3, 2, 1, 1 and 1 leave 7, 5, 4, 3 and 2.
    QTest::newRow("every branch, balance over the year")
        << QStringLiteral("UD-4") << 0 << y2030 << QString()
        << Hareketler{{QStringLiteral("UDM1"), 10}, {QStringLiteral("UDS1"), 7}, {QStringLiteral("UDS2"), 5},
                      {QStringLiteral("UDS3"), 4}, {QStringLiteral("UDS4"), 3}, {QStringLiteral("UDS7"), 2}};
    // Branch 1 holds only UDS3, and its balance starts from zero there: 0 − 1 = −1.
    QTest::newRow("one branch") << QStringLiteral("UD-4") << 1 << y2030 << QString()
                                << Hareketler{{QStringLiteral("UDS3"), -1}};
    // UDS2 and UDS4 are hidden from P01, yet UDS3 still shows 4 rather than 5, because the balance
    // counts every line of the year, hidden ones included. The supplier's UDM1 has no
    // representative and is shown.
    QTest::newRow("representative: others' customers left out, balance kept")
        << QStringLiteral("UD-4") << 0 << y2030 << QStringLiteral("P01")
        << Hareketler{{QStringLiteral("UDM1"), 10}, {QStringLiteral("UDS1"), 7}, {QStringLiteral("UDS3"), 4},
                      {QStringLiteral("UDS7"), 2}};
    // P02 sees its customer U.0002 (UDS2), U.0003's UDS4 through U.0004 on the same link, and
    // UDM1. The balances again come from all lines.
    QTest::newRow("representative sees linked accounts")
        << QStringLiteral("UD-4") << 0 << y2030 << QStringLiteral("P02")
        << Hareketler{{QStringLiteral("UDM1"), 10}, {QStringLiteral("UDS2"), 5}, {QStringLiteral("UDS4"), 3}};
    // UDS5 is alone in UDTEST2031, so its balance is 0 − 4; the 2 that 2030 closes with is not
    // carried over.
    QTest::newRow("next year starts its own balance")
        << QStringLiteral("UD-4") << 0 << QStringLiteral("UDTEST2031") << QString()
        << Hareketler{{QStringLiteral("UDS5"), -4}};
    // The old code's own line UDS6, an out of 5, gives −5, and none of the current code's lines
    // are merged in.
    QTest::newRow("previous code") << QStringLiteral("UD-4-ESKI") << 0 << y2030 << QString()
                                   << Hareketler{{QStringLiteral("UDS6"), -5}};
    QTest::newRow("unknown company") << QStringLiteral("UD-4") << 0 << QStringLiteral("YOK") << QString()
                                     << Hareketler{};
}

void TestUrunDetayProsedurleri::allMovements()
{
    QFETCH(QString, stok);
    QFETCH(int, sube);
    QFETCH(QString, yil);
    QFETCH(QString, plasiyerKodu);
    QFETCH(Hareketler, hareketler);

    // The party's name: a customer's from the ordering system, a supplier's from the ERP.
    const QHash<QString, QString> taraflar = {{QStringLiteral("UDTED"), QStringLiteral("Deneme Tedarikçi A.Ş.")},
                                              {QStringLiteral("U.0001"), QStringLiteral("Deneme Bayi")},
                                              {QStringLiteral("U.0002"), QStringLiteral("Öteki Bayi")},
                                              {QStringLiteral("U.0003"), QStringLiteral("Bağlı Bayi Merkez")}};
    auto q = cagir(kStokHareket, {{QStringLiteral("STOKKODU"), stok},
                                     {QStringLiteral("SUBEKODU"), sube},
                                     {QStringLiteral("YIL"), yil},
                                     {QStringLiteral("PLASIYERKODU"), plasiyer(plasiyerKodu)}});
    Hareketler bulunan;
    while (q->next()) {
        bulunan.append({q->text(QStringLiteral("FISNO")), q->real(QStringLiteral("YBAKIYE"))});
        // The expected name is looked up by the line's party code. A party missing from taraflar
        // would expect an empty name.
        QCOMPARE(q->text(QStringLiteral("ACIKLAMA")), taraflar.value(q->text(QStringLiteral("STHAR_CARIKOD"))));
        // The list colours rows by direction; in and out go to their own columns.
        const bool giris = q->text(QStringLiteral("STHAR_GCKOD")) == QLatin1String("G");
        // For an in-line (GCKOD 'G') the out column must be zero and the in column positive; every
        // other code expects the reverse.
        QCOMPARE(q->real(giris ? QStringLiteral("CLC_CIKIS_MIK") : QStringLiteral("CLC_GIRIS_MIK")), 0.0);
        QVERIFY(q->real(giris ? QStringLiteral("CLC_GIRIS_MIK") : QStringLiteral("CLC_CIKIS_MIK")) > 0);
    }
    // The pairs are compared in order, so this also checks that UDM1 on 2030-01-01 comes first and
    // the rest follow by date.
    QCOMPARE(bulunan, hareketler);
}

void TestUrunDetayProsedurleri::movementDetail_data()
{
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<QVariant>("beklenen");

    // Every expected value belongs to the fixture's line UDS1, which is U.0001's sale of 3 on
    // 2030-02-01.
    QTest::newRow("date") << QStringLiteral("STHAR_TARIH") << QVariant(QDate(2030, 2, 1));
    QTest::newRow("kind") << QStringLiteral("STHAR_HTUR") << QVariant(QStringLiteral("H"));
    QTest::newRow("net price") << QStringLiteral("STHAR_NF") << QVariant(42.5);
    // KDVLI is the net price with 20% VAT added: 42.5 × 1.2 = 51.
    QTest::newRow("price with VAT") << QStringLiteral("KDVLI") << QVariant(51.0);
    // Codes and counts such as currency, branch and warehouse are given as doubles, which sends
    // them to the real() comparison in movementDetail.
    QTest::newRow("currency") << QStringLiteral("STHAR_DOVTIP") << QVariant(1.0);
    QTest::newRow("currency price") << QStringLiteral("STHAR_DOVFIAT") << QVariant(1.5);
    QTest::newRow("branch") << QStringLiteral("SUBE_KODU") << QVariant(0.0);
    QTest::newRow("warehouse") << QStringLiteral("DEPO_KODU") << QVariant(1.0);
    QTest::newRow("in") << QStringLiteral("CLC_GIRIS_MIK") << QVariant(0.0);
    // UDS1 is an out-line of 3, so only the out column carries its quantity.
    QTest::newRow("out") << QStringLiteral("CLC_CIKIS_MIK") << QVariant(3.0);
    QTest::newRow("gross price") << QStringLiteral("STHAR_BF") << QVariant(50.0);
    QTest::newRow("VAT rate") << QStringLiteral("STHAR_KDV") << QVariant(20.0);
    QTest::newRow("representative") << QStringLiteral("PLASIYER_KODU") << QVariant(QStringLiteral("P01"));
    QTest::newRow("line text") << QStringLiteral("STHAR_ACIKLAMA") << QVariant(QStringLiteral("U.0001"));
    QTest::newRow("dispatch note") << QStringLiteral("IRSALIYE_NO") << QVariant(QStringLiteral("UDI1"));
    QTest::newRow("dispatch date") << QStringLiteral("IRSALIYE_TARIH") << QVariant(QDate(2030, 2, 3));
    QTest::newRow("discount 1 as percent") << QStringLiteral("STHAR_SATISK1") << QVariant(15.0);
    QTest::newRow("discount 2") << QStringLiteral("STHAR_SATISK2") << QVariant(2.0);
    QTest::newRow("discount 3") << QStringLiteral("STRA_SATISK3") << QVariant(3.0);
    QTest::newRow("discount 4") << QStringLiteral("STRA_SATISK4") << QVariant(4.0);
    QTest::newRow("discount 5") << QStringLiteral("STRA_SATISK5") << QVariant(5.0);
    QTest::newRow("discount 6") << QStringLiteral("STRA_SATISK6") << QVariant(6.0);
    QTest::newRow("free goods discount") << QStringLiteral("STHAR_MALFISK") << QVariant(1.0);
    QTest::newRow("payment days") << QStringLiteral("STHAR_ODEGUN") << QVariant(30.0);
    QTest::newRow("distributor") << QStringLiteral("S_YEDEK2") << QVariant(QStringLiteral("DAG1"));
}

void TestUrunDetayProsedurleri::movementDetail()
{
    QFETCH(QString, kolon);
    QFETCH(QVariant, beklenen);

    // The detail dialog reads the focused row of either list, so both must carry every field.
    const QList<std::pair<QString, Degerler>> listeler = {
        {kCariHareket,
         {{QStringLiteral("STOKKODU"), QStringLiteral("UD-4")},
          {QStringLiteral("CARIKOD"), QStringLiteral("U.0001")},
          {QStringLiteral("YIL"), QStringLiteral("UDTEST2030")},
          {QStringLiteral("PLASIYERKODU"), QVariant()}}},
        {kStokHareket,
         {{QStringLiteral("STOKKODU"), QStringLiteral("UD-4")},
          {QStringLiteral("SUBEKODU"), 0},
          {QStringLiteral("YIL"), QStringLiteral("UDTEST2030")},
          {QStringLiteral("PLASIYERKODU"), QVariant()}}}};
    // Both lists are opened for the same product and company year with a null representative, and
    // each must contain UDS1.
    for (const auto &[prosedur, degerler] : listeler) {
        auto q = cagir(prosedur, degerler);
        bool bulundu = false;
        // The loop stops at the first UDS1 row and leaves the query on it, so the column is read
        // from that row.
        while (!bulundu && q->next())
            bulundu = q->text(QStringLiteral("FISNO")) == QLatin1String("UDS1");
        QVERIFY(bulundu);
        // The expected value's type picks the comparison: doubles go through real(), dates through
        // toDate(), and everything else is compared as text.
        if (beklenen.typeId() == QMetaType::Double)
            QCOMPARE(q->real(kolon), beklenen.toDouble());
        else if (beklenen.typeId() == QMetaType::QDate)
            QCOMPARE(q->value(kolon).toDate(), beklenen.toDate());
        else
            QCOMPARE(q->text(kolon), beklenen.toString());
    }
}

void TestUrunDetayProsedurleri::openOrders_data()
{
    // The remaining quantity is ordered minus delivered, the delivered part being FIRMA_DOVTUT;
    // for UDO1 that is 10 − 4 = 6.
    QTest::addColumn<int>("sube");
    // Each row is joined into one string so a whole line compares at once. Lines run newest first,
    // from UDO8 on 2030-01-12 down to UDO1 on 2030-01-05.
    QTest::addColumn<QStringList>("satirlar");

    // Line: document, customer, customer name, ordered, delivered, remaining.
    const QString o1 = QStringLiteral("UDO1|U.0001|Deneme Bayi|10|4|6");
    // UDO6 has no customer code, so its customer and name must come from the line text U.0002. It
    // sits in branch 2.
    const QString o6 = QStringLiteral("UDO6|U.0002|Öteki Bayi|3|0|3");
    // UDO7 is fully delivered (5 of 5) but stays open because its free-goods discount of 1 differs
    // from the delivered 0, which leaves a remaining quantity of 0.
    const QString o7 = QStringLiteral("UDO7|U.0001|Deneme Bayi|5|5|0");
    // UDO8 has L_YEDEK9 set to -1, so it is judged on its second quantity, 6 against 5 delivered,
    // and stays open. Its remaining quantity still shows 5 − 5 = 0.
    const QString o8 = QStringLiteral("UDO8|U.0001|Deneme Bayi|5|5|0");
    // Delivered (UDO2), closed (UDO3), marked P (UDO4), supplier order (UDO5) and a line judged
    // on its second quantity (UDO9) are not open.
    QTest::newRow("every branch, newest first") << 0 << QStringList{o8, o7, o6, o1};
    // SUBEKODU 0 lists every branch, which is why branch 2's UDO6 appears in the row above; naming
    // branch 2 leaves only UDO6.
    QTest::newRow("one branch, customer only in the line text") << 2 << QStringList{o6};
    QTest::newRow("branch without orders") << 1 << QStringList{};
}

void TestUrunDetayProsedurleri::openOrders()
{
    QFETCH(int, sube);
    QFETCH(QStringList, satirlar);

    auto q = cagir(QStringLiteral("ap_StokMusteriSiparis"),
                      {{QStringLiteral("STOKKODU"), QStringLiteral("UD-4")}, {QStringLiteral("SUBEKODU"), sube}});
    QStringList bulunan;
    while (q->next()) {
        // Every line must be for the product asked about, whichever branch it comes from.
        QCOMPARE(q->text(QStringLiteral("STOK_KODU")), QStringLiteral("UD-4"));
        // QString::number prints 6.0 as '6' and 0.0 as '0', which is how the expected texts write
        // the quantities.
        bulunan << QStringList{q->text(QStringLiteral("FISNO")), q->text(QStringLiteral("CARI_KOD")),
                               q->text(QStringLiteral("CARI_ISIM")),
                               QString::number(q->real(QStringLiteral("STHAR_GCMIK"))),
                               QString::number(q->real(QStringLiteral("TESLIMMIK"))),
                               QString::number(q->real(QStringLiteral("KALANMIK")))}
                       .join(QLatin1Char('|'));
    }
    QCOMPARE(bulunan, satirlar);
}

void TestUrunDetayProsedurleri::openOrdersAgreeWithThePendingHint()
{
    // The stock-state hint counts the open customer orders of branch 0 with its own statement;
    // the list's branch-0 lines must add up to the same quantity.
    auto ipucu = calistir(
        QStringLiteral("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) AS ACIK FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0) "
                       "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
                       "(STHAR_MALFISK <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> "
                       "FIRMA_DOVTUT) OR (KKMALF <> FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1))) AND ( "
                       "COALESCE(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU GROUP BY STOK_KODU"),
        {{QStringLiteral("STOKKODU"), QStringLiteral("UD-4")}});
    // The statement groups by product, so one row is expected. In branch 0 only UDO1 adds anything
    // (10 − 4 = 6), UDO7 and UDO8 add 0, and UDO9 is left out because its second quantity 2
    // matches the delivered 2.
    QVERIFY(ipucu->next());
    // SUBEKODU 0 returns every branch, so branch 2's UDO6 has to be skipped below to match the
    // hint's branch filter.
    auto liste = cagir(QStringLiteral("ap_StokMusteriSiparis"),
                          {{QStringLiteral("STOKKODU"), QStringLiteral("UD-4")}, {QStringLiteral("SUBEKODU"), 0}});
    double toplam = 0;
    while (liste->next()) {
        if (liste->integer(QStringLiteral("SUBE_KODU")) == 0)
            toplam += liste->real(QStringLiteral("KALANMIK"));
    }
    QCOMPARE(toplam, ipucu->real(QStringLiteral("ACIK")));
    // The fixed 6 pins the value, so a change shared by both statements is still caught.
    QCOMPARE(toplam, 6.0);
}

void TestUrunDetayProsedurleri::basketsHoldingAProduct_data()
{
    QTest::addColumn<QString>("stok");
    // KAYIT_ID shows who entered the line: the representative code P01 for a line entered by a
    // representative, or the customer's own code.
    QTest::addColumn<QStringList>("satirlar");

    // Line: customer name, product name, quantity, terminal, entered by, representative flag, note.
    QTest::newRow("two baskets, latest first")
        << QStringLiteral("UD-1")
        << QStringList{QStringLiteral("Deneme Bayi|UDTEST FİLTRE A|6|2|P01|E|Acil gönderilsin"),
                       QStringLiteral("Öteki Bayi|UDTEST FİLTRE A|4|1|U.0002|H|")};
    // The expected lines are latest first: U.0001's entry of 2030-03-02 comes before U.0002's of
    // 2030-03-01.
    QTest::newRow("one basket") << QStringLiteral("UD-2")
                                << QStringList{QStringLiteral("Deneme Bayi|UDTEST FİLTRE B|1|1|U.0001|H|")};
    // UD-5 sits in no basket, so the list is empty.
    QTest::newRow("in no basket") << QStringLiteral("UD-5") << QStringList{};
}

void TestUrunDetayProsedurleri::basketsHoldingAProduct()
{
    QFETCH(QString, stok);
    QFETCH(QStringList, satirlar);

    auto q = cagir(QStringLiteral("ap_StokSepetListesi"), {{QStringLiteral("STOKKODU"), stok}});
    QStringList bulunan;
    // Starts as a null QDateTime, so the first row always passes the ordering check.
    QDateTime onceki;
    while (q->next()) {
        QCOMPARE(q->text(QStringLiteral("STOK_KODU")), stok);
        const QDateTime zaman = q->value(QStringLiteral("KAYIT_ZAMANI")).toDateTime();
        QVERIFY(zaman.isValid());
        // Each entry time must not be later than the previous one; equal times would also pass.
        QVERIFY(onceki.isNull() || zaman <= onceki);
        onceki = zaman;
        // An empty note leaves a trailing '|' in the joined line, as the expected strings show.
        bulunan << QStringList{q->text(QStringLiteral("CARI_ISIM")), q->text(QStringLiteral("STOK_ADI")),
                               QString::number(q->real(QStringLiteral("MIKTAR"))), q->text(QStringLiteral("TERMINAL_NO")),
                               q->text(QStringLiteral("KAYIT_ID")), q->text(QStringLiteral("PLASIYERMI")),
                               q->text(QStringLiteral("SP_NOT"))}
                       .join(QLatin1Char('|'));
    }
    QCOMPARE(bulunan, satirlar);
}

void TestUrunDetayProsedurleri::demoPicturesDecode_data()
{
    QTest::addColumn<QString>("uzanti");
    QTest::addColumn<QByteArray>("bicim");
    QTest::addColumn<int>("kareler");

    QTest::newRow("BMP") << QStringLiteral("BMP") << QByteArray("bmp") << 1;
    QTest::newRow("PNG") << QStringLiteral("PNG") << QByteArray("png") << 1;
    // The GIF is expected to hold two frames, which the read loop counts one by one.
    QTest::newRow("GIF, animated") << QStringLiteral("GIF") << QByteArray("gif") << 2;
    // The extension is 'JPG', while the reader's format name is 'jpeg'.
    QTest::newRow("JPG") << QStringLiteral("JPG") << QByteArray("jpeg") << 1;
}

void TestUrunDetayProsedurleri::demoPicturesDecode()
{
    QFETCH(QString, uzanti);
    QFETCH(QByteArray, bicim);
    QFETCH(int, kareler);

    // Every picture of the demo decodes in the format its extension names, as the dialog decodes it.
    auto q = calistir(QStringLiteral("SELECT KOD, BILGI FROM TBLEVRAK WHERE UPPER(RIGHT(DOSYAADI,3)) = :U"),
                      {{QStringLiteral("U"), uzanti}});
    int adet = 0;
    while (q->next()) {
        ++adet;
        // The bytes are copied out of the row so the QBuffer has an array of its own to read. The
        // buffer is opened read-only before the reader uses it.
        QByteArray veri = q->value(QStringLiteral("BILGI")).toByteArray();
        QBuffer tampon(&veri);
        tampon.open(QIODevice::ReadOnly);
        // The format is forced from the extension instead of being guessed from the content, so a
        // file whose bytes don't match its name fails to decode.
        QImageReader okuyucu(&tampon, bicim);
        int okunan = 0;
        // canRead turns false after the last frame, so okunan ends up as the frame count.
        while (okuyucu.canRead()) {
            const QImage resim = okuyucu.read();
            QVERIFY2(!resim.isNull(), qPrintable(q->text(QStringLiteral("KOD")) + QLatin1Char(' ') + okuyucu.errorString()));
            ++okunan;
        }
        QCOMPARE(okunan, kareler);
    }
    // Without this check, a kind with no pictures would pass the loop without testing anything, so
    // an empty template fails here.
    QVERIFY2(adet > 0, "the template has no demo pictures of this kind; rebuild it with server/install-db --demo");
}

void TestUrunDetayProsedurleri::demoProductHasEveryKind()
{
    // Exactly one demo document has a '.jpeg' name. Its KOD identifies the product whose documents
    // are listed next.
    const QStringList kodlar = sutun(QStringLiteral("SELECT KOD FROM TBLEVRAK WHERE lower(DOSYAADI) LIKE '%.jpeg'"), {},
                                     QStringLiteral("KOD"));
    QCOMPARE(kodlar.size(), 1);
    // kResim gives the extension of every document of that code. Sorted, they must be exactly one
    // of each kind, with 'PEG' coming from the '.jpeg' file.
    QStringList uzantilar = sutun(kResim, {{QStringLiteral("KOD"), kodlar.first()}}, QStringLiteral("UZANTI"));
    uzantilar.sort();
    QCOMPARE(uzantilar, (QStringList{QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"),
                                     QStringLiteral("PEG"), QStringLiteral("PNG")}));
}

void TestUrunDetayProsedurleri::dialogStatements_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<Degerler>("degerler");
    QTest::addColumn<QString>("kolon");
    QTest::addColumn<QStringList>("beklenen");

    // Suppliers are the distinct non-empty MARKA values of VW_LISTE; the fixture adds UDMARKA and
    // UDİKİNCİ.
    const QString tedarikci =
        QStringLiteral("SELECT MARKA FROM VW_LISTE where COALESCE(MARKA,'')<>'' GROUP BY MARKA order by MARKA");
    // U.0001 and U.0002 are stored with an empty link, so without AYNICARI <> '' the empty key of
    // the third row would match them.
    const QString bagli = QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI");
    QTest::newRow("suppliers: each once, none empty")
        << tedarikci << Degerler{} << QStringLiteral("MARKA")
        << QStringList{QStringLiteral("UDMARKA"), QStringLiteral("UDİKİNCİ")};
    QTest::newRow("linked accounts") << bagli << Degerler{{QStringLiteral("AYNICARI"), QStringLiteral("UDLINK")}}
                                     << QStringLiteral("CARI_KOD")
                                     << QStringList{QStringLiteral("U.0003"), QStringLiteral("U.0004")};
    QTest::newRow("no linked accounts for an empty key")
        << bagli << Degerler{{QStringLiteral("AYNICARI"), QStringLiteral("")}} << QStringLiteral("CARI_KOD") << QStringList{};
    // Only the fixture's two companies start with 'U', so the demo's years drop out of the
    // comparison.
    QTest::newRow("years, newest first")
        << QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC") << Degerler{}
        << QStringLiteral("SIRKET") << QStringList{QStringLiteral("UDTEST2031"), QStringLiteral("UDTEST2030")};
    QTest::newRow("previous code")
        << QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU")
        << Degerler{{QStringLiteral("STKODU"), QStringLiteral("UD-4")}} << QStringLiteral("ONCEKI_KOD")
        << QStringList{QStringLiteral("UD-4-ESKI")};
    // UD-2 belongs to the set 'UD Filtre Seti', which the fixture builds with UD-1; the set's
    // description also passes the 'U' filter.
    QTest::newRow("complementary groups of a product")
        << QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu")
        << Degerler{{QStringLiteral("stok_kodu"), QStringLiteral("UD-2")}} << QStringLiteral("aciklama")
        << QStringList{QStringLiteral("UD Filtre Seti")};
}

void TestUrunDetayProsedurleri::dialogStatements()
{
    QFETCH(QString, sql);
    QFETCH(Degerler, degerler);
    QFETCH(QString, kolon);
    QFETCH(QStringList, beklenen);

    // The demo fills these tables too: only the fixture's entries are compared, in the order read.
    QStringList bulunan;
    for (const QString &deger : sutun(sql, degerler, kolon)) {
        // Only the MARKA column must never be empty; values in the other columns may be.
        QVERIFY(!deger.isEmpty() || kolon != QLatin1String("MARKA"));
        // All fixture values start with 'U' (U.…, UD…, UDTEST…), which is how they are told apart
        // from the demo's rows while the read order is kept.
        if (deger.startsWith(QLatin1String("U")))
            bulunan << deger;
    }
    QCOMPARE(bulunan, beklenen);
}

QTEST_GUILESS_MAIN(TestUrunDetayProsedurleri)
#include "tst_urundetayprosedurleri.moc"
