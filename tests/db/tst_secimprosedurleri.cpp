#include "db/database.h"
#include "db/query.h"
#include "search/secimlisteleri.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** The entries of a list that belong to the fixture, in list order (the demo data fills the rest). */
QStringList yalniz(const QStringList &liste, const QStringList &fixture)
{
    QStringList sonuc;
    for (const QString &oge : liste) {
        if (fixture.contains(oge))
            sonuc << oge;
    }
    return sonuc;
}

QStringList degerler(const QList<SecimOgesi> &liste)
{
    QStringList sonuc;
    for (const SecimOgesi &oge : liste)
        sonuc << oge.deger;
    return sonuc;
}

const QStringList kTedarikciler = {QStringLiteral("ZAFER"), QStringLiteral("CEYLAN"), QStringLiteral("ÇAĞDAŞ"),
                                   QStringLiteral("DEMİR"), QStringLiteral("OLCAY"), QStringLiteral("ÖZGÜR")};
const QStringList kAracMarkalari = {QStringLiteral("CAN"), QStringLiteral("ÇAKIR"), QStringLiteral("DAĞ"),
                                    QStringLiteral("DAR"), QStringLiteral("OTA"), QStringLiteral("ÖRS")};
const QStringList kKategoriler = {QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Ç"),
                                  QStringLiteral("Z1_A"), QStringLiteral("Z1XA"), QStringLiteral("Z1%B"),
                                  QStringLiteral("Z10A"), QStringLiteral("Z1\\C"), QStringLiteral("Z2A"),
                                  QStringLiteral("Ç1A"), QStringLiteral("ZS1"), QStringLiteral("ZS2")};

} // namespace

/**
 * The server procedures behind the search panel's pickers, read through the client's
 * loaders: which entries each list holds and in which order, and that a typed sub-category
 * pattern has no wildcards but its trailing "%".
 */
class TestSecimProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void suppliersByOrderThenTurkishName();
    void vehicleMakesOnceInTurkishOrder();
    void vehicleModels_data();
    void vehicleModels();
    void mainCategories();
    void subCategories_data();
    void subCategories();
    void subGroup2();

private:
    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
};

void TestSecimProsedurleri::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->yonetici());
    // The demo suppliers have SIRA 1 and up, so the fixture's (0 and below) come first.
    mDb.betik(QStringLiteral(R"(
        INSERT INTO tb_marka (MARKA, ACIKLAMA, SIRA) VALUES
         ('ÖZGÜR', '', 0), ('OLCAY', '', 0), ('DEMİR', '', 0), ('ÇAĞDAŞ', '', 0), ('CEYLAN', '', 0), ('ZAFER', '', -1),
         ('BOŞ', '', -2), ('', '', -3);
        INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, MARKA)
        SELECT 'TS-' || m, 'Seçim ' || m, m FROM unnest(ARRAY['ÖZGÜR', 'OLCAY', 'DEMİR', 'ÇAĞDAŞ', 'CEYLAN', 'ZAFER']) AS m;
        INSERT INTO tb_aracmodel (ARAC_MARKA, ARAC_MODEL) VALUES
         ('CAN', 'İNCE 1.2'), ('CAN', 'IŞIK 1.0'), ('CAN', 'HIZ'), ('ÇAKIR', 'TAN'), ('ÇAKIR', 'ŞAHİN'), ('ÇAKIR', 'SEL'),
         ('ÖRS', 'X'), ('OTA', 'X'), ('DAR', 'X'), ('DAĞ', 'X'), ('%', 'JOKER');
        INSERT INTO tb_kategori (KATEGORI_KODU, ACIKLAMA, SEVIYE, SIRA) VALUES
         ('Z1', 'ZED BİR', 1, 1001), ('Z2', 'ZED İKİ', 1, 1000), ('Ç', 'ÇAMURLUK VE DAVLUMBAZ', 1, 1002),
         ('Z1_A', 'Alt çizgi', 2, 0), ('Z1XA', 'Harf', 2, 0), ('Z1%B', 'Yüzde', 2, 0), ('Z10A', 'Rakam', 2, 0),
         ('Z1\C', 'Ters bölü', 2, 0), ('Z2A', 'Öteki', 2, 0), ('Ç1A', 'Çamurluk iç davlumbazı', 2, 0),
         ('ZS2', 'Grup iki', 3, -1), ('ZS1', 'Grup bir', 3, -2);
    )"));
    // The calls run as the program does; office staff may name any customer or representative.
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
}

void TestSecimProsedurleri::cleanupTestCase()
{
    mDb.close();
    mTestDb.reset();
}

void TestSecimProsedurleri::suppliersByOrderThenTurkishName()
{
    const QStringList liste = SecimListeleri::tedarikciler(mDb);
    // SIRA first; on equal SIRA the Turkish alphabet: C before Ç before D, O before Ö. A brand
    // no product carries (BOŞ) and an empty name are not offered: the supplier cards and the
    // search filter work from this list too.
    QCOMPARE(liste.mid(0, kTedarikciler.size()), kTedarikciler);
    // The sixteen brands of the demo data follow.
    QCOMPARE(liste.size(), kTedarikciler.size() + 16);
    QVERIFY(!liste.contains(QStringLiteral("BOŞ")));
    QVERIFY(!liste.contains(QString()));
}

void TestSecimProsedurleri::vehicleMakesOnceInTurkishOrder()
{
    // Code-point order would put DAR before DAĞ and ÇAKIR, ÖRS after every plain letter.
    QCOMPARE(yalniz(SecimListeleri::aracMarkalari(mDb), kAracMarkalari), kAracMarkalari);
}

void TestSecimProsedurleri::vehicleModels_data()
{
    QTest::addColumn<QString>("marka");
    QTest::addColumn<QStringList>("modeller");

    QTest::newRow("dotless and dotted I") << QStringLiteral("CAN")
                                          << QStringList{QStringLiteral("HIZ"), QStringLiteral("IŞIK 1.0"), QStringLiteral("İNCE 1.2")};
    QTest::newRow("S before Ş before T")
        << QStringLiteral("ÇAKIR") << QStringList{QStringLiteral("SEL"), QStringLiteral("ŞAHİN"), QStringLiteral("TAN")};
    QTest::newRow("no make chosen") << QString() << QStringList{};
    QTest::newRow("unknown make") << QStringLiteral("YOKBÖYLE") << QStringList{};
    QTest::newRow("make spelt otherwise") << QStringLiteral("çakır") << QStringList{};
    QTest::newRow("wildcard is a make of its own") << QStringLiteral("%") << QStringList{QStringLiteral("JOKER")};
}

void TestSecimProsedurleri::vehicleModels()
{
    QFETCH(QString, marka);
    QFETCH(QStringList, modeller);

    QCOMPARE(SecimListeleri::aracModelleri(mDb, marka), modeller);
}

void TestSecimProsedurleri::mainCategories()
{
    const QList<SecimOgesi> liste = SecimListeleri::anaKategoriler(mDb);
    // Main categories only, in SIRA order, the value first and the description second.
    QCOMPARE(yalniz(degerler(liste), kKategoriler), (QStringList{QStringLiteral("Z2"), QStringLiteral("Z1"), QStringLiteral("Ç")}));
    QVERIFY(liste.contains(SecimOgesi{QStringLiteral("Ç"), QStringLiteral("ÇAMURLUK VE DAVLUMBAZ")}));
}

void TestSecimProsedurleri::subCategories_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("beklenen");

    QTest::newRow("main category value and %")
        << QStringLiteral("Z1%")
        << QStringList{QStringLiteral("Z1_A"), QStringLiteral("Z1XA"), QStringLiteral("Z1%B"), QStringLiteral("Z10A"),
                       QStringLiteral("Z1\\C")};
    QTest::newRow("underscore matches itself") << QStringLiteral("Z1_%") << QStringList{QStringLiteral("Z1_A")};
    QTest::newRow("inner percent matches itself") << QStringLiteral("Z1%%") << QStringList{QStringLiteral("Z1%B")};
    QTest::newRow("backslash matches itself") << QStringLiteral("Z1\\%") << QStringList{QStringLiteral("Z1\\C")};
    QTest::newRow("without the trailing % only the code itself")
        << QStringLiteral("Z10A") << QStringList{QStringLiteral("Z10A")};
    QTest::newRow("Turkish letter in the code") << QStringLiteral("Ç%") << QStringList{QStringLiteral("Ç1A")};
    QTest::newRow("main and sub-group-2 codes are no sub-categories") << QStringLiteral("Z%")
        << QStringList{QStringLiteral("Z1_A"), QStringLiteral("Z1XA"), QStringLiteral("Z1%B"), QStringLiteral("Z10A"),
                       QStringLiteral("Z1\\C"), QStringLiteral("Z2A")};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestSecimProsedurleri::subCategories()
{
    QFETCH(QString, kod);
    QFETCH(QStringList, beklenen);

    QStringList bulunan = degerler(SecimListeleri::altKategoriler(mDb, kod));
    bulunan.sort();
    beklenen.sort();
    QCOMPARE(bulunan, beklenen);
}

void TestSecimProsedurleri::subGroup2()
{
    const QList<SecimOgesi> liste = SecimListeleri::altKategoriler2(mDb);
    QCOMPARE(yalniz(degerler(liste), kKategoriler), (QStringList{QStringLiteral("ZS1"), QStringLiteral("ZS2")}));
    QCOMPARE(liste.constFirst(), (SecimOgesi{QStringLiteral("ZS1"), QStringLiteral("Grup bir")}));
}

QTEST_GUILESS_MAIN(TestSecimProsedurleri)
#include "tst_secimprosedurleri.moc"
