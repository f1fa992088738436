/*
 * Exercises the basket table through the client database layer: raw SQL writes, SepetKaydi::ekle
 * and bul, sepeteYaz driven by TStokBilgi's lookup, and the question sequence SiparisEkleme runs
 * before opening the add dialog. initTestCase opens one administrator connection and hands it to
 * test::istemciOl for the customer. init opens a transaction, inserts the test product under the
 * reset role and switches back to b2b_istemci. cleanup rolls that transaction back. The sepet
 * helper reads tb_sepet back for the fixed customer, so each case can count lines and compare
 * stored columns. The concurrency case instead uses separate connections and a product committed
 * outside the transaction.
 */
#include "prosedurcagrisi.h"
#include "scriptedmessages.h"
#include "testdatabase.h"

#include "basket/sepetkaydi.h"
#include "basket/siparisekleme.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "basket/tstokbilgi.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QThread>
#include <QVariant>
#include <QtTest>

#include <limits>
#include <memory>

using namespace b2b;

namespace {

// Product code with a dot, a non-ASCII letter and a slash; it always travels as a bound parameter,
// never inside SQL text.
const QString urun = QStringLiteral("SP-7701.Ç/2");
// The customer account that every basket line, lookup and pending order in this file is keyed on.
const QString musteri = QStringLiteral("120.01.0001");

// Builds the program user for musteri on the given terminal. A representative gets Plasiyermi "E"
// and code P01; a customer keeps the struct's defaults for both, and those defaults are what the
// stored line is then checked against ("H" and '').
TProgramUser kullanici(bool plasiyer, int terminal = 1)
{
    TProgramUser u;
    u.CariKodu = musteri;
    u.TerninalNo = terminal;
    if (plasiyer) {
        u.Plasiyermi = QStringLiteral("E");
        u.PlasiyerKodu = QStringLiteral("P01");
    }
    return u;
}

// Result of sepet(): how many rows matched, and the columns of the row read last, which is the
// only row when the one-line rule holds.
struct SepetDurumu
{
    int satirSayisi = 0;
    QVariantMap satir; // the one line, columns lower case
};

} // namespace

/**
 * The basket record: one line per customer and product, written by the insert or the update,
 * and the entry checks of an add-to-basket request. Each case runs inside a transaction that
 * cleanup() rolls back, on a product of its own (list price 100, warning text optional).
 */
class TestSepetKaydi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yazVeYenidenYaz_data();
    void yazVeYenidenYaz();
    void ikinciSatirReddedilir();
    void eszamanliEklemeTekSatir();
    void satistanKalkanUrunYazilmaz();
    void miktarSunucudaDenetlenir_data();
    void miktarSunucudaDenetlenir();
    void siparisEkle_data();
    void siparisEkle();

private:
    // Runs one statement on mDb with named bindings; the cases that expect a refusal catch the
    // DbError thrown from here.
    void calistir(const QString &sql, const QVariantHash &degerler = {});
    SepetDurumu sepet(Database &db, const QString &kod = urun);

    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
};

void TestSepetKaydi::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // Opens the shared connection with the administrator's credentials before test::istemciOl is
    // applied to it for musteri.
    mDb.open(mTestDb->yonetici());
    test::istemciOl(mDb, musteri);
}

void TestSepetKaydi::init()
{
    // The product is the office's; the rollback in cleanup() takes it and the role back.
    mDb.begin();
    // RESET ROLE first, so the product insert runs with the connection's own rights; SET ROLE
    // afterwards puts the client role back for the test body.
    calistir(QStringLiteral("RESET ROLE"));
    calistir(QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI, OLCU_BR1, BR1_PAYDA, BR2_PAYDA, KDV_ORANI, "
                            "LISTE_FIAT, KISIT) VALUES (:KOD, 'YAĞ FİLTRESİ', 'ADET', 1, 10, 20, 100, 5)"),
             {{QStringLiteral("KOD"), urun}});
    calistir(QStringLiteral("SET ROLE b2b_istemci"));
}

void TestSepetKaydi::cleanup()
{
    mDb.rollback();
}

void TestSepetKaydi::calistir(const QString &sql, const QVariantHash &degerler)
{
    Query q(mDb, sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
}

// Collects every tb_sepet row for musteri and kod. Column names are lower-cased, so callers look
// up "miktar" or "inckeyno" however the driver reports them; with no rows, satirSayisi stays 0 and
// satir stays empty.
SepetDurumu TestSepetKaydi::sepet(Database &db, const QString &kod)
{
    Query q(db, QStringLiteral("SELECT * FROM tb_sepet WHERE cari_kodu = :CARI AND stok_kodu = :KOD"));
    q.bind(QStringLiteral("CARI"), musteri).bind(QStringLiteral("KOD"), kod).exec();
    SepetDurumu d;
    while (q.next()) {
        ++d.satirSayisi;
        for (const QString &ad : q.columnNames())
            d.satir.insert(ad.toLower(), q.value(ad));
    }
    return d;
}

void TestSepetKaydi::satistanKalkanUrunYazilmaz()
{
    // Taken off sale while a window still offers it: the server refuses the line.
    {
        // The block limits the administrator scope to the UPDATE, so ekle below runs as the client
        // again.
        test::YoneticiOlarak yonetici(mDb);
        calistir(QStringLiteral("UPDATE tb_stoksabit SET AKTIF = 'H' WHERE STOK_KODU = :KOD"), {{QStringLiteral("KOD"), urun}});
    }
    try {
        (void)SepetKaydi::ekle(mDb, SepetSatiri::kullanicidan(kullanici(false), urun, 2));
        QFAIL("a line for a product off sale was written");
    } catch (const DbError &e) {
        // 23514 is the standard SQLSTATE for a check violation; the text must also carry
        // kUrunYokMesaji filled with the product code.
        QCOMPARE(e.sqlState(), QStringLiteral("23514"));
        QVERIFY2(e.text().contains(kUrunYokMesaji.arg(urun)), qPrintable(e.text()));
    }
}

void TestSepetKaydi::miktarSunucudaDenetlenir_data()
{
    QTest::addColumn<QVariant>("miktar");
    QTest::addColumn<bool>("kabul");
    // The smallest positive step, 0.0001, is accepted; zero, negative, NaN and infinity are
    // refused. The text "NaN" shows that the server refuses the quantity when it arrives as a
    // string.
    QTest::newRow("whole") << QVariant(12.0) << true;
    QTest::newRow("smallest fraction") << QVariant(0.0001) << true;
    QTest::newRow("zero") << QVariant(0.0) << false;
    QTest::newRow("negative") << QVariant(-5.0) << false;
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false;
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << false;
    QTest::newRow("not a number as text") << QVariant(QStringLiteral("NaN")) << false;
}

void TestSepetKaydi::miktarSunucudaDenetlenir()
{
    QFETCH(QVariant, miktar);
    QFETCH(bool, kabul);
    // Written directly, as any client could: the table itself refuses the quantity.
    mDb.begin();
    try {
        calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:CARI, :KOD, :MIKTAR)"),
                 {{QStringLiteral("CARI"), musteri}, {QStringLiteral("KOD"), urun}, {QStringLiteral("MIKTAR"), miktar}});
        mDb.commit();
        QVERIFY(kabul);
    } catch (const DbError &e) {
        mDb.rollback();
        QVERIFY2(!kabul, qPrintable(e.text()));
        // The refusal must be reported as a statement error, not as a connection failure.
        QCOMPARE(e.kind(), DbError::Kind::Statement);
    }
    // After a commit exactly one line counts; after the rollback, none.
    QCOMPARE(sepet(mDb).satirSayisi, kabul ? 1 : 0);
}

void TestSepetKaydi::yazVeYenidenYaz_data()
{
    QTest::addColumn<bool>("ilkPlasiyer");
    QTest::addColumn<bool>("ikinciPlasiyer");
    QTest::addColumn<QString>("gonderimYeri");
    QTest::addColumn<QString>("bilgiKutusu");

    const QString plasiyerinSatiri = QStringLiteral("Bu ürün P01 kullanıcı tarafından 12 adet eklenmiş değiştirmek üzeresiniz..");
    const QString musterininSatiri
        = QStringLiteral("Bu ürün 120.01.0001 kullanıcı tarafından 12 adet eklenmiş değiştirmek üzeresiniz..");
    // Each row gives the first writer, the second writer, where the second one opens the product
    // from, and the expected info box. From "liste", the box names the other writer (P01 or the
    // customer code) and the quantity 12 already stored; from "sepet", no box is shown.
    QTest::newRow("customer's line changed by the representative, from a list")
        << false << true << "liste" << musterininSatiri;
    QTest::newRow("representative's line changed by the customer, from a list")
        << true << false << "liste" << plasiyerinSatiri;
    QTest::newRow("own line changed from the basket: no box") << true << true << "sepet" << QString();
}

void TestSepetKaydi::yazVeYenidenYaz()
{
    QFETCH(bool, ilkPlasiyer);
    QFETCH(bool, ikinciPlasiyer);
    QFETCH(QString, gonderimYeri);
    QFETCH(QString, bilgiKutusu);
    test::ScriptedMessages mesajlar;

    // Each writer on a session of its own; only a representative may give a pocket discount
    // or a special price.
    const auto girisYap = [this](bool plasiyer) {
        test::oturumAc(mDb, plasiyer ? QStringLiteral("P01") : musteri, plasiyer);
    };
    // Only a representative's first write carries the pocket discount 2.5, and only a
    // representative's second write carries the special price 77.25; a customer writes 0 for both.
    const double cepIsk = ilkPlasiyer ? 2.5 : 0;
    const double ozelFiyat = ikinciPlasiyer ? 77.25 : 0;
    // Terminal 3 for the first write, so the second write's terminal 1 shows that the update
    // replaces terminal_no.
    const TProgramUser ilk = kullanici(ilkPlasiyer, 3);
    girisYap(ilkPlasiyer);
    TStokBilgi ilkBilgi(mDb, ilk);
    ilkBilgi.StokKodu = urun;
    ilkBilgi.GonderimYeri = QStringLiteral("liste");
    // No line exists yet, so SepetKotrol sets Yeni and sepeteYaz inserts. The braces hold the
    // quantity, pocket discount, note and special price, as the checks further down confirm.
    ilkBilgi.SepetKotrol();
    QVERIFY(ilkBilgi.Yeni);
    QVERIFY(sepeteYaz(mDb, ilk, ilkBilgi, {12, cepIsk, QString(), 0}));

    SepetDurumu d = sepet(mDb);
    QCOMPARE(d.satirSayisi, 1);
    // The row's key is kept to prove that the second write updates this row instead of adding one.
    const int kayitNo = d.satir.value(QStringLiteral("inckeyno")).toInt();
    QCOMPARE(d.satir.value(QStringLiteral("miktar")).toDouble(), 12.0);
    QCOMPARE(d.satir.value(QStringLiteral("cep_isk")).toDouble(), cepIsk);
    QCOMPARE(d.satir.value(QStringLiteral("plasiyermi")).toString(), ilkPlasiyer ? "E" : "H");
    QCOMPARE(d.satir.value(QStringLiteral("plasiyer_kodu")).toString(), ilkPlasiyer ? "P01" : "");
    // The basket's per-user filters compare with '': a customer's line must not hold NULLs.
    QVERIFY(!d.satir.value(QStringLiteral("plasiyer_kodu")).isNull());
    QVERIFY(!d.satir.value(QStringLiteral("sp_not")).isNull());
    QCOMPARE(d.satir.value(QStringLiteral("terminal_no")).toInt(), 3);
    // kayit_id records who wrote the line: P01 for a representative, the customer code otherwise.
    QCOMPARE(d.satir.value(QStringLiteral("kayit_id")).toString(), ilkPlasiyer ? "P01" : musteri);
    // sp_onay is the table's default: the client never sets it at insert.
    QCOMPARE(d.satir.value(QStringLiteral("sp_onay")).toInt(), 1);
    QVERIFY(mesajlar.messages().isEmpty());

    // The next user reaches the same line, whoever entered it.
    const TProgramUser ikinci = kullanici(ikinciPlasiyer);
    girisYap(ikinciPlasiyer);
    TStokBilgi ikinciBilgi(mDb, ikinci);
    ikinciBilgi.StokKodu = urun;
    ikinciBilgi.GonderimYeri = gonderimYeri;
    ikinciBilgi.SepetKotrol();
    // The second lookup finds the existing line: Yeni is false and KayitNumarasi points at the
    // same row.
    QVERIFY(!ikinciBilgi.Yeni);
    QCOMPARE(ikinciBilgi.KayitNumarasi, kayitNo);
    QCOMPARE(mesajlar.messageTexts(), bilgiKutusu.isEmpty() ? QStringList() : QStringList{bilgiKutusu});
    QVERIFY(sepeteYaz(mDb, ikinci, ikinciBilgi, {20, 0, QStringLiteral("34 ABC 12 plakalı araç"), ozelFiyat}));

    d = sepet(mDb);
    QCOMPARE(d.satirSayisi, 1);
    QCOMPARE(d.satir.value(QStringLiteral("inckeyno")).toInt(), kayitNo);
    QCOMPARE(d.satir.value(QStringLiteral("miktar")).toDouble(), 20.0);
    // The second write sends a discount of 0, and the stored 2.5 is replaced with it.
    QCOMPARE(d.satir.value(QStringLiteral("cep_isk")).toDouble(), 0.0);
    QCOMPARE(d.satir.value(QStringLiteral("kayit_id")).toString(), ikinciPlasiyer ? "P01" : musteri);
    QCOMPARE(d.satir.value(QStringLiteral("plasiyermi")).toString(), ikinciPlasiyer ? "E" : "H");
    QCOMPARE(d.satir.value(QStringLiteral("terminal_no")).toInt(), 1);
    QCOMPARE(d.satir.value(QStringLiteral("sp_not")).toString(), QStringLiteral("34 ABC 12 plakalı araç"));
    QCOMPARE(d.satir.value(QStringLiteral("ozelfiyat")).toDouble(), ozelFiyat);

    // bul returns the same line through the library; another customer's code finds nothing for
    // this product.
    const std::optional<SepetSatiri> bulunan = SepetKaydi::bul(mDb, musteri, urun);
    QVERIFY(bulunan);
    QCOMPARE(bulunan->inckeyno, kayitNo);
    QCOMPARE(bulunan->miktar, 20.0);
    QCOMPARE(bulunan->kayit_id, ikinciPlasiyer ? QStringLiteral("P01") : musteri);
    QCOMPARE(bulunan->sp_not, QStringLiteral("34 ABC 12 plakalı araç"));
    QCOMPARE(bulunan->OZELFIYAT, ozelFiyat);
    QVERIFY(!SepetKaydi::bul(mDb, QStringLiteral("120.01.0002"), urun));
}

void TestSepetKaydi::ikinciSatirReddedilir()
{
    // Whatever writes tb_sepet, the server keeps one line per customer and product.
    calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:CARI, :KOD, 1)"),
             {{QStringLiteral("CARI"), musteri}, {QStringLiteral("KOD"), urun}});
    // The first line stands in init's transaction. The duplicate insert is refused, the rollback
    // discards the refused attempt, and the count shows the first line is still there.
    mDb.begin();
    try {
        calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES (:CARI, :KOD, 2)"),
                 {{QStringLiteral("CARI"), musteri}, {QStringLiteral("KOD"), urun}});
        QFAIL("a second line was stored");
    } catch (const DbError &e) {
        // 23505 is the standard SQLSTATE for a unique violation.
        QCOMPARE(e.sqlState(), QStringLiteral("23505"));
    }
    mDb.rollback();
    QCOMPARE(sepet(mDb).satirSayisi, 1);
}

void TestSepetKaydi::eszamanliEklemeTekSatir()
{
    // Two terminals both found no line and insert. The first one's transaction is still
    // open while the second inserts: the second waits for it and then leaves its line
    // alone, saying so, so that its user can be told.
    // A product of its own that both terminals see: the one init() makes is not committed.
    const QString ortak = QStringLiteral("SP-7702.Ç/3");
    Database yonetici;
    yonetici.open(mTestDb->yonetici());
    // Committed through a separate administrator connection so both terminal connections can see
    // the product.
    Query(yonetici, QStringLiteral("INSERT INTO tb_stoksabit (STOK_KODU, STOK_ADI) VALUES (:KOD, 'HAVA FİLTRESİ')"))
        .bind(QStringLiteral("KOD"), ortak)
        .exec();
    // The guard deletes the basket lines and the product on every exit from the function,
    // including a failed QVERIFY, because nothing here runs inside init's rollback.
    const auto sil = qScopeGuard([&yonetici, &ortak] {
        for (const QString &sql : {QStringLiteral("DELETE FROM tb_sepet WHERE stok_kodu = :KOD"),
                                   QStringLiteral("DELETE FROM tb_stoksabit WHERE STOK_KODU = :KOD")})
            Query(yonetici, sql).bind(QStringLiteral("KOD"), ortak).exec();
    });
    Database ilkBaglanti;
    ilkBaglanti.open(mTestDb->info());
    test::oturumAc(ilkBaglanti, musteri);
    const TProgramUser musteriKullanici = kullanici(false);
    const TProgramUser plasiyer = kullanici(true);
    // The first terminal's transaction stays open after ekle, so its line is uncommitted while the
    // second thread runs.
    ilkBaglanti.begin();
    QVERIFY(SepetKaydi::ekle(ilkBaglanti, SepetSatiri::kullanicidan(musteriKullanici, ortak, 4)));

    QString ikinciHata;
    bool ikinciBitti = false;
    // It starts true, so the final check proves that ekle actually returned false. These three
    // flags are read only after wait() has returned.
    bool ikinciYazdi = true;
    // The second terminal opens its own connection inside the thread, logs in as P01, and tries
    // quantity 9 with a note.
    std::unique_ptr<QThread> ikinci(QThread::create([&] {
        try {
            Database baglanti;
            baglanti.open(mTestDb->info());
            test::oturumAc(baglanti, QStringLiteral("P01"), true);
            SepetSatiri satir = SepetSatiri::kullanicidan(plasiyer, ortak, 9);
            satir.sp_not = QStringLiteral("ikinci terminal");
            ikinciYazdi = SepetKaydi::ekle(baglanti, satir);
        } catch (const std::exception &e) {
            ikinciHata = hataMetni(e);
        }
        ikinciBitti = true;
    }));
    ikinci->start();
    // wait(500) returning false means that the thread was still blocked 500 ms after it started.
    const bool bekledi = !ikinci->wait(500); // held by the first terminal's uncommitted line
    ilkBaglanti.commit();
    // After the commit, the thread has up to ten seconds to finish its ekle.
    QVERIFY(ikinci->wait(10000));
    QVERIFY(bekledi);
    QVERIFY(ikinciBitti);
    QCOMPARE(ikinciHata, QString());
    // False from ekle means that the second terminal wrote nothing, and it returned without
    // throwing.
    QVERIFY(!ikinciYazdi);

    // The committed line is the first terminal's: quantity 4, kayit_id of the customer, and no
    // note; the 9 and "ikinci terminal" were never stored.
    const SepetDurumu d = sepet(ilkBaglanti, ortak);
    QCOMPARE(d.satirSayisi, 1);
    QCOMPARE(d.satir.value(QStringLiteral("miktar")).toDouble(), 4.0);
    QCOMPARE(d.satir.value(QStringLiteral("kayit_id")).toString(), musteri);
    QCOMPARE(d.satir.value(QStringLiteral("sp_not")).toString(), QString());
}

void TestSepetKaydi::siparisEkle_data()
{
    QTest::addColumn<QString>("uyari");
    QTest::addColumn<bool>("siparisUyarisi");
    QTest::addColumn<double>("bekleyen");
    QTest::addColumn<double>("listeFiat");
    QTest::addColumn<QList<bool>>("cevaplar");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<bool>("dialogAcildi");

    const QString uyari = QStringLiteral("Bu ürün iade alınmaz, onaylıyor musunuz?");
    // The question quotes the pending quantity with a decimal comma: 2.5 in the row shows as
    // "2,5".
    const QString bakiyeSorusu = QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. "
                                                "Tekrar sipariş geçmek istiyormusunuz...");
    const QString sifirFiyat
        = QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");
    const QStringList yok;

    // Questions come in order: the product warning first, then the open-order question. Refusing
    // the warning stops before the price check, so the zero price in that row gives no message.
    // Only a list price of exactly 0 blocks the order (-5 passes), and SiparisUyarisi off skips
    // the open-order question.
    QTest::newRow("no checks apply") << QString() << true << 0.0 << 100.0 << QList<bool>{} << yok << yok << true;
    QTest::newRow("warning confirmed, open order confirmed")
        << uyari << true << 2.5 << 100.0 << QList<bool>{true, true} << QStringList{uyari, bakiyeSorusu} << yok << true;
    QTest::newRow("warning refused ends at once")
        << uyari << true << 2.5 << 0.0 << QList<bool>{false} << QStringList{uyari} << yok << false;
    QTest::newRow("open order refused") << QString() << true << 2.5 << 100.0 << QList<bool>{false}
                                        << QStringList{bakiyeSorusu} << yok << false;
    QTest::newRow("open order, setting off: no question")
        << QString() << false << 2.5 << 100.0 << QList<bool>{} << yok << yok << true;
    QTest::newRow("zero list price") << QString() << true << 0.0 << 0.0 << QList<bool>{} << yok << QStringList{sifirFiyat}
                                     << false;
    QTest::newRow("negative list price is not zero")
        << QString() << true << 0.0 << -5.0 << QList<bool>{} << yok << yok << true;
}

void TestSepetKaydi::siparisEkle()
{
    QFETCH(QString, uyari);
    QFETCH(bool, siparisUyarisi);
    QFETCH(double, bekleyen);
    QFETCH(double, listeFiat);
    QFETCH(QList<bool>, cevaplar);
    QFETCH(QStringList, sorular);
    QFETCH(QStringList, mesajlar);
    QFETCH(bool, dialogAcildi);

    // The product's data and a pending order are the office's (inside init()'s transaction).
    calistir(QStringLiteral("RESET ROLE"));
    calistir(QStringLiteral("UPDATE tb_stoksabit SET UYARI = :UYARI, LISTE_FIAT = :FIAT WHERE STOK_KODU = :KOD"),
             {{QStringLiteral("UYARI"), uyari}, {QStringLiteral("FIAT"), listeFiat}, {QStringLiteral("KOD"), urun}});
    if (bekleyen > 0) {
        // One statement inserts an unconfirmed order header and its detail line, reusing the
        // siparis_no returned by the first insert.
        calistir(QStringLiteral("WITH s AS (INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, onaylanmis) "
                                "VALUES (:CARI, :CARI, 'H') RETURNING siparis_no) "
                                "INSERT INTO tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar) "
                                "SELECT siparis_no, :CARI, :KOD, :MIKTAR FROM s"),
                 {{QStringLiteral("CARI"), musteri}, {QStringLiteral("KOD"), urun}, {QStringLiteral("MIKTAR"), bekleyen}});
    }
    calistir(QStringLiteral("SET ROLE b2b_istemci"));
    // Properties in the temp directory; only SiparisUyarisi is taken from the data row.
    TProperties props(QDir::tempPath());
    props.SiparisUyarisi = siparisUyarisi;
    const TProgramUser user = kullanici(false);
    TStokBilgi bilgi(mDb, user);
    test::ScriptedMessages kutular;
    // The answers are queued in the order the questions will be asked.
    for (bool c : cevaplar)
        kutular.answer(c);

    QStringList acilanlar;
    // The callback stands in for the add dialog. It records "code|origin|name", so the test sees
    // that it opened once, with the product's name from tb_stoksabit.
    SiparisEkleme ekleme(bilgi, user, props, [&acilanlar](TStokBilgi &b) {
        acilanlar.append(b.StokKodu + QLatin1Char('|') + b.GonderimYeri + QLatin1Char('|') + b.StokAdi);
    });
    ekleme.SiparisEkle(urun, QStringLiteral("liste"));

    QCOMPARE(kutular.questions(), sorular);
    QCOMPARE(kutular.messageTexts(), mesajlar);
    QCOMPARE(acilanlar, dialogAcildi ? QStringList{urun + QStringLiteral("|liste|YAĞ FİLTRESİ")} : QStringList());
}

// The GUI-less main is enough here: no widget is created in this file.
QTEST_GUILESS_MAIN(TestSepetKaydi)
#include "tst_sepetkaydi.moc"
