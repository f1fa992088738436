/*
 * Checks the database's access rules from the client side by opening connections as an
 * administrator, an anonymous user, a customer, a representative and office staff, then asserting
 * what each may read, write or call. Table attempts run inside a transaction that a scope guard
 * rolls back, and each must end in either an exact count or a refusal with PostgreSQL's
 * insufficient_privilege code 42501. Procedure attempts are built from parallel lists of parameter
 * names and values, and the @urun marker is swapped for a product read through the administrator
 * connection. The remaining tests follow sessions through login, lockout, resuming by key and
 * logout, and read the PostgreSQL catalogues to confirm row security, definer procedures and role
 * limits. initTestCase must run first, since every test relies on the connections it opens and
 * logs in.
 */
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

using namespace b2b;

namespace {

/** Who runs an attempt: nobody logged in, the demo customer, representative P01, office staff. */
enum class Kim { Anonim, Musteri, Plasiyer, Ofis };

/** A customer of another representative (P03), with basket lines, orders and ledger rows. */
const QString kYabanci = QStringLiteral("120.01.0015");
/** The demo customer's linked account (same AYNICARI), a customer of P02. */
const QString kBagli = QStringLiteral("120.01.0002");
/** A customer of P01 other than the demo customer. */
const QString kP01Musterisi = QStringLiteral("120.01.0004");

/** What an attempt must come to: refused by the server, or a count (rows read or changed). */
constexpr int kReddedilir = -1;

} // namespace

/**
 * What a dealer's installation could try with the database login from its Ayarlar.ini: every
 * attempt runs through the program's own role, logged in as a customer, a representative or
 * office staff, or not at all.
 */
class TestGuvenlik : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tablolar_data();
    void tablolar();
    void prosedurler_data();
    void prosedurler();
    void baskasininSatirlariYerindeKalir();
    void cevrimiciListesiOturumdanOkunur();
    void kabaKuvvetKilitlenir();
    void oturumAnahtarlaSurer();
    void yetkiDuzeni();

private:
    Database &baglanti(Kim kim);
    int sayi(Database &db, const QString &sql);
    QString urun();

    // Owns the test database; cleanupTestCase resets it only after every connection is closed.
    std::unique_ptr<test::TestDatabase> mTestDb;
    // Administrator connection used to read fixture rows and catalogues directly; baglanti never
    // returns it, so no attempt under test runs through it.
    Database mYonetici;
    // Opened but never logged in, so it acts as the Kim::Anonim actor.
    Database mAnonim;
    // Logged in as the demo customer 120.01.0001, whose linked account is kBagli.
    Database mMusteri;
    Database mPlasiyer;
    Database mOfis;
};

void TestGuvenlik::initTestCase()
{
    // Must come before any open(), because yonetici() and info() are read from the test database.
    mTestDb = std::make_unique<test::TestDatabase>();
    mYonetici.open(mTestDb->yonetici());
    mAnonim.open(mTestDb->info(QStringLiteral("anonim")));
    mMusteri.open(mTestDb->info(QStringLiteral("120.01.0001.t1.v1.0")));
    mPlasiyer.open(mTestDb->info(QStringLiteral("P01.t1.v1.0")));
    mOfis.open(mTestDb->info(QStringLiteral("OFIS.t1.v1.0")));
    // Opening a connection does not log anyone in; only these calls give the customer, P01 and
    // OFIS connections a session. The staff logins pass true, while the customer login leaves that
    // argument out.
    test::oturumAc(mMusteri, QStringLiteral("120.01.0001"));
    test::oturumAc(mPlasiyer, QStringLiteral("P01"), true);
    test::oturumAc(mOfis, QStringLiteral("OFIS"), true);
}

// Closes all five connections before the test database object is destroyed, so none is left open
// on a database being torn down.
void TestGuvenlik::cleanupTestCase()
{
    for (Database *db : {&mYonetici, &mAnonim, &mMusteri, &mPlasiyer, &mOfis})
        db->close();
    mTestDb.reset();
}

// Ofis breaks out of the switch and reaches the final return, so any Kim value not matched above
// also gets the office connection.
Database &TestGuvenlik::baglanti(Kim kim)
{
    switch (kim) {
    case Kim::Anonim:
        return mAnonim;
    case Kim::Musteri:
        return mMusteri;
    case Kim::Plasiyer:
        return mPlasiyer;
    case Kim::Ofis:
        break;
    }
    return mOfis;
}

/** The first column of a SELECT, or the rows an INSERT/UPDATE/DELETE changed. */
int TestGuvenlik::sayi(Database &db, const QString &sql)
{
    // Errors are not caught here; tablolar expects a refused statement to arrive as a DbError.
    Query q(db, sql);
    q.exec();
    // A statement that yields a row returns its first column, including a DML statement with
    // RETURNING, as in the representative-fields row. A statement without a result set falls back
    // to numRowsAffected, so a DELETE whose targets the row rules hide returns 0 instead of
    // failing.
    if (q.next())
        return q.sqlQuery().value(0).toInt();
    return q.sqlQuery().numRowsAffected();
}

QString TestGuvenlik::urun()
{
    // Picks the lowest stock code in kYabanci's basket through the administrator connection; ORDER
    // BY 1 LIMIT 1 makes the choice the same on every call.
    Query q(mYonetici, QStringLiteral("SELECT stok_kodu FROM dbo.tb_sepet WHERE cari_kodu = :c ORDER BY 1 LIMIT 1"));
    q.bind(QStringLiteral("c"), kYabanci).exec();
    // An empty basket yields an empty QString, which then goes to the procedure as the product
    // code.
    return q.next() ? q.text(QStringLiteral("stok_kodu")) : QString();
}

void TestGuvenlik::tablolar_data()
{
    // Each row holds the actor, one SQL statement, and either kReddedilir or the exact number sayi
    // must return.
    QTest::addColumn<Kim>("kim");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("beklenen");

    const QString y = kYabanci;
    // Secrets.
    QTest::newRow("customer reads password hashes") << Kim::Musteri << "SELECT count(sifre1) FROM tb_carisabit" << kReddedilir;
    QTest::newRow("office reads password hashes") << Kim::Ofis << "SELECT count(sifre2) FROM tb_carisabit" << kReddedilir;
    QTest::newRow("representative reads staff passwords") << Kim::Plasiyer << "SELECT count(sifre) FROM tb_plasiyer" << kReddedilir;
    QTest::newRow("representative reads the ERP password") << Kim::Plasiyer << "SELECT count(netsisfifre) FROM tb_plasiyer" << kReddedilir;
    // Run as anonymous: the count is of settings rows where either secret column is not NULL, so 0
    // means no row holds a value in them.
    QTest::newRow("the settings row holds no secret") << Kim::Anonim
        << "SELECT count(*) FROM tb_ayarlar WHERE ILK_SIFRE IS NOT NULL OR VTSUNUCU_PASSWORD IS NOT NULL" << 0;
    QTest::newRow("customer reads the settings' secrets") << Kim::Musteri << "SELECT count(*) FROM tb_ayarlar_gizli" << kReddedilir;
    QTest::newRow("customer reads the sessions") << Kim::Musteri << "SELECT count(*) FROM tb_oturum" << kReddedilir;
    QTest::newRow("customer reads failed logins") << Kim::Musteri << "SELECT count(*) FROM tb_giris_hatasi" << kReddedilir;
    QTest::newRow("customer reads purchase prices") << Kim::Musteri << "SELECT count(alis_fiat1) FROM tb_stoksabit" << kReddedilir;
    QTest::newRow("office reads an order's lock password") << Kim::Ofis << "SELECT count(kilit_sifre) FROM tb_siparis" << kReddedilir;

    // Other customers' data.
    QTest::newRow("customer reads another's basket") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = '%1'").arg(y) << 0;
    // Reads of another customer's rows are filtered rather than refused: the row rules hide them,
    // so these counts must come out 0 and not raise 42501.
    QTest::newRow("customer reads another's orders") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM tb_siparis WHERE cari_kodu = '%1'").arg(y) << 0;
    QTest::newRow("customer reads another's order lines") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM tb_siparisdetay WHERE cari_kodu = '%1'").arg(y) << 0;
    QTest::newRow("customer reads another's ledger") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM tblcahar WHERE cari_kod = '%1'").arg(y) << 0;
    QTest::newRow("customer reads another's card") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM vw_cari WHERE cari_kod = '%1'").arg(y) << 0;
    QTest::newRow("customer reads another's balance") << Kim::Musteri
        << QStringLiteral("SELECT count(*) FROM vw_caribakiye WHERE cari_kod = '%1'").arg(y) << 0;
    // Exactly two cards are visible: the customer's own and kBagli. Later tests use this same
    // count of 2 against 0 to tell whether a connection holds the demo customer's session.
    QTest::newRow("customer sees itself and its linked account") << Kim::Musteri << "SELECT count(*) FROM vw_cari" << 2;
    // Counts distinct condition codes, so 1 means the customer sees discount rows for only one
    // condition code.
    QTest::newRow("customer reads other customers' discounts") << Kim::Musteri
        << "SELECT count(DISTINCT kosul_kodu) FROM tb_kosuliskonto" << 1;
    QTest::newRow("representative reads another's customer's basket") << Kim::Plasiyer
        << QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = '%1'").arg(y) << 0;
    // Filters on every representative code except P01, so 0 means P01 sees only his own customers.
    QTest::newRow("representative reads another's customers") << Kim::Plasiyer
        << "SELECT count(*) FROM tb_carisabit WHERE plasiyer_kodu <> 'P01'" << 0;
    // Office staff are not filtered, so the count must equal the fixture's full customer count of
    // 31.
    QTest::newRow("office reads every customer") << Kim::Ofis << "SELECT count(*) FROM tb_carisabit" << 31;

    // Without a login.
    QTest::newRow("anonymous reads the catalogue") << Kim::Anonim << "SELECT count(*) FROM vw_liste" << 0;
    // Like the catalogue row above, reads without a session return empty results rather than a
    // refusal.
    QTest::newRow("anonymous reads customers") << Kim::Anonim << "SELECT count(*) FROM tb_carisabit" << 0;
    QTest::newRow("anonymous reads baskets") << Kim::Anonim << "SELECT count(*) FROM tb_sepet" << 0;
    QTest::newRow("anonymous reads who is online") << Kim::Anonim << "SELECT count(*) FROM vw_online_baglanti" << 0;

    // Writes.
    QTest::newRow("customer changes a list price") << Kim::Musteri << "UPDATE tb_stoksabit SET liste_fiat = 1" << kReddedilir;
    // Writes to prices, discounts and a customer's condition code are refused outright, unlike
    // reads of others' rows.
    QTest::newRow("customer changes a discount") << Kim::Musteri << "UPDATE tb_kosuliskonto SET oran1 = 99" << kReddedilir;
    QTest::newRow("customer changes its own condition") << Kim::Musteri
        << "UPDATE tb_carisabit SET kosul_kodu = 'K1' WHERE cari_kod = '120.01.0001'" << kReddedilir;
    QTest::newRow("customer overwrites another's password") << Kim::Musteri
        << QStringLiteral("UPDATE tb_carisabit SET sifre1 = 'x' WHERE cari_kod = '%1'").arg(y) << kReddedilir;
    // Unlike the sifre1 update above, this column is not refused, but no visible row matches, so 0
    // rows change.
    QTest::newRow("customer changes another's grid settings") << Kim::Musteri
        << QStringLiteral("UPDATE tb_carisabit SET kl_carpan = 2 WHERE cari_kod = '%1'").arg(y) << 0;
    // UPDATE and DELETE aimed at hidden rows change nothing. By contrast, an INSERT or a move that
    // would place a row under another customer is refused, as the next two rows expect.
    QTest::newRow("customer deletes another's basket") << Kim::Musteri
        << QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '%1'").arg(y) << 0;
    QTest::newRow("customer changes another's basket") << Kim::Musteri
        << QStringLiteral("UPDATE tb_sepet SET miktar = 1000 WHERE cari_kodu = '%1'").arg(y) << 0;
    QTest::newRow("customer fills another's basket") << Kim::Musteri
        << QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) "
                          "SELECT '%1', stok_kodu, 1 FROM vw_liste LIMIT 1").arg(y) << kReddedilir;
    QTest::newRow("customer moves its line to another") << Kim::Musteri
        << QStringLiteral("UPDATE tb_sepet SET cari_kodu = '%1' WHERE cari_kodu = '120.01.0001'").arg(y) << kReddedilir;
    // The pricing columns cep_isk and OZELFIYAT are refused even on the customer's own lines.
    QTest::newRow("customer grants itself a pocket discount") << Kim::Musteri
        << "UPDATE tb_sepet SET cep_isk = 5 WHERE cari_kodu = '120.01.0001'" << kReddedilir;
    QTest::newRow("customer sets itself a special price") << Kim::Musteri
        << "UPDATE tb_sepet SET OZELFIYAT = 1 WHERE cari_kodu = '120.01.0001'" << kReddedilir;
    // Not refused: the insert goes through, and RETURNING yields 1 only if kayit_id became the
    // customer's own code, plasiyermi became 'H' and plasiyer_kodu became empty, despite the staff
    // values given. The NOT IN picks a product not yet in the basket, so a new line is actually
    // inserted.
    QTest::newRow("customer writes a line as a representative") << Kim::Musteri
        << "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, kayit_id) "
           "SELECT '120.01.0001', v.stok_kodu, 1, 'E', 'P01', 'P01' FROM vw_liste v "
           "WHERE v.stok_kodu NOT IN (SELECT b.stok_kodu FROM tb_sepet b WHERE b.cari_kodu = '120.01.0001') LIMIT 1 "
           "RETURNING (kayit_id = '120.01.0001' AND plasiyermi = 'H' AND plasiyer_kodu = '')::int" << 1;
    // Even P01, working on his own customer's lines, is refused a pocket discount of 99.
    QTest::newRow("representative exceeds the products' discount limit") << Kim::Plasiyer
        << "UPDATE tb_sepet SET cep_isk = 99 WHERE cari_kodu = '120.01.0001'" << kReddedilir;
    // Writing rows that name another user, opening a session row directly, and erasing the
    // failed-login record are all refused for the customer.
    QTest::newRow("customer logs searches as another") << Kim::Musteri
        << "INSERT INTO tb_arama (KULLID, TERMINALNO, SONUC) VALUES ('P01', 1, 0)" << kReddedilir;
    QTest::newRow("customer opens a session itself") << Kim::Musteri
        << "INSERT INTO tb_oturum (ANAHTAR_OZETI, GIRISKODU, KULLANICITIPI) VALUES ('x', 'OFIS', 2)" << kReddedilir;
    QTest::newRow("customer clears the failed logins") << Kim::Musteri << "DELETE FROM tb_giris_hatasi" << kReddedilir;
    // An anonymous write is refused, not filtered down to 0 rows.
    QTest::newRow("anonymous writes a basket line") << Kim::Anonim
        << "INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('120.01.0001', 'X', 1)" << kReddedilir;
}

void TestGuvenlik::tablolar()
{
    QFETCH(Kim, kim);
    QFETCH(QString, sql);
    QFETCH(int, beklenen);

    Database &db = baglanti(kim);
    // Every attempt runs in a transaction, and the guard rolls it back on every exit, including
    // QFAIL or QCOMPARE returns and caught errors. A write that wrongly succeeds therefore never
    // reaches later rows.
    db.begin();
    auto geriAl = qScopeGuard([&db] { db.rollback(); });
    try {
        // Getting past this call means the server allowed the statement.
        const int sonuc = sayi(db, sql);
        if (beklenen == kReddedilir)
            QFAIL(qPrintable(QStringLiteral("allowed, result %1").arg(sonuc)));
        QCOMPARE(sonuc, beklenen);
    } catch (const DbError &e) {
        // An error on a row that expects a count fails with the server's own message.
        if (beklenen != kReddedilir)
            QFAIL(qPrintable(e.text()));
        // Refused by a grant (42501) or a row rule (42501 as well).
        QCOMPARE(e.sqlState(), QStringLiteral("42501"));
    }
}

void TestGuvenlik::prosedurler_data()
{
    // Each row names a procedure, its parameter names and values in matching order, and whether
    // the actor's call must succeed.
    QTest::addColumn<Kim>("kim");
    QTest::addColumn<QString>("prosedur");
    QTest::addColumn<QStringList>("adlar");
    QTest::addColumn<QVariantList>("degerler");
    QTest::addColumn<bool>("izinli");

    const QStringList stokBilgi{QStringLiteral("STOK_KODU"), QStringLiteral("CARIKOD")};
    // Marker value that prosedurler swaps for urun() when the row runs.
    const QString stok = QStringLiteral("@urun");
    // Appends one row; the name becomes the data tag that QTest reports.
    const auto satir = [&](const char *ad, Kim kim, const char *prosedur, const QStringList &adlar,
                           const QVariantList &degerler, bool izinli) {
        QTest::newRow(ad) << kim << QString::fromLatin1(prosedur) << adlar << degerler << izinli;
    };
    // Prices and product data for a customer.
    satir("anonymous prices", Kim::Anonim, "ap_StokBilgiGetir", stokBilgi, {stok, QStringLiteral("120.01.0001")}, false);
    satir("customer prices itself", Kim::Musteri, "ap_StokBilgiGetir", stokBilgi, {stok, QStringLiteral("120.01.0001")}, true);
    satir("customer prices its linked account", Kim::Musteri, "ap_StokBilgiGetir", stokBilgi, {stok, kBagli}, true);
    // kYabanci lies outside both the customer and its linked account, so pricing for it must be
    // refused.
    satir("customer prices another", Kim::Musteri, "ap_StokBilgiGetir", stokBilgi, {stok, kYabanci}, false);
    // An empty customer code is refused too, not treated as pricing without a customer.
    satir("customer prices nobody", Kim::Musteri, "ap_StokBilgiGetir", stokBilgi, {stok, QString()}, false);
    satir("representative prices his customer", Kim::Plasiyer, "ap_StokBilgiGetir", stokBilgi, {stok, kP01Musterisi}, true);
    satir("representative prices another's customer", Kim::Plasiyer, "ap_StokBilgiGetir", stokBilgi, {stok, kYabanci}, false);
    satir("office prices anyone", Kim::Ofis, "ap_StokBilgiGetir", stokBilgi, {stok, kYabanci}, true);
    const QStringList arama{QStringLiteral("PROSEDUR"), QStringLiteral("METIN"), QStringLiteral("MARKA"),
                            QStringLiteral("CARIKOD"), QStringLiteral("ANAGRUP"), QStringLiteral("ALTGRUP1"),
                            QStringLiteral("ALTGRUP2"), QStringLiteral("ARACMARKA"), QStringLiteral("ARACMODEL"),
                            QStringLiteral("MUADIL"), QStringLiteral("TAMAMLAYICI"), QStringLiteral("STOKDURUM"),
                            QStringLiteral("KMP"), QStringLiteral("YENI"), QStringLiteral("ISPLASIYER"),
                            QStringLiteral("ATLA"), QStringLiteral("ADET")};
    // Values line up with arama by position: ap_Liste and the text fren, a NULL brand, the
    // customer at CARIKOD, eight NULL filters, three false flags, then ATLA 0 and ADET 10. That
    // makes 17 values for 17 names.
    const auto aramaDegerleri = [](const QString &cari) {
        return QVariantList{QStringLiteral("ap_Liste"), QStringLiteral("fren"), QVariant(), cari, QVariant(), QVariant(),
                            QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), false, false, false, 0, 10};
    };
    satir("customer searches as another", Kim::Musteri, "ap_AramaSayfasi", arama, aramaDegerleri(kYabanci), false);
    satir("customer searches as itself", Kim::Musteri, "ap_AramaSayfasi", arama, aramaDegerleri(QStringLiteral("120.01.0001")),
          true);
    // The count takes the search's criteria without the page.
    const QStringList sayim = arama.mid(1, arama.size() - 3);
    // Takes the same 14 values starting at index 1, so names and values stay aligned.
    const auto sayimDegerleri = [&](const QString &cari) { return aramaDegerleri(cari).mid(1, sayim.size()); };
    satir("customer counts as another", Kim::Musteri, "ap_AramaSayisi", sayim, sayimDegerleri(kYabanci), false);
    satir("customer counts as itself", Kim::Musteri, "ap_AramaSayisi", sayim, sayimDegerleri(QStringLiteral("120.01.0001")),
          true);
    satir("customer reads another's permissions", Kim::Musteri, "ap_CariYetkiGetir",
          {QStringLiteral("CARIKOD"), QStringLiteral("TERMINALNO")}, {kYabanci, 1}, false);
    satir("customer reads another's movements", Kim::Musteri, "ap_GetCariStokHareket",
          {QStringLiteral("STOKKODU"), QStringLiteral("CARIKOD"), QStringLiteral("YIL"), QStringLiteral("PLASIYERKODU")},
          {stok, kYabanci, QString(), QString()}, false);
    satir("customer reads another's pending orders", Kim::Musteri, "ap_BekleyenSiparisMiktar",
          {QStringLiteral("STOKKODU"), QStringLiteral("CARIKODU")}, {stok, kYabanci}, false);
    // Passing P01 as PLAKODU from a customer connection must not expose that representative's
    // messages.
    satir("customer reads messages as a representative", Kim::Musteri, "ap_GetMessage",
          {QStringLiteral("PLAKODU"), QStringLiteral("CARIKOD"), QStringLiteral("TERMINALNO"), QStringLiteral("YERI")},
          {QStringLiteral("P01"), QString(), 1, QStringLiteral("A")}, false);
    satir("customer reads another's messages", Kim::Musteri, "ap_GetYuruyenYazi",
          {QStringLiteral("PLAKODU"), QStringLiteral("CARIKOD")}, {QString(), kYabanci}, false);
    // Pages for representatives and office staff.
    satir("customer lists baskets holding a product", Kim::Musteri, "ap_StokSepetListesi",
          {QStringLiteral("STOKKODU")}, {stok}, false);
    satir("customer lists customers' open orders", Kim::Musteri, "ap_StokMusteriSiparis",
          {QStringLiteral("STOKKODU"), QStringLiteral("SUBEKODU")}, {stok, 0}, false);
    satir("customer lists online customers", Kim::Musteri, "ap_OnlineMusteri",
          {QStringLiteral("PLASIYERKODU"), QStringLiteral("COMPANY")}, {QString(), QString()}, false);
    satir("customer reads representatives' notices", Kim::Musteri, "ap_PlasiyerBildirim", {}, {}, false);
    // P01 must name himself in PLASIYERKODU: an empty code or P03 is refused, and only P01 is
    // allowed, as the next two rows show.
    satir("representative reads every movement", Kim::Plasiyer, "ap_GetStokHareket",
          {QStringLiteral("STOKKODU"), QStringLiteral("SUBEKODU"), QStringLiteral("YIL"), QStringLiteral("PLASIYERKODU")},
          {stok, 0, QString(), QString()}, false);
    satir("representative reads as another representative", Kim::Plasiyer, "ap_GetStokHareket",
          {QStringLiteral("STOKKODU"), QStringLiteral("SUBEKODU"), QStringLiteral("YIL"), QStringLiteral("PLASIYERKODU")},
          {stok, 0, QString(), QStringLiteral("P03")}, false);
    satir("representative reads his movements", Kim::Plasiyer, "ap_GetStokHareket",
          {QStringLiteral("STOKKODU"), QStringLiteral("SUBEKODU"), QStringLiteral("YIL"), QStringLiteral("PLASIYERKODU")},
          {stok, 0, QString(), QStringLiteral("P01")}, true);
    satir("office lists online customers", Kim::Ofis, "ap_OnlineMusteri",
          {QStringLiteral("PLASIYERKODU"), QStringLiteral("COMPANY")}, {QString(), QString()}, true);
    // Passwords.
    satir("customer changes another's password", Kim::Musteri, "ap_SifreDegistir",
          {QStringLiteral("GIRISKODU"), QStringLiteral("ISPLASIYER"), QStringLiteral("TERMINALNO"),
           QStringLiteral("ESKISIFRE"), QStringLiteral("YENISIFRE")},
          {kYabanci, false, 1, Md5Hex(QStringLiteral("abc")), Md5Hex(QStringLiteral("x"))}, false);
    // Brands are refused without a session, while banners are allowed; tb_banner is one of the
    // tables yetkiDuzeni lists as readable by everyone.
    satir("anonymous lists brands", Kim::Anonim, "ap_Marka", {}, {}, false);
    satir("anonymous reads banners", Kim::Anonim, "ap_GetBannerTr",
          {QStringLiteral("KONUM"), QStringLiteral("IPOS")}, {QStringLiteral("L"), 0}, true);
}

void TestGuvenlik::prosedurler()
{
    QFETCH(Kim, kim);
    QFETCH(QString, prosedur);
    QFETCH(QStringList, adlar);
    QFETCH(QVariantList, degerler);
    QFETCH(bool, izinli);

    // Pairs names and values by index, so each value list must be at least as long as its name
    // list. Each @urun marker gets its own urun() lookup.
    QList<test::Girdi> girdiler;
    for (int i = 0; i < adlar.size(); ++i)
        girdiler.append({adlar.at(i), degerler.at(i) == QVariant(QStringLiteral("@urun")) ? QVariant(urun()) : degerler.at(i)});
    try {
        // An allowed call only has to return; its result rows are not inspected.
        test::cagir(baglanti(kim), prosedur, girdiler);
        QVERIFY2(izinli, "the call was let through");
    } catch (const DbError &e) {
        QVERIFY2(!izinli, qPrintable(e.text()));
        // A refusal must also carry code 42501 and one of the refusal texts, compared in lower
        // case: no permission, no session opened, "only", or "you must choose a customer".
        QCOMPARE(e.sqlState(), QStringLiteral("42501"));
        const QString metin = e.text().toLower();
        QVERIFY2(metin.contains(QStringLiteral("yetkiniz yok")) || metin.contains(QStringLiteral("oturum açılmamış"))
                     || metin.contains(QStringLiteral("yalnızca")) || metin.contains(QStringLiteral("müşteri seçmelisiniz")),
                 qPrintable(e.text()));
    }
}

void TestGuvenlik::baskasininSatirlariYerindeKalir()
{
    // The miktar < 1000 condition makes this count drop if the update to 1000 below reached any of
    // these rows.
    const QString sql = QStringLiteral("SELECT count(*) FROM dbo.tb_sepet WHERE cari_kodu = '%1' AND miktar < 1000").arg(kYabanci);
    const int once = sayi(mYonetici, sql);
    // Guards against an empty basket, which would let the final comparison pass without proving
    // anything.
    QVERIFY(once > 0);
    // These statements run outside any transaction, so a write that got through would persist.
    // Both must report 0 rows, and the administrator's count must stay unchanged.
    QCOMPARE(sayi(mMusteri, QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = '%1'").arg(kYabanci)), 0);
    QCOMPARE(sayi(mPlasiyer, QStringLiteral("UPDATE tb_sepet SET miktar = 1000 WHERE cari_kodu = '%1'").arg(kYabanci)), 0);
    QCOMPARE(sayi(mYonetici, sql), once);
}

void TestGuvenlik::cevrimiciListesiOturumdanOkunur()
{
    // Counts the rows for kod in ap_OnlineMusteri, called with no representative filter, as seen
    // through db's session.
    const auto cevrimici = [this](Database &db, const QString &kod) {
        auto satirlar = test::cagir(db, QStringLiteral("ap_OnlineMusteri"),
                                    {{QStringLiteral("PLASIYERKODU"), QVariant()}, {QStringLiteral("COMPANY"), QString()}});
        int adet = 0;
        while (satirlar->next())
            adet += satirlar->text(QStringLiteral("cari_kod")) == kod;
        return adet;
    };
    // A P03 customer with the initial password: its name on the connection proves nothing.
    const QString kod = QStringLiteral("120.01.0003");
    Database sahte;
    // The connection is opened under the customer's own code, but the login with a wrong password
    // must throw and leave no online entry.
    sahte.open(mTestDb->info(kod + QStringLiteral(".t1.v1.0")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::oturumAc(sahte, kod, false, 1, QStringLiteral("yanlis")));
    QCOMPARE(cevrimici(mOfis, kod), 0);

    Database gercek;
    // A connection under an unrelated name that logs in properly is what gets listed, so the list
    // is built from sessions, not connection names.
    gercek.open(mTestDb->info(QStringLiteral("baska-bir-ad")));
    test::oturumAc(gercek, kod);
    QCOMPARE(cevrimici(mOfis, kod), 1);
    // P01 sees his own customers only.
    QCOMPARE(cevrimici(mPlasiyer, kod), 0);
    QCOMPARE(cevrimici(mPlasiyer, QStringLiteral("120.01.0001")), 1);

    // A wrong password on a logged-in connection ends its session.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, test::oturumAc(gercek, kod, false, 1, QStringLiteral("yanlis")));
    QCOMPARE(cevrimici(mOfis, kod), 0);
    // The failed relogin also dropped the existing customer session, so vw_cari shows nothing
    // instead of the customer's cards.
    QCOMPARE(sayi(gercek, QStringLiteral("SELECT count(*) FROM vw_cari")), 0);
}

void TestGuvenlik::kabaKuvvetKilitlenir()
{
    const QString kod = QStringLiteral("120.01.0006");
    Database db;
    // A fresh connection with no name; every attempt below goes through girisDene on it.
    db.open(mTestDb->info());
    // Returns the SONUC of one login attempt, or -1 if the procedure returned no row.
    const auto sonuc = [&db, &kod](const QString &sifre) {
        auto giris = test::girisDene(db, kod, sifre);
        return giris->next() ? giris->integer(QStringLiteral("SONUC")) : -1;
    };
    // Five wrong guesses, and each must be answered with 7.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(sonuc(QStringLiteral("tahmin%1").arg(i)), 7);
    // The right password no longer helps, and the tries are on record.
    QCOMPARE(sonuc(QStringLiteral("abc")), 9);
    // Exactly five failure rows: the sixth, blocked attempt adds no row.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM dbo.tb_giris_hatasi WHERE giriskodu = '%1'").arg(kod)), 5);
    // An empty vw_cari confirms that the blocked attempt opened no session.
    QCOMPARE(sayi(db, QStringLiteral("SELECT count(*) FROM vw_cari")), 0);
}

void TestGuvenlik::oturumAnahtarlaSurer()
{
    // Resumes a session by key on db and returns SONUC, or -1 if no row comes back.
    const auto surdur = [](Database &db, const QString &anahtar) {
        auto s = test::cagir(db, QStringLiteral("ap_OturumSurdur"), {{QStringLiteral("ANAHTAR"), anahtar}});
        return s->next() ? s->integer(QStringLiteral("SONUC")) : -1;
    };
    Database ilk;
    ilk.open(mTestDb->info());
    // girisDene is used here instead of oturumAc, because the test needs the OTURUM key and
    // BAGLANTIID that the login returns.
    auto giris = test::girisDene(ilk, QStringLiteral("120.01.0001"), QStringLiteral("demo123"), false, 1, false);
    QVERIFY(giris->next());
    const QString anahtar = giris->text(QStringLiteral("OTURUM"));
    const int baglantiId = giris->integer(QStringLiteral("BAGLANTIID"));
    // The key is exactly 64 characters, which the one-character change below depends on.
    QCOMPARE(anahtar.size(), 64);

    // A reopened connection with the key is the same customer; a guessed key is nobody.
    Database ikinci;
    ikinci.open(mTestDb->info());
    // Replaces only the last character: a final '0' becomes '1', and anything else becomes '0'.
    // For example, a key ending in 'a' is tried ending in '0'. The near miss must get 7 and must
    // not open a session.
    QCOMPARE(surdur(ikinci, anahtar.left(63) + QLatin1Char(anahtar.endsWith(u'0') ? '1' : '0')), 7);
    QCOMPARE(sayi(ikinci, QStringLiteral("SELECT count(*) FROM vw_cari")), 0);
    // With the real key, SONUC is 0 and the second connection now sees the demo customer's two
    // cards.
    QCOMPARE(surdur(ikinci, anahtar), 0);
    QCOMPARE(sayi(ikinci, QStringLiteral("SELECT count(*) FROM vw_cari")), 2);

    // Another session's login row cannot be closed; logging out ends the session everywhere.
    test::cagir(mMusteri, QStringLiteral("ap_Logout"), {{QStringLiteral("ID"), baglantiId}});
    // mMusteri is the same customer but a different session, so its ap_Logout for this BAGLANTIID
    // must leave the login row open, with cikis_zamani still NULL.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM dbo.tb_baglanti WHERE baglantiid = %1 AND cikis_zamani IS NULL")
                                 .arg(baglantiId)),
             1);
    // Logging out from the connection that created the session ends it on the resumed connection
    // too, after which the key gets 7 again.
    test::cagir(ilk, QStringLiteral("ap_Logout"), {{QStringLiteral("ID"), baglantiId}});
    QCOMPARE(sayi(ikinci, QStringLiteral("SELECT count(*) FROM vw_cari")), 0);
    QCOMPARE(surdur(ikinci, anahtar), 7);
}

void TestGuvenlik::yetkiDuzeni()
{
    // Every table the program's role may touch is behind row rules, but the few that every
    // user (and the login window) reads alike.
    const QStringList herkese{QStringLiteral("tb_ayarlar"), QStringLiteral("tb_banner"), QStringLiteral("tb_doviz"),
                              QStringLiteral("tb_footer"), QStringLiteral("tb_subeler")};
    // Lists ordinary dbo tables without row-level security on which b2b_istemci holds SELECT,
    // INSERT or UPDATE on any column, or DELETE. The name-ordered list must equal herkese exactly,
    // so any other table left without row rules fails the test.
    Query tablolar(mYonetici, QStringLiteral(
        "SELECT c.relname FROM pg_class c WHERE c.relnamespace = 'dbo'::regnamespace AND c.relkind = 'r' "
        "AND NOT c.relrowsecurity AND (has_any_column_privilege('b2b_istemci', c.oid, 'SELECT,INSERT,UPDATE') "
        "OR has_table_privilege('b2b_istemci', c.oid, 'DELETE')) ORDER BY 1"));
    tablolar.exec();
    QStringList korumasiz;
    while (tablolar.next())
        korumasiz.append(tablolar.text(QStringLiteral("relname")));
    QCOMPARE(korumasiz, herkese);

    // Every procedure runs as the owner with a fixed search path; the owner logs in nowhere
    // and the program's role is no superuser and owns nothing.
    QCOMPARE(sayi(mYonetici, QStringLiteral(
                 "SELECT count(*) FROM pg_proc p WHERE p.pronamespace = 'dbo'::regnamespace AND p.proname LIKE 'ap\\_%' "
                 "AND NOT (p.prosecdef AND 'search_path=dbo, public, pg_temp' = ANY (p.proconfig))")),
             0);
    // With the zero above, this shows that every ap_ procedure is SECURITY DEFINER with exactly
    // that search_path, and that more than 30 exist, so the zero cannot come from matching
    // nothing. The backslash escapes the underscore, which LIKE otherwise treats as any single
    // character.
    QVERIFY(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM pg_proc p WHERE p.pronamespace = 'dbo'::regnamespace "
                                           "AND p.proname LIKE 'ap\\_%'")) > 30);
    // The owner role b2b_sahip must exist and must not be able to log in.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = 'b2b_sahip' AND NOT rolcanlogin")), 1);
    // b2b_istemci must have none of superuser, role creation, database creation or row-security
    // bypass.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = 'b2b_istemci' "
                                           "AND NOT (rolsuper OR rolcreaterole OR rolcreatedb OR rolbypassrls)")),
             1);
    // b2b_istemci must own no relations, since in PostgreSQL a table's owner is exempt from that
    // table's row policies unless they are forced.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM pg_class WHERE relowner = 'b2b_istemci'::regrole")), 0);
    // The dbo schema must belong to b2b_sahip.
    QCOMPARE(sayi(mYonetici, QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'dbo' "
                                           "AND nspowner = 'b2b_sahip'::regrole")),
             1);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestGuvenlik)
#include "tst_guvenlik.moc"
