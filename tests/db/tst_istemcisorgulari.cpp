/*
 * Runs the client-side query helpers of the customer, product and movement logic against a test
 * database filled with demo data, and checks their results against values that data fixes.
 * initTestCase creates the database, opens one shared connection and logs it in as office staff,
 * so every slot but one reads through that session. cleanupTestCase closes the connection before
 * releasing the database. Data-driven slots pair a _data table with a body that fetches the row
 * and compares. Where the server's row order is not part of what is checked, both sides are sorted
 * with sirali first.
 */
#include "content/mesajlar.h"
#include "customer/carisorgulari.h"
#include "db/database.h"
#include "db/query.h"
#include "product/hareketsorgulari.h"
#include "product/urunsorgulari.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** A product of the demo data with pictures of every kind, two baskets and an equivalence group. */
const QString kResimli = QStringLiteral("31.5108-7727.8");
/** A product with open orders in two branches, an information text and a complementary group. */
const QString kSiparisli = QStringLiteral("13.8591-4480.9");
/** A product sold under a previous code, without an information text. */
const QString kKodDegisen = QStringLiteral("1 621 264 027");

// Takes the list by value and sorts that, leaving the caller's list as it was, so two result sets
// can be compared regardless of row order; {b, a} comes back as {a, b}.
QStringList sirali(QStringList liste)
{
    liste.sort();
    return liste;
}

} // namespace

/**
 * The client's own statements, through the logic classes the windows call, against the demo
 * data: what each returns for accounts and products whose data the demo generator fixes.
 */
class TestIstemciSorgulari : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void temsilci_data();
    void temsilci();
    void hareketSecimleri();
    void hareketler_data();
    void hareketler();
    void urunListeleri();
    void urunMetinleri();
    void tamamlayiciGruplari();
    void resimler();
    void plasiyerBildirimleri_data();
    void plasiyerBildirimleri();

private:
    // Owns the test database whose connection info mDb opens; released in cleanupTestCase only
    // after mDb is closed.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // The connection every slot except plasiyerBildirimleri queries through, logged in as office
    // staff for the whole run.
    Database mDb;
};

void TestIstemciSorgulari::initTestCase()
{
    // The database must exist before open, since open takes its connection info from it.
    mTestDb = std::make_unique<test::TestDatabase>();
    mDb.open(mTestDb->info());
    // Office staff read what every page reads, for any customer.
    test::oturumAc(mDb, QStringLiteral("OFIS"), true);
}

void TestIstemciSorgulari::cleanupTestCase()
{
    // Closing first keeps the connection from outliving the database it points at.
    mDb.close();
    mTestDb.reset();
}

void TestIstemciSorgulari::temsilci_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("beklenen"); // name, phone, mail; empty: none
    QTest::newRow("the demo customer's representative")
        << QStringLiteral("P01")
        << QStringList{QStringLiteral("Elif Tunçdemir"), QStringLiteral("0546 942 91 26"),
                       QStringLiteral("elif.tuncdemir@altincark.example.com")};
    QTest::newRow("another region's") << QStringLiteral("P02")
                                      << QStringList{QStringLiteral("Gökhan Özçınar"), QStringLiteral("0531 307 47 13"),
                                                     QStringLiteral("gokhan.ozcinar@altincark.example.com")};
    // An empty expectation means temsilci must return no value for this code.
    QTest::newRow("office staff have no card") << QStringLiteral("OFIS") << QStringList{};
}

void TestIstemciSorgulari::temsilci()
{
    QFETCH(QString, kod);
    QFETCH(QStringList, beklenen);
    const std::optional<Temsilci> temsilci = CariSorgulari::temsilci(mDb, kod);
    // Presence is checked first, so a missing representative with a non-empty expectation fails
    // here before any member is read.
    QCOMPARE(temsilci.has_value(), !beklenen.isEmpty());
    if (temsilci)
        QCOMPARE((QStringList{temsilci->ad, temsilci->telefon, temsilci->eposta}), beklenen);
}

// Checks the lookups a movement window offers: the years with their company databases, the
// previous code of a product, and the accounts that share a customer's link.
void TestIstemciSorgulari::hareketSecimleri()
{
    QStringList yillar;
    // Each year is flattened to "year=company", so the pairing and the order are compared in one
    // go; the expected list runs newest year first.
    for (const HareketYili &yil : HareketSorgulari::yillar(mDb))
        yillar.append(yil.yil + QLatin1Char('=') + yil.sirket);
    QCOMPARE(yillar, (QStringList{QStringLiteral("2026=B2BDEMO2026"), QStringLiteral("2025=B2BDEMO2025"),
                                  QStringLiteral("2024=B2BDEMO2024")}));

    // A renamed product returns its previous code; a product with none and an unknown code both
    // return an empty string.
    QCOMPARE(HareketSorgulari::oncekiKod(mDb, kKodDegisen), QStringLiteral("X1621264027"));
    QCOMPARE(HareketSorgulari::oncekiKod(mDb, kResimli), QString());
    QCOMPARE(HareketSorgulari::oncekiKod(mDb, QStringLiteral("YOK-0000")), QString());

    // The demo customer and its Ankara branch share one link; an empty link binds nobody.
    QCOMPARE(sirali(HareketSorgulari::bagliCariler(mDb, QStringLiteral("AC0001"))),
             (QStringList{QStringLiteral("120.01.0001"), QStringLiteral("120.01.0002")}));
    QCOMPARE(HareketSorgulari::bagliCariler(mDb, QString()), QStringList());
}

void TestIstemciSorgulari::hareketler_data()
{
    QTest::addColumn<QString>("stokKodu");
    QTest::addColumn<QString>("cariKodu"); // empty: every movement
    // The company's last four characters give the year every returned STHAR_TARIH must fall in;
    // B2BDEMO2024 means 2024.
    QTest::addColumn<QString>("sirket");
    // Expected FISNO values in the order the query returns them; they are not sorted before
    // comparing.
    QTest::addColumn<QStringList>("fisler");

    QTest::newRow("this year, all movements, entries and exits")
        << kKodDegisen << QString() << QStringLiteral("B2BDEMO2026")
        << QStringList{QStringLiteral("A00000000000339"), QStringLiteral("A00000000000427"),
                       QStringLiteral("A00000000000428"), QStringLiteral("G00000000000011"),
                       QStringLiteral("A00000000000509"), QStringLiteral("A00000000000522")};
    // The previous code that oncekiKod gives for kKodDegisen carries its own movements two years
    // back, but none in the current year.
    QTest::newRow("the previous code, two years back") << QStringLiteral("X1621264027") << QString()
                                                       << QStringLiteral("B2BDEMO2024")
                                                       << QStringList{QStringLiteral("E00000000000685"),
                                                                      QStringLiteral("E00000000000684")};
    QTest::newRow("the previous code has nothing this year")
        << QStringLiteral("X1621264027") << QString() << QStringLiteral("B2BDEMO2026") << QStringList{};
    QTest::newRow("one customer, this year") << QStringLiteral("24.8126-4329.3") << QStringLiteral("120.01.0001")
                                             << QStringLiteral("B2BDEMO2026")
                                             << QStringList{QStringLiteral("A00000000000224"),
                                                            QStringLiteral("A00000000000402")};
    QTest::newRow("one customer, last year") << QStringLiteral("24.8126-4329.3") << QStringLiteral("120.01.0001")
                                             << QStringLiteral("B2BDEMO2025")
                                             << QStringList{QStringLiteral("A00000000000111")};
    // The same product against another account returns no rows, so the per-account query really
    // filters by account.
    QTest::newRow("another customer bought none") << QStringLiteral("24.8126-4329.3") << QStringLiteral("120.01.0002")
                                                  << QStringLiteral("B2BDEMO2026") << QStringList{};
}

void TestIstemciSorgulari::hareketler()
{
    QFETCH(QString, stokKodu);
    QFETCH(QString, cariKodu);
    QFETCH(QString, sirket);
    QFETCH(QStringList, fisler);
    // Only the stock code and the company are set; the third member is left empty.
    const HareketKosulu kosul{stokKodu, sirket, QString()};
    // The empty-account check picks between the two queries, mirroring the cariKodu column of the
    // data table.
    const RowSet satirlar = cariKodu.isEmpty() ? HareketSorgulari::stokHareketleri(mDb, kosul)
                                               : HareketSorgulari::cariStokHareketleri(mDb, kosul, cariKodu);
    QCOMPARE(satirlar.texts(QStringLiteral("FISNO")), fisler);
    // The year check runs once per returned row, so for rows that expect nothing only the FISNO
    // comparison applies.
    for (int r = 0; r < satirlar.size(); ++r)
        QCOMPARE(satirlar.value(r, QStringLiteral("STHAR_TARIH")).toDate().year(), sirket.right(4).toInt());
}

// Checks the open customer orders of a product, the baskets that hold another product, and an
// equivalence group priced for one customer.
void TestIstemciSorgulari::urunListeleri()
{
    const RowSet siparisler = UrunSorgulari::musteriSiparisleri(mDb, kSiparisli);
    // Order numbers and customer names are compared unsorted, so the order in which the query
    // returns its rows is checked as well.
    QCOMPARE(siparisler.texts(QStringLiteral("FISNO")),
             (QStringList{QStringLiteral("S00000000000017"), QStringLiteral("S00000000000052"),
                          QStringLiteral("S00000000000038")}));
    QCOMPARE(siparisler.texts(QStringLiteral("CARI_ISIM")),
             (QStringList{QStringLiteral("Kuzey Fren Balata Ltd. Şti."), QStringLiteral("Kuzey Yedek Parça Ticaret"),
                          QStringLiteral("Köroğlu Motorlu Araçlar Ticaret")}));
    // Row 0 has 6 ordered and 4 delivered; row 2 has 12 still outstanding.
    QCOMPARE(siparisler.value(0, QStringLiteral("STHAR_GCMIK")).toDouble(), 6.0);
    QCOMPARE(siparisler.value(0, QStringLiteral("TESLIMMIK")).toDouble(), 4.0);
    QCOMPARE(siparisler.value(2, QStringLiteral("KALANMIK")).toDouble(), 12.0);

    const RowSet sepetler = UrunSorgulari::sepetSatirlari(mDb, kResimli);
    QCOMPARE(sepetler.texts(QStringLiteral("CARI_KOD")),
             (QStringList{QStringLiteral("120.01.0005"), QStringLiteral("120.01.0027")}));
    QCOMPARE(sepetler.value(0, QStringLiteral("MIKTAR")).toDouble(), 3.0);
    QCOMPARE(sepetler.value(1, QStringLiteral("MIKTAR")).toDouble(), 1.0);
    QCOMPARE(sepetler.text(0, QStringLiteral("STOK_ADI")), QStringLiteral("STOP LAMBASI SAĞ VELTRA ARDA 1.6 DİZEL"));

    // The equivalence group of the pictured product, priced for the demo customer.
    const RowSet muadiller = UrunSorgulari::muadiller(mDb, QStringLiteral("120.01.0001"), QStringLiteral("1"), false);
    // Sorted on both sides because the order of the group is not checked; the group includes the
    // pictured product itself.
    QCOMPARE(sirali(muadiller.texts(QStringLiteral("STOK_KODU"))),
             sirali({kResimli, QStringLiteral("ÖZT 63935-33"), QStringLiteral("13.8982-9776.7"),
                     QStringLiteral("ŞHN-2974.720")}));
    // The row is found by its code because the order of the group is not fixed; that member must
    // show a stock balance of zero.
    const int tukenen = int(muadiller.texts(QStringLiteral("STOK_KODU")).indexOf(QStringLiteral("13.8982-9776.7")));
    QCOMPARE(muadiller.value(tukenen, QStringLiteral("STOK_BAKIYE")).toDouble(), 0.0);

}

void TestIstemciSorgulari::urunMetinleri()
{
    // The OEM numbers come as one BILGI row whose lines are joined with \n, while the information
    // text from bilgi keeps \r\n line breaks.
    QCOMPARE(UrunSorgulari::oemNumaralari(mDb, kSiparisli).texts(QStringLiteral("BILGI")),
             QStringList{QStringLiteral("VELTRA: 8A9 516 981 B\nVELTRA: VELTRA 50953781")});
    QCOMPARE(UrunSorgulari::bilgi(mDb, kSiparisli),
             QStringLiteral("FREN DİSKİ - DURAPAR\r\nUyumlu araç: VELTRA KAPRİ 2.0\r\nOrijinal kod: 8A9 516 981 B\r\n"
                            "Garanti süresi 24 aydır."));
    // A product without an information text yields an empty string.
    QCOMPARE(UrunSorgulari::bilgi(mDb, kKodDegisen), QString());
}

void TestIstemciSorgulari::tamamlayiciGruplari()
{
    const RowSet gruplar = UrunSorgulari::tamamlayiciGruplari(mDb, kSiparisli);
    QCOMPARE(gruplar.texts(QStringLiteral("ACIKLAMA")), QStringList{QStringLiteral("Fren Seti 1")});
    // A product that belongs to no complementary group returns zero rows.
    QCOMPARE(UrunSorgulari::tamamlayiciGruplari(mDb, kResimli).size(), 0);

    // The group's list as the search hands it to the server, read back by the server.
    Query okunan(mDb, QStringLiteral("SELECT k FROM unnest(dbo.af_KodListesi(:LISTE)) k"));
    okunan.bind(QStringLiteral("LISTE"), UrunSorgulari::tamamlayiciGrubu(mDb, gruplar.value(0, QStringLiteral("TAMAMLAYICI_ID"))))
        .exec();
    QStringList kodlar;
    while (okunan.next())
        kodlar.append(okunan.text(QStringLiteral("k")));
    QCOMPARE(sirali(kodlar), sirali({kSiparisli, QStringLiteral("EF-6906/411"), QStringLiteral("ÇLK-8188.606")}));
    // An id that names no group gives an empty string.
    QCOMPARE(UrunSorgulari::tamamlayiciGrubu(mDb, 999999), QString());
}

void TestIstemciSorgulari::resimler()
{
    QStringList dosyalar;
    // Each picture is reduced to its extension and byte count; the list is compared unsorted, so
    // the order of the five pictures is fixed too.
    for (const UrunResmi &resim : UrunSorgulari::resimler(mDb, kResimli))
        dosyalar.append(resim.uzanti + QLatin1Char(':') + QString::number(resim.veri.size()));
    QCOMPARE(dosyalar, (QStringList{QStringLiteral("BMP:9270"), QStringLiteral("GIF:39493"), QStringLiteral("PEG:773"),
                                    QStringLiteral("JPG:773"), QStringLiteral("PNG:19784")}));
    // A product without pictures yields an empty list.
    QVERIFY(UrunSorgulari::resimler(mDb, kSiparisli).isEmpty());
}

void TestIstemciSorgulari::plasiyerBildirimleri_data()
{
    QTest::addColumn<QString>("giris");
    QTest::addColumn<QStringList>("basliklar");
    // The three shared titles reach every representative; P01 also gets the one addressed to him.
    const QStringList herkese = {QStringLiteral("Aylık hedefler"), QStringLiteral("Fiyat güncellemesi"),
                                 QStringLiteral("Tahsilat haftası")};
    QTest::newRow("a representative also gets his own") << QStringLiteral("P01")
                                                        << herkese + QStringList{QStringLiteral("Bölge toplantısı")};
    QTest::newRow("another representative") << QStringLiteral("P02") << herkese;
}

void TestIstemciSorgulari::plasiyerBildirimleri()
{
    QFETCH(QString, giris);
    QFETCH(QStringList, basliklar);
    // A connection of its own for each row, so logging in as a representative leaves the office
    // session on mDb untouched.
    Database oturum;
    oturum.open(mTestDb->info());
    test::oturumAc(oturum, giris, true);
    // The expired notice is never among them.
    QCOMPARE(sirali(PlasiyerBildirimleri(oturum).texts(QStringLiteral("BASLIK"))), sirali(basliklar));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestIstemciSorgulari)
#include "tst_istemcisorgulari.moc"
