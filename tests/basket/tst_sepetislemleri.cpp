/*
 * Exercises SepetIslemleri and TakipListesi through per-account sessions from test::Oturumlar on a
 * TestDatabase. The database gets kSepetUrunleri once and kSepetSatirlari before every case. A
 * case picks the account (the demo customer, representative P01 or the office), builds a
 * SepetKapsami with kapsam and calls the operation on that account's connection. It then checks
 * the returned rows and totals, or reads the baskets back through the administrator's connection
 * via sepet(). Refused calls must throw DbError with state 42501 and leave all three baskets
 * unchanged. Changed baskets are compared as product:quantity:mark strings.
 */
#include "basket/sepetislemleri.h"
#include "basket/takiplistesi.h"
#include "core/tprogramuser.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "sepetfiksturu.h"
#include "testdatabase.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace b2b;

namespace {

const QString kMusteri = QStringLiteral("120.01.0001");
const QString kPlasiyer = QStringLiteral("P01");
const QString kOfis = QStringLiteral("OFIS");
/** P01's customer without a condition. */
const QString kDiger = QStringLiteral("TS.0002");
/** P02's customer: outside P01's restriction and unlinked to the demo customer. */
const QString kYabanci = QStringLiteral("TS.0003");

/** Inputs of a basket call as the page sends them. */
SepetKapsami kapsam(const QString &cari, const QString &plasiyermi, const QString &plasiyer, int terminal, bool tumu)
{
    // Customer rows pass plasiyermi H, and representative and office rows pass E. tumu selects the
    // whole basket instead of the caller's own lines on terminalNo.
    return SepetKapsami{.cariKodu = cari, .plasiyermi = plasiyermi, .plasiyerKodu = plasiyer, .terminalNo = terminal, .tumu = tumu};
}

using Islem = std::function<void(Database &)>;

} // namespace

// Registered so both can be QTest data columns; an Islem lets a data row carry the call to make.
Q_DECLARE_METATYPE(SepetKapsami)
Q_DECLARE_METATYPE(Islem)

/**
 * The basket page's server calls under every kind of session: which lines each scope lists,
 * deletes, marks and moves, the totals of the marked lines, the refusals, and the follow list.
 * The fixture and its worked-out line amounts are in sepetfiksturu.h.
 */
class TestSepetIslemleri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void listingAndTotals_data();
    void listingAndTotals();
    void linePricesAgreeWithTheDialog();
    void satisfiableTotals_data();
    void satisfiableTotals();
    void refusals_data();
    void refusals();
    void changes_data();
    void changes();
    void moveLines_data();
    void moveLines();
    void followLists_data();
    void followLists();
    void addToFollowList_data();
    void addToFollowList();
    void arrivalsGoIntoTheBasket();

private:
    // Every account except the demo customer is opened with the second argument true. Connections
    // come from mOturumlar, which lives for the whole run.
    Database &hesap(const QString &kod) { return mOturumlar->baglanti(kod, kod != kMusteri); }
    /** A customer's basket as "product:quantity:mark" in key order. */
    QStringList sepet(const QString &cari) { return test::sepetSatirlari(mYonetici, cari); }

    std::unique_ptr<test::TestDatabase> mTestDb;
    std::unique_ptr<test::Oturumlar> mOturumlar;
    Database mYonetici;
};

void TestSepetIslemleri::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mTestDb->yonetici());
    // Products are inserted once per run. Lines are rewritten in init, because most cases delete,
    // mark or move them.
    mYonetici.betik(test::kSepetUrunleri);
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
}

void TestSepetIslemleri::init()
{
    // Runs before each case, so each case starts from the fixture's lines whatever the previous
    // case did.
    mYonetici.betik(test::kSepetSatirlari);
}

void TestSepetIslemleri::cleanupTestCase()
{
    // Sessions are closed first, then the administrator's connection, then the database they all
    // use.
    mOturumlar.reset();
    mYonetici.close();
    mTestDb.reset();
}

void TestSepetIslemleri::listingAndTotals_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<SepetKapsami>("girdi");
    QTest::addColumn<QStringList>("urunler");
    QTest::addColumn<QList<double>>("toplamlar"); // brut, line discounts, all discounts, VAT

    const QStringList hepsi = {QStringLiteral("TS-A"), QStringLiteral("TS-B"), QStringLiteral("TS-C"), QStringLiteral("TS-D")};
    // Totals of all four lines, expected for every caller allowed to open the whole basket.
    const QList<double> hepsininToplami = {600, 108, 123, 78.30};
    QTest::newRow("customer, whole basket") << kMusteri << kapsam(kMusteri, "H", "", 1, true) << hepsi << hepsininToplami;
    // The customer's own lines are split by terminal: terminal 1 holds TS-A and TS-D, and terminal
    // 2 holds TS-B. TS-C is the representative's line.
    QTest::newRow("customer, own lines of terminal 1")
        << kMusteri << kapsam(kMusteri, "H", "", 1, false) << QStringList{"TS-A", "TS-D"} << QList<double>{200, 29, 29, 34.20};
    QTest::newRow("customer, own lines of terminal 2")
        << kMusteri << kapsam(kMusteri, "H", "", 2, false) << QStringList{"TS-B"} << QList<double>{200, 29, 29, 17.10};
    // TS-C is the only line whose total discount exceeds its line discount, by 65 - 50 = 15. That
    // is exactly the whole basket's gap, 123 - 108.
    QTest::newRow("representative, own lines")
        << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, false) << QStringList{"TS-C"} << QList<double>{200, 50, 65, 27};
    QTest::newRow("representative, whole basket") << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, true) << hepsi
                                                  << hepsininToplami;
    QTest::newRow("office, whole basket") << kOfis << kapsam(kMusteri, "E", "", 1, true) << hepsi << hepsininToplami;
    // The office has no lines of its own, so its own scope is empty, with zero totals.
    QTest::newRow("office, own lines: none") << kOfis << kapsam(kMusteri, "E", "", 1, false) << QStringList{}
                                             << QList<double>{0, 0, 0, 0};
    // The office may open a customer of another representative; TS.0003 holds a single TS-B line
    // worth 50.
    QTest::newRow("office, another representative's customer")
        << kOfis << kapsam(kYabanci, "E", "", 1, true) << QStringList{"TS-B"} << QList<double>{50, 0, 0, 5};
}

void TestSepetIslemleri::listingAndTotals()
{
    QFETCH(QString, hesapKodu);
    QFETCH(SepetKapsami, girdi);
    QFETCH(QStringList, urunler);
    QFETCH(QList<double>, toplamlar);

    const SepetDurumu durum = SepetIslemleri::ac(hesap(hesapKodu), girdi);
    // Products are compared in the order the server returns them.
    QCOMPARE(durum.satirlar.texts(QStringLiteral("stok_kodu")), urunler);
    QCOMPARE(durum.toplamlar.brutTutar, toplamlar.at(0));
    QCOMPARE(durum.toplamlar.satirIsk, toplamlar.at(1));
    QCOMPARE(durum.toplamlar.toplamIsk, toplamlar.at(2));
    QCOMPARE(durum.toplamlar.kdv, toplamlar.at(3));
}

void TestSepetIslemleri::linePricesAgreeWithTheDialog()
{
    // Cross-check: each line's NETMALIYET must equal af_CariNetFiyat for the same product,
    // customer and cep_isk.
    const SepetDurumu durum = SepetIslemleri::ac(hesap(kMusteri), kapsam(kMusteri, "H", "", 1, true));
    // Each entry is product, net unit price, net line total and total with VAT. For example, TS-A:
    // 85.5 × 2 = 171, and 171 × 1.2 = 205.2. TS-B: 42.75 × 4 = 171, and with 10% VAT 188.1.
    const QStringList beklenen = {QStringLiteral("TS-A 85.5 171 205.2"), QStringLiteral("TS-B 42.75 171 188.1"),
                                  QStringLiteral("TS-C 135 135 162"), QStringLiteral("TS-D 68.4 68.4 82.08")};
    QStringList satirlar;
    for (int i = 0; i < durum.satirlar.size(); ++i) {
        const QString kod = durum.satirlar.text(i, QStringLiteral("stok_kodu"));
        // arg(double) uses the 'g' format, which drops trailing zeros, so 171.0 prints as 171.
        satirlar << QStringLiteral("%1 %2 %3 %4").arg(kod)
                        .arg(durum.satirlar.value(i, QStringLiteral("NETMALIYET")).toDouble())
                        .arg(durum.satirlar.value(i, QStringLiteral("NETTOPLAM")).toDouble())
                        .arg(durum.satirlar.value(i, QStringLiteral("KDVLINETTOPLAM")).toDouble());
        // The add-to-basket dialog prices a line with af_CariNetFiyat.
        Query q(mYonetici, QStringLiteral("SELECT dbo.af_CariNetFiyat(:KOD, :CARI, :CEP, 0) AS net"));
        q.bind(QStringLiteral("KOD"), kod)
            .bind(QStringLiteral("CARI"), kMusteri)
            .bind(QStringLiteral("CEP"), durum.satirlar.value(i, QStringLiteral("cep_isk")))
            .exec();
        QVERIFY(q.next());
        QCOMPARE(durum.satirlar.value(i, QStringLiteral("NETMALIYET")).toDouble(), q.real(QStringLiteral("net")));
    }
    QCOMPARE(satirlar, beklenen);
}

void TestSepetIslemleri::satisfiableTotals_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<SepetKapsami>("girdi");
    QTest::addColumn<double>("toplam");
    QTest::addColumn<double>("kdv");

    // TS-A: 1 of 2 in stock; TS-B: all 4; TS-C: none; TS-D is unmarked.
    QTest::newRow("whole basket") << kMusteri << kapsam(kMusteri, "H", "", 1, true) << 256.50 << 34.20;
    // Whole basket: TS-A's 1 available at 85.50 plus TS-B's 4 at 42.75 (171) make 256.50, with
    // 17.10 VAT on each. Terminal 1 keeps only TS-A, because TS-D is unmarked.
    QTest::newRow("customer terminal 1") << kMusteri << kapsam(kMusteri, "H", "", 1, false) << 85.50 << 17.10;
    // TS-C, the representative's only line, has no stock, so both sums are zero.
    QTest::newRow("representative's line out of stock") << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, false) << 0.0
                                                         << 0.0;
}

void TestSepetIslemleri::satisfiableTotals()
{
    QFETCH(QString, hesapKodu);
    QFETCH(SepetKapsami, girdi);
    QFETCH(double, toplam);
    QFETCH(double, kdv);

    const KarsilanabilirToplam k = SepetIslemleri::karsilanabilir(hesap(hesapKodu), girdi);
    QCOMPARE(k.toplam, toplam);
    QCOMPARE(k.kdv, kdv);
}

void TestSepetIslemleri::refusals_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<Islem>("islem");

    // A scope on P02's customer, built as P01 would send it.
    const auto yabanci = kapsam(kYabanci, "E", kPlasiyer, 1, true);
    QTest::newRow("customer lists another customer's basket")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::ac(db, kapsam(kYabanci, "H", "", 1, true)); });
    QTest::newRow("representative lists a basket outside his restriction")
        << kPlasiyer << Islem([yabanci](Database &db) { SepetIslemleri::ac(db, yabanci); });
    QTest::newRow("satisfiable totals outside the restriction")
        << kPlasiyer << Islem([yabanci](Database &db) { SepetIslemleri::karsilanabilir(db, yabanci); });
    QTest::newRow("customer deletes another customer's line")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::satirSil(db, 9006); });
    QTest::newRow("representative deletes a basket outside his restriction")
        << kPlasiyer << Islem([yabanci](Database &db) { SepetIslemleri::sepetiSil(db, yabanci); });
    QTest::newRow("representative moves lines to a customer outside his restriction")
        << kPlasiyer << Islem([](Database &db) {
               SepetIslemleri::cariDegistir(db, kapsam(kMusteri, "E", kPlasiyer, 1, true), kYabanci, kPlasiyer);
           });
    QTest::newRow("representative moves lines away from a customer outside his restriction")
        << kPlasiyer << Islem([yabanci](Database &db) { SepetIslemleri::cariDegistir(db, yabanci, kDiger, kPlasiyer); });
    // A customer may not move lines even when passing no representative.
    QTest::newRow("customer moves lines to another customer")
        << kMusteri
        << Islem([](Database &db) { SepetIslemleri::cariDegistir(db, kapsam(kMusteri, "H", "", 1, true), kYabanci, QString()); });
    QTest::newRow("customer reads the representatives' follow lists")
        << kMusteri << Islem([](Database &db) { TakipListesi::tum(db, QString()); });
    QTest::newRow("representative reads a follow list outside his restriction")
        << kPlasiyer << Islem([](Database &db) { TakipListesi::liste(db, kYabanci); });
}

void TestSepetIslemleri::refusals()
{
    QFETCH(QString, hesapKodu);
    QFETCH(Islem, islem);

    // Snapshot of all three baskets, to show that a refused call also changed nothing.
    const QStringList oncekiler = sepet(kMusteri) + sepet(kDiger) + sepet(kYabanci);
    try {
        islem(hesap(hesapKodu));
        // Reached only when no exception is thrown. An exception of another type escapes this
        // catch and fails the test.
        QFAIL("the server let the call through");
    } catch (const DbError &e) {
        // 42501 is the standard SQL state for insufficient privilege.
        QCOMPARE(e.sqlState(), QStringLiteral("42501"));
    }
    QCOMPARE(sepet(kMusteri) + sepet(kDiger) + sepet(kYabanci), oncekiler);
}

void TestSepetIslemleri::changes_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<Islem>("islem");
    QTest::addColumn<QStringList>("kalan");

    // The customer may delete 9003, the representative's TS-C line in his basket.
    QTest::newRow("customer deletes the representative's line")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::satirSil(db, 9003); })
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-D:1:0"};
    // Key 1 matches no line: the call raises nothing and the basket stays full.
    QTest::newRow("a line already gone deletes nothing")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::satirSil(db, 1); })
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"};
    // The terminal 1 scope removes TS-A and TS-D and leaves terminal 2's TS-B and the
    // representative's TS-C.
    QTest::newRow("customer deletes his lines of terminal 1")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::sepetiSil(db, kapsam(kMusteri, "H", "", 1, false)); })
        << QStringList{"TS-B:4:1", "TS-C:1:1"};
    QTest::newRow("representative deletes his own lines")
        << kPlasiyer << Islem([](Database &db) { SepetIslemleri::sepetiSil(db, kapsam(kMusteri, "E", kPlasiyer, 1, false)); })
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-D:1:0"};
    QTest::newRow("office deletes the whole basket")
        << kOfis << Islem([](Database &db) { SepetIslemleri::sepetiSil(db, kapsam(kMusteri, "E", "", 1, true)); }) << QStringList{};
    // Unmarking sets the mark field to 0; TS-D was already 0.
    QTest::newRow("customer unmarks his lines of terminal 1")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::tumunuIsaretle(db, kapsam(kMusteri, "H", "", 1, false), false); })
        << QStringList{"TS-A:2:0", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"};
    QTest::newRow("representative unmarks his own lines only")
        << kPlasiyer
        << Islem([](Database &db) { SepetIslemleri::tumunuIsaretle(db, kapsam(kMusteri, "E", kPlasiyer, 1, false), false); })
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:0", "TS-D:1:0"};
    QTest::newRow("customer marks the whole basket")
        << kMusteri << Islem([](Database &db) { SepetIslemleri::tumunuIsaretle(db, kapsam(kMusteri, "H", "", 1, true), true); })
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:1"};
    // 9004 is TS-D, the only unmarked line in the fixture.
    QTest::newRow("one line marked") << kMusteri << Islem([](Database &db) { SepetIslemleri::isaretle(db, 9004, true); })
                                     << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:1"};
}

void TestSepetIslemleri::changes()
{
    QFETCH(QString, hesapKodu);
    QFETCH(Islem, islem);
    QFETCH(QStringList, kalan);

    islem(hesap(hesapKodu));
    QCOMPARE(sepet(kMusteri), kalan);
    // Every change case must leave the other customer's TS-B line as it was.
    QCOMPARE(sepet(kYabanci), QStringList{"TS-B:1:1"});
}

void TestSepetIslemleri::moveLines_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<SepetKapsami>("girdi");
    QTest::addColumn<QString>("yeniCari");
    QTest::addColumn<QStringList>("eskiSepet");
    QTest::addColumn<QStringList>("yeniSepet");

    // TS.0002 holds TS-A x3 already: the moved 2 join that line.
    QTest::newRow("representative moves the whole basket's marked lines")
        << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, true) << kDiger << QStringList{"TS-D:1:0"}
        << QStringList{"TS-A:5:1", "TS-B:4:1", "TS-C:1:1"};
    // The representative's own scope moves only TS-C; TS.0002's TS-A 3 is a line it already had.
    QTest::newRow("representative moves his own marked lines")
        << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, false) << kDiger
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-D:1:0"} << QStringList{"TS-A:3:1", "TS-C:1:1"};
    // The office moves the marked lines to TS.0003, whose TS-B 1 joins the moved 4 to make 5.
    QTest::newRow("office moves to any customer")
        << kOfis << kapsam(kMusteri, "E", "", 1, true) << kYabanci << QStringList{"TS-D:1:0"}
        << QStringList{"TS-A:2:1", "TS-B:5:1", "TS-C:1:1"};
    // Source and target are one basket, so both lists equal the fixture.
    QTest::newRow("the same customer moves nothing")
        << kPlasiyer << kapsam(kMusteri, "E", kPlasiyer, 1, true) << kMusteri
        << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"} << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"};
}

void TestSepetIslemleri::moveLines()
{
    QFETCH(QString, hesapKodu);
    QFETCH(SepetKapsami, girdi);
    QFETCH(QString, yeniCari);
    QFETCH(QStringList, eskiSepet);
    QFETCH(QStringList, yeniSepet);

    // The caller's account code goes in as the fourth argument, so the office passes OFIS.
    SepetIslemleri::cariDegistir(hesap(hesapKodu), girdi, yeniCari, hesapKodu);
    QCOMPARE(sepet(kMusteri), eskiSepet);
    QCOMPARE(sepet(yeniCari), yeniSepet);
}

void TestSepetIslemleri::followLists_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<QString>("cari"); // empty: the representatives' list
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<QStringList>("satirlar");

    // A customer reads only his own list, TS-A 3 and TS-C 2.
    QTest::newRow("customer's own") << kMusteri << kMusteri << QString() << QStringList{"120.01.0001 TS-A 3", "120.01.0001 TS-C 2"};
    QTest::newRow("representative, all of his customers")
        << kPlasiyer << QString() << QString() << QStringList{"120.01.0001 TS-A 3", "120.01.0001 TS-C 2", "TS.0002 TS-D 1"};
    QTest::newRow("office, everyone") << kOfis << QString() << QString()
                                      << QStringList{"120.01.0001 TS-A 3", "120.01.0001 TS-C 2", "TS.0002 TS-D 1", "TS.0003 TS-B 2"};
    // plasiyerKodu narrows the office's full list to P02's customers.
    QTest::newRow("office, one representative's customers") << kOfis << QString() << QStringLiteral("P02")
                                                            << QStringList{"TS.0003 TS-B 2"};
}

void TestSepetIslemleri::followLists()
{
    QFETCH(QString, hesapKodu);
    QFETCH(QString, cari);
    QFETCH(QString, plasiyerKodu);
    QFETCH(QStringList, satirlar);

    Database &db = hesap(hesapKodu);
    // An empty cari takes the all-customers call filtered by plasiyerKodu; otherwise one
    // customer's list is read.
    const RowSet liste = cari.isEmpty() ? TakipListesi::tum(db, plasiyerKodu) : TakipListesi::liste(db, cari);
    QStringList bulunan;
    for (int i = 0; i < liste.size(); ++i) {
        if (!liste.text(i, QStringLiteral("STOK_KODU")).startsWith(QLatin1String("TS-")))
            continue; // the demo's own follow lists
        // Without a cari, each row names its customer in cari_kod. Each entry reads customer,
        // product, quantity.
        bulunan << QStringLiteral("%1 %2 %3").arg(cari.isEmpty() ? liste.text(i, QStringLiteral("cari_kod")) : cari,
                                                  liste.text(i, QStringLiteral("STOK_KODU")))
                       .arg(liste.value(i, QStringLiteral("MIKTAR")).toDouble());
    }
    // Sorted, so the server's row order does not matter.
    bulunan.sort();
    QCOMPARE(bulunan, satirlar);
}

void TestSepetIslemleri::addToFollowList_data()
{
    QTest::addColumn<QString>("stokKodu");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<QStringList>("liste");

    // Each row checks the returned code and the customer's TS- list afterwards; only the new
    // product gets written.
    QTest::newRow("a new product") << "TS-B" << 4.0 << int(TakipListesi::Ekleme::Eklendi)
                                   << QStringList{"TS-A 3", "TS-B 4", "TS-C 2"};
    // A product already followed keeps its 3; the 5 is neither added nor swapped in.
    QTest::newRow("a product already followed") << "TS-A" << 5.0 << int(TakipListesi::Ekleme::ZatenVar)
                                                << QStringList{"TS-A 3", "TS-C 2"};
    // Zero and negative quantities come back as MiktarYok and write nothing.
    QTest::newRow("quantity 0") << "TS-B" << 0.0 << int(TakipListesi::Ekleme::MiktarYok) << QStringList{"TS-A 3", "TS-C 2"};
    QTest::newRow("a negative quantity") << "TS-B" << -2.0 << int(TakipListesi::Ekleme::MiktarYok)
                                         << QStringList{"TS-A 3", "TS-C 2"};
}

void TestSepetIslemleri::addToFollowList()
{
    QFETCH(QString, stokKodu);
    QFETCH(double, miktar);
    QFETCH(int, sonuc);
    QFETCH(QStringList, liste);

    QCOMPARE(int(TakipListesi::ekle(hesap(kMusteri), kMusteri, stokKodu, miktar)), sonuc);
    // LIKE 'TS-_' matches exactly one character after TS-, which keeps the test products and
    // leaves out the demo's own entries.
    Query q(mYonetici, QStringLiteral("SELECT STOK_KODU, MIKTAR FROM tb_stoktakiplistesi WHERE CARI_KODU = :CARI "
                                      "AND STOK_KODU LIKE 'TS-_' ORDER BY STOK_KODU"));
    q.bind(QStringLiteral("CARI"), kMusteri).exec();
    QStringList bulunan;
    // arg(double) prints 3 rather than 3.0, matching the expected strings.
    while (q.next())
        bulunan << QStringLiteral("%1 %2").arg(q.text(QStringLiteral("STOK_KODU"))).arg(q.real(QStringLiteral("MIKTAR")));
    QCOMPARE(bulunan, liste);
}

void TestSepetIslemleri::arrivalsGoIntoTheBasket()
{
    Database &db = hesap(kMusteri);
    // TS-A is in stock, TS-C is not.
    const RowSet gelen = TakipListesi::gelenler(db, kMusteri);
    QStringList kodlar;
    // Only TS- codes are kept, because the demo has follow entries of its own.
    for (const QString &kod : gelen.texts(QStringLiteral("stok_kodu")))
        if (kod.startsWith(QLatin1String("TS-")))
            kodlar << kod;
    QCOMPARE(kodlar, QStringList{"TS-A"});

    // sepeteAktar takes the customer and terminal from a TProgramUser; only those two fields are
    // set here.
    TProgramUser user;
    user.CariKodu = kMusteri;
    user.TerninalNo = 1;
    // The inckeyno of the TS-A row, found by that code's position in the stok_kodu column.
    const int key = gelen.value(gelen.texts(QStringLiteral("stok_kodu")).indexOf(QStringLiteral("TS-A")), QStringLiteral("inckeyno")).toInt();
    TakipListesi::sepeteAktar(db, user, {GelenUrun{.inckeyno = key, .stokKodu = QStringLiteral("TS-A"), .miktar = 3}});
    // The basket's TS-A x2 gets the 3 followed: one line.
    QCOMPARE(sepet(kMusteri), (QStringList{"TS-A:5:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));
    // TakipKontrol is true for TS-A and false for TS-C, although both were on the customer's
    // follow list in the fixture.
    QVERIFY(TakipListesi::TakipKontrol(db, kMusteri, QStringLiteral("TS-A")));
    QVERIFY(!TakipListesi::TakipKontrol(db, kMusteri, QStringLiteral("TS-C")));
}

QTEST_GUILESS_MAIN(TestSepetIslemleri)
#include "tst_sepetislemleri.moc"
