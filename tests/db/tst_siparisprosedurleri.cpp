/*
 * Tests the server's order procedures through one session per account, kept in test::Oturumlar,
 * with mYonetici used to set up and read tables directly. An order is placed with
 * ap_SiparisKaydetDepo from the basket fixture. The tests then check the header and lines it
 * writes, what stays in the basket and who is recorded as the sender. Other tests cover refusals
 * and access rights, two sessions racing for one basket, totals and profit classes, locks, listing
 * and reordering, the approval list, shipping methods and payment requests. initTestCase loads the
 * products once, and init reloads the basket lines before every test function and data row. Each
 * case therefore starts from the same basket, while orders from earlier cases stay in tb_siparis.
 */
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"
#include "../basket/sepetfiksturu.h"

#include <QtTest>

#include <memory>
#include <thread>

using namespace b2b;

namespace {

// Accounts used throughout: the fixture's customer, the representative P01, TS.0002 (a customer
// P01 may act for) and TS.0003 (outside P01's restriction).
const QString kMusteri = QStringLiteral("120.01.0001");
const QString kPlasiyer = QStringLiteral("P01");
const QString kDiger = QStringLiteral("TS.0002");
const QString kYabanci = QStringLiteral("TS.0003");

/** The inputs of an order as the basket page sends them. */
struct Gonderim
{
    QString cari;
    // Sent as "E" when a representative places the order and "H" otherwise, as in every data row.
    QString plasiyermi;
    QString plasiyerKodu;
    // With tumu false only this terminal's lines are in scope; with tumu true, every marked line
    // of the customer.
    int terminal = 1;
    bool tumu = false;
    // placing checks this exact text on the header; one refusal row replaces it with 281
    // characters.
    QString not_ = QStringLiteral("Öğleden önce lütfen");
};

/** ap_SiparisKaydetDepo as the client calls it; returns the new order's number. */
int siparisVer(Database &db, const Gonderim &g)
{
    // The call is built with chained inputs and outputs; exec throws DbError when the server
    // refuses, and that is what the refusal tests catch.
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisKaydetDepo"));
    cagri.input(QStringLiteral("CARIKOD"), g.cari)
        .input(QStringLiteral("PLASIYERMI"), g.plasiyermi)
        .input(QStringLiteral("PLASIYERKODU"), g.plasiyerKodu)
        .input(QStringLiteral("TERMINALNO"), g.terminal)
        .input(QStringLiteral("TUMU"), g.tumu)
        .input(QStringLiteral("SIPARISNOT"), g.not_)
        .input(QStringLiteral("SEVKTIPI"), QStringLiteral("BVAR"))
        .input(QStringLiteral("SEVKFIRMA"), QStringLiteral("ARAS KARGO"))
        .input(QStringLiteral("NAKLIYE"), true)
        .input(QStringLiteral("SUBEKODU"), QStringLiteral("1"))
        .input(QStringLiteral("DEPOKODU"), QStringLiteral("2"))
        .input(QStringLiteral("GONDERENID"), QStringLiteral("başkası"))
        .output(QStringLiteral("MESAJ"))
        .output(QStringLiteral("SIPARISNO"))
        .exec();
    // The message must be exactly " Sipariş No : " plus the number, leading space included.
    // Anything else throws std::runtime_error, which is not a DbError, so the DbError handlers do
    // not absorb it.
    const int no = cagri.outputValue(QStringLiteral("SIPARISNO")).toInt();
    if (cagri.outputValue(QStringLiteral("MESAJ")).toString() != QStringLiteral(" Sipariş No : %1").arg(no))
        throw std::runtime_error("the order's message does not name its number");
    return no;
}

} // namespace

// Registers Gonderim as a metatype so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Gonderim)

/**
 * Orders on the server: what placing takes from which basket scope and for whom, the header
 * totals and discounts of the placed lines, two terminals sending one basket at once, the
 * totals' worked example with general discounts, and the profit classes. The basket fixture
 * and its worked-out line amounts are in sepetfiksturu.h.
 */
class TestSiparisProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void placing_data();
    void placing();
    void refusals_data();
    void refusals();
    void onlyTheOrdersOfOnesCustomers_data();
    void onlyTheOrdersOfOnesCustomers();
    void twoTerminalsSendOneBasket();
    void totalsWorkedExample();
    void profitClasses_data();
    void profitClasses();
    void lockRules();
    void trackingAndReorder();
    void approvalList();
    void shippingMethods_data();
    void shippingMethods();
    void paymentDecision_data();
    void paymentDecision();
    void paymentRequest();

private:
    // Returns the session of the given account from mOturumlar, passing true for every account
    // except kMusteri.
    Database &hesap(const QString &kod) { return mOturumlar->baglanti(kod, kod != kMusteri); }
    QVariantMap satir(const QString &sql, int siparisNo);
    /** A column of a procedure's rows, as texts. */
    static QStringList sutun(const std::shared_ptr<Query> &satirlar, const QString &ad);
    int siparisSayisi();

    std::unique_ptr<test::TestDatabase> mTestDb;
    // Sessions per account; created after the products are loaded, and reset before the test
    // database is released.
    std::unique_ptr<test::Oturumlar> mOturumlar;
    Database mYonetici;
};

void TestSiparisProsedurleri::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mTestDb->yonetici());
    // Products go in once per run; basket lines are reloaded in init, because placing an order
    // takes lines out of the basket.
    mYonetici.betik(test::kSepetUrunleri);
    mOturumlar = std::make_unique<test::Oturumlar>(*mTestDb);
}

void TestSiparisProsedurleri::init()
{
    // QTest calls init before each test function and each data row, so every case starts from the
    // fixture's basket lines.
    mYonetici.betik(test::kSepetSatirlari);
}

void TestSiparisProsedurleri::cleanupTestCase()
{
    // Sessions are closed first, then the admin connection, then the database they all connect to.
    mOturumlar.reset();
    mYonetici.close();
    mTestDb.reset();
}

// Runs sql on mYonetici with :NO bound to siparisNo and returns only the first row, keyed by
// lower-cased column names. If there is no row, the map is empty, and every value read from it is
// then null.
QVariantMap TestSiparisProsedurleri::satir(const QString &sql, int siparisNo)
{
    Query q(mYonetici, sql);
    q.bind(QStringLiteral("NO"), siparisNo).exec();
    QVariantMap sonuc;
    if (q.next()) {
        for (const QString &ad : q.columnNames())
            sonuc.insert(ad.toLower(), q.value(ad));
    }
    return sonuc;
}

QStringList TestSiparisProsedurleri::sutun(const std::shared_ptr<Query> &satirlar, const QString &ad)
{
    QStringList degerler;
    // Reads until the end, so the rows are consumed and a later caller gets none.
    while (satirlar->next())
        degerler << satirlar->text(ad);
    return degerler;
}

// Counts every order in tb_siparis; -1 only if the count query returns no row.
int TestSiparisProsedurleri::siparisSayisi()
{
    Query q(mYonetici, QStringLiteral("SELECT count(*) AS n FROM tb_siparis"));
    q.exec();
    return q.next() ? q.integer(QStringLiteral("n")) : -1;
}

void TestSiparisProsedurleri::placing_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<Gonderim>("gonderim");
    // "product:quantity:isk1:isk2:isk6:net" per order line, in basket order.
    QTest::addColumn<QStringList>("satirlar");
    // Expected brut, discount, VAT and grand total, compared exactly with QCOMPARE.
    QTest::addColumn<QList<double>>("toplamlar"); // brut, discount, VAT, grand total
    QTest::addColumn<QStringList>("kalan");       // the basket afterwards
    QTest::addColumn<QStringList>("kim");         // plasiyermi, plasiyer_kodu, GONDEREN_ID

    // TS-A: 2 at a gross 100 with 10 % and 5 % gives 100 × 0.9 × 0.95 = 85.5 net per unit. TS-B: 4
    // at 50 gives 42.75 the same way.
    const QString a = QStringLiteral("TS-A:2:10:5:0:85.5");
    const QString b = QStringLiteral("TS-B:4:10:5:0:42.75");
    // Net-price campaign 150 and 10 % pocket discount: the whole discount is the sixth.
    const QString c = QStringLiteral("TS-C:1:0:0:32.5:135");
    // TS-A alone: gross 200, discount 200 − 171 = 29, VAT 20 % of 171 = 34.2, total 171 + 34.2 =
    // 205.2. TS-D, whose last field is 0, is never taken.
    QTest::newRow("customer, own lines of terminal 1: the marked one")
        << kMusteri << Gonderim{kMusteri, "H", "", 1, false} << QStringList{a} << QList<double>{200, 29, 34.2, 205.2}
        << QStringList{"TS-B:4:1", "TS-C:1:1", "TS-D:1:0"} << QStringList{"H", "", kMusteri};
    // Gross 200 + 200 + 200. Discount 29 + 29 + 65 = 123. VAT 34.2 + 17.1 + 27 = 78.3, since TS-B
    // is at 10 %. Total 600 − 123 + 78.3 = 555.3.
    QTest::newRow("customer, whole basket: every marked line")
        << kMusteri << Gonderim{kMusteri, "H", "", 1, true} << QStringList{a, b, c} << QList<double>{600, 123, 78.3, 555.3}
        << QStringList{"TS-D:1:0"} << QStringList{"H", "", kMusteri};
    // Only the representative's own line (TS-C) is taken: gross 200, discount 65, VAT 20 % of 135
    // = 27, total 162. The customer's lines stay.
    QTest::newRow("representative for his customer, own lines")
        << kPlasiyer << Gonderim{kMusteri, "E", kPlasiyer, 1, false} << QStringList{c}
        << QList<double>{200, 65, 27, 162} << QStringList{"TS-A:2:1", "TS-B:4:1", "TS-D:1:0"}
        << QStringList{"E", kPlasiyer, kPlasiyer};
    // TS.0002's basket holds TS-A × 3 at 100 with no discount: gross 300, VAT 60, total 360, and
    // nothing left afterwards.
    QTest::newRow("representative, another customer of his")
        << kPlasiyer << Gonderim{kDiger, "E", kPlasiyer, 1, true} << QStringList{QStringLiteral("TS-A:3:0:0:0:100")}
        << QList<double>{300, 0, 60, 360} << QStringList{} << QStringList{"E", kPlasiyer, kPlasiyer};
}

void TestSiparisProsedurleri::placing()
{
    QFETCH(QString, hesapKodu);
    QFETCH(Gonderim, gonderim);
    QFETCH(QStringList, satirlar);
    QFETCH(QList<double>, toplamlar);
    QFETCH(QStringList, kalan);
    QFETCH(QStringList, kim);

    // The order is placed through the account's own session; the checks below all read through
    // mYonetici.
    const int no = siparisVer(hesap(hesapKodu), gonderim);

    const QVariantMap baslik = satir(QStringLiteral(
        "SELECT cari_kodu, plasiyermi, coalesce(plasiyer_kodu, '') AS plasiyer_kodu, GONDEREN_ID, siparis_not, SEVKTIPI,"
        " SEVKFIRMA, SUBE_KODU, DEPO_KODU, ISNAKLIYE, onaylanmis, brut_toplam, iskonto, kdv, genel_toplam"
        " FROM tb_siparis WHERE siparis_no = :NO"), no);
    QCOMPARE(baslik.value("cari_kodu").toString(), gonderim.cari);
    // GONDEREN_ID comes from the session's account and not from the "başkası" that siparisVer
    // sends as GONDERENID.
    QCOMPARE((QStringList{baslik.value("plasiyermi").toString(), baslik.value("plasiyer_kodu").toString(),
                          baslik.value("gonderen_id").toString()}),
             kim);
    QCOMPARE(baslik.value("siparis_not").toString(), QStringLiteral("Öğleden önce lütfen"));
    QCOMPARE(baslik.value("sevktipi").toString(), QStringLiteral("BVAR"));
    QCOMPARE(baslik.value("sevkfirma").toString(), QStringLiteral("ARAS KARGO"));
    QCOMPARE(baslik.value("sube_kodu").toInt(), 1);
    QCOMPARE(baslik.value("depo_kodu").toInt(), 2);
    QCOMPARE(baslik.value("isnakliye").toBool(), true);
    // A newly placed order starts with onaylanmis "H".
    QCOMPARE(baslik.value("onaylanmis").toString(), QStringLiteral("H"));
    const QList<double> gelen = {baslik.value("brut_toplam").toDouble(), baslik.value("iskonto").toDouble(),
                                 baslik.value("kdv").toDouble(), baslik.value("genel_toplam").toDouble()};
    QCOMPARE(gelen, toplamlar);

    Query q(mYonetici, QStringLiteral("SELECT stok_kodu, miktar, isk1, isk2, isk3, isk4, isk5, isk6, netfiyat, sira"
                                      " FROM tb_siparisdetay WHERE siparis_no = :NO ORDER BY sira"));
    q.bind(QStringLiteral("NO"), no).exec();
    QStringList okunan;
    int sira = 0;
    while (q.next()) {
        // sira must run 1, 2, 3 without gaps, in basket order.
        QCOMPARE(q.integer(QStringLiteral("sira")), ++sira);
        // Only isk1, isk2 and isk6 carry discounts; isk3 to isk5 must be 0 on every line.
        for (const char *bos : {"isk3", "isk4", "isk5"})
            QCOMPARE(q.real(QLatin1String(bos)), 0.0);
        // QString::arg(double) uses the shortest form, so 2.0 prints as 2 and 85.5 as 85.5,
        // matching the expected strings.
        okunan << QStringLiteral("%1:%2:%3:%4:%5:%6")
                      .arg(q.text(QStringLiteral("stok_kodu")))
                      .arg(q.real(QStringLiteral("miktar")))
                      .arg(q.real(QStringLiteral("isk1")))
                      .arg(q.real(QStringLiteral("isk2")))
                      .arg(q.real(QStringLiteral("isk6")))
                      .arg(q.real(QStringLiteral("netfiyat")));
    }
    QCOMPARE(okunan, satirlar);
    // Afterwards the basket holds only the lines the order did not take.
    QCOMPARE(test::sepetSatirlari(mYonetici, gonderim.cari), kalan);
}

void TestSiparisProsedurleri::refusals_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<Gonderim>("gonderim");
    QTest::addColumn<QString>("hata");

    // Terminal 3 with tumu false gives a scope with no marked line.
    QTest::newRow("nothing marked in the scope")
        << kMusteri << Gonderim{kMusteri, "H", "", 3, false} << QStringLiteral("işaretli ürün kalmadı");
    QTest::newRow("a customer outside the representative's restriction")
        << kPlasiyer << Gonderim{kYabanci, "E", kPlasiyer, 1, true} << QStringLiteral("işlem yetkiniz yok");
    QTest::newRow("a customer for another customer")
        << kMusteri << Gonderim{kDiger, "H", "", 1, true} << QStringLiteral("işlem yetkiniz yok");
    // 281 characters is one over the 280 limit named in the error.
    QTest::newRow("a note over 280 characters")
        << kMusteri << Gonderim{kMusteri, "H", "", 1, true, QString(281, QLatin1Char('n'))}
        << QStringLiteral("en fazla 280 karakter");
}

void TestSiparisProsedurleri::refusals()
{
    QFETCH(QString, hesapKodu);
    QFETCH(Gonderim, gonderim);
    QFETCH(QString, hata);

    // The basket and the order count are taken before the call, so a refusal that had already
    // written something would show.
    const QStringList once = test::sepetSatirlari(mYonetici, gonderim.cari);
    const int sayi = siparisSayisi();
    try {
        siparisVer(hesap(hesapKodu), gonderim);
        QFAIL("the order was placed");
    } catch (const DbError &e) {
        // Only part of the message is matched; the failure output prints the whole server text.
        QVERIFY2(e.text().contains(hata), qPrintable(e.text()));
    }
    QCOMPARE(test::sepetSatirlari(mYonetici, gonderim.cari), once);
    QCOMPARE(siparisSayisi(), sayi);
}

void TestSiparisProsedurleri::onlyTheOrdersOfOnesCustomers_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QString>("hata");

    const char *prosedurler[] = {"ap_SiparisBaslik", "ap_SiparisDetayKalem", "ap_SiparisPuan", "ap_SiparisKalemGuncelle",
                                 "ap_SiparisKalemSil", "ap_SiparisMuhasebeOnay", "ap_SiparisSil", "ap_SiparisTekrarDene",
                                 "ap_SiparisKilitle", "ap_SiparisToplamHesapla"};
    // Every procedure gets two rows: a customer is refused outright, and P01 is refused for
    // TS.0003's order.
    for (const char *prosedur : prosedurler) {
        QTest::addRow("%s by a customer", prosedur) << kMusteri << QString::fromLatin1(prosedur)
                                                    << QStringLiteral("yalnızca plasiyer ve ofis");
        QTest::addRow("%s outside the representative's restriction", prosedur)
            << kPlasiyer << QString::fromLatin1(prosedur) << QStringLiteral("işlem yetkiniz yok");
    }
}

void TestSiparisProsedurleri::onlyTheOrdersOfOnesCustomers()
{
    QFETCH(QString, hesapKodu);
    QFETCH(QString, prosedur);
    QFETCH(QString, hata);

    // A failed transfer of TS.0003, a customer outside P01's restriction, with one line.
    mYonetici.betik(QStringLiteral(R"(
        DELETE FROM tb_siparis WHERE siparis_no = 990031;
        INSERT INTO tb_siparis (siparis_no, cari_kodu, kayit_carikodu, onaylanmis, HATAACK)
        VALUES (990031, 'TS.0003', 'TS.0003', 'X', 'Deneme');
        INSERT INTO tb_siparisdetay (inckeyno, siparis_no, sira, cari_kodu, stok_kodu, miktar, brutfiyat, kdv_orani, netfiyat)
        VALUES (990031, 990031, 1, 'TS.0003', 'TS-B', 1, 50, 10, 50);
    )"));
    // Inputs per procedure, all naming order 990031 or its single line, whose inckeyno is also
    // 990031; the other procedures take SIPARISNO alone.
    const QList<test::Girdi> girdiler = [&prosedur]() -> QList<test::Girdi> {
        if (prosedur == QLatin1String("ap_SiparisKalemGuncelle"))
            return {{"INCKEYNO", 990031}, {"MIKTAR", 9}, {"ISK1", 0}, {"ISK2", 0}, {"ISK3", 0},
                    {"ISK4", 0}, {"ISK5", 0}, {"ISK6", 0}};
        if (prosedur == QLatin1String("ap_SiparisKalemSil"))
            return {{"INCKEYNO", 990031}};
        if (prosedur == QLatin1String("ap_SiparisDetayKalem"))
            return {{"siparis_no", 990031}};
        if (prosedur == QLatin1String("ap_SiparisKilitle"))
            return {{"SIPARISNO", 990031}, {"SIFRE", QStringLiteral("x")}, {"ACIKLAMA", QString()}};
        return {{"SIPARISNO", 990031}};
    }();
    try {
        // test::cagir runs the named procedure with these inputs through the chosen account's
        // session.
        test::cagir(hesap(hesapKodu), prosedur, girdiler);
        QFAIL("the call was let through");
    } catch (const DbError &e) {
        QVERIFY2(e.text().contains(hata), qPrintable(e.text()));
    }
    // The setup deletes and reinserts 990031 for every data row. "X|H|H|1" is therefore the state
    // straight after setup: the refused call changed neither the header flags nor the line's
    // quantity.
    Query durum(mYonetici, QStringLiteral("SELECT concat_ws('|', s.onaylanmis, s.muhasebe_onay, s.kilitli, d.miktar::float8) AS d "
                                          "FROM tb_siparis s LEFT JOIN tb_siparisdetay d ON d.siparis_no = s.siparis_no "
                                          "WHERE s.siparis_no = 990031"));
    durum.exec();
    QVERIFY(durum.next());
    QCOMPARE(durum.text(QStringLiteral("d")), QStringLiteral("X|H|H|1"));
}

void TestSiparisProsedurleri::twoTerminalsSendOneBasket()
{
    // The first terminal's order holds the lines; the second presses at the same moment.
    Database &ilk = hesap(kMusteri);
    // The first order stays uncommitted inside this transaction, so it keeps hold of the basket
    // lines until commit.
    ilk.begin();
    const int no = siparisVer(ilk, Gonderim{kMusteri, "H", "", 1, true});

    QString ikincininHatasi;
    int ikincininSiparisi = 0;
    // The second session has its own connection and thread and is named "ikinci-terminal", so its
    // wait can be found in pg_stat_activity. It blocks inside siparisVer until the first session
    // commits.
    std::thread ikinci([this, &ikincininHatasi, &ikincininSiparisi] {
        Database db;
        db.open(mTestDb->info(QStringLiteral("ikinci-terminal")));
        test::oturumAc(db, kMusteri);
        try {
            ikincininSiparisi = siparisVer(db, Gonderim{kMusteri, "H", "", 1, true});
        } catch (const DbError &e) {
            ikincininHatasi = e.text();
        }
    });
    const auto bekliyor = [this] {
        Query q(mYonetici, QStringLiteral("SELECT count(*) AS n FROM pg_stat_activity"
                                          " WHERE application_name = 'ikinci-terminal' AND wait_event_type = 'Lock'"));
        q.exec();
        return q.next() ? q.integer(QStringLiteral("n")) : 0;
    };
    // Polls until exactly one wait on a lock is seen, so commit happens only while the second call
    // is already blocked. Committing earlier would test two orders one after the other, not two at
    // once.
    QTRY_COMPARE(bekliyor(), 1);
    ilk.commit();
    // Joined before the results it wrote are read.
    ikinci.join();

    // Once let through, the second call finds no marked line left: it must fail and place no
    // order.
    QCOMPARE(ikincininSiparisi, 0);
    QVERIFY2(ikincininHatasi.contains(QStringLiteral("işaretli ürün kalmadı")), qPrintable(ikincininHatasi));
    Query q(mYonetici, QStringLiteral("SELECT d.siparis_no, d.stok_kodu FROM tb_siparisdetay d"
                                      " JOIN tb_siparis s ON s.siparis_no = d.siparis_no"
                                      " WHERE s.cari_kodu = :CARI AND s.siparis_no >= :NO ORDER BY d.stok_kodu"));
    // The earlier cases' orders are older.
    q.bind(QStringLiteral("CARI"), kMusteri).bind(QStringLiteral("NO"), no).exec();
    QStringList satirlar;
    while (q.next()) {
        QCOMPARE(q.integer(QStringLiteral("siparis_no")), no);
        satirlar << q.text(QStringLiteral("stok_kodu"));
    }
    // All three marked lines belong to the first order, and only the unmarked TS-D stays in the
    // basket.
    QCOMPARE(satirlar, (QStringList{"TS-A", "TS-B", "TS-C"}));
    QCOMPARE(test::sepetSatirlari(mYonetici, kMusteri), QStringList{"TS-D:1:0"});
}

void TestSiparisProsedurleri::totalsWorkedExample()
{
    // One line of 2 x 100 with a 10 % line discount and 20 % VAT, a 5 % general discount.
    Query ekle(mYonetici, QStringLiteral(R"(
        WITH s AS (INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, genel_isk1o, brut_toplam, genel_toplam)
                   VALUES ('120.01.0001', '120.01.0001', 5, 999, 999) RETURNING siparis_no)
        INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar, brutfiyat, isk1, kdv_orani)
        SELECT siparis_no, '120.01.0001', 'TS-A', 2, 100, 10, 20 FROM s RETURNING siparis_no)"));
    // Header and line go in with one statement; the header totals start at 999, and the recompute
    // must replace them.
    ekle.exec();
    QVERIFY(ekle.next());
    const int no = ekle.integer(QStringLiteral("siparis_no"));

    test::cagir(hesap(QStringLiteral("OFIS")), QStringLiteral("ap_SiparisToplamHesapla"), {{QStringLiteral("SIPARISNO"), no}});

    const QVariantMap t = satir(QStringLiteral(
        "SELECT brut_toplam, iskonto, kdv, genel_toplam, genel_isk1t, genel_isk2t, genel_isk3t, genel_isk1o,"
        " iskonto - genel_isk1t - genel_isk2t - genel_isk3t AS satir_isk, brut_toplam - iskonto AS aratoplam"
        " FROM tb_siparis WHERE siparis_no = :NO"), no);
    // Gross 2 × 100 = 200. The line discount of 10 % is 20, leaving 180. The general 5 % of 180 is
    // 9, leaving 171. The discount is 20 + 9 = 29, VAT is 20 % of 171 = 34.2, and the total is
    // 205.2.
    const QList<QPair<const char *, double>> beklenen = {
        {"brut_toplam", 200}, {"iskonto", 29}, {"kdv", 34.2}, {"genel_toplam", 205.2}, {"genel_isk1t", 9},
        {"genel_isk2t", 0}, {"genel_isk3t", 0}, {"genel_isk1o", 5}, {"satir_isk", 20}, {"aratoplam", 171}};
    // Compared as 1 + value because qFuzzyCompare does not work against 0, and several expected
    // values here are 0.
    for (const auto &[ad, deger] : beklenen)
        QVERIFY2(qFuzzyCompare(1 + t.value(QLatin1String(ad)).toDouble(), 1 + deger), ad);

    // The window's line with its footer amounts: gross, after every discount, VAT.
    auto kalem = test::cagir(hesap(QStringLiteral("OFIS")), QStringLiteral("ap_SiparisDetayKalem"),
                             {{QStringLiteral("siparis_no"), no}});
    // One order line gives exactly one row, which is checked by the final next() returning false.
    QVERIFY(kalem->next());
    QCOMPARE(kalem->text(QStringLiteral("stok_adi")), QStringLiteral("TSTEST FİLTRE"));
    QCOMPARE(kalem->real(QStringLiteral("genel_isk1")), 5.0);
    QCOMPARE(kalem->real(QStringLiteral("tutar")), 200.0);
    QVERIFY(qFuzzyCompare(kalem->real(QStringLiteral("iskonto_yapilmis_tutar")), 171.0));
    QVERIFY(qFuzzyCompare(kalem->real(QStringLiteral("kdv_tutar")), 34.2));
    QCOMPARE(kalem->real(QStringLiteral("stok_bakiye")), 1.0);
    QVERIFY(!kalem->next());

    // The last line gone: every total and general amount is 0, the percentages stay.
    Query(mYonetici, QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :NO")).bind(QStringLiteral("NO"), no).exec();
    test::cagir(hesap(QStringLiteral("OFIS")), QStringLiteral("ap_SiparisToplamHesapla"), {{QStringLiteral("SIPARISNO"), no}});
    const QVariantMap bos = satir(QStringLiteral("SELECT brut_toplam + iskonto + kdv + genel_toplam + genel_isk1t AS toplam,"
                                                 " genel_isk1o FROM tb_siparis WHERE siparis_no = :NO"), no);
    // All five amounts are summed and must come to 0, while the general discount percentage must
    // still be 5.
    QCOMPARE(bos.value("toplam").toDouble(), 0.0);
    QCOMPARE(bos.value("genel_isk1o").toDouble(), 5.0);
    // Without a net amount there is no margin to class.
    auto puan = test::cagir(hesap(QStringLiteral("OFIS")), QStringLiteral("ap_SiparisPuan"), {{QStringLiteral("SIPARISNO"), no}});
    QVERIFY(puan->next());
    QCOMPARE(puan->text(QStringLiteral("PUAN")), QStringLiteral("-"));

    // Customers do not recompute orders.
    QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(hesap(kMusteri), QStringLiteral("ap_SiparisToplamHesapla"),
                                                  {{QStringLiteral("SIPARISNO"), no}}));
}

void TestSiparisProsedurleri::profitClasses_data()
{
    QTest::addColumn<double>("alis");
    QTest::addColumn<QString>("sinif");

    // An order of TS-A x2 at the net price 85.50: net amount 171.
    QTest::newRow("a loss") << 90.0 << "H";
    QTest::newRow("no margin") << 85.5 << "H";
    QTest::newRow("exactly 5") << 81.225 << "G";
    QTest::newRow("just above 5") << 81.2 << "F";
    // 59.85 costs 119.7, and (171 − 119.7) / 171 = 30 % gives B; 59.8 gives about 30.06 % and A.
    QTest::newRow("exactly 30") << 59.85 << "B";
    QTest::newRow("just above 30") << 59.8 << "A";
}

void TestSiparisProsedurleri::profitClasses()
{
    QFETCH(double, alis);
    QFETCH(QString, sinif);

    // TS-A's purchase price is set before each row's order, so each order is classed against that
    // row's price.
    Query(mYonetici, QStringLiteral("UPDATE tb_stoksabit SET ALIS_FIAT1 = :ALIS WHERE STOK_KODU = 'TS-A'"))
        .bind(QStringLiteral("ALIS"), alis)
        .exec();
    // Terminal 1's own lines hold only TS-A × 2 at 85.5 net, as in the first placing row.
    const int no = siparisVer(hesap(kMusteri), Gonderim{kMusteri, "H", "", 1, false});
    auto puan = test::cagir(hesap(QStringLiteral("OFIS")), QStringLiteral("ap_SiparisPuan"), {{QStringLiteral("SIPARISNO"), no}});
    QVERIFY(puan->next());
    QCOMPARE(puan->text(QStringLiteral("PUAN")), sinif);
}

void TestSiparisProsedurleri::lockRules()
{
    const int no = siparisVer(hesap(kMusteri), Gonderim{kMusteri, "H", "", 1, false});
    Database &ofis = hesap(QStringLiteral("OFIS"));
    const auto kilitle = [no](Database &db, const QString &sifre) {
        test::cagir(db, QStringLiteral("ap_SiparisKilitle"),
                    {{QStringLiteral("SIPARISNO"), no}, {QStringLiteral("SIFRE"), sifre},
                     {QStringLiteral("ACIKLAMA"), QStringLiteral("Fiyat teyidi")}});
    };
    const auto ac = [no](Database &db, const QString &sifre) {
        auto sonuc = test::cagir(db, QStringLiteral("ap_SiparisKilitAc"),
                                 {{QStringLiteral("SIPARISNO"), no}, {QStringLiteral("SIFRE"), sifre}});
        return sonuc->next() && sonuc->value(QStringLiteral("ACILDI")).toBool();
    };

    // A customer may not lock, and the office may not lock without a password.
    QVERIFY_THROWS_EXCEPTION(DbError, kilitle(hesap(kMusteri), QStringLiteral("Gizli1")));
    QVERIFY_THROWS_EXCEPTION(DbError, kilitle(ofis, QString()));
    kilitle(ofis, QStringLiteral("Gizli1"));
    const QVariantMap kilit = satir(
        QStringLiteral("SELECT kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici FROM tb_siparis WHERE siparis_no = :NO"), no);
    QCOMPARE(kilit.value("kilitli").toString(), QStringLiteral("E"));
    QCOMPARE(kilit.value("kilit_aciklama").toString(), QStringLiteral("Fiyat teyidi"));
    QCOMPARE(kilit.value("kilit_kullanici").toString(), QStringLiteral("OFIS"));
    // Only a salted hash of the password is kept.
    QVERIFY(!kilit.value("kilit_sifre").toString().contains(QStringLiteral("Gizli1")));
    // Stored as a hash beginning "$2" that does not contain the plain password.
    QVERIFY(kilit.value("kilit_sifre").toString().startsWith(QStringLiteral("$2")));
    // An order that is already locked cannot be locked again.
    QVERIFY_THROWS_EXCEPTION(DbError, kilitle(ofis, QStringLiteral("Gizli1")));

    // Nothing changes a locked order: not the totals, not a line, not the header.
    QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(ofis, QStringLiteral("ap_SiparisToplamHesapla"),
                                                  {{QStringLiteral("SIPARISNO"), no}}));
    const QList<QString> yollar = {
        QStringLiteral("UPDATE tb_siparisdetay SET miktar = 5 WHERE siparis_no = :NO"),
        QStringLiteral("DELETE FROM tb_siparisdetay WHERE siparis_no = :NO"),
        QStringLiteral("UPDATE tb_siparis SET muhasebe_onay = 'E' WHERE siparis_no = :NO"),
        QStringLiteral("UPDATE tb_siparis SET onaylanmis = 'S' WHERE siparis_no = :NO")};
    // These plain statements through mYonetici are refused too, so the lock holds for the tables
    // themselves and not only inside the procedures.
    for (const QString &yol : yollar)
        QVERIFY_THROWS_EXCEPTION(DbError, Query(mYonetici, yol).bind(QStringLiteral("NO"), no).exec());

    // Unlocking wants the password exactly, letter case included.
    QVERIFY(!ac(ofis, QStringLiteral("gizli1")));
    QVERIFY(!ac(ofis, QString()));
    QCOMPARE(satir(QStringLiteral("SELECT kilitli FROM tb_siparis WHERE siparis_no = :NO"), no).value("kilitli").toString(),
             QStringLiteral("E"));
    // A customer may not unlock even with the right password: the call throws rather than
    // returning false.
    QVERIFY_THROWS_EXCEPTION(DbError, ac(hesap(kMusteri), QStringLiteral("Gizli1")));
    QVERIFY(ac(ofis, QStringLiteral("Gizli1")));
    const QVariantMap acik = satir(QStringLiteral("SELECT kilitli, kilit_sifre FROM tb_siparis WHERE siparis_no = :NO"), no);
    QCOMPARE(acik.value("kilitli").toString(), QStringLiteral("H"));
    // Unlocking sets kilitli back to "H" and clears the stored hash.
    QCOMPARE(acik.value("kilit_sifre").toString(), QString());
    // The update refused while the order was locked now goes through, showing the earlier refusal
    // came from the lock.
    Query(mYonetici, yollar.first()).bind(QStringLiteral("NO"), no).exec();
}

void TestSiparisProsedurleri::trackingAndReorder()
{
    const int no = siparisVer(hesap(kMusteri), Gonderim{kMusteri, "H", "", 1, true});
    // Numbers of the customer's orders for one ONAY value, read through the customer's own
    // session.
    const auto siparisler = [this](const QString &onay) {
        return sutun(test::cagir(hesap(kMusteri), QStringLiteral("ap_Siparis"),
                                 {{QStringLiteral("CARIKOD"), kMusteri}, {QStringLiteral("ONAY"), onay}}),
                     QStringLiteral("siparis_no"));
    };
    // A newly placed order is listed under "H" and not under "E".
    QVERIFY(siparisler(QStringLiteral("H")).contains(QString::number(no)));
    QVERIFY(!siparisler(QStringLiteral("E")).contains(QString::number(no)));

    // The lines by product name, with their net amounts without and with VAT.
    auto detay = test::cagir(hesap(kMusteri), QStringLiteral("ap_SiparisDetay"),
                             {{QStringLiteral("CARIKOD"), kMusteri}, {QStringLiteral("ONAY"), QStringLiteral("H")}});
    QStringList satirlar;
    while (detay->next()) {
        if (detay->integer(QStringLiteral("siparis_no")) == no)
            satirlar << QStringLiteral("%1:%2:%3").arg(detay->text(QStringLiteral("stok_kodu")))
                            .arg(detay->real(QStringLiteral("nettutar")))
                            .arg(detay->real(QStringLiteral("kdvnettutar")));
    }
    // Listed by product name. TS-B: 171 net at 10 % VAT gives 188.1. TS-C: 135 at 20 % gives 162.
    // TS-A: 171 at 20 % gives 205.2.
    QCOMPARE(satirlar, (QStringList{"TS-B:171:188.1", "TS-C:135:162", "TS-A:171:205.2"}));
    // Asking through the customer's session for another customer's orders throws.
    QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(hesap(kMusteri), QStringLiteral("ap_Siparis"),
                                                  {{QStringLiteral("CARIKOD"), kDiger}, {QStringLiteral("ONAY"), QStringLiteral("H")}}));

    // Back into the basket, marked; a product off sale meanwhile stays out, and a second
    // reorder adds to the lines already there.
    Query(mYonetici, QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = 'TS-C'")).exec();
    const auto yenidenSepete = [this, no](Database &db) {
        // Returns "added/skipped" from the procedure's counts, or an empty string when it returns
        // no row.
        auto sonuc = test::cagir(db, QStringLiteral("ap_SiparisToSepet"), {{QStringLiteral("SIPNO"), no}});
        return sonuc->next() ? QStringLiteral("%1/%2").arg(sonuc->integer(QStringLiteral("EKLENEN")))
                                   .arg(sonuc->integer(QStringLiteral("ATLANAN")))
                             : QString();
    };
    // 2/1: TS-A and TS-B come back marked with their ordered quantities, and TS-C is skipped
    // because it is inactive.
    QCOMPARE(yenidenSepete(hesap(kMusteri)), QStringLiteral("2/1"));
    QCOMPARE(test::sepetSatirlari(mYonetici, kMusteri), (QStringList{"TS-A:2:1", "TS-B:4:1", "TS-D:1:0"}));
    QCOMPARE(yenidenSepete(hesap(kPlasiyer)), QStringLiteral("2/1"));
    // The second reorder, by P01, adds to the lines already there: TS-A 2 + 2 = 4 and TS-B 4 + 4 =
    // 8.
    QCOMPARE(test::sepetSatirlari(mYonetici, kMusteri), (QStringList{"TS-A:4:1", "TS-B:8:1", "TS-D:1:0"}));
    // TS-C is made active again, so later cases find it as the fixture loaded it.
    Query(mYonetici, QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'E' WHERE STOK_KODU = 'TS-C'")).exec();

    // Another customer's order is not theirs to reorder.
    QVERIFY_THROWS_EXCEPTION(DbError, yenidenSepete(hesap(QStringLiteral("P02"))));
}

void TestSiparisProsedurleri::approvalList()
{
    const int no = siparisVer(hesap(kMusteri), Gonderim{kMusteri, "H", "", 1, true});
    Database &ofis = hesap(QStringLiteral("OFIS"));
    const auto liste = [&ofis](const QVariant &kilit) {
        return test::cagir(ofis, QStringLiteral("ap_BekleyenSiparis"), {{QStringLiteral("KILIT"), kilit}});
    };
    // Scans all rows and keeps the one with this order's number, keyed by upper-cased column
    // names; the map is empty when the order is not listed.
    const auto bul = [no](const std::shared_ptr<Query> &satirlar) {
        QVariantMap satir;
        while (satirlar->next()) {
            if (satirlar->integer(QStringLiteral("SIPARIS_NO")) == no) {
                for (const QString &ad : satirlar->columnNames())
                    satir.insert(ad.toUpper(), satirlar->value(ad));
            }
        }
        return satir;
    };

    const QVariantMap acik = bul(liste(QStringLiteral("H")));
    // The whole-basket order: three lines and 555.3, as in the whole-basket placing row.
    QCOMPARE(acik.value("KALEMADEDI").toInt(), 3);
    QCOMPARE(acik.value("SUBEADI").toString(), QStringLiteral("Ankara Şube"));
    QCOMPARE(acik.value("IS_NOT").toString(), QStringLiteral("E"));
    QCOMPARE(acik.value("ONAYLANMIS").toString(), QStringLiteral("H"));
    QCOMPARE(acik.value("KILITLI").toString(), QStringLiteral("H"));
    QCOMPARE(acik.value("GENEL_TOPLAM").toDouble(), 555.3);
    // The lock's password hash is not among the list's columns.
    QVERIFY(!acik.contains(QStringLiteral("KILIT_SIFRE")));

    test::cagir(ofis, QStringLiteral("ap_SiparisKilitle"),
                {{QStringLiteral("SIPARISNO"), no}, {QStringLiteral("SIFRE"), QStringLiteral("x")},
                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Aranacak")}});
    // "Kilitliler Gelmesin" leaves it out; otherwise it comes with its reason.
    QVERIFY(bul(liste(QStringLiteral("H"))).isEmpty());
    // A null KILIT lists locked orders too, together with the reason given when locking.
    const QVariantMap kilitli = bul(liste(QVariant()));
    QCOMPARE(kilitli.value("KILITLI").toString(), QStringLiteral("E"));
    QCOMPARE(kilitli.value("KILIT_SEBEP").toString(), QStringLiteral("Aranacak"));

    // Only representatives and office staff may read the list; a customer's call throws.
    QVERIFY_THROWS_EXCEPTION(DbError, test::cagir(hesap(kMusteri), QStringLiteral("ap_BekleyenSiparis"),
                                                  {{QStringLiteral("KILIT"), QStringLiteral("H")}}));
}

void TestSiparisProsedurleri::shippingMethods_data()
{
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<bool>("tip");
    QTest::addColumn<bool>("kendi");
    QTest::addColumn<QStringList>("beklenen");

    // The general list applies when the customer has no methods of its own. "PLASİYER TESLİM" is
    // added only when a real representative asks with TIP true; a customer sending TIP true does
    // not get it.
    const QStringList genel = {"SEÇİNİZ", "HIZIR KARGO", "KANAT KARGO", "ŞİMŞEK LOJİSTİK", "KENDİ ARACIMIZ",
                               "MÜŞTERİ TESLİM ALACAK"};
    QTest::newRow("customer") << kMusteri << false << false << genel;
    QTest::newRow("a customer claiming to be a representative") << kMusteri << true << false << genel;
    QTest::newRow("representative") << kPlasiyer << true << false << genel + QStringList{"PLASİYER TESLİM"};
    QTest::newRow("representative asking as a customer") << kPlasiyer << false << false << genel;
    // The customer is limited to its own two; the prompt stays first.
    QTest::newRow("customer with methods of its own")
        << kMusteri << false << true << QStringList{"SEÇİNİZ", "KANAT KARGO", "MÜŞTERİ TESLİM ALACAK"};
    QTest::newRow("representative for that customer")
        << kPlasiyer << true << true << QStringList{"SEÇİNİZ", "KANAT KARGO", "MÜŞTERİ TESLİM ALACAK", "PLASİYER TESLİM"};
}

void TestSiparisProsedurleri::shippingMethods()
{
    QFETCH(QString, hesapKodu);
    QFETCH(bool, tip);
    QFETCH(bool, kendi);
    QFETCH(QStringList, beklenen);

    // The customer's own methods are cleared in every row and set again only when kendi is true,
    // so rows do not depend on each other.
    Query(mYonetici, QStringLiteral("DELETE FROM tb_carisevktipi WHERE cari_kod = :CARI")).bind(QStringLiteral("CARI"), kMusteri).exec();
    if (kendi)
        Query(mYonetici, QStringLiteral("INSERT INTO tb_carisevktipi VALUES (:CARI, 'KANAT KARGO'), (:CARI, 'MÜŞTERİ TESLİM ALACAK')"))
            .bind(QStringLiteral("CARI"), kMusteri)
            .exec();
    QCOMPARE(sutun(test::cagir(hesap(hesapKodu), QStringLiteral("ap_CariSepetSevkTipiGetir"),
                               {{QStringLiteral("CARIKOD"), kMusteri}, {QStringLiteral("TIP"), tip}}),
                   QStringLiteral("SEVK_TIPI")),
             beklenen);
}

void TestSiparisProsedurleri::paymentDecision_data()
{
    QTest::addColumn<bool>("kartta");
    QTest::addColumn<QString>("hesapKodu");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<bool>("yonlendir");

    // Redirection happens only when the customer's card allows it, there is an amount to pay, and
    // the customer rather than a representative is ordering.
    QTest::newRow("the card says so") << true << kMusteri << 555.3 << true;
    QTest::newRow("nothing to pay") << true << kMusteri << 0.0 << false;
    QTest::newRow("a representative orders on account") << true << kPlasiyer << 555.3 << false;
    QTest::newRow("the card does not say so") << false << kMusteri << 555.3 << false;
}

void TestSiparisProsedurleri::paymentDecision()
{
    QFETCH(bool, kartta);
    QFETCH(QString, hesapKodu);
    QFETCH(double, tutar);
    QFETCH(bool, yonlendir);

    Query(mYonetici, QStringLiteral("UPDATE tb_carisabit SET odeme_yonlendir = :E WHERE cari_kod = :CARI"))
        .bind(QStringLiteral("E"), kartta)
        .bind(QStringLiteral("CARI"), kMusteri)
        .exec();
    auto karar = test::cagir(hesap(hesapKodu), QStringLiteral("ap_OdemeyeYonlendir"),
                             {{QStringLiteral("CARIKOD"), kMusteri}, {QStringLiteral("TUTAR"), tutar},
                              {QStringLiteral("NAKLIYE"), false}, {QStringLiteral("PLASIYERMI"), hesapKodu != kMusteri}});
    QVERIFY(karar->next());
    QCOMPARE(karar->value(QStringLiteral("YONLENDIR")).toBool(), yonlendir);
    // ODENECEK is the amount that was sent, whether or not the order is redirected.
    QCOMPARE(karar->real(QStringLiteral("ODENECEK")), tutar);
}

void TestSiparisProsedurleri::paymentRequest()
{
    const auto kaydet = [this](int terminal, bool tumu) {
        ProcedureCall cagri(hesap(kMusteri), QStringLiteral("ap_OdemeIstekKaydet"));
        cagri.input(QStringLiteral("CARIKOD"), kMusteri)
            .input(QStringLiteral("PLASIYERMI"), QStringLiteral("H"))
            .input(QStringLiteral("PLASIYERKODU"), QString())
            .input(QStringLiteral("TERMINALNO"), terminal)
            .input(QStringLiteral("TUMU"), tumu)
            .input(QStringLiteral("SIPARISNOT"), QStringLiteral("Kartla ödenecek"))
            .input(QStringLiteral("SEVKTIPI"), QString())
            .input(QStringLiteral("SEVKFIRMA"), QString())
            .input(QStringLiteral("GONDERENID"), kMusteri)
            .input(QStringLiteral("NAKLIYE"), 1.0)
            .input(QStringLiteral("SUBEKODU"), QStringLiteral("0"))
            .input(QStringLiteral("DEPOKODU"), QStringLiteral("1"))
            // What the client says is not what is charged.
            .input(QStringLiteral("TUTAR"), 1.0)
            .output(QStringLiteral("ODEMENO"))
            .exec();
        return cagri.outputValue(QStringLiteral("ODEMENO")).toInt();
    };

    // The whole basket of terminal 1; the request number must be positive.
    const int no = kaydet(1, true);
    QVERIFY(no > 0);
    const QVariantMap istek = satir(QStringLiteral("SELECT CARI_KOD, TUMU, NAKLIYE, TUTAR, DURUM, SIPARIS_NOT,"
                                                   " (SELECT string_agg(STOK_KODU || ':' || MIKTAR::float8 || ':' || TUTAR::float8,"
                                                   " ',' ORDER BY STOK_KODU) FROM tb_snlps_odemeistekdetay d"
                                                   " WHERE d.ODEMENO = i.ODEMENO) AS satirlar"
                                                   " FROM tb_snlps_odemeistek i WHERE ODEMENO = :NO"),
                                    no);
    QCOMPARE(istek.value("cari_kod").toString(), kMusteri);
    QCOMPARE(istek.value("nakliye").toBool(), true);
    // The stored amount is the basket's 555.3, not the 1.0 sent as TUTAR.
    QCOMPARE(istek.value("tutar").toDouble(), 555.3);
    QCOMPARE(istek.value("durum").toString(), QStringLiteral("B"));
    // Line amounts include VAT: 171 × 1.2 = 205.2, 171 × 1.1 = 188.1 and 135 × 1.2 = 162, which
    // sum to 555.3.
    QCOMPARE(istek.value("satirlar").toString(), QStringLiteral("TS-A:2:205.2,TS-B:4:188.1,TS-C:1:162"));
    // The basket waits for the payment.
    QCOMPARE(test::sepetSatirlari(mYonetici, kMusteri), (QStringList{"TS-A:2:1", "TS-B:4:1", "TS-C:1:1", "TS-D:1:0"}));

    // Terminal 3 with tumu false has no marked line, so the request is refused.
    QVERIFY_THROWS_EXCEPTION(DbError, kaydet(3, false));
}

QTEST_GUILESS_MAIN(TestSiparisProsedurleri)
#include "tst_siparisprosedurleri.moc"
