/*
 * Tests the login-related server procedures through the client layer: the result codes of
 * ap_LoginKontrolNew, the tb_baglanti row each attempt writes, the lock after repeated failures,
 * the terminal fallback of ap_CariYetkiGetir, the password hash functions, stored restriction
 * lists, ap_Logout and ap_OnlineMusteri. initTestCase opens mDb on the administrator account and
 * adds its own accounts and permission rows. login() runs ap_LoginKontrolNew on whichever
 * connection it is given, and deger reads one value back through mDb. Result codes seen here: 0
 * accepted, 2 closed or left, 7 wrong password or unknown, 8 no row for the client, 9 locked.
 */
#include "core/textcodec.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace b2b;

/**
 * The server side of login: what the login procedure records and gives away, the
 * permission fallback, the initial password of new accounts, logout and the online list.
 */
class TestGirisProsedurleri : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginIsRecorded_data();
    void loginIsRecorded();
    void recheckRecordsNothing();
    void longTextsAreCut();
    void loginLock_data();
    void loginLock();
    void permissionFallback_data();
    void permissionFallback();
    void passwordHashMatchesClient_data();
    void passwordHashMatchesClient();
    void newAccountsGetInitialPassword_data();
    void newAccountsGetInitialPassword();
    void restrictionIsAListOfCodes_data();
    void restrictionIsAListOfCodes();
    void logoutClosesItsRow();
    void representativeCodeIsRegistered();
    void onlineCustomers_data();
    void onlineCustomers();

private:
    // Inputs of one login attempt. The defaults give a recorded customer login on terminal 1 from
    // disk HDD-1; with kontrol true the attempt is a re-check that recheckRecordsNothing shows
    // writes no tb_baglanti row.
    struct Giris
    {
        QString kod;
        QString sifre;
        int terminal = 1;
        bool plasiyer = false;
        bool kontrol = false;
        QString hddId = QStringLiteral("HDD-1");
    };
    /** Runs the login as the client does, on a connection named like the client's. */
    std::shared_ptr<Query> login(Database &db, const Giris &giris);
    // Runs sql on mDb, binding one named value when name is not empty. Returns the first column of
    // the first row, or an invalid QVariant when there is no row.
    QVariant deger(const QString &sql, const QString &name = {}, const QVariant &value = {});

    std::unique_ptr<test::TestDatabase> mTestDb;
    Database mDb;
};

namespace {

// Columns the fixture accounts fill, by kind of account.
const QStringList musteriSutunlari = {QStringLiteral("CARIDURUM"), QStringLiteral("IS_KARGOLIMIT")};
// Columns that only a representative's accepted login fills; a customer's result must leave them
// null.
const QStringList plasiyerSutunlari = {QStringLiteral("NETSISADI"), QStringLiteral("NETSISFIFRE"),
                                       QStringLiteral("KULLANICITIPI"), QStringLiteral("PLSKISIT"),
                                       QStringLiteral("ISK_ISACTIVE"), QStringLiteral("ISKKISIT_ISACTIVE"),
                                       QStringLiteral("SIPARIS_MESSAGE"), QStringLiteral("POS_MESSAGE"),
                                       QStringLiteral("ISOZELFIYAT")};
// Columns filled for every accepted login, whatever its kind.
const QStringList ortakSutunlar = {QStringLiteral("ILKSIFRE"), QStringLiteral("PLSKODU"), QStringLiteral("BYEDEK"),
                                   QStringLiteral("FYEDEK"), QStringLiteral("IADEYETKI")};

} // namespace

// The initial password is set to qwe before the inserts, so T.0003, inserted with no password,
// gets qwe. T.0001 has a password on terminal 2 only (sifre2) and permission rows for terminals 2
// and 0. T.0002 and TESKI are inactive (aktif H), and TOFIS has no representative code.
void TestGirisProsedurleri::initTestCase()
{
    mTestDb = std::make_unique<test::TestDatabase>();
    // The records are read back as their administrator reads them; the logins run as the program.
    mDb.open(mTestDb->yonetici());
    // Accounts of the test's own: a customer set up on terminal 2 only, a closed one, a
    // representative, an office user without a representative code and one who has left.
    // The settings' initial password is changed so that its use is visible.
    mDb.betik(QStringLiteral(R"(
        UPDATE tb_ayarlar SET ILK_SIFRE = 'qwe';
        INSERT INTO tb_plskayit (KOD, ACIKLAMA) VALUES ('T01', 'Deneme Temsilci');
        INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, cari_durumu, is_kargolimit, iadeyetki, aktif, sifre2)
        VALUES ('T.0001', 'Deneme Bayi', 'T01', 'B', true, 'MUSTERI', 'E', dbo.af_SifreOzeti('gizli')),
               ('T.0002', 'Kapanmış Bayi', 'T01', 'A', false, NULL, 'H', dbo.af_SifreOzeti('gizli'));
        INSERT INTO tb_carisabit (cari_kod, cari_isim, plasiyer_kodu, cari_durumu, is_kargolimit, iadeyetki, aktif)
        VALUES ('T.0003', 'Yeni Bayi', 'T01', 'A', false, 'MUSTERI', 'E');
        INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, plasiyer_kodu, KULLANICITIPI, aktif, NETSISADI,
                                 NETSISFIFRE, PLSKISIT, IADEYETKI)
        VALUES ('TPLS', dbo.af_SifreOzeti('gizli'), 'T01', 1, 'E', 'netsis1', 'x1', 'AND PLASIYER_KODU=''T01''', 'PLASIYER'),
               ('TOFIS', dbo.af_SifreOzeti('gizli'), NULL, 2, 'E', 'netsis2', 'x2', '', 'PLASIYER'),
               ('TESKI', dbo.af_SifreOzeti('gizli'), 'T01', 1, 'H', 'netsis3', 'x3', '', 'PLASIYER');
        INSERT INTO tb_cariyetki (cari_kod, terminal_no, SIPARIS_GECME, ARAMA_YAPSIN, MIKTAR_GOSTERME)
        VALUES ('T.0001', 2, false, true, true), ('T.0001', 0, true, false, false);
    )"));
}

// Closes mDb before the TestDatabase that owns its database goes away.
void TestGirisProsedurleri::cleanupTestCase()
{
    mDb.close();
    mTestDb.reset();
}

// Passes ten named inputs, with the hardware and address values other than HDDID fixed. Returns
// the procedure's row set for the caller to read.
std::shared_ptr<Query> TestGirisProsedurleri::login(Database &db, const Giris &giris)
{
    return test::cagir(db, QStringLiteral("ap_LoginKontrolNew"),
                       {{QStringLiteral("GIRISKODU"), giris.kod},
                        {QStringLiteral("PASS"), giris.sifre},
                        {QStringLiteral("TERMINALNO"), giris.terminal},
                        {QStringLiteral("ISPLASIYER"), giris.plasiyer},
                        {QStringLiteral("ISKONTROL"), giris.kontrol},
                        {QStringLiteral("HDDID"), giris.hddId},
                        {QStringLiteral("CPUID"), QStringLiteral("CPU-1")},
                        {QStringLiteral("PRODUCTID"), QStringLiteral("PRD-1")},
                        {QStringLiteral("WANIP"), QStringLiteral("88.1.2.3")},
                        {QStringLiteral("LANIP"), QStringLiteral("192.168.1.5")}});
}

QVariant TestGirisProsedurleri::deger(const QString &sql, const QString &name, const QVariant &value)
{
    Query q(mDb, sql);
    if (!name.isEmpty())
        q.bind(name, value);
    q.exec();
    return q.next() ? q.value(q.columnNames().constFirst()) : QVariant();
}

// Each row gives the code, the MD5 sent, the terminal, whether the installation is a
// representative's, the recorded result and the PLSKODU returned.
void TestGirisProsedurleri::loginIsRecorded_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<int>("sonuc"); // 8: no row, as the client counts it
    QTest::addColumn<QString>("plsKodu");

    const QString dogru = Md5Hex(QStringLiteral("gizli"));
    // The same word with a dotless ı, so the hash differs and the password is wrong.
    const QString yanlis = Md5Hex(QStringLiteral("gizlı"));
    QTest::newRow("customer accepted") << "T.0001" << dogru << 2 << false << 0 << "T01";
    QTest::newRow("customer on the initial password") << "T.0003" << Md5Hex(QStringLiteral("qwe")) << 1 << false << 0 << "T01";
    // The stored check accepts the MD5 in lower case too.
    QTest::newRow("hash compared blind to case") << "T.0001" << dogru.toLower() << 2 << false << 0 << "T01";
    QTest::newRow("customer, wrong password") << "T.0001" << yanlis << 2 << false << 7 << "";
    // An unknown code answers 7 like a wrong password, and so does a closed account with a wrong
    // password, so only a right password reveals that an account is closed.
    QTest::newRow("unknown customer answers as a wrong password") << "T.9999" << dogru << 2 << false << 7 << "";
    QTest::newRow("closed customer") << "T.0002" << dogru << 2 << false << 2 << "";
    QTest::newRow("closed customer, wrong password tells nothing") << "T.0002" << yanlis << 2 << false << 7 << "";
    // T.0001 has a password for terminal 2 only, so terminals 1 and 13 give the client no row,
    // recorded as 8.
    QTest::newRow("terminal without a password") << "T.0001" << dogru << 1 << false << 8 << "";
    QTest::newRow("no such terminal") << "T.0001" << dogru << 13 << false << 8 << "";
    QTest::newRow("representative accepted, terminal ignored") << "TPLS" << dogru << 7 << true << 0 << "T01";
    // TOFIS has no representative code, so its own login code comes back as PLSKODU.
    QTest::newRow("office user: own code as representative code") << "TOFIS" << dogru << 1 << true << 0 << "TOFIS";
    QTest::newRow("representative, wrong password") << "TPLS" << yanlis << 1 << true << 7 << "";
    QTest::newRow("unknown representative") << "TYOK" << dogru << 1 << true << 7 << "";
    QTest::newRow("representative who left") << "TESKI" << dogru << 1 << true << 2 << "";
    // At a representative installation the code is looked up among representatives, where T.0001
    // does not exist.
    QTest::newRow("customer code at a representative installation") << "T.0001" << dogru << 2 << true << 7 << "";
}

// Each attempt must write exactly one tb_baglanti row describing it, and the client must get the
// matching result.
void TestGirisProsedurleri::loginIsRecorded()
{
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(int, terminal);
    QFETCH(bool, plasiyer);
    QFETCH(int, sonuc);
    QFETCH(QString, plsKodu);

    const QString uygulama = kod + QStringLiteral(".t") + QString::number(terminal) + QStringLiteral(".v2.3.4.5");
    Database istemci;
    istemci.open(mTestDb->info(uygulama));
    Query pid(istemci, QStringLiteral("SELECT pg_backend_pid() AS pid"));
    pid.exec();
    QVERIFY(pid.next());

    // Rows with a larger id than the largest before the attempt belong to this attempt; the start
    // is 0 when the table is empty.
    const int onceki = deger(QStringLiteral("SELECT coalesce(max(BAGLANTIID), 0) FROM tb_baglanti")).toInt();
    // The login runs on istemci, so the recorded PID must be istemci's backend, which is compared
    // below with pid.
    const std::shared_ptr<Query> q = login(istemci, {kod, sifre, terminal, plasiyer});

    Query kayit(mDb, QStringLiteral("SELECT * FROM tb_baglanti WHERE BAGLANTIID > :onceki"));
    kayit.bind(QStringLiteral("onceki"), onceki).exec();
    QVERIFY(kayit.next());
    QCOMPARE(kayit.integer(QStringLiteral("SONUC")), sonuc);
    QCOMPARE(kayit.text(QStringLiteral("GIRISKODU")), kod);
    QCOMPARE(kayit.text(QStringLiteral("CARI_KOD")), plasiyer ? QString() : kod);
    QCOMPARE(kayit.text(QStringLiteral("PLASIYERMI")), plasiyer ? QStringLiteral("E") : QStringLiteral("H"));
    QCOMPARE(kayit.integer(QStringLiteral("TERMINALNO")), terminal);
    QCOMPARE(kayit.text(QStringLiteral("UYGULAMA_ADI")), uygulama);
    QCOMPARE(kayit.text(QStringLiteral("VERSIYON")), QStringLiteral("2.3.4.5"));
    QCOMPARE(kayit.integer(QStringLiteral("PID")), pid.integer(QStringLiteral("pid")));
    QCOMPARE(kayit.text(QStringLiteral("HDDID")), QStringLiteral("HDD-1"));
    QVERIFY(kayit.value(QStringLiteral("CIKIS_ZAMANI")).isNull());
    const int baglantiId = kayit.integer(QStringLiteral("BAGLANTIID"));
    QVERIFY2(!kayit.next(), "one attempt, one row");

    // Code 8 leaves a row in tb_baglanti but none for the client.
    if (sonuc == 8) {
        QVERIFY(!q->next());
        return;
    }
    QVERIFY(q->next());
    QCOMPARE(q->integer(QStringLiteral("SONUC")), sonuc);
    QCOMPARE(q->integer(QStringLiteral("BAGLANTIID")), baglantiId);
    QCOMPARE(q->text(QStringLiteral("PLSKODU")), plsKodu);
    // Whether the password used is the settings' initial one; never the initial password itself.
    const QString ilkMi = sifre == Md5Hex(QStringLiteral("qwe")) ? QStringLiteral("E") : QStringLiteral("H");
    QCOMPARE(q->text(QStringLiteral("ILKSIFRE")), sonuc == 0 ? ilkMi : QString());
    // Only an accepted login gets account columns, and only those of its own kind.
    for (const QString &sutun : ortakSutunlar + (plasiyer ? plasiyerSutunlari : musteriSutunlari))
        QVERIFY2(q->value(sutun).isNull() == (sonuc != 0), qPrintable(sutun));
    for (const QString &sutun : plasiyer ? musteriSutunlari : plasiyerSutunlari)
        QVERIFY2(q->value(sutun).isNull(), qPrintable(sutun));
    QVERIFY(!q->next());
}

// A re-check answers 0 with BAGLANTIID 0 and adds no row to tb_baglanti.
void TestGirisProsedurleri::recheckRecordsNothing()
{
    const QString sayi = QStringLiteral("SELECT count(*) FROM tb_baglanti");
    const QVariant satirlar = deger(sayi);
    Giris giris{QStringLiteral("T.0001"), Md5Hex(QStringLiteral("gizli")), 2};
    giris.kontrol = true;
    const std::shared_ptr<Query> q = login(mDb, giris);
    QVERIFY(q->next());
    QCOMPARE(q->integer(QStringLiteral("SONUC")), 0);
    QCOMPARE(q->integer(QStringLiteral("BAGLANTIID")), 0);
    QCOMPARE(deger(sayi), satirlar);
}

void TestGirisProsedurleri::longTextsAreCut()
{
    // A 50-character code that no account has, so the result is 7. The record is still written,
    // with the code cut to 35 characters.
    Giris giris{QString(50, QLatin1Char('X')), Md5Hex(QStringLiteral("gizli")), 1};
    // 300 letters that each take two bytes in UTF-8. The cut to 100 counts characters, so the
    // stored HDDID is 100 such letters.
    giris.hddId = QString(300, QChar(0x015E)); // "Ş"
    const std::shared_ptr<Query> q = login(mDb, giris);
    QVERIFY(q->next());
    QCOMPARE(q->integer(QStringLiteral("SONUC")), 7);
    Query kayit(mDb, QStringLiteral("SELECT GIRISKODU, HDDID FROM tb_baglanti WHERE BAGLANTIID = :id"));
    kayit.bind(QStringLiteral("id"), q->integer(QStringLiteral("BAGLANTIID"))).exec();
    QVERIFY(kayit.next());
    QCOMPARE(kayit.text(QStringLiteral("GIRISKODU")), giris.kod.left(35));
    QCOMPARE(kayit.text(QStringLiteral("HDDID")), giris.hddId.left(100));
}

// Each row records the failures first, then waits if asked, then makes one try with a right or
// wrong password; 9 is the locked answer.
void TestGirisProsedurleri::loginLock_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("hatalar"); // wrong passwords before the try
    QTest::addColumn<QString>("pencere"); // the settings' lock window
    QTest::addColumn<int>("bekleMs"); // wait between the failures and the try
    QTest::addColumn<bool>("dogruSifre");
    QTest::addColumn<int>("sonuc");
    const QString onbes = QStringLiteral("15 minutes");
    QTest::newRow("right password") << "T.0001" << 0 << onbes << 0 << true << 0;
    QTest::newRow("wrong password") << "T.0001" << 0 << onbes << 0 << false << 7;
    QTest::newRow("four failures do not lock") << "T.0001" << 4 << onbes << 0 << true << 0;
    QTest::newRow("five failures lock: the right password is refused") << "T.0001" << 5 << onbes << 0 << true << 9;
    QTest::newRow("locked: a wrong password is refused as locked") << "T.0001" << 5 << onbes << 0 << false << 9;
    QTest::newRow("an unknown code locks alike") << "T.9999" << 5 << onbes << 0 << false << 9;
    // With a one-second window and a 1.3 s wait, the five failures fall outside the window, and
    // the right password is accepted.
    QTest::newRow("unlocked once the window has passed") << "T.0001" << 5 << "1 second" << 1300 << true << 0;
}

void TestGirisProsedurleri::loginLock()
{
    QFETCH(QString, kod);
    QFETCH(int, hatalar);
    QFETCH(QString, pencere);
    QFETCH(int, bekleMs);
    QFETCH(bool, dogruSifre);
    QFETCH(int, sonuc);

    // Deletes the code's recorded failures and restores the 15-minute window; kod is captured by
    // value for the guard.
    const auto temizle = [this, kod] {
        Query(mDb, QStringLiteral("DELETE FROM tb_giris_hatasi WHERE GIRISKODU = :K")).bind(QStringLiteral("K"), kod).exec();
        Query(mDb, QStringLiteral("UPDATE tb_ayarlar SET GIRIS_KILIT_SURESI = interval '15 minutes'")).exec();
    };
    // Runs first so that failures recorded earlier for the same code do not count toward the five.
    // The guard runs it again on every exit.
    temizle();
    const auto sonra = qScopeGuard(temizle);
    // The window is bound as text and cast on the server, so both '15 minutes' and '1 second'
    // work.
    Query(mDb, QStringLiteral("UPDATE tb_ayarlar SET GIRIS_KILIT_SURESI = CAST(:P AS interval)"))
        .bind(QStringLiteral("P"), pencere)
        .exec();

    const QString dogru = Md5Hex(QStringLiteral("gizli"));
    const QString yanlis = Md5Hex(QStringLiteral("yanlış"));
    // Every wrong try before the lock answers 7, whether four or five are made.
    for (int i = 0; i < hatalar; ++i) {
        const std::shared_ptr<Query> q = login(mDb, {kod, yanlis, 2});
        QVERIFY(q->next());
        QCOMPARE(q->integer(QStringLiteral("SONUC")), 7);
    }
    // Every failure is recorded under its code.
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM tb_giris_hatasi WHERE GIRISKODU = :K"), QStringLiteral("K"), kod)
                 .toInt(),
             hatalar);
    if (bekleMs > 0)
        QTest::qWait(bekleMs);

    // Terminal 2 is the one where T.0001's password is set.
    const std::shared_ptr<Query> q = login(mDb, {kod, dogruSifre ? dogru : yanlis, 2});
    QVERIFY(q->next());
    QCOMPARE(q->integer(QStringLiteral("SONUC")), sonuc);
    // A refused try learns nothing about the account.
    if (sonuc != 0)
        QVERIFY(q->value(QStringLiteral("PLSKODU")).isNull());
}

// T.0001 has a row for terminal 2 (SIPARIS_GECME false, ARAMA_YAPSIN and MIKTAR_GOSTERME true) and
// one for terminal 0 (the reverse). Terminal 5 has no row of its own, so the terminal 0 row
// answers; T.0002 has no rows at all.
void TestGirisProsedurleri::permissionFallback_data()
{
    QTest::addColumn<QString>("cariKod");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("satirVar");
    QTest::addColumn<bool>("siparis");
    QTest::addColumn<bool>("arama");
    QTest::addColumn<bool>("miktarGizli");
    QTest::newRow("the terminal's own row") << "T.0001" << 2 << true << false << true << true;
    QTest::newRow("other terminal: the terminal 0 row") << "T.0001" << 5 << true << true << false << false;
    QTest::newRow("no rows: none") << "T.0002" << 2 << false << false << false << false;
}

void TestGirisProsedurleri::permissionFallback()
{
    QFETCH(QString, cariKod);
    QFETCH(int, terminal);
    QFETCH(bool, satirVar);
    QFETCH(bool, siparis);
    QFETCH(bool, arama);
    QFETCH(bool, miktarGizli);

    Database ofis;
    ofis.open(mTestDb->info());
    // The procedure runs in a logged-in session of the office user TOFIS.
    test::oturumAc(ofis, QStringLiteral("TOFIS"), true, 1, QStringLiteral("gizli"));
    ProcedureCall call(ofis, QStringLiteral("ap_CariYetkiGetir"));
    call.input(QStringLiteral("CARIKOD"), cariKod).input(QStringLiteral("TERMINALNO"), terminal);
    // A reference into call, valid as long as call lives.
    Query &q = call.exec().rows();
    QCOMPARE(q.next(), satirVar);
    if (!satirVar)
        return;
    QCOMPARE(q.bit(QStringLiteral("SIPARIS_GECME")), siparis);
    QCOMPARE(q.bit(QStringLiteral("ARAMA_YAPSIN")), arama);
    QCOMPARE(q.bit(QStringLiteral("MIKTAR_GOSTERME")), miktarGizli);
    // MUADIL_GOSTER is not set by the fixture, yet every returned row must have it true.
    QVERIFY(q.bit(QStringLiteral("MUADIL_GOSTER")));
    QVERIFY(!q.next());
}

void TestGirisProsedurleri::passwordHashMatchesClient_data()
{
    QTest::addColumn<QString>("metin");
    QTest::newRow("ascii") << "demo123";
    QTest::newRow("turkish letters") << "Şifre-ğüİıöç";
    // An empty password must hash the same way on both sides too.
    QTest::newRow("empty") << "";
}

void TestGirisProsedurleri::passwordHashMatchesClient()
{
    QFETCH(QString, metin);
    // The second column compares the hash of the single letter ş with the upper-case MD5 of one
    // fixed byte, which holds only if the server hashes 8-bit encoded text and writes the hex in
    // upper case.
    Query q(mDb, QStringLiteral("SELECT dbo.af_SifreOzeti(:metin) AS ozet, "
                                "dbo.af_SifreOzeti('ş') = upper(md5('\\xfe'::bytea)) AS win1254"));
    q.bind(QStringLiteral("metin"), metin).exec();
    QVERIFY(q.next());
    // Md5Hex is the client's hash; equality lets a password hashed on either side be compared.
    QCOMPARE(q.text(QStringLiteral("ozet")), Md5Hex(metin));
    QVERIFY(q.bit(QStringLiteral("win1254")));
}

// Each row writes an account with ekle and reads one text value back with oku. Rows run in order
// and keep their data: the update row changes TYENI2, which the row before it inserted.
void TestGirisProsedurleri::newAccountsGetInitialPassword_data()
{
    QTest::addColumn<QString>("ekle");
    QTest::addColumn<QString>("oku");
    QTest::addColumn<QString>("beklenen");
    // Stored values are salted hashes that the MD5 the client sends matches, never that MD5.
    QTest::newRow("customer without passwords: terminal 1")
        << "INSERT INTO tb_carisabit (cari_kod, cari_isim) VALUES ('T.0101', 'Yeni Bayi')"
        << "SELECT (dbo.af_SifreDogru(sifre1, dbo.af_SifreOzeti('qwe')) AND sifre1 <> dbo.af_SifreOzeti('qwe'))::text "
           "|| '|' || num_nulls(sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, "
           "sifre9, sifre10, sifre11, sifre12) FROM tb_carisabit WHERE cari_kod = 'T.0101'"
        << "true|11";
    // A customer given a terminal password gets no initial one, so sifre1 stays null and reads as
    // '-'. The stored sifre3 is no longer ABC, yet it still matches abc.
    QTest::newRow("customer with a terminal password keeps it")
        << "INSERT INTO tb_carisabit (cari_kod, cari_isim, sifre3) VALUES ('T.0102', 'Yeni Bayi', 'ABC')"
        << "SELECT coalesce(sifre1, '-') || '|' || (dbo.af_SifreDogru(sifre3, 'abc') AND sifre3 <> 'ABC')::text "
           "FROM tb_carisabit WHERE cari_kod = 'T.0102'"
        << "-|true";
    QTest::newRow("representative without a password")
        << "INSERT INTO tb_plasiyer (plasiyer_giris_kodu) VALUES ('TYENI')"
        << "SELECT (dbo.af_SifreDogru(sifre, dbo.af_SifreOzeti('qwe')) AND sifre <> dbo.af_SifreOzeti('qwe'))::text "
           "FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'TYENI'"
        << "true";
    // The hash matches ABC and refuses ABD, so it holds the password itself and not just the fact
    // that one was set.
    QTest::newRow("representative with a password keeps it")
        << "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre) VALUES ('TYENI2', 'ABC')"
        << "SELECT (dbo.af_SifreDogru(sifre, 'ABC') AND NOT dbo.af_SifreDogru(sifre, 'ABD'))::text "
           "FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'TYENI2'" << "true";
    // An update that writes an MD5 directly is hashed again, as an insert is.
    QTest::newRow("an MD5 written by an older tool is hashed on update")
        << "UPDATE tb_plasiyer SET sifre = dbo.af_SifreOzeti('eski') WHERE plasiyer_giris_kodu = 'TYENI2'"
        << "SELECT (dbo.af_SifreDogru(sifre, dbo.af_SifreOzeti('eski')) AND sifre <> dbo.af_SifreOzeti('eski'))::text "
           "FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'TYENI2'" << "true";
}

void TestGirisProsedurleri::newAccountsGetInitialPassword()
{
    QFETCH(QString, ekle);
    QFETCH(QString, oku);
    QFETCH(QString, beklenen);
    Query(mDb, ekle).exec();
    Query q(mDb, oku);
    q.exec();
    QVERIFY(q.next());
    QCOMPARE(q.value(q.columnNames().constFirst()).toString().trimmed(), beklenen);
}

void TestGirisProsedurleri::restrictionIsAListOfCodes_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("saklanan");
    // Codes are trimmed, empty entries dropped and the list sorted, so ' T02 ,T01,,' becomes
    // 'T01,T02'.
    QTest::newRow("codes") << " T02 ,T01,," << "T01,T02";
    QTest::newRow("old condition: its codes") << "AND PLASIYER_KODU='T01'" << "T01";
    QTest::newRow("old list condition") << "AND PLASIYER_KODU IN ('T02', 'T01')" << "T01,T02";
    // Text with no code to extract is kept whole, as a single code.
    QTest::newRow("a condition without codes is one unknown code") << "OR 1=1" << "OR 1=1";
    QTest::newRow("empty: no restriction") << "" << "";
}

void TestGirisProsedurleri::restrictionIsAListOfCodes()
{
    QFETCH(QString, yazilan);
    QFETCH(QString, saklanan);
    Query(mDb, QStringLiteral("UPDATE tb_plasiyer SET PLSKISIT = :K WHERE plasiyer_giris_kodu = 'TOFIS'"))
        .bind(QStringLiteral("K"), yazilan)
        .exec();
    // Restores TOFIS's empty restriction, as the fixture gave it, on every exit.
    const auto geriAl = qScopeGuard([this] {
        Query(mDb, QStringLiteral("UPDATE tb_plasiyer SET PLSKISIT = '' WHERE plasiyer_giris_kodu = 'TOFIS'")).exec();
    });
    // The login hands the stored list to the client, which binds it as one value.
    Giris giris{QStringLiteral("TOFIS"), Md5Hex(QStringLiteral("gizli")), 1, true};
    // A re-check, so these logins add no tb_baglanti rows.
    giris.kontrol = true;
    const std::shared_ptr<Query> q = login(mDb, giris);
    QVERIFY(q->next());
    QCOMPARE(q->integer(QStringLiteral("SONUC")), 0);
    QCOMPARE(q->text(QStringLiteral("PLSKISIT")), saklanan);
}

// ap_Logout closes a login's row by setting CIKIS_ZAMANI. A logout from a different session leaves
// the row open.
void TestGirisProsedurleri::logoutClosesItsRow()
{
    const std::shared_ptr<Query> q = login(mDb, {QStringLiteral("T.0001"), Md5Hex(QStringLiteral("gizli")), 2});
    QVERIFY(q->next());
    const int id = q->integer(QStringLiteral("BAGLANTIID"));
    // An accepted and recorded login has a positive id.
    QVERIFY(id > 0);
    const QString acik = QStringLiteral("SELECT count(*) FROM tb_baglanti WHERE CIKIS_ZAMANI IS NULL");
    const int acikOnce = deger(acik).toInt();

    const auto cikis = [this](const QVariant &baglantiId) {
        ProcedureCall(mDb, QStringLiteral("ap_Logout")).input(QStringLiteral("ID"), baglantiId).exec();
    };
    const QString zaman = QStringLiteral("SELECT CIKIS_ZAMANI FROM tb_baglanti WHERE BAGLANTIID = :id");
    cikis(id);
    // There is one fewer open row after the first logout.
    QCOMPARE(deger(acik).toInt(), acikOnce - 1);
    const QVariant ilkCikis = deger(zaman, QStringLiteral("id"), id);
    QVERIFY(!ilkCikis.isNull());

    // A second logout and an unknown id change nothing and raise no error; nor does another
    // session's logout of this row.
    cikis(id);
    // An id with no row: ap_Logout must neither fail nor change anything.
    cikis(999999);
    const std::shared_ptr<Query> baskasi = login(mDb, {QStringLiteral("T.0001"), Md5Hex(QStringLiteral("gizli")), 2});
    QVERIFY(baskasi->next());
    Database ikinci;
    ikinci.open(mTestDb->info());
    test::oturumAc(ikinci, QStringLiteral("TOFIS"), true, 1, QStringLiteral("gizli"));
    // ikinci is a different session, logged in as TOFIS, logging out the row of a login made on
    // mDb.
    ProcedureCall(ikinci, QStringLiteral("ap_Logout")).input(QStringLiteral("ID"), baskasi->integer(QStringLiteral("BAGLANTIID"))).exec();
    QVERIFY(deger(zaman, QStringLiteral("id"), baskasi->integer(QStringLiteral("BAGLANTIID"))).isNull());
    cikis(baskasi->integer(QStringLiteral("BAGLANTIID")));
    // Closing the other row from mDb leaves the first logout time unchanged, and the open count is
    // back to its value after the first logout.
    QCOMPARE(deger(zaman, QStringLiteral("id"), id), ilkCikis);
    QCOMPARE(deger(acik).toInt(), acikOnce - 1);
}

void TestGirisProsedurleri::representativeCodeIsRegistered()
{
    // The login relies on it: an account's representative code always has its registration
    // row, which the representative box reads. Neither side can break the link.
    QVERIFY_THROWS_EXCEPTION(DbError, Query(mDb, QStringLiteral(
                                                     "INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, plasiyer_kodu) "
                                                     "VALUES ('TYOK', dbo.af_SifreOzeti('gizli'), 'T99')"))
                                          .exec());
    // Deleting a registration that accounts point to is refused.
    QVERIFY_THROWS_EXCEPTION(DbError, Query(mDb, QStringLiteral("DELETE FROM tb_plskayit WHERE KOD = 'T01'")).exec());
    // An update to an unregistered code is refused, like the insert above.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             Query(mDb, QStringLiteral("UPDATE tb_plasiyer SET plasiyer_kodu = 'T99' WHERE "
                                                       "plasiyer_giris_kodu = 'TPLS'"))
                                 .exec());
}

// A null plasiyerKodu lists every representative's customers; 120.01.0001 belongs to P01 and
// T.0001 to T01.
void TestGirisProsedurleri::onlineCustomers_data()
{
    QTest::addColumn<QVariant>("plasiyerKodu");
    QTest::addColumn<QStringList>("cariler");
    QTest::newRow("every representative") << QVariant() << QStringList{"120.01.0001", "T.0001"};
    QTest::newRow("one representative's customers") << QVariant(QStringLiteral("P01")) << QStringList{"120.01.0001"};
    QTest::newRow("another's") << QVariant(QStringLiteral("T01")) << QStringList{"T.0001"};
    QTest::newRow("a representative without sessions") << QVariant(QStringLiteral("TYOK")) << QStringList{};
}

void TestGirisProsedurleri::onlineCustomers()
{
    QFETCH(QVariant, plasiyerKodu);
    QFETCH(QStringList, cariler);

    // Two customers and a representative logged in; only the customers are listed, with what
    // their logins recorded. A connection named like a client but not logged in is nobody.
    const QDateTime once = deger(QStringLiteral("SELECT clock_timestamp()::timestamp")).toDateTime();
    Database musteri;
    musteri.open(mTestDb->info(QStringLiteral("120.01.0001.t1.v1.0.0.1")));
    test::oturumAc(musteri, QStringLiteral("120.01.0001"));
    Database ikinci;
    ikinci.open(mTestDb->info(QStringLiteral("T.0001.t2.v1.0.0.2")));
    test::oturumAc(ikinci, QStringLiteral("T.0001"), false, 2, QStringLiteral("gizli"));
    Database temsilci;
    temsilci.open(mTestDb->info(QStringLiteral("P01.t1.v1.0.0.1")));
    test::oturumAc(temsilci, QStringLiteral("P01"), true);
    // This connection is named like a client but never logs in, so it must not appear in any row.
    Database sahte;
    sahte.open(mTestDb->info(QStringLiteral("120.01.0003.t1.v1.0.0.1")));
    // once and sonra bracket every login made above, so each listed UTIME must fall between them.
    const QDateTime sonra = deger(QStringLiteral("SELECT clock_timestamp()::timestamp")).toDateTime();
    // Every client here connects from the same address, as the server sees it, or empty on a local
    // socket where inet_client_addr is NULL.
    Query adres(musteri, QStringLiteral("SELECT coalesce(host(inet_client_addr()), '') AS uip"));
    adres.exec();
    QVERIFY(adres.next());
    // A search before the second customer's session and two during it.
    Query(mDb, QStringLiteral("INSERT INTO tb_arama (KULLID, SONUC, ZAMANI) VALUES "
                              "('T.0001', 1, CURRENT_TIMESTAMP - interval '1 day'), "
                              "('T.0001', 2, CURRENT_TIMESTAMP), ('T.0001', 3, CURRENT_TIMESTAMP)"))
        .exec();

    // The listing runs as the office user TOFIS.
    Database ofis;
    ofis.open(mTestDb->info());
    test::oturumAc(ofis, QStringLiteral("TOFIS"), true, 1, QStringLiteral("gizli"));
    ProcedureCall call(ofis, QStringLiteral("ap_OnlineMusteri"));
    // A null QVariant for PLASIYERKODU means no representative filter.
    call.input(QStringLiteral("PLASIYERKODU"), plasiyerKodu).input(QStringLiteral("COMPANY"), QStringLiteral("Deneme"));
    Query &q = call.exec().rows();
    QStringList listelenen;
    while (q.next()) {
        const QString kod = q.text(QStringLiteral("cari_kod"));
        listelenen.append(kod);
        QVERIFY(!q.text(QStringLiteral("cari_isim")).isEmpty());
        QCOMPARE(q.text(QStringLiteral("UIP")), adres.text(QStringLiteral("uip")));
        // Each session has just started, so the active time is 0 and the period 00:00.
        QCOMPARE(q.integer(QStringLiteral("AKTIF_SURE")), 0);
        QCOMPARE(q.text(QStringLiteral("PERIOD")), QStringLiteral("00:00"));
        const QDateTime giris = q.value(QStringLiteral("UTIME")).toDateTime();
        QVERIFY2(once <= giris && giris <= sonra, qPrintable(giris.toString(Qt::ISODateWithMs)));
        if (kod == QLatin1String("120.01.0001")) {
            QCOMPARE(q.integer(QStringLiteral("UTERM")), 1);
            QCOMPARE(q.text(QStringLiteral("UVERSIYON")), QStringLiteral("1.0.0.1"));
        } else {
            QCOMPARE(q.integer(QStringLiteral("UTERM")), 2);
            QCOMPARE(q.text(QStringLiteral("UVERSIYON")), QStringLiteral("1.0.0.2"));
            // Three searches were inserted for T.0001, but one is dated a day back, before its
            // session started, so SORGU_SAYISI is 2.
            QCOMPARE(q.integer(QStringLiteral("SORGU_SAYISI")), 2);
        }
    }
    // The representative P01 and the connection that never logged in are absent, and codes come in
    // sorted order.
    QCOMPARE(listelenen, cariler);
}

QTEST_GUILESS_MAIN(TestGirisProsedurleri)
#include "tst_girisprosedurleri.moc"
