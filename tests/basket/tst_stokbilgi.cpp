/*
 * Integration tests for TStokBilgi, digerSepetMiktari and the stock procedures, run against a
 * database made by test::TestDatabase. initTestCase opens one connection on the administrator of
 * that database and hands it to test::istemciOl with "OFIS"; every case then shares that
 * connection. init opens a transaction, inserts one product with its location, factory, picture
 * and condition rows, and resets the user; cleanup rolls the transaction back, so no case sees
 * another's rows. calistir runs each setup statement under test::YoneticiOlarak, and sepeteKoy
 * adds a basket line with fixed discount, note and special price. Each case fills in the
 * TStokBilgi fields or procedure inputs it needs, calls the code under test and compares the
 * outcome.
 */
#include "scriptedmessages.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "core/tprogramuser.h"
#include "basket/tstokbilgi.h"
#include "product/gostergeler.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

// The code holds non-ASCII letters, a space and a slash, so every lookup must pass it through as a
// bound value.
const QString urun = QStringLiteral("ŞÖ-95 101/7");
// init gives this customer the S2TEST condition and clears any condition of the other one.
const QString musteri = QStringLiteral("120.01.0001");
const QString digerMusteri = QStringLiteral("120.01.0002");

} // namespace

/**
 * TStokBilgi and its procedures against a copy of the demo data. Every case works on a
 * product of its own, inserted inside a transaction that cleanup() rolls back: list price
 * 100, VAT 20 %, in stock at the first location, factory stock and a picture. Customer
 * 120.01.0001 gets a condition of 10 % + 5 %, 120.01.0002 none.
 */
class TestStokBilgi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bilgiGetir_data();
    void bilgiGetir();
    void satistaOlmayanUrunBosKalir_data();
    void satistaOlmayanUrunBosKalir();
    void sepetKotrol_data();
    void sepetKotrol();
    void siparisKontrol_data();
    void siparisKontrol();
    void digerSepetMiktar_data();
    void digerSepetMiktar();
    void ipucuMetinleri_data();
    void ipucuMetinleri();
    void sunucuHatasiCagiranaUlasir();

private:
    void calistir(const QString &sql, const QVariantHash &degerler = {});
    void sepeteKoy(const QString &cari, double miktar, const QString &kayitId);

    // Created in initTestCase and kept for the whole run; mDb is opened on the administrator it
    // provides.
    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
    // Replaced in init, so representative fields set by one case never reach the next.
    TProgramUser mUser;
};

void TestStokBilgi::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // Opened once; the per-case isolation comes only from the transaction in init and cleanup.
    mDb.open(mTestDb->yonetici());
    test::istemciOl(mDb, QStringLiteral("OFIS"), true);
}

void TestStokBilgi::init()
{
    // Must come before the inserts so that cleanup's rollback removes them, along with any update
    // or drop a case makes.
    mDb.begin();
    const QVariantHash kod{{QStringLiteral("KOD"), urun}};
    // BR1_PAYDA 5, BR2_PAYDA 40 and KISIT 7 come back as MinSiparis, KoliAdedi and IskontoKisit in
    // bilgiGetir; TEDARIK_DURUMU '3MAL' is what locations without rows report.
    calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, "
                            "LISTE_FIAT, KISIT, UYARI, TEDARIK_DURUMU) "
                            "VALUES (:KOD, 'FREN DİSKİ ÖN', 'TAKIM', 5, 40, 20, 100, 7, 'İade alınmaz.', '3MAL')"),
             kod);
    // Only the location with SIRA = 1 gets a row; a balance of 12 above the critical 2 is read
    // back as StokDurum "1VAR".
    calistir(QStringLiteral("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, KRITIK_MIKTAR) "
                            "SELECT :KOD, DEPO_KODU, 12, 2 FROM tb_depolar WHERE SIRA = 1"),
             kod);
    // This row gives FabrikaDurum 1, and its ACIKLAMA and TERMIN_GUN feed the supplier texts in
    // ipucuMetinleri.
    calistir(QStringLiteral("INSERT INTO tb_tedarikcistok (STOK_KODU, MIKTAR, TERMIN_GUN, ACIKLAMA) "
                            "VALUES (:KOD, 250, 4, 'Fabrikada 250 takım var.')"),
             kod);
    // One document row for the code is read back as Image 1.
    calistir(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI) VALUES (:KOD, 'on.jpg')"), kod);
    calistir(QStringLiteral("INSERT INTO tb_kosul (KOSUL_KODU) VALUES ('S2TEST')"));
    // An empty brand applies to this product: 100 × 0.90 × 0.95 = 85.5, and with 20 % VAT that is
    // 102.6.
    calistir(QStringLiteral("INSERT INTO tb_kosuliskonto (KOSUL_KODU, MARKA, ORAN1, ORAN2) VALUES ('S2TEST', '', 10, 5)"));
    // The CASE has no ELSE, so the second customer's condition becomes NULL, whatever the demo
    // data gave it.
    calistir(QStringLiteral("UPDATE tb_carisabit SET kosul_kodu = CASE WHEN cari_kod = :A THEN 'S2TEST' END "
                            "WHERE cari_kod IN (:A, :B)"),
             {{QStringLiteral("A"), musteri}, {QStringLiteral("B"), digerMusteri}});
    mUser = TProgramUser();
    mUser.CariKodu = musteri;
}

void TestStokBilgi::cleanup()
{
    mDb.rollback();
}

void TestStokBilgi::calistir(const QString &sql, const QVariantHash &degerler)
{
    // The test's own rows, as the office writes them.
    test::YoneticiOlarak yonetici(mDb);
    // The YoneticiOlarak object above lives until the method returns, so the bind and exec both
    // run under it.
    Query q(mDb, sql);
    // Every hash entry is bound by its name, so the order of iteration does not matter.
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
}

void TestStokBilgi::sepeteKoy(const QString &cari, double miktar, const QString &kayitId)
{
    // cep_isk 3, the note and OZELFIYAT 88.5 are the values sepetKotrol expects to read back;
    // kayit_id names whoever entered the line.
    calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, kayit_id, sp_not, OZELFIYAT) "
                            "VALUES (:CARI, :KOD, :MIKTAR, 3, :KAYIT, 'Plaka 34 ABC 12', 88.5)"),
             {{QStringLiteral("CARI"), cari},
              {QStringLiteral("KOD"), urun},
              {QStringLiteral("MIKTAR"), miktar},
              {QStringLiteral("KAYIT"), kayitId}});
}

void TestStokBilgi::bilgiGetir_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("kdvliNet");
    QTest::newRow("condition 10+5") << musteri << 85.5 << 102.6;
    QTest::newRow("no condition") << digerMusteri << 100.0 << 120.0;
    // A customer missing from the data gets the list price, the same as one with no condition.
    QTest::newRow("unknown customer") << QStringLiteral("120.99.9999") << 100.0 << 120.0;
}

void TestStokBilgi::bilgiGetir()
{
    QFETCH(QString, cari);
    QFETCH(double, net);
    QFETCH(double, kdvliNet);
    mUser.CariKodu = cari;
    TStokBilgi bilgi(mDb, mUser);
    bilgi.StokKodu = urun;
    QVERIFY(bilgi.BilgiGetir());
    QCOMPARE(bilgi.StokAdi, QStringLiteral("FREN DİSKİ ÖN"));
    QCOMPARE(bilgi.ListeFiat, 100.0);
    QCOMPARE(bilgi.NetFiat, net);
    QCOMPARE(bilgi.KdvliNetFiyat, kdvliNet);
    QCOMPARE(bilgi.StokDurum, QStringLiteral("1VAR"));
    // No rows at the other locations: the product's supply state applies.
    QCOMPARE(bilgi.StokDurum1, QStringLiteral("3MAL"));
    QCOMPARE(bilgi.StokDurum2, QStringLiteral("3MAL"));
    QCOMPARE(bilgi.FabrikaDurum, 1);
    QCOMPARE(bilgi.MinSiparis, 5);
    QCOMPARE(bilgi.KoliAdedi, 40);
    QCOMPARE(bilgi.Birim, QStringLiteral("TAKIM"));
    QCOMPARE(bilgi.IskontoKisit, 7);
    QCOMPARE(bilgi.Image, 1);
    QCOMPARE(bilgi.Uyari, QStringLiteral("İade alınmaz."));
}

void TestStokBilgi::satistaOlmayanUrunBosKalir_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("aktif");
    QTest::newRow("removed") << QStringLiteral("YOK-0000") << QStringLiteral("E");
    // "removed" leaves the product active and looks up a code that does not exist; "made inactive"
    // sets AKTIF to H on the product itself.
    QTest::newRow("made inactive") << urun << QStringLiteral("H");
}

void TestStokBilgi::satistaOlmayanUrunBosKalir()
{
    QFETCH(QString, kod);
    QFETCH(QString, aktif);
    TStokBilgi bilgi(mDb, mUser);
    bilgi.StokKodu = urun;
    bilgi.GonderimYeri = QStringLiteral("liste");
    // A first successful lookup fills every field, so the failed one can show they are cleared.
    QVERIFY(bilgi.BilgiGetir());
    calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = :A WHERE STOK_KODU = :KOD"),
             {{QStringLiteral("A"), aktif}, {QStringLiteral("KOD"), urun}});
    bilgi.StokKodu = kod;
    // A missing or inactive product makes BilgiGetir return false rather than throw.
    QVERIFY(!bilgi.BilgiGetir());
    // Nothing of the previous product survives; the code and the origin stay.
    QCOMPARE(bilgi.StokKodu, kod);
    QCOMPARE(bilgi.GonderimYeri, QStringLiteral("liste"));
    QCOMPARE(bilgi.StokAdi, QString());
    QCOMPARE(bilgi.ListeFiat, 0.0);
    QCOMPARE(bilgi.NetFiat, 0.0);
    QCOMPARE(bilgi.MinSiparis, 0);
    QCOMPARE(bilgi.KoliAdedi, 0);
    QCOMPARE(bilgi.IskontoKisit, 0);
    QCOMPARE(bilgi.Uyari, QString());
}

void TestStokBilgi::sepetKotrol_data()
{
    QTest::addColumn<QString>("sepetCari");
    QTest::addColumn<QString>("kaydeden");
    QTest::addColumn<QString>("soranPlasiyer");
    QTest::addColumn<QString>("gonderimYeri");
    QTest::addColumn<bool>("yeni");
    QTest::addColumn<QString>("mesaj");

    const QString bos;
    // A line that belongs only to another customer leaves the product new and shows no message.
    QTest::newRow("only another customer's basket holds it")
        << digerMusteri << digerMusteri << bos << "liste" << true << bos;
    // The warning names the line's kayit_id and prints the quantity with a decimal comma, e.g. 2.5
    // as "2,5".
    QTest::newRow("own line, from a product list")
        << musteri << musteri << bos << "liste" << false
        << QStringLiteral("Bu ürün 120.01.0001 kullanıcı tarafından 2,5 adet eklenmiş değiştirmek üzeresiniz..");
    // Opened from the basket itself, the existing line is loaded without a warning.
    QTest::newRow("own line, from the basket") << musteri << musteri << bos << "sepet" << false << bos;
    // The basket is keyed by customer and product: a second representative reaches the line
    // the first one entered.
    QTest::newRow("line of another representative")
        << musteri << "P01" << "P02" << "liste" << false
        << QStringLiteral("Bu ürün P01 kullanıcı tarafından 2,5 adet eklenmiş değiştirmek üzeresiniz..");
}

void TestStokBilgi::sepetKotrol()
{
    QFETCH(QString, sepetCari);
    QFETCH(QString, kaydeden);
    QFETCH(QString, soranPlasiyer);
    QFETCH(QString, gonderimYeri);
    QFETCH(bool, yeni);
    QFETCH(QString, mesaj);
    sepeteKoy(sepetCari, 2.5, kaydeden);
    // Taken as the number of the line just inserted, the highest in the table, and compared with
    // KayitNumarasi below.
    Query satir(mDb, QStringLiteral("SELECT max(inckeyno) AS NO FROM tb_sepet"));
    satir.exec().next();
    const int kayitNo = satir.integer(QStringLiteral("NO"));
    // An empty value leaves the user as the plain customer from init.
    if (!soranPlasiyer.isEmpty()) {
        mUser.Plasiyermi = QStringLiteral("E");
        mUser.PlasiyerKodu = soranPlasiyer;
    }

    test::ScriptedMessages mesajlar;
    TStokBilgi bilgi(mDb, mUser);
    // Values of the previous product that the lookup must overwrite or keep.
    bilgi.SiparisMiktar = 9;
    bilgi.CepIsk = 9;
    bilgi.OzelFiyat = 9;
    bilgi.SatirNot = QStringLiteral("önceki");
    bilgi.KayitNumarasi = -1;
    bilgi.StokKodu = urun;
    bilgi.GonderimYeri = gonderimYeri;
    bilgi.SepetKotrol();

    QCOMPARE(bilgi.Yeni, yeni);
    // A new product resets quantity, discount, price and note but keeps the KayitNumarasi it was
    // given, here −1.
    QCOMPARE(bilgi.SiparisMiktar, yeni ? 0.0 : 2.5);
    QCOMPARE(bilgi.CepIsk, yeni ? 0.0 : 3.0);
    QCOMPARE(bilgi.OzelFiyat, yeni ? 0.0 : 88.5);
    QCOMPARE(bilgi.SatirNot, yeni ? QString() : QStringLiteral("Plaka 34 ABC 12"));
    QCOMPARE(bilgi.KayitNumarasi, yeni ? -1 : kayitNo);
    // An empty expected text means no message at all, not even an empty one.
    if (mesaj.isEmpty()) {
        QVERIFY(mesajlar.messages().isEmpty());
    } else {
        QCOMPARE(mesajlar.messages().size(), 1);
        QCOMPARE(mesajlar.messages().first().text, mesaj);
        QCOMPARE(mesajlar.messages().first().kind, MesajTuru::Uyari);
    }
}

void TestStokBilgi::siparisKontrol_data()
{
    // ERP order lines: customer, ordered, delivered, line state, C_YEDEK6.
    QTest::addColumn<QVariantList>("erpSatirlari");
    // Central orders: customer, state, quantity.
    QTest::addColumn<QVariantList>("merkezSiparisleri");
    // The open quantity SiparisKontrol must report for the first customer.
    QTest::addColumn<double>("beklenen");

    const QVariantList yok;
    QTest::newRow("no order at all") << yok << yok << 0.0;
    // 10 ordered minus 4 delivered leaves 6 open.
    QTest::newRow("open ERP line, partly delivered")
        << QVariantList{QVariantList{musteri, 10, 4, "H", ""}} << yok << 6.0;
    // A closed line, a fully delivered one, one marked P and another customer's open line each add
    // nothing.
    QTest::newRow("closed, delivered, marked P and foreign lines ignored")
        << QVariantList{QVariantList{musteri, 10, 0, "K", ""}, QVariantList{musteri, 10, 10, "H", ""},
                        QVariantList{musteri, 10, 0, "H", "P"}, QVariantList{digerMusteri, 10, 0, "H", ""}}
        << yok << 0.0;
    // 6 open on the ERP line plus 3 in state H and 2 in state X gives 11.
    QTest::newRow("waiting and failed central orders add to the ERP line")
        << QVariantList{QVariantList{musteri, 10, 4, "H", ""}}
        << QVariantList{QVariantList{musteri, "H", 3}, QVariantList{musteri, "X", 2}} << 11.0;
    // Orders in state E or S, and another customer's order, are left out, so the total is 0.
    QTest::newRow("transferred and deleted central orders are not counted again")
        << yok << QVariantList{QVariantList{musteri, "E", 3}, QVariantList{musteri, "S", 2}, QVariantList{digerMusteri, "H", 5}}
        << 0.0;
}

void TestStokBilgi::siparisKontrol()
{
    QFETCH(QVariantList, erpSatirlari);
    QFETCH(QVariantList, merkezSiparisleri);
    QFETCH(double, beklenen);
    for (const QVariant &s : erpSatirlari) {
        const QVariantList d = s.toList();
        // STHAR_GCMIK takes the ordered and FIRMA_DOVTUT the delivered quantity; the customer goes
        // into both STHAR_CARIKOD and STHAR_ACIKLAMA.
        calistir(QStringLiteral("INSERT INTO TBLSIPATRA (FISNO, STHAR_FTIRSIP, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, "
                                "STHAR_HTUR, C_YEDEK6, STHAR_GCKOD, STHAR_CARIKOD, STHAR_ACIKLAMA) "
                                "VALUES ('S2TEST', '6', :KOD, CURRENT_DATE, :GCMIK, :DOVTUT, :HTUR, :YEDEK6, 'C', :CARI, :CARI)"),
                 {{QStringLiteral("KOD"), urun},
                  {QStringLiteral("CARI"), d[0]},
                  {QStringLiteral("GCMIK"), d[1]},
                  {QStringLiteral("DOVTUT"), d[2]},
                  {QStringLiteral("HTUR"), d[3]},
                  {QStringLiteral("YEDEK6"), d[4]}});
    }
    for (const QVariant &s : merkezSiparisleri) {
        const QVariantList d = s.toList();
        // One statement inserts the header and its detail line, linking the detail to the
        // generated siparis_no through the CTE.
        calistir(QStringLiteral("WITH s AS (INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, onaylanmis) "
                                "VALUES (:CARI, :CARI, :ONAY) RETURNING siparis_no) "
                                "INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar) "
                                "SELECT siparis_no, :CARI, :KOD, :MIKTAR FROM s"),
                 {{QStringLiteral("CARI"), d[0]},
                  {QStringLiteral("ONAY"), d[1]},
                  {QStringLiteral("KOD"), urun},
                  {QStringLiteral("MIKTAR"), d[2]}});
    }
    TStokBilgi bilgi(mDb, mUser);
    bilgi.StokKodu = urun;
    QCOMPARE(bilgi.SiparisKontrol(musteri), beklenen);
}

void TestStokBilgi::digerSepetMiktar_data()
{
    QTest::addColumn<QVariantList>("sepetler");
    QTest::addColumn<QString>("stokKodu");
    QTest::addColumn<QString>("beklenen");
    // The result is text with a decimal comma, and "0" when nothing is found.
    QTest::newRow("in no basket") << QVariantList{} << urun << "0";
    QTest::newRow("only in the own basket") << QVariantList{musteri, 4} << urun << "0";
    // The first customer's 4 is left out, and 3 + 1.5 gives "4,5".
    QTest::newRow("own basket left out, others summed")
        << QVariantList{musteri, 4, digerMusteri, 3, QStringLiteral("120.01.0003"), 1.5} << urun << "4,5";
    QTest::newRow("unknown product") << QVariantList{digerMusteri, 3} << QStringLiteral("YOK-0000") << "0";
}

void TestStokBilgi::digerSepetMiktar()
{
    QFETCH(QVariantList, sepetler);
    QFETCH(QString, stokKodu);
    QFETCH(QString, beklenen);
    // The list holds pairs of customer and quantity; the customer also goes in as kayit_id.
    for (qsizetype i = 0; i + 1 < sepetler.size(); i += 2)
        sepeteKoy(sepetler[i].toString(), sepetler[i + 1].toDouble(), sepetler[i].toString());
    QCOMPARE(digerSepetMiktari(mDb, stokKodu, musteri), beklenen);
}

void TestStokBilgi::ipucuMetinleri_data()
{
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QVariant>("plasiyermi");
    QTest::addColumn<QString>("beklenen");
    // Named not_ because not is an alternative token for ! in C++ and cannot be used as a name.
    const QString not_ = QStringLiteral("ap_GetStokBilgi");
    const QString tedarikci = QStringLiteral("ap_TedarikciStokAciklama");
    // An invalid QVariant means PLASIYERMI is not passed at all.
    QTest::newRow("note") << not_ << QVariant() << "Disk ve balata birlikte değişmeli.";
    QTest::newRow("supplier text, representative") << tedarikci << QVariant(true) << "Fabrikada 250 takım var.";
    // A customer is never told the supplier's quantity.
    QTest::newRow("supplier text, customer")
        << tedarikci << QVariant(false) << "Tedarikçi stoğunda mevcut; tahmini teslim 4 iş günü.";
}

void TestStokBilgi::ipucuMetinleri()
{
    QFETCH(QString, prosedur);
    QFETCH(QVariant, plasiyermi);
    QFETCH(QString, beklenen);
    calistir(QStringLiteral("UPDATE tb_stoksabit SET STOK_NOTU = 'Disk ve balata birlikte değişmeli.' WHERE STOK_KODU = :KOD"),
             {{QStringLiteral("KOD"), urun}});
    ProcedureCall call(mDb, prosedur);
    call.input(QStringLiteral("STOKKODU"), urun);
    if (plasiyermi.isValid())
        call.input(QStringLiteral("PLASIYERMI"), plasiyermi);
    Query &q = call.exec().rows();
    QVERIFY(q.next());
    // Only the first column of the first row is checked, and only its start, so text after the
    // expected part is allowed.
    QVERIFY(q.sqlQuery().value(0).toString().startsWith(beklenen));
}

void TestStokBilgi::sunucuHatasiCagiranaUlasir()
{
    // The drop happens inside the case's transaction, and cleanup's rollback is what restores the
    // function for later cases.
    calistir(QStringLiteral("DROP FUNCTION ap_StokBilgiGetir(text, text)"));
    TStokBilgi bilgi(mDb, mUser);
    bilgi.StokKodu = urun;
    // A server failure must reach the caller as a DbError rather than a false return.
    QVERIFY_THROWS_EXCEPTION(DbError, (void)bilgi.BilgiGetir());
    // The throw leaves the fields untouched, so no half-read product data remains.
    QVERIFY(bilgi.StokAdi.isEmpty());
}

QTEST_GUILESS_MAIN(TestStokBilgi)
#include "tst_stokbilgi.moc"
