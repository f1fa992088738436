/*
 * Tests login checks, the session recorded for each connection, customer permissions, the
 * passive-program switch, password changes and the remembered login. All run against a test copy
 * of the demo database. initTestCase creates that database and the admin connection mAdmin, which
 * sets up rows and reads back results. ayarlar writes an Ayarlar.ini pointing at the database into
 * mKlasor. giris runs one KullaniciGirisTest with a fixed client identity and returns its result
 * code. Rows changed by one test stay for the later ones, so tests that depend on a row either
 * clear it first or use a customer no other test changes.
 */
#include "prosedurcagrisi.h"
#include "testdatabase.h"

#include "core/cariyetkileri.h"
#include "core/cipher.h"
#include "login/girisdenetimi.h"
#include "login/hatirlanangiris.h"
#include "core/inifile.h"
#include "login/programaktif.h"
#include "login/sifredegisimi.h"
#include "core/textcodec.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/database.h"
#include "db/dberror.h"
#include "db/query.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace b2b;

/**
 * Login, permissions, the passive switch and the password change against the demo data:
 * customer 120.01.0001 (terminal 1 "demo123", terminal 2 the initial password), inactive
 * customer 120.09.0001 and representative P99 ("abc"), representatives P01 and OFIS ("demo123").
 */
class TestGiris : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void girisSonuclari_data();
    void girisSonuclari();
    void musteriGirisiKullaniciyiDoldurur();
    void plasiyerGirisiKullaniciyiDoldurur();
    void yenidenAcilanBaglantiOturumaDoner();
    void baglantiAcilamazsa_data();
    void baglantiAcilamazsa();
    void baglantiAyarlariBozuk_data();
    void baglantiAyarlariBozuk();
    void yetkiler_data();
    void yetkiler();
    void programPasif_data();
    void programPasif();
    void sifreDegisimiKurallari_data();
    void sifreDegisimiKurallari();
    void sifreDegisimiYalnizcaTerminalinSifresi();
    void plasiyerSifreDegisimi();
    void hatirlananGiris();

private:
    /** Settings whose Ayarlar.ini points at the test database, on a hosted server unless tarvoHost is false. */
    std::unique_ptr<TProperties> ayarlar(const QString &database = QString(), bool tarvoHost = true) const;
    // Runs one login with fresh settings and a fresh connection, and returns KullaniciGirisTest's
    // code; user is filled as the login leaves it.
    int giris(const QString &kod, const QString &sifre, int girisSekli, int terminal, TProgramUser &user,
              bool tarvoHost = true);

    // Created in initTestCase; its info() and yonetici() give the client and admin connection
    // settings.
    std::unique_ptr<test::TestDatabase> mDb;
    QTemporaryDir mKlasor;
    // Opened as administrator, and used to change fixture rows and to read tables a client session
    // may not see.
    Database mAdmin;
};

void TestGiris::initTestCase()
{
    // Test mode keeps standard locations away from the real user's folders.
    QStandardPaths::setTestModeEnabled(true);
    mDb = std::make_unique<test::TestDatabase>();
    mAdmin.open(mDb->yonetici());
    // A login whose password was never set: no login row at all.
    Query(mAdmin, QStringLiteral("UPDATE tb_plasiyer SET sifre = NULL WHERE plasiyer_giris_kodu = 'P03'")).exec();
}

std::unique_ptr<TProperties> TestGiris::ayarlar(const QString &database, bool tarvoHost) const
{
    // Every call rewrites the same file in mKlasor, so the most recent call's settings apply.
    auto props = std::make_unique<TProperties>(mKlasor.path());
    mDb->ayarlaraYaz(*props, database);
    // TarvoHost "0" makes a failed connection probe the server's port first, giving the separate
    // result code checked in baglantiAcilamazsa.
    IniYaz(props->ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("TarvoHost"),
           tarvoHost ? QStringLiteral("1") : QStringLiteral("0"));
    return props;
}

int TestGiris::giris(const QString &kod, const QString &sifre, int girisSekli, int terminal, TProgramUser &user,
                     bool tarvoHost)
{
    auto props = ayarlar(QString(), tarvoHost);
    Database db;
    GirisDenetimi denetim(*props, db, user);
    // A fixed client identity for the login to record; its fields are passed as they stand.
    denetim.setIstemciKimligi({QStringLiteral("HDD"), QStringLiteral("CPU"), QStringLiteral("PRD"), QString(),
                               QStringLiteral("10.1.2.3")});
    return denetim.KullaniciGirisTest(kod, sifre, girisSekli, terminal, false);
}

void TestGiris::yenidenAcilanBaglantiOturumaDoner()
{
    // The connection test closes and reopens the main connection: the new one is the same
    // user's, until the user logs out.
    auto props = ayarlar();
    Database db;
    TProgramUser user;
    GirisDenetimi denetim(*props, db, user);
    // 0 is the accepted login, as in girisSonuclari_data.
    QCOMPARE(denetim.KullaniciGirisTest(QStringLiteral("120.01.0005"), QStringLiteral("abc"), 1, 1, false), 0);
    // The number of customers the session may see in vw_cari, which depends on which user the
    // connection belongs to.
    const auto carilerim = [&db] {
        Query q(db, QStringLiteral("SELECT count(*) AS n FROM vw_cari"));
        q.exec();
        return q.next() ? q.integer(QStringLiteral("n")) : -1;
    };
    const int once = carilerim();
    QVERIFY(once > 0);
    db.close();
    // The reopened connection joins the same session, so the same customers are visible.
    db.open(db.info());
    QCOMPARE(carilerim(), once);

    // After the logout is reported, the session is over and reopening throws with the
    // session-ended message.
    cikisBildir(db, denetim.baglantiId());
    db.close();
    try {
        db.open(db.info());
        QFAIL("a connection rejoined a session that had ended");
    } catch (const DbError &e) {
        QCOMPARE(e.text(), QStringLiteral("Oturumunuz sona ermiş. Programa yeniden giriş yapın."));
    }
    // The failed open leaves the connection closed.
    QVERIFY(!db.isOpen());

    // A wrong password on the login window leaves nothing to rejoin.
    QCOMPARE(denetim.KullaniciGirisTest(QStringLiteral("120.01.0005"), QStringLiteral("yanlis"), 1, 1, false), 7);
    db.close();
    db.open(db.info());
    QCOMPARE(carilerim(), 0);
}

void TestGiris::girisSonuclari_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<int>("girisSekli");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<int>("sonuc");
    // The accepted password on terminal 1; terminal 2 still has the initial "abc".
    const QString dogru = QStringLiteral("demo123");
    QTest::newRow("customer accepted") << QStringLiteral("120.01.0001") << dogru << 1 << 1 << 0;
    QTest::newRow("customer, initial password on terminal 2") << QStringLiteral("120.01.0001") << QStringLiteral("abc") << 1 << 2 << 0;
    QTest::newRow("customer wrong password") << QStringLiteral("120.01.0001") << QStringLiteral("demo124") << 1 << 1 << 7;
    QTest::newRow("customer password of another terminal") << QStringLiteral("120.01.0001") << dogru << 1 << 2 << 7;
    // An unknown code gets the same 7 as a wrong password.
    QTest::newRow("customer unknown code") << QStringLiteral("999.99.9999") << dogru << 1 << 1 << 7;
    QTest::newRow("customer inactive") << QStringLiteral("120.09.0001") << QStringLiteral("abc") << 1 << 1 << 2;
    // Terminal 5 is not set up and terminal 13 is out of range; both give 8.
    QTest::newRow("customer terminal not set up") << QStringLiteral("120.01.0001") << dogru << 1 << 5 << 8;
    QTest::newRow("customer terminal out of range") << QStringLiteral("120.01.0001") << dogru << 1 << 13 << 8;
    // Login type 0 takes representative codes, so a customer code is treated as an unknown one.
    QTest::newRow("customer code in a representative installation") << QStringLiteral("120.01.0001") << dogru << 0 << 1 << 7;
    QTest::newRow("representative accepted") << QStringLiteral("P01") << dogru << 0 << 1 << 0;
    // A representative is accepted on any terminal number.
    QTest::newRow("representative on another terminal") << QStringLiteral("P01") << dogru << 0 << 9 << 0;
    QTest::newRow("office accepted") << QStringLiteral("OFIS") << dogru << 0 << 1 << 0;
    QTest::newRow("representative wrong password") << QStringLiteral("P01") << QStringLiteral("abc") << 0 << 1 << 7;
    QTest::newRow("representative inactive") << QStringLiteral("P99") << QStringLiteral("abc") << 0 << 1 << 2;
    // P03's password was set to NULL in initTestCase, which gives 8.
    QTest::newRow("representative without a password") << QStringLiteral("P03") << QStringLiteral("abc") << 0 << 1 << 8;
    // Quotes in the code are treated as an ordinary unknown code.
    QTest::newRow("quotes in the code") << QStringLiteral("P01' OR '1'='1") << dogru << 0 << 1 << 7;
}

void TestGiris::girisSonuclari()
{
    QFETCH(QString, kod);
    QFETCH(QString, sifre);
    QFETCH(int, girisSekli);
    QFETCH(int, terminal);
    QFETCH(int, sonuc);
    TProgramUser user;
    QCOMPARE(giris(kod, sifre, girisSekli, terminal, user), sonuc);
    // The user code stays empty only for the SatirYok result; every other result, failures
    // included, leaves the typed code in it.
    QCOMPARE(user.KullaniciKodu, sonuc == GirisDenetimi::SatirYok ? QString() : kod);
}

void TestGiris::musteriGirisiKullaniciyiDoldurur()
{
    auto props = ayarlar();
    TProgramUser user;
    Database db;
    GirisDenetimi denetim(*props, db, user);
    // Terminal 2 with its initial password: accepted, and ilkSifreyleGirdi reports it.
    QCOMPARE(denetim.KullaniciGirisTest(QStringLiteral("120.01.0001"), QStringLiteral("abc"), 1, 2, false), 0);
    QCOMPARE(user.KullaniciTipi, 0);
    QCOMPARE(user.Plasiyermi, QStringLiteral("H"));
    QVERIFY(user.PlasiyerKodu.isEmpty());
    QCOMPARE(user.TerninalNo, 2);
    QCOMPARE(user.CariPlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(user.Durumu, QStringLiteral("A"));
    QVERIFY(user.KargoLimitAktif);
    QCOMPARE(user.IadeYetki, QStringLiteral("MUSTERI"));
    QVERIFY(denetim.ilkSifreyleGirdi());
    // A successful login stores the database it used in the settings.
    QCOMPARE(props->KDatabase, mDb->name());

    // The session is recorded under the application name the connection carries.
    QVERIFY(denetim.baglantiId() > 0);
    // The application name starts with the code and the terminal, for example "120.01.0001.t2.v".
    QCOMPARE(db.info().applicationName.left(16), QStringLiteral("120.01.0001.t2.v"));
    // The session row is read back by its id through the admin connection.
    Query kayit(mAdmin, QStringLiteral("SELECT GIRISKODU, TERMINALNO, SONUC FROM tb_baglanti WHERE BAGLANTIID = :ID"));
    kayit.bind(QStringLiteral("ID"), denetim.baglantiId()).exec();
    QVERIFY(kayit.next());
    QCOMPARE(kayit.text(QStringLiteral("GIRISKODU")), QStringLiteral("120.01.0001"));
    QCOMPARE(kayit.integer(QStringLiteral("TERMINALNO")), 2);

    // Loading a customer fills the card fields; an unknown code returns false and keeps the
    // customer loaded before.
    QVERIFY(user.MusteriYukle(db, QStringLiteral("120.01.0001")));
    QCOMPARE(user.CariKodu, QStringLiteral("120.01.0001"));
    QCOMPARE(user.AyniCari, QStringLiteral("AC0001"));
    QCOMPARE(user.KosulKodu, QStringLiteral("K2"));
    QVERIFY(user.Cariisim.startsWith(QStringLiteral("Güneşli Oto")));
    QVERIFY(!user.MusteriYukle(db, QStringLiteral("yok")));
    QCOMPARE(user.CariKodu, QStringLiteral("120.01.0001"));
}

void TestGiris::plasiyerGirisiKullaniciyiDoldurur()
{
    TProgramUser user;
    // Logged in on terminal 7, yet the representative's terminal is recorded as 1, as the trailing
    // comment notes.
    QCOMPARE(giris(QStringLiteral("P01"), QStringLiteral("demo123"), 0, 7, user), 0);
    QCOMPARE(user.Plasiyermi, QStringLiteral("E"));
    QVERIFY(user.plasiyerMi());
    QCOMPARE(user.PlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(user.CariPlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(user.KullaniciTipi, 1);
    QCOMPARE(user.TerninalNo, 1); // whatever the installation's terminal
    // A representative's customer list is limited to its own code.
    QCOMPARE(user.PlasiyerCariKisit, QStringList{QStringLiteral("P01")});
    QVERIFY(user.CepIsk);
    QVERIFY(user.CepIskKisit);
    QVERIFY(user.SiparisGecebilme);
    QCOMPARE(user.TicarisetUser, QStringLiteral("netsis"));
    // The ERP password is compared with the stored string run through KodCoz.
    QCOMPARE(user.TicarisetPassword, KodCoz(QStringLiteral("01NOfVMs")));

    TProgramUser ofis;
    QCOMPARE(giris(QStringLiteral("OFIS"), QStringLiteral("demo123"), 0, 1, ofis), 0);
    // An office user has type 2 and no limit on customers.
    QCOMPARE(ofis.KullaniciTipi, 2);
    QVERIFY(ofis.PlasiyerCariKisit.isEmpty());
    QVERIFY(ofis.SiparisMessage);
}

void TestGiris::baglantiAcilamazsa_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("girisSekli");
    QTest::newRow("customer installation") << QStringLiteral("120.01.0001") << 1;
    QTest::newRow("representative installation") << QStringLiteral("P01") << 0;
}

void TestGiris::baglantiAcilamazsa()
{
    QFETCH(QString, kod);
    QFETCH(int, girisSekli);
    TProgramUser user;
    {
        // A database that does not exist gives 1, and the connection stays closed.
        auto props = ayarlar(QStringLiteral("boyle_bir_veritabani_yok"));
        Database db;
        GirisDenetimi denetim(*props, db, user);
        QCOMPARE(denetim.KullaniciGirisTest(kod, QStringLiteral("demo123"), girisSekli, 1, false), 1);
        QVERIFY(!db.isOpen());
    }
    // Without a hosted database the server's port is probed first; a socket folder is no host.
    QCOMPARE(giris(kod, QStringLiteral("demo123"), girisSekli, 1, user, false), 3);
}

void TestGiris::baglantiAyarlariBozuk_data()
{
    QTest::addColumn<QStringList>("connect");
    // "Key=value": the value is enciphered unless it starts with "!".
    QTest::newRow("no Ayarlar.ini") << QStringList{};
    // The host is written without enciphering, so reading it back fails.
    QTest::newRow("host does not decipher") << QStringList{QStringLiteral("Host=!sunucu.local")};
    QTest::newRow("port not a number") << QStringList{QStringLiteral("Host=127.0.0.1"), QStringLiteral("Port=54x")};
    QTest::newRow("nothing listening") << QStringList{QStringLiteral("Host=127.0.0.1"), QStringLiteral("Port=1")};
}

void TestGiris::baglantiAyarlariBozuk()
{
    QFETCH(QStringList, connect);
    QTemporaryDir klasor;
    TProperties props(klasor.path());
    for (const QString &satir : connect) {
        // section splits at the first '=' only, so the value may itself contain '='.
        const QString deger = satir.section(u'=', 1);
        // Written enciphered with the settings key, unless the '!' prefix asks for the raw text.
        IniYaz(props.ayarlarDosyasi(), QStringLiteral("Connect"), satir.section(u'=', 0, 0),
               deger.startsWith(u'!') ? deger.mid(1) : IniSifreKodla(deger, props.anahtar()));
    }
    TProgramUser user;
    Database db;
    GirisDenetimi denetim(props, db, user);
    // Every broken setting ends in BaglantiAcilamadi, and no connection is left open.
    QCOMPARE(denetim.KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("demo123"), 0, 1, false),
             int(GirisDenetimi::BaglantiAcilamadi));
    QVERIFY(!db.isOpen());
}

void TestGiris::yetkiler_data()
{
    QTest::addColumn<QString>("kayitlar");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("satirVar");
    QTest::addColumn<bool>("siparis");
    QTest::addColumn<bool>("arama");
    QTest::addColumn<bool>("miktarGizli");
    // No row: YetkiYukle returns nothing, and both ordering and searching are allowed.
    QTest::newRow("no row: everything allowed") << QString() << 1 << false << true << true << false;
    // Rows are (terminal, SIPARIS_GECME, ARAMA_YAPSIN, MIKTAR_GOSTERME); terminal 3 reads its own
    // row: false, true, true.
    QTest::newRow("row of the terminal")
        << QStringLiteral("(3, false, true, true), (0, true, false, false)") << 3 << true << false << true << true;
    // Terminal 1 has no row of its own and falls back to the terminal 0 row: true, false, false.
    QTest::newRow("every terminal's row") << QStringLiteral("(3, false, true, true), (0, true, false, false)") << 1 << true
                                          << true << false << false;
}

void TestGiris::yetkiler()
{
    QFETCH(QString, kayitlar);
    QFETCH(int, terminal);
    QFETCH(bool, satirVar);
    QFETCH(bool, siparis);
    QFETCH(bool, arama);
    QFETCH(bool, miktarGizli);
    const QString cari = QStringLiteral("120.01.0003");
    // Rows from the previous data row are removed first.
    Query(mAdmin, QStringLiteral("DELETE FROM tb_cariyetki WHERE cari_kod = :C")).bind(QStringLiteral("C"), cari).exec();
    if (!kayitlar.isEmpty()) {
        // The row values are pasted into the statement, while the customer code is bound.
        Query(mAdmin, QStringLiteral("INSERT INTO tb_cariyetki (cari_kod, terminal_no, SIPARIS_GECME, ARAMA_YAPSIN, "
                                     "MIKTAR_GOSTERME) SELECT :C, v.* FROM (VALUES %1) v")
                          .arg(kayitlar))
            .bind(QStringLiteral("C"), cari)
            .exec();
    }
    // Read as the program does after the customer's login.
    Database istemci;
    istemci.open(mDb->info());
    // A session for the customer, so the permissions are read as that customer.
    test::oturumAc(istemci, cari);
    TProgramUser user;
    // YetkiYukle sets the user's flags and returns the matching row, if any.
    const std::optional<CariYetkileri> y = YetkiYukle(istemci, user, cari, terminal);
    QCOMPARE(y.has_value(), satirVar);
    QCOMPARE(user.SiparisGecebilme, siparis);
    QCOMPARE(user.Aramayapsin, arama);
    if (y)
        QCOMPARE(y->MIKTAR_GOSTERME, miktarGizli);
}

void TestGiris::programPasif_data()
{
    // In these rows a type 0 user is stopped only by the customer flag and type 1 only by the
    // representative flag; types 2 and 3 are never stopped.
    QTest::addColumn<bool>("musteriPasif");
    QTest::addColumn<bool>("plasiyerPasif");
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("durdurur");
    QTest::newRow("customers passive, customer") << true << false << 0 << true;
    QTest::newRow("customers passive, representative") << true << false << 1 << false;
    QTest::newRow("representatives passive, representative") << false << true << 1 << true;
    QTest::newRow("everything passive, office staff") << true << true << 2 << false;
    QTest::newRow("everything passive, type 3") << true << true << 3 << false;
    QTest::newRow("nothing passive") << false << false << 0 << false;
}

void TestGiris::programPasif()
{
    QFETCH(bool, musteriPasif);
    QFETCH(bool, plasiyerPasif);
    QFETCH(int, tip);
    QFETCH(bool, durdurur);
    Query(mAdmin, QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = :M, PROGRAMPLASIYER_ISPASSIVE = :P, "
                                 "PROGRAMPASSIVE_MESSAGE = 'Program bakımda.'"))
        .bind(QStringLiteral("M"), musteriPasif)
        .bind(QStringLiteral("P"), plasiyerPasif)
        .exec();
    // When the user is stopped, the stored text is returned to show.
    const std::optional<QString> mesaj = ProgramPasifMesaji(mAdmin, tip);
    QCOMPARE(mesaj.has_value(), durdurur);
    if (mesaj)
        QCOMPARE(*mesaj, QStringLiteral("Program bakımda."));
}

void TestGiris::sifreDegisimiKurallari_data()
{
    QTest::addColumn<QString>("eski");
    QTest::addColumn<QString>("yeni");
    QTest::addColumn<QString>("tekrar");
    QTest::addColumn<QString>("mesaj");
    QTest::addColumn<int>("odak");
    const int eski = int(SifreDegisimi::Alan::Eski), yeni = int(SifreDegisimi::Alan::Yeni),
              tekrar = int(SifreDegisimi::Alan::Tekrar);
    const QString bos = QStringLiteral("Şifre Boş Bırakılamaz");
    // Each rule gives its own message and a field for the focus; an empty field gives the same
    // message wherever it is.
    QTest::newRow("old empty") << QString() << "x1" << "x1" << bos << eski;
    QTest::newRow("new empty") << "abc" << QString() << "x1" << bos << yeni;
    QTest::newRow("repeat empty") << "abc" << "x1" << QString() << bos << tekrar;
    QTest::newRow("mismatch") << "abc" << "x1" << "x2" << QStringLiteral("Şifreler Uyuşmuyor....") << tekrar;
    QTest::newRow("same as old") << "abc" << "abc" << "abc"
                                 << QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...") << yeni;
    // "abd" passes the other rules and fails only the check against the current password.
    QTest::newRow("old wrong") << "abd" << "x1" << "x1" << QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...")
                               << eski;
}

void TestGiris::sifreDegisimiKurallari()
{
    QFETCH(QString, eski);
    QFETCH(QString, yeni);
    QFETCH(QString, tekrar);
    QFETCH(QString, mesaj);
    QFETCH(int, odak);
    TProgramUser user;
    user.CariKodu = QStringLiteral("120.01.0001");
    user.KullaniciKodu = user.CariKodu;
    user.TerninalNo = 2;
    Database istemci;
    istemci.open(mDb->info());
    // The session is opened for terminal 2 with its current password "abc".
    test::oturumAc(istemci, user.CariKodu, false, 2, QStringLiteral("abc"));
    const SifreDegisimi::Sonuc sonuc = SifreDegisimi(istemci, user).degistir(eski, yeni, tekrar);
    // In every row nothing changes, and the focus goes to the named field.
    QVERIFY(!sonuc.degisti);
    QCOMPARE(sonuc.mesaj, mesaj);
    QCOMPARE(int(sonuc.odak), odak);
}

void TestGiris::sifreDegisimiYalnizcaTerminalinSifresi()
{
    const QString cari = QStringLiteral("120.01.0004");
    // Terminals 3 and 4 get the same password, so a change made through terminal 3 can be seen to
    // leave terminal 4 alone.
    Query(mAdmin, QStringLiteral("UPDATE tb_carisabit SET sifre2 = dbo.af_SifreOzeti('iki'), sifre3 = dbo.af_SifreOzeti('üç'), "
                                 "sifre4 = dbo.af_SifreOzeti('üç') WHERE cari_kod = :C"))
        .bind(QStringLiteral("C"), cari)
        .exec();
    const auto sifreler = [&] {
        Query q(mAdmin, QStringLiteral("SELECT sifre1, sifre2, sifre3, sifre4 FROM tb_carisabit WHERE cari_kod = :C"));
        q.bind(QStringLiteral("C"), cari).exec();
        q.next();
        return QStringList{q.text(QStringLiteral("sifre1")), q.text(QStringLiteral("sifre2")), q.text(QStringLiteral("sifre3")),
                           q.text(QStringLiteral("sifre4"))};
    };
    // The four stored passwords before the change.
    const QStringList once = sifreler();

    TProgramUser user;
    user.CariKodu = cari;
    user.TerninalNo = 3;
    Database istemci;
    istemci.open(mDb->info());
    test::oturumAc(istemci, cari, false, 3, QStringLiteral("üç"));
    const SifreDegisimi::Sonuc sonuc = SifreDegisimi(istemci, user).degistir(QStringLiteral("üç"), QStringLiteral("yeni şifre"),
                                                                            QStringLiteral("yeni şifre"));
    QVERIFY(sonuc.degisti);
    QCOMPARE(sonuc.mesaj, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
    const QStringList sonra = sifreler();
    // Passwords 1 and 2 are untouched.
    QCOMPARE(sonra[0], once[0]);
    QCOMPARE(sonra[1], once[1]);
    // The terminal keeps a salted hash that the new password's MD5 matches, not the MD5 itself.
    QVERIFY(sonra[2] != once[2]);
    QVERIFY(sonra[2].trimmed().compare(Md5Hex(QStringLiteral("yeni şifre")), Qt::CaseInsensitive) != 0);
    // af_SifreDogru confirms that the new stored value matches the MD5 hex of the new password.
    Query dogru(mAdmin, QStringLiteral("SELECT dbo.af_SifreDogru(:S, :O) AS dogru"));
    dogru.bind(QStringLiteral("S"), sonra[2]).bind(QStringLiteral("O"), Md5Hex(QStringLiteral("yeni şifre"))).exec();
    QVERIFY(dogru.next());
    QVERIFY(dogru.bit(QStringLiteral("dogru")));
    // Terminal 4 keeps the old value, although it was equal to terminal 3's.
    QCOMPARE(sonra[3], once[3]);
}

void TestGiris::plasiyerSifreDegisimi()
{
    TProgramUser user;
    // An office user changes its own login's password, not the loaded customer's.
    user.KullaniciTipi = 2;
    user.KullaniciKodu = QStringLiteral("MUHASEBE");
    user.CariKodu = QStringLiteral("120.01.0001"); // the chosen customer's passwords stay
    Database istemci;
    istemci.open(mDb->info());
    test::oturumAc(istemci, user.KullaniciKodu, true, 1, QStringLiteral("abc"));
    QVERIFY(SifreDegisimi(istemci, user).degistir(QStringLiteral("abc"), QStringLiteral("Yeni1"), QStringLiteral("Yeni1")).degisti);
    TProgramUser tekrar;
    // The new password works for MUHASEBE, while the customer still logs in with demo123.
    QCOMPARE(giris(QStringLiteral("MUHASEBE"), QStringLiteral("Yeni1"), 0, 1, tekrar), 0);
    QCOMPARE(giris(QStringLiteral("120.01.0001"), QStringLiteral("demo123"), 1, 1, tekrar), 0);
}

void TestGiris::hatirlananGiris()
{
    QTemporaryDir klasor;
    const TProperties props(klasor.path());
    // An empty folder gives an empty dealer code and local off.
    QCOMPARE(HatirlananGiris::oku(props).bayiKodu, QString());
    QVERIFY(!HatirlananGiris::oku(props).local);

    HatirlananGiris::kapanistaYaz(props, true, true, QStringLiteral("Gizli'şifre"));
    // The dealer code and terminal 3 are written after the successful login.
    HatirlananGiris::basariliGirisiYaz(props, QStringLiteral("120.01.0001"), 3);
    const QString sakli = IniOku(props.ayarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"));
    QVERIFY(!sakli.isEmpty());
    // The stored password differs from the Kodla encoding of the plain text.
    QVERIFY(sakli != Kodla(QStringLiteral("Gizli'şifre"))); // not the reversible encoding
    HatirlananGiris okunan = HatirlananGiris::oku(props);
    QCOMPARE(okunan.bayiKodu, QStringLiteral("120.01.0001"));
    QVERIFY(okunan.local);
    QVERIFY(okunan.sifremiHatirla);
    // Reading back gives the original password, quote and Turkish letters included.
    QCOMPARE(okunan.sifre, QStringLiteral("Gizli'şifre"));
    QCOMPARE(IniOku(props.ayarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("Terminal")), QStringLiteral("3"));

    // An older version's plain encoding is still read.
    IniYaz(props.ayarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"), Kodla(QStringLiteral("eski123")));
    // A Pass value in the Kodla encoding still reads back as its plain text.
    QCOMPARE(HatirlananGiris::oku(props).sifre, QStringLiteral("eski123"));

    // With both flags off, remembering is off, the read password is empty and the Pass entry reads
    // empty rather than the "?" default.
    HatirlananGiris::kapanistaYaz(props, false, false, QStringLiteral("Gizli'şifre"));
    okunan = HatirlananGiris::oku(props);
    QVERIFY(!okunan.sifremiHatirla);
    QVERIFY(okunan.sifre.isEmpty());
    QCOMPARE(IniOku(props.ayarlarDosyasi(), QStringLiteral("Giris"), QStringLiteral("Pass"), QStringLiteral("?")), QString());
}

QTEST_GUILESS_MAIN(TestGiris)
#include "tst_giris.moc"
