/*
 * Runs the server's product-search procedures the way the client calls them, against a seeded test
 * database, and checks the rows they return. initTestCase writes one fixture of products,
 * customers, conditions, campaigns, baskets and movements on top of the demo data, then turns mDb
 * into the client role for the rest of the run. The private helpers turn a Kriter into the
 * fourteen named inputs, call ap_Liste, ap_ListeNew or the paging procedure ap_AramaSayfasi, and
 * reduce the result to codes or whole rows. Slots that write switch back to the owner role inside
 * a transaction and roll it back, so each data row starts from the same fixture.
 */
#include "core/textcodec.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <functional>
#include <memory>
#include <thread>

using namespace b2b;

namespace {

/** The fourteen values the search page sends, as the editors leave them. */
struct Kriter
{
    // Empty strings and false flags stand for editors left blank; aramaGirdileri sends each field
    // as the procedure input of the same position.
    QString metin{};
    QString marka{};
    // Defaults to the first fixture customer, whose condition is TK1 and whose multipliers are
    // 1.25 and 0.9, so a Kriter that sets nothing else is priced as that customer.
    QString cariKod = QStringLiteral("T.0001");
    QString anaGrup{};
    QString altGrup1{};
    QString altGrup2{};
    QString aracMarka{};
    QString aracModel{};
    QString muadil{};
    QString tamamlayici{};
    QString stokDurum{};
    // Sent as the KMP, YENI and ISPLASIYER booleans: the matching cases show kmp keeping products
    // with a campaign running today and yeni keeping products marked YENI = 'E'.
    bool kmp = false;
    bool yeni = false;
    bool plasiyer = false;
};

/** The products of the fixture; every name word, code and group is its own, so demo rows never match by chance. */
const QStringList kFixture = {QStringLiteral("ZR 0986.452-041"), QStringLiteral("ZR-0986452041-B"),
                              QStringLiteral("ZR-C"), QStringLiteral("ZR-D-XZR0986452041"), QStringLiteral("ZR-E"),
                              QStringLiteral("ZR-F"), QStringLiteral("ZR-ŞLT-01"), QStringLiteral("ZR-H"),
                              QStringLiteral("ZR-I"), QStringLiteral("ZQ-KMP-DUN"), QStringLiteral("ZQ-KMP-YARIN"),
                              QStringLiteral("ZQ-KMP-BITER"), QStringLiteral("ZQ-KMP-BASLAR")};
// The aliases index kFixture by position, so inserting a product in the middle of the list shifts
// every alias after it.
const QString urunA = kFixture[0], urunB = kFixture[1], urunC = kFixture[2], urunD = kFixture[3], urunE = kFixture[4],
              urunF = kFixture[5], urunG = kFixture[6], urunH = kFixture[7], urunI = kFixture[8];
// Entries 9 to 12 are the four campaign-window products that campaignWindow prices.
const QString kmpDun = kFixture[9], kmpYarin = kFixture[10], kmpBiter = kFixture[11], kmpBaslar = kFixture[12];

} // namespace

// Lets QTest::addColumn<Kriter> and QFETCH carry a Kriter through the data tables; the member
// initializers keep it default-constructible and copyable, which the metatype needs.
Q_DECLARE_METATYPE(Kriter)

/**
 * The server side of the product search: what ap_Liste and ap_ListeNew find for each
 * criterion, in which order, at which customer's prices, and that typed text never
 * changes the statement.
 */
class TestAramaProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first and cleanupTestCase last, and runs each slot once per row of
    // the _data slot of the same name.
    void initTestCase();
    void cleanupTestCase();
    void matching_data();
    void matching();
    void relevanceOrder();
    void customerPrices_data();
    void customerPrices();
    void purchaseBasketCodes_data();
    void purchaseBasketCodes();
    void campaignWindow_data();
    void campaignWindow();
    void searcherMultipliers_data();
    void searcherMultipliers();
    void demoRowsAgreeWithBasketAndView();
    void catalogueViewAddsPicture();
    void hostileInput_data();
    void hostileInput();
    void typedTextsAreBounded_data();
    void typedTextsAreBounded();
    void lookupsAreBounded_data();
    void lookupsAreBounded();
    void wholeResultInOrder();
    void rowTotal_data();
    void rowTotal();
    void largeResultCountedApart_data();
    void largeResultCountedApart();
    void pagesEqualDirectCall_data();
    void pagesEqualDirectCall();
    void tiesKeepTheirPlaceAcrossPages();
    void pageRefusesOtherProcedures_data();
    void pageRefusesOtherProcedures();
    void stockStateAlone_data();
    void stockStateAlone();
    void stockStateFollowsChanges_data();
    void stockStateFollowsChanges();
    void stockStateOfConcurrentChanges();
    void nameSearchFollowsChanges_data();
    void nameSearchFollowsChanges();
    void nameWordsAgreeWithAPlainScan_data();
    void nameWordsAgreeWithAPlainScan();

private:
    /** Runs the search as the client does and returns the fixture's rows in result order. */
    QStringList ara(const Kriter &k, const QString &prosedur = QStringLiteral("ap_Liste"));
    /** The row of one product, priced for a customer; null when the search misses it. */
    std::shared_ptr<Query> satir(const QString &stokKodu, const QString &cariKod,
                                 const QString &prosedur = QStringLiteral("ap_Liste"));
    // Every direct search goes through here, so ara, satir, durumdakiler and tumBulunanlar all
    // send the same fourteen inputs for a given Kriter.
    std::shared_ptr<Query> calistir(const Kriter &k, const QString &prosedur);
    /** Rows ATLA+1 .. ATLA+ADET of the search as the client's pages read them. */
    std::shared_ptr<Query> sayfa(const QVariant &prosedur, const Kriter &k, int atla, int adet);
    /** Every code the search by stock state alone finds, in result order. */
    QStringList durumdakiler(const QString &stokDurum);
    /** Products whose kept search state differs from vw_liste's, or is missing or left over. */
    int farkliDurumlar();
    /** Active products whose name-search copy differs from them, is missing, or copies no active product. */
    int farkliAdlar();
    /** Every code a search finds, demo rows included, in result order. */
    QStringList tumBulunanlar(const Kriter &k);
    /** Every row of a result with every column, in result order. */
    static QList<QVariantList> satirlar(Query &q);
    // Counts every row of tb_stoksabit, inactive ones included, so a statement smuggled through a
    // search input that deletes products shows as a different count.
    int urunSayisi();

    // Created first in initTestCase and reset only after mDb is closed, because mDb is connected
    // to the database it owns.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // The connection every slot shares; opened with the yonetici connection info for the fixture,
    // then switched to the client role by istemciOl.
    Database mDb;
    // Taken once after setup; hostileInput and pageRefusesOtherProcedures compare against it after
    // each call.
    int mUrunSayisi = 0;
};

void TestAramaProsedurleri::initTestCase()
{
    // The test database must exist before mDb can open, since the open reads its connection info.
    mTestDb = std::make_unique<test::TestDatabase>();
    // The fixture inserts below need the yonetici connection; the client role is only taken at the
    // end of setup.
    mDb.open(mTestDb->yonetici());
    // Codes are chosen so that one typed code "ZR0986452041" hits each relevance class:
    // urunA the stock code, urunC the producer code, urunB a code prefix, urunD and urunE a code part (urunE by its
    // OEM number), urunF only a name word. urunH and urunI tell a literal %, _ apart from a wildcard.
    mDb.betik(QStringLiteral(R"(
        INSERT INTO tb_marka (MARKA, ACIKLAMA) VALUES ('ZRMARKA', 'Deneme'), ('ZRİKİNCİ', 'Öteki');
        INSERT INTO tb_kosul VALUES ('TK1', 'Deneme koşulu'), ('TK2', 'Öteki koşul');
        INSERT INTO tb_kosuliskonto (KOSUL_KODU, MARKA, ORAN1, ORAN2, ORAN3, ORAN4, ORAN5, ORAN6, ORAN7) VALUES
         ('TK1', '', 10, 5, 0, 0, 0, 0, 0), ('TK1', 'ZRMARKA', 20, 10, 5, 2, 1, 0, 3), ('TK2', '', 15, 0, 0, 0, 0, 0, 0);
        INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, kl_carpan, kl_iskcarpan) VALUES
         ('T.0001', 'Deneme Bayi', 'TK1', 1.25, 0.9), ('T.0002', 'Öteki Bayi', 'TK2', NULL, NULL);
        INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, KOD_2, KOD_4, KOD_5,
                                  YENI, MUADILID, LISTE_FIAT, KDV_ORANI, TEDARIK_DURUMU) VALUES
         ('ZR 0986.452-041', 'ZIRNIK AMORTİSÖR TAKOZU ÖN', 'ZR7/881 Ğ', 'ZRMARKA', '97', '9701', 'Z1', 'E', NULL, 'E', 987001, 200, 20, '5YOK'),
         ('ZR-0986452041-B', 'ZIRNIK ÖN TAKOZ AMORTİSÖR', 'ZR8', 'ZRMARKA', '97', '9702', 'Z2', NULL, NULL, 'H', 987001, 120, 20, '5YOK'),
         ('ZR-C', 'KELEPÇE GENİŞ', 'zr-0986-452/041', 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 80.5, 10, '5YOK'),
         ('ZR-D-XZR0986452041', 'KELEPÇE A', NULL, 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 10, 20, '5YOK'),
         ('ZR-E', 'KELEPÇE B', NULL, 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 10, 20, '5YOK'),
         ('ZR-F', 'ZIRNIK ZR0986452041 UYUMLU KELEPÇE', NULL, 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 10, 20, '5YOK'),
         ('ZR-ŞLT-01', 'ZIRNIK ÇİFT GÖZLÜ IŞIK ŞALTERİ', NULL, 'ZRMARKA', '98', NULL, NULL, NULL, 'E', 'H', 0, 60, 20, '4SU'),
         ('ZR-H', 'ZIRNIK 100% PAMUK_İP O''BRIEN \ YOL', NULL, 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 10, 20, '5YOK'),
         ('ZR-I', 'ZIRNIK 1000 PAMUKXIP OXBRIEN YOL', NULL, 'ZRİKİNCİ', '99', NULL, NULL, NULL, NULL, 'H', 0, 10, 20, '5YOK');
        INSERT INTO tb_stokoem (STOK_KODU, OEM_NO) VALUES ('ZR-E', 'OE ZR 0986 452 041 9');
        INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, KRITIK_MIKTAR) VALUES
         ('ZR 0986.452-041', 1, 50, 2), ('ZR-0986452041-B', 1, 1, 5);
        INSERT INTO tb_aracmodel VALUES ('ZRARAC', 'MODEL 1'), ('ZRARAC', 'MODEL 2');
        INSERT INTO tb_stokarac VALUES ('ZR 0986.452-041', 'ZRARAC', 'MODEL 1'), ('ZR-0986452041-B', 'ZRARAC', 'MODEL 2');
        INSERT INTO tb_kampanya (STOK_KODU, TIPI, ACIKLAMA, NET_FIAT, ORAN, BASLANGIC, BITIS) VALUES
         ('ZR-ŞLT-01', 1, 'Net fiyat', 50, 0, CURRENT_DATE - 1, CURRENT_DATE + 10),
         ('ZR-0986452041-B', 2, 'Yüzde', 0, 7, CURRENT_DATE - 1, CURRENT_DATE + 10);
        INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('ZIRNIK', 'ZRNIK ZIRNK');
        INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES
         ('T.0001', 'ZR 0986.452-041', 2), ('T.0002', 'ZR 0986.452-041', 1), ('T.0002', 'ZR-ŞLT-01', 4);
        INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, STHAR_FTIRSIP, STHAR_CARIKOD) VALUES
         ('ZR 0986.452-041', CURRENT_DATE, 1, 'C', '1', 'T.0001'),
         ('ZR-0986452041-B', date_trunc('year', CURRENT_DATE)::date - 100, 1, 'C', '3', 'T.0001');
        INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES
         ('ZR 0986.452-041', 'A.bmp', '\x424d00'), ('ZR 0986.452-041', 'A.jpg', '\xffd8ffe0');
    )"));
    // Rows of the later cases.
    mDb.betik(QStringLiteral(R"(
        INSERT INTO tb_carisabit (cari_kod, cari_isim, kosul_kodu, kl_carpan, kl_iskcarpan) VALUES
         ('T.0003', 'Sıfır Çarpanlı Bayi', 'TK1', 0, 0);
        INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, kl_carpan, kl_iskcarpan) VALUES
         ('ZQPA', dbo.af_SifreOzeti('gizli'), 2, 0.5), ('ZQPB', dbo.af_SifreOzeti('gizli'), 0, 0.8);
        INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, LISTE_FIAT, KDV_ORANI) VALUES
         ('ZQ-KMP-DUN', 'ZQKMP DÜN BİTTİ', 100, 20), ('ZQ-KMP-YARIN', 'ZQKMP YARIN BAŞLAR', 100, 20),
         ('ZQ-KMP-BITER', 'ZQKMP BUGÜN BİTER', 100, 20), ('ZQ-KMP-BASLAR', 'ZQKMP BUGÜN BAŞLAR', 100, 20),
         ('ZQ-AL-1', 'ZQAL BU YIL FATURA', 10, 20), ('ZQ-AL-2', 'ZQAL GEÇEN YIL İRSALİYE', 10, 20),
         ('ZQ-AL-3', 'ZQAL ALIŞ FATURASI', 10, 20), ('ZQ-AL-4', 'ZQAL BAŞKA BAYİ', 10, 20),
         ('ZQ-AL-5', 'ZQAL İKİ YIL ÖNCE', 10, 20), ('ZQ-AL-6', 'ZQAL HER İKİ YIL', 10, 20),
         ('ZQ-ES-4', 'ZQES AYNI AD', 10, 20), ('ZQ-ES-2', 'ZQES AYNI AD', 10, 20), ('ZQ-ES-5', 'ZQES AYNI AD', 10, 20),
         ('ZQ-ES-1', 'ZQES AYNI AD', 10, 20), ('ZQ-ES-3', 'ZQES AYNI AD', 10, 20);
        INSERT INTO tb_kampanya (STOK_KODU, TIPI, ACIKLAMA, NET_FIAT, ORAN, BASLANGIC, BITIS) VALUES
         ('ZQ-KMP-DUN', 1, 'Bitti', 40, 0, CURRENT_DATE - 10, CURRENT_DATE - 1),
         ('ZQ-KMP-YARIN', 1, 'Gelecek', 30, 0, CURRENT_DATE + 1, CURRENT_DATE + 10),
         ('ZQ-KMP-BITER', 1, 'Son gün', 40, 0, CURRENT_DATE - 10, CURRENT_DATE),
         ('ZQ-KMP-BASLAR', 1, 'Eski', 20, 0, CURRENT_DATE - 5, CURRENT_DATE + 5),
         ('ZQ-KMP-BASLAR', 2, 'İlk gün', 0, 10, CURRENT_DATE, CURRENT_DATE + 10);
        INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD, STHAR_FTIRSIP, STHAR_CARIKOD) VALUES
         ('ZQ-AL-1', date_trunc('year', CURRENT_DATE)::date, 1, 'C', '1', 'T.0001'),
         ('ZQ-AL-2', date_trunc('year', CURRENT_DATE)::date - 1, 1, 'C', '3', 'T.0001'),
         ('ZQ-AL-3', CURRENT_DATE, 1, 'G', '2', 'T.0001'),
         ('ZQ-AL-4', CURRENT_DATE, 1, 'C', '1', 'T.0002'),
         ('ZQ-AL-5', (date_trunc('year', CURRENT_DATE) - interval '1 year')::date - 1, 1, 'C', '1', 'T.0001'),
         ('ZQ-AL-6', date_trunc('year', CURRENT_DATE)::date, 1, 'C', '3', 'T.0001'),
         ('ZQ-AL-6', (date_trunc('year', CURRENT_DATE) - interval '1 year')::date, 1, 'C', '1', 'T.0001');
    )"));
    // The searches run as the program does; office staff may price any customer.
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
    // Counted after the role switch, with the same role the later counts in the slots use.
    mUrunSayisi = urunSayisi();
}

int TestAramaProsedurleri::urunSayisi()
{
    Query q(mDb, QStringLiteral("SELECT count(*) AS adet FROM tb_stoksabit"));
    q.exec();
    // Yields -1 when the query returns no row.
    return q.next() ? q.integer(QStringLiteral("adet")) : -1;
}

void TestAramaProsedurleri::cleanupTestCase()
{
    // The connection is closed before the database it points at is destroyed.
    mDb.close();
    mTestDb.reset();
}

namespace {

/** The inputs of the search procedures, named as ap_Liste declares them. */
QList<test::Girdi> aramaGirdileri(const Kriter &k)
{
    // The order matches ap_Liste's parameters; demoRowsAgreeWithBasketAndView calls dbo.ap_Liste
    // positionally with fourteen arguments in this same order, cari_kod third and the single-space
    // stock state eleventh.
    return {{QStringLiteral("METIN"), k.metin},
            {QStringLiteral("MARKA"), k.marka},
            {QStringLiteral("CARIKOD"), k.cariKod},
            {QStringLiteral("ANAGRUP"), k.anaGrup},
            {QStringLiteral("ALTGRUP1"), k.altGrup1},
            {QStringLiteral("ALTGRUP2"), k.altGrup2},
            {QStringLiteral("ARACMARKA"), k.aracMarka},
            {QStringLiteral("ARACMODEL"), k.aracModel},
            {QStringLiteral("MUADIL"), k.muadil},
            {QStringLiteral("TAMAMLAYICI"), k.tamamlayici},
            {QStringLiteral("STOKDURUM"), k.stokDurum},
            {QStringLiteral("KMP"), k.kmp},
            {QStringLiteral("YENI"), k.yeni},
            {QStringLiteral("ISPLASIYER"), k.plasiyer}};
}

} // namespace

std::shared_ptr<Query> TestAramaProsedurleri::calistir(const Kriter &k, const QString &prosedur)
{
    // Returns the query of the call; callers step it with next() to reach the first row.
    return test::cagir(mDb, prosedur, aramaGirdileri(k));
}

std::shared_ptr<Query> TestAramaProsedurleri::sayfa(const QVariant &prosedur, const Kriter &k, int atla, int adet)
{
    // The search inputs sit between PROSEDUR first and ATLA, ADET last; with atla 200 and adet 200
    // the page holds rows 201 to 400. PROSEDUR is a QVariant so pageRefusesOtherProcedures can
    // also send a null.
    return test::cagir(mDb, QStringLiteral("ap_AramaSayfasi"),
                       QList<test::Girdi>{{QStringLiteral("PROSEDUR"), prosedur}} + aramaGirdileri(k)
                           + QList<test::Girdi>{{QStringLiteral("ATLA"), atla}, {QStringLiteral("ADET"), adet}});
}

QStringList TestAramaProsedurleri::durumdakiler(const QString &stokDurum)
{
    // The designated initializer leaves every other field at its default, so only the stock state
    // filters and the prices are T.0001's.
    auto q = calistir(Kriter{.stokDurum = stokDurum}, QStringLiteral("ap_Liste"));
    QStringList kodlar;
    while (q->next())
        kodlar << q->text(QStringLiteral("STOK_KODU"));
    return kodlar;
}

int TestAramaProsedurleri::farkliDurumlar()
{
    // The FULL JOIN counts three kinds of rows: a product of vw_liste with no tb_stokdurum row, a
    // tb_stokdurum row with no product, and a pair whose name, active flag or state differ. IS
    // DISTINCT FROM treats a missing side's nulls as values, so missing rows count too; 0 means
    // the kept table matches.
    Query q(mDb, QStringLiteral("SELECT count(*) AS adet FROM (SELECT s.STOK_KODU, s.STOK_ADI, s.AKTIF, v.STOK_DURUM"
                                "   FROM tb_stoksabit s JOIN vw_liste v ON v.STOK_KODU = s.STOK_KODU) b"
                                " FULL JOIN tb_stokdurum d ON d.STOK_KODU = b.STOK_KODU"
                                " WHERE (b.STOK_ADI, b.AKTIF, b.STOK_DURUM) IS DISTINCT FROM (d.STOK_ADI, d.AKTIF, d.STOK_DURUM)"));
    q.exec();
    return q.next() ? q.integer(QStringLiteral("adet")) : -1;
}

int TestAramaProsedurleri::farkliAdlar()
{
    // Only products with AKTIF = 'E' stand on the left, so a deactivated or deleted product still
    // present in tb_stokarama counts as left over, and a new active product absent from it counts
    // as missing.
    return test::ilkDeger(mDb, QStringLiteral("SELECT count(*) FROM (SELECT STOK_KODU, STOK_ADI, MARKA FROM tb_stoksabit"
                                              "   WHERE AKTIF = 'E') s"
                                              " FULL JOIN tb_stokarama a ON a.STOK_KODU = s.STOK_KODU"
                                              " WHERE (s.STOK_ADI, s.MARKA) IS DISTINCT FROM (a.STOK_ADI, a.MARKA)"))
        .toInt();
}

QStringList TestAramaProsedurleri::tumBulunanlar(const Kriter &k)
{
    // Unlike ara it keeps demo codes as well, because the name checks compare against scans over
    // every active product.
    auto q = calistir(k, QStringLiteral("ap_Liste"));
    QStringList kodlar;
    while (q->next())
        kodlar << q->text(QStringLiteral("STOK_KODU"));
    return kodlar;
}

// Reads the query to its end, so it can be called once per query; the columns follow columnNames,
// which lets two results of one procedure be compared row by row with ==.
QList<QVariantList> TestAramaProsedurleri::satirlar(Query &q)
{
    QList<QVariantList> liste;
    while (q.next()) {
        QVariantList satir;
        for (const QString &kolon : q.columnNames())
            satir << q.value(kolon);
        liste << satir;
    }
    return liste;
}

// Drops every code outside kFixture, so demo rows and the ZQ-AL and ZQ-ES products never disturb
// the expected lists, while the fixture codes keep their result order for relevanceOrder.
QStringList TestAramaProsedurleri::ara(const Kriter &k, const QString &prosedur)
{
    auto q = calistir(k, prosedur);
    QStringList kodlar;
    while (q->next()) {
        const QString kod = q->text(QStringLiteral("STOK_KODU"));
        if (kFixture.contains(kod))
            kodlar.append(kod);
    }
    return kodlar;
}

std::shared_ptr<Query> TestAramaProsedurleri::satir(const QString &stokKodu, const QString &cariKod,
                                                    const QString &prosedur)
{
    // Text and filters stay empty, so only the complementary list below narrows the search.
    Kriter k;
    k.cariKod = cariKod;
    // The full code in quotes, a complementary list of one, pins the row down.
    k.tamamlayici = QStringLiteral(" ('%1')").arg(stokKodu);
    // For urunA this sends the list text " ('ZR 0986.452-041')", which finds that product alone.
    auto q = calistir(k, prosedur);
    // The query comes back already on its first row, so callers read columns without calling
    // next(); nullptr when the search found nothing.
    return q->next() ? std::move(q) : nullptr;
}

void TestAramaProsedurleri::matching_data()
{
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<QStringList>("beklenen");

    // The five products whose stock, producer, prefix or part codes reduce to the typed code once
    // separators are ignored; urunF holds the code only inside its name, and only the solid
    // spelling below also finds it.
    const QStringList kodSinifi = {urunA, urunB, urunC, urunD, urunE};
    QTest::newRow("code with spaces, dots and dashes") << Kriter{.metin = QStringLiteral("zr 0986-452.041")} << kodSinifi;
    QTest::newRow("code with slashes") << Kriter{.metin = QStringLiteral("zr/0986/452/041")} << kodSinifi;
    QTest::newRow("code typed solid also finds the name word")
        << Kriter{.metin = QStringLiteral("ZR0986452041")} << QStringList{urunA, urunB, urunC, urunD, urunE, urunF};
    // urunA's producer code 'ZR7/881 Ğ' is found with spaces instead of the slash and a lower-case
    // ğ.
    QTest::newRow("producer code part") << Kriter{.metin = QStringLiteral("zr7 881 ğ")} << QStringList{urunA};
    // The OEM number 'OE ZR 0986 452 041 9' of urunE is found by a part whose dots vanish and
    // whose digits run on into the trailing 9.
    QTest::newRow("OEM number part") << Kriter{.metin = QStringLiteral("0986.452.0419")} << QStringList{urunE};
    // The stock code 'ZR-ŞLT-01' is found with S typed for Ş and spaces for the dashes.
    QTest::newRow("Turkish code typed plain") << Kriter{.metin = QStringLiteral("zr slt 01")} << QStringList{urunG};
    QTest::newRow("name typed plain, lower case") << Kriter{.metin = QStringLiteral("cift gozlu")} << QStringList{urunG};
    QTest::newRow("name typed with Turkish letters") << Kriter{.metin = QStringLiteral("ÇİFT GÖZLÜ ışık")} << QStringList{urunG};
    QTest::newRow("Turkish letters typed, plain stored") << Kriter{.metin = QStringLiteral("zırnık çift")} << QStringList{urunG};
    QTest::newRow("words in any order") << Kriter{.metin = QStringLiteral("ŞALTERİ IŞIK ZIRNIK")} << QStringList{urunG};
    // Both words occur only in urunA's name in this form; urunB has TAKOZ rather than TAKOZU,
    // which the next row finds as a word part.
    QTest::newRow("every word must appear") << Kriter{.metin = QStringLiteral("takozu amortisör")} << QStringList{urunA};
    QTest::newRow("word part") << Kriter{.metin = QStringLiteral("takoz amortisor")} << QStringList{urunA, urunB};
    QTest::newRow("one word missing") << Kriter{.metin = QStringLiteral("takoz şalteri")} << QStringList{};
    // tb_robot lists 'ZRNIK ZIRNK' as wrong forms of 'ZIRNIK'; "zrnık" folds to ZRNIK and so
    // searches for ZIRNIK, and only urunG also holds ŞALTERİ.
    QTest::newRow("misspelt word corrected") << Kriter{.metin = QStringLiteral("zrnık şalteri")} << QStringList{urunG};
    QTest::newRow("other misspelt form") << Kriter{.metin = QStringLiteral("ZIRNK ÇİFT")} << QStringList{urunG};

    // The six fixture products of 'ZRİKİNCİ' come back for a lower-case supplier typed with a
    // plain i.
    QTest::newRow("supplier ignoring case and Turkish letters")
        << Kriter{.marka = QStringLiteral("zrikinci")} << QStringList{urunC, urunD, urunE, urunF, urunH, urunI};
    // Supplier and text intersect: of the six ZIRNIK names only urunA, urunB and urunG belong to
    // ZRMARKA.
    QTest::newRow("supplier and text") << Kriter{.metin = QStringLiteral("zırnık"), .marka = QStringLiteral("ZRMARKA")}
                                       << QStringList{urunA, urunB, urunG};
    // The value is a pattern over GRUP_KODU; urunA and urunB are the fixture's only '97' products.
    QTest::newRow("main category pattern") << Kriter{.anaGrup = QStringLiteral("97%")} << QStringList{urunA, urunB};
    // No group code starts with this text; it is the start of urunA's producer code 'ZR7/881 Ğ',
    // and that finds the product.
    QTest::newRow("main category from the code editor")
        << Kriter{.anaGrup = QStringLiteral("zr7/881")} << QStringList{urunA};
    QTest::newRow("sub-category") << Kriter{.altGrup1 = QStringLiteral("9701")} << QStringList{urunA};
    QTest::newRow("sub-group 2") << Kriter{.altGrup2 = QStringLiteral("Z2")} << QStringList{urunB};
    // urunA is the only fixture product with KOD_4 = 'E' and urunG the only one with KOD_5 = 'E',
    // so the marker in the two sub-group editors selects by those columns.
    QTest::newRow("tenant marker in sub-category")
        << Kriter{.metin = QStringLiteral("ZIRNIK"), .altGrup1 = QStringLiteral("E")} << QStringList{urunA};
    QTest::newRow("tenant marker in sub-group 2")
        << Kriter{.metin = QStringLiteral("ZIRNIK"), .altGrup2 = QStringLiteral("E")} << QStringList{urunG};
    QTest::newRow("vehicle make") << Kriter{.aracMarka = QStringLiteral("ZRARAC")} << QStringList{urunA, urunB};
    QTest::newRow("vehicle make and model")
        << Kriter{.aracMarka = QStringLiteral("ZRARAC"), .aracModel = QStringLiteral("MODEL 2")} << QStringList{urunB};
    // urunA and urunB share MUADILID 987001; the other products carry 0, which the next row shows
    // is matched by nothing.
    QTest::newRow("equivalence group") << Kriter{.muadil = QStringLiteral("987001")} << QStringList{urunA, urunB};
    QTest::newRow("equivalence key 0 is no group") << Kriter{.muadil = QStringLiteral("0")} << QStringList{};
    // The list text is used as given, quotes and parentheses included, as satir builds it for one
    // code.
    QTest::newRow("complementary list")
        << Kriter{.tamamlayici = QStringLiteral(" ('ZR 0986.452-041','ZR-ŞLT-01')")} << QStringList{urunA, urunG};
    // urunA has 50 on the shelf against a critical quantity of 2, so it is S1; urunB has 1 against
    // 5, so S2.
    QTest::newRow("stock state S1") << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S1")}
                                    << QStringList{urunA};
    QTest::newRow("stock state S2") << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S2")}
                                    << QStringList{urunB};
    // urunG has no stock row and TEDARIK_DURUMU '4SU', while urunF, urunH and urunI have no stock
    // row and '5YOK', which makes them S5.
    QTest::newRow("stock state S4") << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S4")}
                                    << QStringList{urunG};
    QTest::newRow("stock state S5") << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S5")}
                                    << QStringList{urunF, urunH, urunI};
    // A single space is the blank state and filters nothing, so every ZIRNIK name comes back.
    QTest::newRow("blank stock state keeps all")
        << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral(" ")} << QStringList{urunA, urunB, urunF, urunG, urunH, urunI};
    // urunG has a net-price campaign and urunB a percentage one, both from yesterday to ten days
    // on.
    QTest::newRow("campaign") << Kriter{.metin = QStringLiteral("ZIRNIK"), .kmp = true} << QStringList{urunB, urunG};
    // A campaign ending today or starting today counts as running; the ones that ended yesterday
    // or start tomorrow are left out.
    QTest::newRow("campaign running from today or until today")
        << Kriter{.metin = QStringLiteral("ZQKMP"), .kmp = true} << QStringList{kmpBiter, kmpBaslar};
    QTest::newRow("new products") << Kriter{.metin = QStringLiteral("ZIRNIK"), .yeni = true} << QStringList{urunA};
}

void TestAramaProsedurleri::matching()
{
    QFETCH(Kriter, kriter);
    QFETCH(QStringList, beklenen);

    QStringList bulunan = ara(kriter);
    // Both lists are sorted because these cases check which products match; relevanceOrder checks
    // the order.
    bulunan.sort();
    beklenen.sort();
    QCOMPARE(bulunan, beklenen);
}

// Unlike matching it keeps the result order: urunC's producer code 'zr-0986-452/041' reduces to
// the typed code and ranks second, above urunB, whose stock code only begins with it.
void TestAramaProsedurleri::relevanceOrder()
{
    // Exact stock code, exact producer code, code prefix, code part by name, name word last.
    QCOMPARE(ara(Kriter{.metin = QStringLiteral("ZR0986452041")}), (QStringList{urunA, urunC, urunB, urunD, urunE, urunF}));
}

void TestAramaProsedurleri::customerPrices_data()
{
    // Each row is one customer and product: the seven ORAN rates, the net cost, the net cost with
    // VAT, sizin_fiat with the multiplier kl_carpan applied, and ISKFIAT, which is sizin_fiat
    // times kl_iskcarpan (193.1125 x 0.9 = 173.80125).
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QList<double>>("oranlar");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("kdvli");
    QTest::addColumn<double>("sizin");
    QTest::addColumn<double>("iskFiat");

    // Worked out from the fixture's rows, every amount rounded to 4 places (half away from zero).
    const QList<double> tk1Marka = {20, 10, 5, 2, 1, 0, 3};
    // 200 x 0.80 x 0.90 x 0.95 x 0.98 x 0.99 x 0.97 = 128.74166; x 1.20 = 154.49; x 1.25 = 193.1125; x 0.9 = 173.80125.
    QTest::newRow("supplier row of the condition")
        << QStringLiteral("T.0001") << urunA << tk1Marka << 128.7417 << 154.49 << 193.1125 << 173.8013;
    // 80.50 x 0.90 x 0.95 = 68.8275; x 1.10 = 75.71025; x 1.25 = 94.6379; x 0.9 = 85.17411.
    QTest::newRow("general row for another supplier") << QStringLiteral("T.0001") << urunC
                                                      << QList<double>{10, 5, 0, 0, 0, 0, 0} << 68.8275 << 75.7103
                                                      << 94.6379 << 85.1741;
    // 120 x 0.80 x 0.90 x 0.95 x 0.98 x 0.99 x 0.93 x 0.97 = 71.83785; x 1.20 = 86.20536; x 1.25 = 107.75675; x 0.9.
    QTest::newRow("percentage campaign is the sixth rate")
        << QStringLiteral("T.0001") << urunB << QList<double>{20, 10, 5, 2, 1, 7, 3} << 71.8378 << 86.2054 << 107.7568
        << 96.9811;
    // The campaign's net 50 instead of list price 60 and the chain; x 1.20 = 60; x 1.25 = 75; x 0.9.
    QTest::newRow("net-price campaign replaces the chain")
        << QStringLiteral("T.0001") << urunG << tk1Marka << 50.0 << 60.0 << 75.0 << 67.5;
    // 200 x 0.85 = 170; x 1.20 = 204; no multipliers.
    QTest::newRow("other customer, other condition, no multipliers")
        << QStringLiteral("T.0002") << urunA << QList<double>{15, 0, 0, 0, 0, 0, 0} << 170.0 << 204.0 << 204.0 << 204.0;
    // 120 x 0.85 x 0.93 = 94.86; x 1.20 = 113.832.
    QTest::newRow("other customer with the campaign rate") << QStringLiteral("T.0002") << urunB
                                                           << QList<double>{15, 0, 0, 0, 0, 7, 0} << 94.86 << 113.832
                                                           << 113.832 << 113.832;
}

void TestAramaProsedurleri::customerPrices()
{
    QFETCH(QString, cari);
    QFETCH(QString, stok);
    QFETCH(QList<double>, oranlar);
    QFETCH(double, net);
    QFETCH(double, kdvli);
    QFETCH(double, sizin);
    QFETCH(double, iskFiat);

    // The row comes priced for the customer of the data row, not for Kriter's default.
    auto q = satir(stok, cari);
    QVERIFY(q);
    QList<double> okunan;
    for (int i = 1; i <= 7; ++i)
        okunan << q->real(QStringLiteral("ORAN%1").arg(i));
    QCOMPARE(okunan, oranlar);
    QCOMPARE(q->real(QStringLiteral("netmaliyet")), net);
    QCOMPARE(q->real(QStringLiteral("KDVNETMALIYET")), kdvli);
    QCOMPARE(q->real(QStringLiteral("sizin_fiat")), sizin);
    QCOMPARE(q->real(QStringLiteral("ISKFIAT")), iskFiat);

    // The basket prices a line with af_CariNetFiyat; the grid must show the same net cost.
    Query sepet(mDb, QStringLiteral("SELECT dbo.af_CariNetFiyat(:STOK, :CARI) AS net"));
    sepet.bind(QStringLiteral("STOK"), stok).bind(QStringLiteral("CARI"), cari).exec();
    QVERIFY(sepet.next());
    // Compared as text, so the grid and the basket must agree digit for digit rather than within
    // the tolerance QCOMPARE allows for doubles.
    QCOMPARE(q->text(QStringLiteral("netmaliyet")), sepet.text(QStringLiteral("net")));
}

void TestAramaProsedurleri::purchaseBasketCodes_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("kod");

    // STOKICON lists digits in ascending order: 1 sold to this customer this year, 2 sold last
    // year, 3 in its own basket, 4 in another customer's basket. urunA was sold today and lies in
    // both baskets, so "134".
    QTest::newRow("bought this year, own basket, other basket") << QStringLiteral("T.0001") << urunA << QStringLiteral("134");
    // urunB's sale is dated a hundred days before the start of this year, which is last year.
    QTest::newRow("bought last year") << QStringLiteral("T.0001") << urunB << QStringLiteral("2");
    QTest::newRow("only in another basket") << QStringLiteral("T.0001") << urunG << QStringLiteral("4");
    QTest::newRow("nothing") << QStringLiteral("T.0001") << urunC << QString();
    QTest::newRow("own and other basket") << QStringLiteral("T.0002") << urunA << QStringLiteral("34");
    QTest::newRow("only own basket") << QStringLiteral("T.0002") << urunG << QStringLiteral("3");
    // The plain literals convert to the QString columns; an empty expectation compares equal to a
    // null QString.
    QTest::newRow("sales invoice on the first day of the year") << "T.0001" << "ZQ-AL-1" << "1";
    QTest::newRow("dispatch note on the last day of last year") << "T.0001" << "ZQ-AL-2" << "2";
    // A 'G' movement with document type '2' gives no digit, while type '1' and '3' movements with
    // 'C' count as sales.
    QTest::newRow("purchase invoice is no sale") << "T.0001" << "ZQ-AL-3" << "";
    QTest::newRow("sold to another customer") << "T.0001" << "ZQ-AL-4" << "";
    QTest::newRow("sold to this one, seen by it") << "T.0002" << "ZQ-AL-4" << "1";
    // The sale lies one day before the start of last year, outside both years.
    QTest::newRow("sold the year before last") << "T.0001" << "ZQ-AL-5" << "";
    // One sale this year and one last year give both digits.
    QTest::newRow("this year and last year") << "T.0001" << "ZQ-AL-6" << "12";
}

void TestAramaProsedurleri::purchaseBasketCodes()
{
    QFETCH(QString, cari);
    QFETCH(QString, stok);
    QFETCH(QString, kod);

    auto q = satir(stok, cari);
    QVERIFY(q);
    // The code is read from the row satir found for this customer.
    QCOMPARE(q->text(QStringLiteral("STOKICON")), kod);
}

void TestAramaProsedurleri::campaignWindow_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<int>("kampanya");
    QTest::addColumn<double>("net");

    // List price 100; T.0001's condition gives 10 and 5 on these products: 85.50 without a campaign.
    QTest::newRow("ended yesterday") << kmpDun << 0 << 85.5;
    QTest::newRow("starts tomorrow") << kmpYarin << 0 << 85.5;
    QTest::newRow("net price until today") << kmpBiter << 1 << 40.0;
    // Two campaigns overlap; the percentage one starts today, later than the running net price,
    // and wins: 85.50 x 0.90 = 76.95.
    QTest::newRow("percentage from today, newer than a running net price") << kmpBaslar << 2 << 76.95;
}

void TestAramaProsedurleri::campaignWindow()
{
    QFETCH(QString, stok);
    QFETCH(int, kampanya);
    QFETCH(double, net);

    auto q = satir(stok, QStringLiteral("T.0001"));
    QVERIFY(q);
    QCOMPARE(q->integer(QStringLiteral("KAMPANYA")), kampanya);
    // KAMPANYA carries the type of the chosen campaign, 1 for net price and 2 for percentage, as
    // the fixture's TIPI values show.
    QCOMPARE(q->real(QStringLiteral("netmaliyet")), net);
}

void TestAramaProsedurleri::searcherMultipliers_data()
{
    QTest::addColumn<QString>("giris");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<double>("sizin");
    QTest::addColumn<double>("iskFiat");

    // urunA for T.0001 and T.0003 (same condition): net 128.7417, with 20 % VAT 154.4900.
    QTest::newRow("customer's multipliers 1.25 and 0.9") << "" << "T.0001" << false << 193.1125 << 173.8013;
    // T.0003 stores multipliers of 0, which leave both prices at 154.49 rather than zeroing them.
    QTest::newRow("customer's multipliers 0 count as 1") << "" << "T.0003" << false << 154.49 << 154.49;
    // 154.49 x 2 = 308.98 for sizin_fiat, then x 0.5 = 154.49 for ISKFIAT.
    QTest::newRow("representative's multipliers 2 and 0.5") << "ZQPA" << "T.0001" << true << 308.98 << 154.49;
    // ZQPB's 0 leaves sizin_fiat at 154.49, and 154.49 x 0.8 = 123.592.
    QTest::newRow("other representative, 0 counts as 1, 0.8") << "ZQPB" << "T.0001" << true << 154.49 << 123.592;
    // A customer's session sending plasiyer true gets neither the customer's multipliers nor any
    // representative's: both prices stay at 154.49.
    QTest::newRow("a customer's session claiming a representative's search")
        << "" << "T.0001" << true << 154.49 << 154.49;
}

void TestAramaProsedurleri::searcherMultipliers()
{
    QFETCH(QString, giris);
    QFETCH(QString, cari);
    QFETCH(bool, plasiyer);
    QFETCH(double, sizin);
    QFETCH(double, iskFiat);

    // A connection of the searcher's own, logged in as the program logs in.
    Database db;
    // A separate connection under the arayan info, so the login below never changes the session of
    // mDb.
    db.open(mTestDb->info(QStringLiteral("arayan")));
    // An empty giris means a customer session for cari; otherwise the representative logs in with
    // the fixture password.
    if (giris.isEmpty()) {
        test::oturumAc(db, cari);
    } else {
        auto login = test::girisDene(db, giris, QStringLiteral("gizli"), true, 1, false);
        QVERIFY(login->next());
        // SONUC 0 is the expected answer of the representative login.
        QCOMPARE(login->integer(QStringLiteral("SONUC")), 0);
    }
    const Kriter k{.cariKod = cari, .tamamlayici = QStringLiteral(" ('%1')").arg(urunA), .plasiyer = plasiyer};
    // Both search procedures must apply the same multipliers.
    for (const QString &prosedur : {QStringLiteral("ap_Liste"), QStringLiteral("ap_ListeNew")}) {
        auto q = test::cagir(db, prosedur, aramaGirdileri(k));
        QVERIFY(q->next());
        QCOMPARE(q->real(QStringLiteral("sizin_fiat")), sizin);
        QCOMPARE(q->real(QStringLiteral("ISKFIAT")), iskFiat);
    }
}

void TestAramaProsedurleri::demoRowsAgreeWithBasketAndView()
{
    // Every demo product as three customers see it: the net cost the basket charges
    // (af_CariNetFiyat), and the stock and indicator columns of vw_liste, row by row. It reads
    // the whole demo three times over and has no speed goal, so it gets the run-time limit.
    Query q(mDb, QStringLiteral(R"(
        SELECT count(*) AS satir,
               count(*) FILTER (WHERE r.NETMALIYET IS DISTINCT FROM dbo.af_CariNetFiyat(r.STOK_KODU, c.cari_kod)
                                   OR (r.STOK_DURUM, r.STOK_DURUM1, r.STOK_DURUM2, r.STOK_DURUM3, r.STOK_BAKIYE,
                                       r.STOK_BAKIYE1, r.STOK_BAKIYE2, r.STOK_BAKIYE3, r.MUADIL, r.MUADIL_KOD, r.IMG,
                                       r.TSTOKDURUM, r.TAMAMLAYICI, r.STOKNOT, r.KAMPANYA)
                                      IS DISTINCT FROM
                                      (v.STOK_DURUM, v.STOK_DURUM1, v.STOK_DURUM2, v.STOK_DURUM3, v.STOK_BAKIYE,
                                       v.STOK_BAKIYE1, v.STOK_BAKIYE2, v.STOK_BAKIYE3, v.MUADIL, v.MUADIL_KOD, v.IMG,
                                       v.TSTOKDURUM, v.TAMAMLAYICI, v.STOKNOT, v.KAMPANYA)) AS farkli,
               count(DISTINCT r.NETMALIYET) AS fiyat, count(*) FILTER (WHERE r.KAMPANYA > 0) AS kampanyali
          FROM (SELECT cari_kod FROM dbo.tb_carisabit WHERE kosul_kodu IS NOT NULL AND cari_kod NOT LIKE 'T.%'
                 ORDER BY cari_kod LIMIT 3) c
         CROSS JOIN LATERAL dbo.ap_Liste('', '', c.cari_kod, '', '', '', '', '', '', '', ' ', false, false, false) r
          JOIN dbo.vw_liste v ON v.STOK_KODU = r.STOK_KODU
         WHERE r.STOK_KODU NOT LIKE 'Z%')"),
            CommandTimeout::RunTime);
    // The filters cari_kod NOT LIKE 'T.%' and STOK_KODU NOT LIKE 'Z%' keep the fixture out, so
    // only demo customers and products are compared; ORDER BY with LIMIT 3 takes the same three
    // customers on every run.
    q.exec();
    QVERIFY(q.next());
    // At least 300 demo rows per customer, so the comparison covers a real spread of products.
    QVERIFY2(q.integer(QStringLiteral("satir")) >= 3 * 300, qPrintable(q.text(QStringLiteral("satir"))));
    // More than 300 distinct net costs shows the prices vary rather than all coming from one path.
    QVERIFY(q.integer(QStringLiteral("fiyat")) > 300);
    QVERIFY(q.integer(QStringLiteral("kampanyali")) > 0);
    // No demo row may differ from the basket's price or from vw_liste's columns.
    QCOMPARE(q.integer(QStringLiteral("farkli")), 0);
}

void TestAramaProsedurleri::catalogueViewAddsPicture()
{
    const Kriter k{.metin = QStringLiteral("ZIRNIK")};
    // For the same text the catalogue view must return the same fixture codes in the same order as
    // the list view.
    QCOMPARE(ara(k, QStringLiteral("ap_ListeNew")), ara(k));

    auto liste = satir(urunA, QStringLiteral("T.0001"));
    QVERIFY(liste);
    // ap_Liste marks that a picture exists with IMG but leaves STOK_IMG null.
    QCOMPARE(liste->integer(QStringLiteral("IMG")), 1);
    QVERIFY(liste->value(QStringLiteral("STOK_IMG")).isNull());
    auto katalog = satir(urunA, QStringLiteral("T.0001"), QStringLiteral("ap_ListeNew"));
    QVERIFY(katalog);
    // urunA has two TBLEVRAK rows; the catalogue view returns the bytes of the second, 'A.jpg'.
    QCOMPARE(katalog->value(QStringLiteral("STOK_IMG")).toByteArray(), QByteArray::fromHex("ffd8ffe0"));
    auto resimsiz = satir(urunC, QStringLiteral("T.0001"), QStringLiteral("ap_ListeNew"));
    QVERIFY(resimsiz);
    // urunC has no TBLEVRAK row, so its picture column is null.
    QVERIFY(resimsiz->value(QStringLiteral("STOK_IMG")).isNull());
}

void TestAramaProsedurleri::hostileInput_data()
{
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<QStringList>("beklenen");

    // urunI's name holds '1000', which would also match if the % were a wildcard.
    QTest::newRow("percent sign is no wildcard") << Kriter{.metin = QStringLiteral("100%")} << QStringList{urunH};
    // urunI's 'PAMUKXIP' would match if the underscore stood for any letter.
    QTest::newRow("underscore is no wildcard") << Kriter{.metin = QStringLiteral("PAMUK_İP")} << QStringList{urunH};
    // urunI's 'OXBRIEN' is the decoy for the quote.
    QTest::newRow("quote") << Kriter{.metin = QStringLiteral("o'brien")} << QStringList{urunH};
    // urunH's name holds a backslash before YOL, which must be matched as a character.
    QTest::newRow("backslash") << Kriter{.metin = QStringLiteral("\\ yol")} << QStringList{urunH};
    QTest::newRow("statement in the text") << Kriter{.metin = QStringLiteral("'; DROP TABLE tb_stoksabit; --")}
                                           << QStringList{};
    QTest::newRow("always-true condition") << Kriter{.metin = QStringLiteral("%' OR '1'='1")} << QStringList{};
    // Longer texts are refused (typedTextsAreBounded).
    QTest::newRow("very long text") << Kriter{.metin = QString(100, QLatin1Char('Z'))} << QStringList{};
    QTest::newRow("quote in the supplier") << Kriter{.marka = QStringLiteral("x' OR 'a'='a")} << QStringList{};
    // Only the quoted list takes effect: urunC alone comes back, not every product.
    QTest::newRow("condition after the complementary list")
        << Kriter{.tamamlayici = QStringLiteral(" ('ZR-C') OR 1=1 --")} << QStringList{urunC};
    QTest::newRow("text as equivalence key") << Kriter{.muadil = QStringLiteral("1 OR 1=1")} << QStringList{};
    // No model of ZRARAC is named '%', so nothing comes back.
    QTest::newRow("wildcard as vehicle model")
        << Kriter{.aracMarka = QStringLiteral("ZRARAC"), .aracModel = QStringLiteral("%")} << QStringList{};
}

void TestAramaProsedurleri::hostileInput()
{
    QFETCH(Kriter, kriter);
    QFETCH(QStringList, beklenen);

    // Compared in result order without sorting; every expectation holds one product or none.
    QCOMPARE(ara(kriter), beklenen);
    // The count must stay as it was after setup.
    QCOMPARE(urunSayisi(), mUrunSayisi);
}

void TestAramaProsedurleri::typedTextsAreBounded_data()
{
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<QString>("hata"); // empty: the search runs

    // One character past the limit.
    const QString uzun = QString(101, QLatin1Char('Z'));
    QTest::newRow("100 characters run") << Kriter{.metin = QString(100, QLatin1Char('Z'))} << QString();
    QTest::newRow("101 characters are refused") << Kriter{.metin = uzun}
                                                << QStringLiteral("Arama metni en fazla 100 karakter olabilir");
    QTest::newRow("5000 characters are refused") << Kriter{.metin = QString(5000, QLatin1Char('Z'))}
                                                 << QStringLiteral("Arama metni en fazla 100 karakter olabilir");
    // Surrounding spaces make no words, so ten letters count as ten words.
    QTest::newRow("10 words run") << Kriter{.metin = QStringLiteral(" a b c d e f g h i j ")} << QString();
    // Eleven words are refused although the text has only 21 characters.
    QTest::newRow("11 words are refused") << Kriter{.metin = QStringLiteral("a b c d e f g h i j k")}
                                          << QStringLiteral("Arama metni en fazla 10 kelime olabilir");
    QTest::newRow("supplier") << Kriter{.marka = uzun} << QStringLiteral("Marka en fazla 100 karakter olabilir");
    QTest::newRow("vehicle model") << Kriter{.aracModel = uzun}
                                   << QStringLiteral("Araç modeli en fazla 100 karakter olabilir");
    QTest::newRow("equivalence key") << Kriter{.muadil = uzun} << QStringLiteral("Muadil en fazla 100 karakter olabilir");
    QTest::newRow("customer code") << Kriter{.cariKod = uzun} << QStringLiteral("Cari kodu en fazla 100 karakter olabilir");
}

void TestAramaProsedurleri::typedTextsAreBounded()
{
    QFETCH(Kriter, kriter);
    QFETCH(QString, hata);

    // The same limit must hold on all three routes: the list view, the catalogue view and a page
    // of ap_AramaSayfasi.
    const std::function<void()> cagrilar[] = {
        [&] { calistir(kriter, QStringLiteral("ap_Liste")); },
        [&] { calistir(kriter, QStringLiteral("ap_ListeNew")); },
        [&] { sayfa(QStringLiteral("ap_Liste"), kriter, 0, 10); },
    };
    for (const auto &cagri : cagrilar) {
        try {
            cagri();
            // Reaching this line means the call returned; that is a failure when an error was
            // expected.
            QVERIFY2(hata.isEmpty(), qPrintable(hata));
        } catch (const DbError &e) {
            // An error where none was expected fails and prints the server's text.
            QVERIFY2(!hata.isEmpty(), qPrintable(e.text()));
            // A limit, with the server's own words, for the client to show as they are.
            QCOMPARE(e.sqlState(), QStringLiteral("54000"));
            // The message is checked with contains, so text the server puts around it does not
            // matter.
            QVERIFY2(e.text().contains(hata), qPrintable(e.text()));
        }
    }
}

void TestAramaProsedurleri::lookupsAreBounded_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QString>("parametre");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<bool>("reddedilir");
    QTest::newRow("vehicle make, 100 characters") << "ap_AracModel" << "MARKA" << QString(100, QLatin1Char('x')) << false;
    QTest::newRow("vehicle make, 101 characters") << "ap_AracModel" << "MARKA" << QString(101, QLatin1Char('x')) << true;
    // 99 digits and the trailing % make 100 characters; the pattern sign counts toward the limit.
    QTest::newRow("category, 100 characters") << "ap_AltKategori" << "KOD" << QString(99, QLatin1Char('1')) + QLatin1Char('%')
                                              << false;
    QTest::newRow("category, 101 characters") << "ap_AltKategori" << "KOD" << QString(100, QLatin1Char('1')) + QLatin1Char('%')
                                              << true;
}

void TestAramaProsedurleri::lookupsAreBounded()
{
    QFETCH(QString, prosedur);
    QFETCH(QString, parametre);
    QFETCH(QString, deger);
    QFETCH(bool, reddedilir);
    ProcedureCall cagri(mDb, prosedur);
    try {
        // A value within the limit runs and must match no row.
        cagri.input(parametre, deger).exec();
        QVERIFY(!reddedilir);
        QVERIFY(!cagri.rows().next());
    } catch (const DbError &e) {
        QVERIFY2(reddedilir, qPrintable(e.text()));
        // Refusals carry the same SQLSTATE as the search limits.
        QCOMPARE(e.sqlState(), QStringLiteral("54000"));
    }
}

void TestAramaProsedurleri::wholeResultInOrder()
{
    // The blank stock state keeps every product, so the result runs over several pages of the
    // client; every row is found by no text, so the order is name, then code.
    Query beklenen(mDb, QStringLiteral("SELECT STOK_KODU FROM tb_stoksabit WHERE AKTIF = 'E' ORDER BY STOK_ADI, STOK_KODU"));
    beklenen.exec();
    QStringList kodlar;
    while (beklenen.next())
        kodlar << beklenen.text(QStringLiteral("STOK_KODU"));
    // More than 400 active products, so the result runs past two of the client's 200-row pages.
    QVERIFY(kodlar.size() > 400);

    auto q = calistir(Kriter{.stokDurum = QStringLiteral(" ")}, QStringLiteral("ap_Liste"));
    QStringList bulunan;
    while (q->next()) {
        bulunan << q->text(QStringLiteral("STOK_KODU"));
        // ARAMA_SIRA must number the rows 1, 2, 3 and on in the order they come.
        QCOMPARE(q->value(QStringLiteral("ARAMA_SIRA")).toLongLong(), qlonglong(bulunan.size()));
    }
    // The result must equal every product with AKTIF = 'E' ordered by name, then code; inactive
    // products never appear.
    QCOMPARE(bulunan, kodlar);
}

void TestAramaProsedurleri::rowTotal_data()
{
    QTest::addColumn<Kriter>("kriter");

    QTest::newRow("every product, more than two pages") << Kriter{.stokDurum = QStringLiteral(" ")};
    // The demo's '1%' main category gives more than a page on its own.
    QTest::newRow("main category alone, more than a page") << Kriter{.anaGrup = QStringLiteral("1%")};
    QTest::newRow("stock state filter") << Kriter{.stokDurum = QStringLiteral("S5")};
    QTest::newRow("code with every relevance class") << Kriter{.metin = QStringLiteral("ZR0986452041")};
    // One product gives one row whose total is 1.
    QTest::newRow("one product") << Kriter{.tamamlayici = QStringLiteral(" ('ZR-C')")};
}

void TestAramaProsedurleri::rowTotal()
{
    QFETCH(Kriter, kriter);

    for (const QString &prosedur : {QStringLiteral("ap_Liste"), QStringLiteral("ap_ListeNew")}) {
        auto q = calistir(kriter, prosedur);
        QList<qlonglong> toplamlar;
        while (q->next())
            toplamlar << q->value(QStringLiteral("ARAMA_TOPLAM")).toLongLong();
        // An empty result would make the comparison below hold trivially.
        QVERIFY(!toplamlar.isEmpty());
        // Every row must carry the same ARAMA_TOPLAM, equal to the number of rows returned.
        QCOMPARE(toplamlar, QList<qlonglong>(toplamlar.size(), toplamlar.size()));
    }
}

void TestAramaProsedurleri::largeResultCountedApart_data()
{
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<int>("sinir");
    QTest::addColumn<bool>("tahmini");

    // A page counts the found set only up to the limit, whether an index finds it in order or it is sorted.
    QTest::newRow("every product") << Kriter{.stokDurum = QStringLiteral(" ")} << 50 << true;
    QTest::newRow("main category alone") << Kriter{.anaGrup = QStringLiteral("1%")} << 50 << true;
    QTest::newRow("stock state alone") << Kriter{.stokDurum = QStringLiteral("S1")} << 50 << true;
    QTest::newRow("stock state alone, under the limit") << Kriter{.stokDurum = QStringLiteral("S1")} << 100000 << false;
    // '97%' finds urunA and urunB, two products over a limit of 1, so the first page's total is an
    // estimate.
    QTest::newRow("main category alone, two products") << Kriter{.anaGrup = QStringLiteral("97%")} << 1 << true;
    // With the limit at 2 the same two products are counted exactly, so only a count above the
    // limit is estimated.
    QTest::newRow("main category alone, at the limit") << Kriter{.anaGrup = QStringLiteral("97%")} << 2 << false;
    QTest::newRow("name word") << Kriter{.metin = QStringLiteral("ZIRNIK")} << 1 << true;
    // ZIRNIK finds six products in the whole database, so a limit of 6 keeps the count exact.
    QTest::newRow("name word, at the limit") << Kriter{.metin = QStringLiteral("ZIRNIK")} << 6 << false;
    QTest::newRow("code") << Kriter{.metin = QStringLiteral("ZR0986452041")} << 1 << true;
    QTest::newRow("code, under the limit") << Kriter{.metin = QStringLiteral("ZR0986452041")} << 100 << false;
    QTest::newRow("text and stock state")
        << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S5")} << 1 << true;
    // Text and S5 together find urunF, urunH and urunI, three products.
    QTest::newRow("text and stock state, at the limit")
        << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S5")} << 3 << false;
    QTest::newRow("main category of one code") << Kriter{.anaGrup = QStringLiteral("99%")} << 2 << true;
}

void TestAramaProsedurleri::largeResultCountedApart()
{
    QFETCH(Kriter, kriter);
    QFETCH(int, sinir);
    QFETCH(bool, tahmini);

    // The third argument false makes the setting last for the session, not only for one
    // transaction; the limit goes as text because set_config takes text.
    Query(mDb, QStringLiteral("SELECT set_config('b2b.arama_kesin_sayim', :SINIR, false)"))
        .bind(QStringLiteral("SINIR"), QString::number(sinir))
        .exec();
    // The guard resets the setting even when a QVERIFY or QCOMPARE returns from the slot early, so
    // later slots count without a limit.
    const auto geriAl = qScopeGuard([this] { Query(mDb, QStringLiteral("RESET b2b.arama_kesin_sayim")).exec(); });

    auto dogrudan = calistir(kriter, QStringLiteral("ap_Liste"));
    const int bulunan = int(satirlar(*dogrudan).size());
    // A case expected to be estimated must really find more rows than the limit.
    QVERIFY(bulunan > sinir || !tahmini);

    auto ilk = sayfa(QStringLiteral("ap_Liste"), kriter, 0, 200);
    QVERIFY(ilk->next());
    QCOMPARE(ilk->value(QStringLiteral("ARAMA_TAHMINI")).toBool(), tahmini);
    const qlonglong toplam = ilk->value(QStringLiteral("ARAMA_TOPLAM")).toLongLong();
    // An estimated total need only exceed the limit; an exact one must equal the rows of the
    // direct call.
    if (tahmini)
        QVERIFY2(toplam > sinir, qPrintable(QString::number(toplam)));
    else
        QCOMPARE(toplam, qlonglong(bulunan));

    // The separate count must give the exact number even while the limit is set.
    auto sayi = test::cagir(mDb, QStringLiteral("ap_AramaSayisi"), aramaGirdileri(kriter));
    QVERIFY(sayi->next());
    QCOMPARE(sayi->value(QStringLiteral("ADET")).toLongLong(), qlonglong(bulunan));
}

void TestAramaProsedurleri::pagesEqualDirectCall_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<int>("ilkSayfa");

    const Kriter hepsi{.stokDurum = QStringLiteral(" ")};
    QTest::newRow("list view, several pages") << QStringLiteral("ap_Liste") << hepsi << 200;
    QTest::newRow("catalogue view, several pages") << QStringLiteral("ap_ListeNew") << hepsi << 200;
    QTest::newRow("main category alone, several pages")
        << QStringLiteral("ap_Liste") << Kriter{.anaGrup = QStringLiteral("1%")} << 200;
    QTest::newRow("stock state alone, several pages")
        << QStringLiteral("ap_ListeNew") << Kriter{.stokDurum = QStringLiteral("S1")} << 200;
    QTest::newRow("text and stock state")
        << QStringLiteral("ap_Liste") << Kriter{.metin = QStringLiteral("ZIRNIK"), .stokDurum = QStringLiteral("S5")} << 3;
    QTest::newRow("less than a page") << QStringLiteral("ap_Liste") << Kriter{.metin = QStringLiteral("ZR0986452041")} << 6;
    // A text that finds nothing must give an empty first page.
    QTest::newRow("nothing found") << QStringLiteral("ap_ListeNew") << Kriter{.metin = QStringLiteral("ZRYOKBÖYLE")} << 0;
}

void TestAramaProsedurleri::pagesEqualDirectCall()
{
    QFETCH(QString, prosedur);
    QFETCH(Kriter, kriter);
    QFETCH(int, ilkSayfa);

    auto dogrudan = calistir(kriter, prosedur);
    const QList<QVariantList> beklenen = satirlar(*dogrudan);

    // As the client reads it: 200 rows at a time, each page a call of its own.
    QList<QVariantList> okunan;
    // Reads three pages at offsets 0, 200 and 400, each a call of its own.
    for (int atla = 0; atla <= 400; atla += 200) {
        auto q = sayfa(prosedur, kriter, atla, 200);
        const QList<QVariantList> parca = satirlar(*q);
        if (atla == 0)
            QCOMPARE(parca.size(), ilkSayfa);
        // A page holds what is left, at most 200: with 450 rows that is 200, 200 and 50; with 6
        // rows it is 6, 0 and 0.
        QCOMPARE(parca.size(), qBound(0, int(beklenen.size()) - atla, 200));
        okunan += parca;
    }
    // Rows past 600 would never be read, so a larger case would pass without checking them.
    QVERIFY2(beklenen.size() <= 600, "the case must fit in the three pages read");
    QCOMPARE(okunan.size(), beklenen.size());
    for (qsizetype i = 0; i < okunan.size(); ++i)
        QVERIFY2(okunan[i] == beklenen[i], qPrintable(QStringLiteral("row %1 differs").arg(i + 1)));
}

void TestAramaProsedurleri::tiesKeepTheirPlaceAcrossPages()
{
    // Five products of one name and class: the code decides, whatever order the rows are
    // stored in, which changes as they are written between two pages.
    Database yonetici;
    // A second connection as yonetici, so the updates run with owner rights while the pages are
    // read through mDb as the client.
    yonetici.open(mTestDb->yonetici());
    const Kriter k{.metin = QStringLiteral("ZQES")};
    QStringList okunan;
    // Offsets 0, 2 and 4 with two rows a page give pages of 2, 2 and 1 over the five ZQES
    // products.
    for (int atla = 0; atla < 6; atla += 2) {
        auto q = sayfa(QStringLiteral("ap_Liste"), k, atla, 2);
        while (q->next())
            okunan << q->text(QStringLiteral("STOK_KODU"));
        // Rewriting ZQ-ES-1 and ZQ-ES-3 between pages changes only the price, not the name or
        // class, so the order must still come from the code.
        Query(yonetici, QStringLiteral("UPDATE tb_stoksabit SET LISTE_FIAT = LISTE_FIAT + 1 WHERE STOK_ADI = 'ZQES AYNI AD'"
                                       " AND STOK_KODU IN ('ZQ-ES-1', 'ZQ-ES-3')")).exec();
    }
    // The fixture inserts them as 4, 2, 5, 1, 3; the pages must still read them in code order.
    QCOMPARE(okunan, (QStringList{QStringLiteral("ZQ-ES-1"), QStringLiteral("ZQ-ES-2"), QStringLiteral("ZQ-ES-3"),
                                  QStringLiteral("ZQ-ES-4"), QStringLiteral("ZQ-ES-5")}));
}

void TestAramaProsedurleri::pageRefusesOtherProcedures_data()
{
    QTest::addColumn<QVariant>("prosedur");

    // The name is matched exactly, so a different case is refused.
    QTest::newRow("case differs") << QVariant(QStringLiteral("ap_liste"));
    QTest::newRow("another set-returning function") << QVariant(QStringLiteral("ap_AnaKategori"));
    QTest::newRow("statement appended")
        << QVariant(QStringLiteral("ap_Liste('','','','','','','','','','','',false,false,false); DELETE FROM tb_stoksabit; --"));
    QTest::newRow("empty") << QVariant(QString(""));
    // A null QVariant sends a null procedure name.
    QTest::newRow("null") << QVariant();
}

void TestAramaProsedurleri::pageRefusesOtherProcedures()
{
    QFETCH(QVariant, prosedur);

    try {
        sayfa(prosedur, Kriter{.metin = QStringLiteral("ZIRNIK")}, 0, 200);
        // A page read without an error fails the case.
        QFAIL("a page was read");
    } catch (const DbError &e) {
        // The refusal must be a statement error carrying the server's message.
        QCOMPARE(e.kind(), DbError::Kind::Statement);
        QVERIFY2(e.text().contains(QStringLiteral("unknown search procedure")), qPrintable(e.text()));
    }
    QCOMPARE(urunSayisi(), mUrunSayisi);
}

void TestAramaProsedurleri::stockStateAlone_data()
{
    QTest::addColumn<QString>("stokDurum");
    QTest::addColumn<QString>("kod");

    // Each search state is paired with the STOK_DURUM value vw_liste shows for it.
    QTest::newRow("S1 in stock") << "S1" << "1VAR";
    QTest::newRow("S2 critical") << "S2" << "2KRT";
    QTest::newRow("S3 on the way") << "S3" << "3YOL";
    QTest::newRow("S4") << "S4" << "4SU";
    QTest::newRow("S5 none") << "S5" << "5YOK";
    QTest::newRow("S6") << "S6" << "3ARA";
    QTest::newRow("S7") << "S7" << "3MAL";
    QTest::newRow("S8") << "S8" << "3TOP";
}

void TestAramaProsedurleri::stockStateAlone()
{
    QFETCH(QString, stokDurum);
    QFETCH(QString, kod);

    // The grid's own state of the first location, active products, by name then code.
    Query beklenen(mDb, QStringLiteral("SELECT s.STOK_KODU FROM tb_stoksabit s JOIN vw_liste v ON v.STOK_KODU = s.STOK_KODU"
                                       " WHERE s.AKTIF = 'E' AND v.STOK_DURUM = :KOD ORDER BY s.STOK_ADI, s.STOK_KODU"));
    beklenen.bind(QStringLiteral("KOD"), kod).exec();
    QStringList kodlar;
    while (beklenen.next())
        kodlar << beklenen.text(QStringLiteral("STOK_KODU"));
    // A state without demo products would make the comparison hold trivially.
    QVERIFY(!kodlar.isEmpty());
    // Compared in order, so the state search must also keep name-then-code order.
    QCOMPARE(durumdakiler(stokDurum), kodlar);
}

void TestAramaProsedurleri::stockStateFollowsChanges_data()
{
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QString>("stokDurum");
    QTest::addColumn<bool>("bulunur");

    // urunA has 50 in stock (critical 2), urunB 1 (critical 5); the others have no stock row.
    QTest::newRow("sold out") << "UPDATE tb_stokdepo SET BAKIYE = 0 WHERE STOK_KODU = 'ZR 0986.452-041'"
                              << urunA << "S5" << true;
    // A balance equal to the critical quantity of 2 already counts as critical.
    QTest::newRow("down to the critical quantity")
        << "UPDATE tb_stokdepo SET BAKIYE = 2 WHERE STOK_KODU = 'ZR 0986.452-041'" << urunA << "S2" << true;
    QTest::newRow("supply state of the location")
        << "UPDATE tb_stokdepo SET BAKIYE = -1, DURUM = '3MAL' WHERE STOK_KODU = 'ZR 0986.452-041'" << urunA << "S7" << true;
    QTest::newRow("stock row removed") << "DELETE FROM tb_stokdepo WHERE STOK_KODU = 'ZR-0986452041-B'"
                                       << urunB << "S5" << true;
    // A new stock row of 3 with no critical quantity gives S1.
    QTest::newRow("stock arrives") << "INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE) VALUES ('ZR-C', 1, 3)"
                                   << urunC << "S1" << true;
    // An incoming supplier order, type '6' and 'G', puts urunE on the way.
    QTest::newRow("supplier order on the way")
        << "INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD)"
           " VALUES ('ZRS1', '6', 'ZR-E', CURRENT_DATE, 5, 'G')"
        << urunE << "S3" << true;
    // Once FIRMA_DOVTUT is set on the order, urunE is no longer on the way and falls back to S5.
    QTest::newRow("supplier order delivered")
        << "INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD)"
           " VALUES ('ZRS1', '6', 'ZR-E', CURRENT_DATE, 5, 'G');"
           " UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 5 WHERE FISNO = 'ZRS1'"
        << urunE << "S5" << true;
    QTest::newRow("supplier order deleted")
        << "INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD)"
           " VALUES ('ZRS1', '6', 'ZR-E', CURRENT_DATE, 5, 'G');"
           " DELETE FROM TBLSIPATRA WHERE FISNO = 'ZRS1'"
        << urunE << "S5" << true;
    // With no stock row the product's TEDARIK_DURUMU decides the state: '3TOP' is S8.
    QTest::newRow("product's supply state") << "UPDATE tb_stoksabit SET TEDARIK_DURUMU = '3TOP' WHERE STOK_KODU = 'ZR-F'"
                                            << urunF << "S8" << true;
    // A deactivated product leaves the search entirely.
    QTest::newRow("product deactivated") << "UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = 'ZR-F'"
                                         << urunF << "S5" << false;
    // A rename keeps the product found; it changes the name that tb_stokdurum keeps and that the
    // order uses.
    QTest::newRow("product renamed") << "UPDATE tb_stoksabit SET STOK_ADI = '000 ZR İLK' WHERE STOK_KODU = 'ZR-F'"
                                     << urunF << "S5" << true;
    // A new product with no stock row takes S6 from its TEDARIK_DURUMU '3ARA'.
    QTest::newRow("new product")
        << "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, TEDARIK_DURUMU) VALUES ('ZR-YENİ', 'ZR YENİ ÜRÜN', '3ARA')"
        << "ZR-YENİ" << "S6" << true;
    QTest::newRow("product deleted") << "DELETE FROM tb_stoksabit WHERE STOK_KODU = 'ZR-I'" << urunI << "S5" << false;
    // The old second location becomes the first: every product's state may move.
    QTest::newRow("locations renumbered")
        << "DELETE FROM tb_stokdepo WHERE DEPO_KODU = (SELECT DEPO_KODU FROM tb_depolar WHERE SIRA = 4);"
           " DELETE FROM tb_depolar WHERE SIRA = 4;"
           " UPDATE tb_depolar SET SIRA = 4 WHERE SIRA = 1;"
           " UPDATE tb_depolar SET SIRA = 1 WHERE SIRA = 2"
        << urunA << "S5" << true;
}

void TestAramaProsedurleri::stockStateFollowsChanges()
{
    QFETCH(QString, degisiklik);
    QFETCH(QString, stok);
    QFETCH(QString, stokDurum);
    QFETCH(bool, bulunur);

    // The kept state must match before the change, so a difference found afterwards is the
    // change's own.
    QCOMPARE(farkliDurumlar(), 0);
    // Everything below runs in one transaction that the rollback undoes before the next data row.
    mDb.begin();
    // The ERP's write, then the program's reads; the rollback restores the program's role.
    Query(mDb, QStringLiteral("RESET ROLE")).exec();
    Query(mDb, degisiklik).exec();
    Query(mDb, QStringLiteral("SET ROLE b2b_istemci")).exec();
    // Checked before the rollback, so the kept state must follow the write inside the same
    // transaction.
    const int farkli = farkliDurumlar();
    const QStringList bulunan = durumdakiler(stokDurum);
    mDb.rollback();

    // Results are captured first and compared after the rollback, so a failed comparison never
    // leaves the transaction open.
    QCOMPARE(farkli, 0);
    QCOMPARE(bulunan.contains(stok), bulunur);
}

void TestAramaProsedurleri::stockStateOfConcurrentChanges()
{
    // One transaction sells urunA out while another orders it from the supplier; whichever
    // commits last must see the other's change: sold out and on the way is 3YOL.
    mDb.begin();
    // Both writers are the ERP's.
    Query(mDb, QStringLiteral("RESET ROLE")).exec();
    // The sale runs in mDb's open transaction and holds its lock until the commit below.
    Query(mDb, QStringLiteral("UPDATE tb_stokdepo SET BAKIYE = 0 WHERE STOK_KODU = 'ZR 0986.452-041'")).exec();

    QString hata;
    std::thread siparis([this, &hata] {
        try {
            // The second writer needs its own connection, opened inside the thread that uses it.
            Database ikinci;
            ikinci.open(mTestDb->yonetici());
            // The name lets the polling loop find this session in pg_stat_activity.
            Query(ikinci, QStringLiteral("SET application_name = 'siparis'")).exec();
            Query(ikinci, QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK,"
                                         " STHAR_GCKOD) VALUES ('ZRS2', '6', 'ZR 0986.452-041', CURRENT_DATE, 5, 'G')"))
                .exec();
        } catch (const DbError &e) {
            // The error is kept in hata and read only after the join, so the two threads never
            // touch it at once.
            hata = e.text();
        }
    });
    // The order waits for the sale's lock on the product before the sale commits.
    QDeadlineTimer sure(10000);
    bool bekliyor = false;
    while (!bekliyor && !sure.hasExpired()) {
        // Inside a transaction the activity view is read once unless told otherwise.
        Query(mDb, QStringLiteral("SELECT pg_stat_clear_snapshot()")).exec();
        Query q(mDb, QStringLiteral("SELECT count(*) AS adet FROM pg_stat_activity WHERE application_name = 'siparis'"
                                    " AND wait_event_type = 'Lock'"));
        q.exec();
        // Exactly one session named siparis must be waiting on a lock.
        bekliyor = q.next() && q.integer(QStringLiteral("adet")) == 1;
        if (!bekliyor)
            QThread::msleep(20);
    }
    // The commit releases the lock, letting the order's insert go on and commit last.
    mDb.commit();
    // Joined before hata is read and before the checks.
    siparis.join();
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // If the order never waited, the two writes did not overlap and the case proved nothing.
    QVERIFY(bekliyor);

    // Read after both writes committed; the kept state must show urunA on the way.
    const int farkli = farkliDurumlar();
    const bool yolda = durumdakiler(QStringLiteral("S3")).contains(urunA);
    // The commit made both changes permanent, so they are undone by statements: the order is
    // removed and urunA's balance goes back to the fixture's 50.
    mDb.betik(QStringLiteral("DELETE FROM TBLSIPATRA WHERE FISNO = 'ZRS2';"
                             " UPDATE tb_stokdepo SET BAKIYE = 50 WHERE STOK_KODU = 'ZR 0986.452-041'"));
    // The commit also kept the RESET ROLE, so the client role is taken again by hand.
    Query(mDb, QStringLiteral("SET ROLE b2b_istemci")).exec();
    // Compared only after the cleanup, so a failed comparison does not leave the changed rows
    // behind.
    QCOMPARE(farkli, 0);
    QVERIFY(yolda);
}

void TestAramaProsedurleri::nameSearchFollowsChanges_data()
{
    QTest::addColumn<QString>("degisiklik");
    QTest::addColumn<Kriter>("kriter");
    QTest::addColumn<QString>("stok");
    QTest::addColumn<bool>("bulunur");

    // urunF's old name holds UYUMLU; the new one holds ZQYENİAD in its place.
    const QString adDegisir = QStringLiteral("UPDATE tb_stoksabit SET STOK_ADI = 'ZIRNIK ZQYENİAD KELEPÇE' WHERE STOK_KODU = 'ZR-F'");
    QTest::newRow("renamed: found by the new word") << adDegisir << Kriter{.metin = QStringLiteral("zqyeniad")} << urunF << true;
    QTest::newRow("renamed: not by the old one") << adDegisir << Kriter{.metin = QStringLiteral("uyumlu")} << urunF << false;
    QTest::newRow("deactivated") << "UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = 'ZR-ŞLT-01'"
                                 << Kriter{.metin = QStringLiteral("şalteri")} << urunG << false;
    // Deactivated and reactivated in one transaction, the product must be in the copy again.
    QTest::newRow("deactivated and back")
        << "UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = 'ZR-ŞLT-01';"
           " UPDATE tb_stoksabit SET AKTIF = 'E' WHERE STOK_KODU = 'ZR-ŞLT-01'"
        << Kriter{.metin = QStringLiteral("şalteri")} << urunG << true;
    // The copy must follow the supplier too, or the search by the new supplier misses urunG.
    QTest::newRow("other supplier") << "UPDATE tb_stoksabit SET MARKA = 'ZRİKİNCİ' WHERE STOK_KODU = 'ZR-ŞLT-01'"
                                    << Kriter{.metin = QStringLiteral("şalteri"), .marka = QStringLiteral("zrikinci")}
                                    << urunG << true;
    // "taze" is found as part of the word ZQTAZE.
    QTest::newRow("new product")
        << "INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES ('ZR-YENİ', 'ZQTAZE ÜRÜN')"
        << Kriter{.metin = QStringLiteral("taze")} << QStringLiteral("ZR-YENİ") << true;
    QTest::newRow("deleted") << "DELETE FROM tb_stoksabit WHERE STOK_KODU = 'ZR-I'"
                             << Kriter{.metin = QStringLiteral("pamukxip")} << urunI << false;
    // A correction of two words stands for the phrase, not for the two words anywhere.
    const QString ikiKelime = QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES ('ÇİFT GÖZLÜ', 'ZQCFTGZL');"
                                             " INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES ('ZR-J', 'ZQ GÖZLÜ ÇİFT AYNA')");
    // urunG's name holds ÇİFT GÖZLÜ in that order, so the two-word correction finds it.
    QTest::newRow("correction of two words, the phrase") << ikiKelime << Kriter{.metin = QStringLiteral("zqcftgzl")}
                                                         << urunG << true;
    // ZR-J holds the same two words in the reverse order and must not be found.
    QTest::newRow("correction of two words, apart") << ikiKelime << Kriter{.metin = QStringLiteral("zqcftgzl")}
                                                    << QStringLiteral("ZR-J") << false;
}

void TestAramaProsedurleri::nameSearchFollowsChanges()
{
    QFETCH(QString, degisiklik);
    QFETCH(Kriter, kriter);
    QFETCH(QString, stok);
    QFETCH(bool, bulunur);

    // The copy is the server's own: only the owner reads it.
    mDb.begin();
    // Owner rights to read tb_stokarama before and after the change.
    Query(mDb, QStringLiteral("RESET ROLE")).exec();
    // The copy must match before the change, so a difference afterwards is the change's own.
    const int onceFarkli = farkliAdlar();
    Query(mDb, degisiklik).exec();
    const int farkli = farkliAdlar();
    // The search itself runs as the client, inside the same transaction, and sees the uncommitted
    // change.
    Query(mDb, QStringLiteral("SET ROLE b2b_istemci")).exec();
    const QStringList bulunan = tumBulunanlar(kriter);
    // The rollback undoes the change for the next data row; the captured results are compared
    // after it.
    mDb.rollback();

    QCOMPARE(onceFarkli, 0);
    QCOMPARE(farkli, 0);
    QCOMPARE(bulunan.contains(stok), bulunur);
}

void TestAramaProsedurleri::nameWordsAgreeWithAPlainScan_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("desenler");

    // Typed text, its code form and its words as patterns over the stored comparison form.
    QTest::newRow("common word") << QStringLiteral("fren") << QStringLiteral("FREN") << QStringList{QStringLiteral("%FREN%")};
    QTest::newRow("part inside words") << QStringLiteral("an") << QStringLiteral("AN") << QStringList{QStringLiteral("%AN%")};
    QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("A") << QStringList{QStringLiteral("%A%")};
    // The code form drops the space and folds the Turkish letters, giving FILTRESION, while each
    // word becomes a pattern of its own.
    QTest::newRow("Turkish letters, two words")
        << QStringLiteral("filtresi ön") << QStringLiteral("FILTRESION")
        << QStringList{QStringLiteral("%FILTRESI%"), QStringLiteral("%ON%")};
    // The dot is dropped from the code form, giving 16, but kept in the word pattern.
    QTest::newRow("word with a dot") << QStringLiteral("1.6") << QStringLiteral("16") << QStringList{QStringLiteral("%1.6%")};
    // Unlike the dot, the parenthesis stays in the code form as well.
    QTest::newRow("word with a parenthesis") << QStringLiteral("(ikaz") << QStringLiteral("(IKAZ")
                                             << QStringList{QStringLiteral("%(IKAZ%")};
    QTest::newRow("nothing") << QStringLiteral("qqzz") << QStringLiteral("QQZZ") << QStringList{QStringLiteral("%QQZZ%")};
}

void TestAramaProsedurleri::nameWordsAgreeWithAPlainScan()
{
    QFETCH(QString, metin);
    QFETCH(QString, kod);
    QFETCH(QStringList, desenler);

    // The demo catalogue's few hundred names, read one by one as a scan would.
    mDb.begin();
    Query(mDb, QStringLiteral("RESET ROLE")).exec();
    // A product matches the scan by its search code, producer code or an OEM number containing
    // kod, or by a name that holds every word pattern, as LIKE ALL demands.
    Query tarama(mDb, QStringLiteral(
        "SELECT s.STOK_KODU FROM tb_stoksabit s WHERE s.AKTIF = 'E'"
        "   AND (s.ARAMA_KODU LIKE '%' || :kod || '%' OR s.ARAMA_URETICI LIKE '%' || :kod || '%'"
        "        OR EXISTS (SELECT 1 FROM tb_stokoem o WHERE o.STOK_KODU = s.STOK_KODU AND o.ARAMA_OEM LIKE '%' || :kod || '%')"
        "        OR s.ARAMA_ADI LIKE ALL (string_to_array(:desenler, chr(9))))"));
    // The patterns travel in one parameter joined by tabs and are split back in SQL with chr(9).
    tarama.bind(QStringLiteral("kod"), kod).bind(QStringLiteral("desenler"), desenler.join(QLatin1Char('\t')));
    tarama.exec();
    QStringList beklenen;
    while (tarama.next())
        beklenen << tarama.text(QStringLiteral("STOK_KODU"));
    Query(mDb, QStringLiteral("SET ROLE b2b_istemci")).exec();
    // Nothing was written; the rollback only ends the transaction that held the owner role.
    mDb.rollback();

    // Demo rows are kept, since the scan covers every active product.
    QStringList bulunan = tumBulunanlar(Kriter{.metin = metin});
    // Except for the text that matches nothing, the scan must find more than one product, so the
    // comparison is between real lists.
    if (metin != QStringLiteral("qqzz"))
        QVERIFY(beklenen.size() > 1);
    bulunan.sort();
    beklenen.sort();
    QCOMPARE(bulunan, beklenen);
}

// Creates a QCoreApplication rather than a GUI application and runs the test class's slots.
QTEST_GUILESS_MAIN(TestAramaProsedurleri)
#include "tst_aramaprosedurleri.moc"
