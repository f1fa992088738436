/*
 * Exercises the update check (yeniSurumVar) and install (guncelle, GuncellemeyiKur,
 * yeniSurumuBaslat) of GuncellemeDenetimi against an HttpStandIn on loopback that serves fixed
 * answers at kManifestYolu and kPaketYolu. Before each test, init gives it a fresh temporary
 * folder and server, a 1000-byte old program "b2b", and guncelleme.pem holding iniAnahtari's
 * public key. A test registers its answers, writes Ayarlar.ini through ayarlar(), builds a
 * GuncellemeDenetimi from the result and runs the check, then the install. Expected errors are
 * compared by prefix. After a run the folder is inspected: program bytes, the ".old" copy, and the
 * absence of ".new".
 */
#include "guncellemefikstur.h"
#include "httpstandin.h"

#include "update/guncelleme.h"
#include "core/inifile.h"
#include "core/tproperties.h"
#include "core/version.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace b2b;
using namespace b2b::test;

namespace {

// Truncate makes a rewrite of an existing file replace it whole. A failing QVERIFY here returns
// only from this helper: the test is marked failed, but the caller goes on.
void dosyaYaz(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

/** A manifest of the build's tenant for paket, signed with the build's key. */
QByteArray manifest(const QString &versiyon, const QByteArray &paket,
                    const QString &paketAdresi = QStringLiteral("paket/b2b"))
{
    // The firma "Morsa" and a validity of seven days from now come from Bildirim's defaults, and
    // test::manifest's default argument signs with yayinciAnahtari.
    return test::manifest({versiyon, paket, paketAdresi});
}

/** A statement signed with the build's key, however malformed. */
QByteArray imzali(const QByteArray &metin)
{
    // Signs the exact bytes of metin, so verification passes and the row reaches the parse checks
    // that come after the signature.
    return zarf(metin, imzala(metin, yayinciAnahtari()));
}

/** A key a tenant adds through Ayarlar.ini, and one nobody trusts. */
EVP_PKEY *iniAnahtari()
{
    // A function-local static generates the key once per process. Anahtar frees it with
    // EVP_PKEY_free at exit, and each call returns the same pointer.
    static const Anahtar anahtar = anahtarUret();
    return anahtar.get();
}
EVP_PKEY *yabanciAnahtar()
{
    // A separate static, so this key differs from iniAnahtari. Its public half is never written to
    // a pem file, so no configured key can verify its signatures.
    static const Anahtar anahtar = anahtarUret();
    return anahtar.get();
}

/** Short bounds, so the slow servers below cost a second at most. */
GuncellemeSinirlari hizliSinirlar()
{
    // 600 ms shows up in the "0.6 sn" messages and 1500 ms in "1.5 sn". The damla damla row of
    // guncelle expects a 200 000-byte package still to face a 1.5 s deadline with these values.
    GuncellemeSinirlari sinirlar;
    sinirlar.manifestSuresiMs = 600;
    sinirlar.paketTabanSuresiMs = 1500;
    sinirlar.enAzHiz = 1'000'000'000;
    sinirlar.baslamaSuresiMs = 1000;
    return sinirlar;
}

// The QTcpServer is destroyed on return, which closes the port, so a later connection to it is
// refused. The ulaşılamıyor row uses this.
quint16 kapaliPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    return server.serverPort();
}

// sunucuAdresi ends in "/guncelleme". The manifest sits under the tenant folder Morsa, and the
// default paketAdresi "paket/b2b" resolves beside it (see the firma klasörüne göre row).
constexpr char kManifestYolu[] = "/guncelleme/Morsa/guncelleme.json";
constexpr char kPaketYolu[] = "/guncelleme/Morsa/paket/b2b";

} // namespace

/**
 * The update check and install against an update server stand-in on loopback. The running
 * program is a file "b2b" of version 1.0.0.1 in a temporary folder; the tenant is the
 * build's default "Morsa".
 */
class TestGuncelleme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void yeniSurumVar_data();
    void yeniSurumVar();
    void paketAdresi_data();
    void paketAdresi();
    void guncelle_data();
    void guncelle();
    void ikinciGuncellemeOncekiniSaklar();
    void sifresizKanalAnahtarsizReddedilir();
    void eskiSurumSilinemezseProgramYerinde();
    void sinirlar_data();
    void sinirlar();
    void yonlendirme_data();
    void yonlendirme();
    void yeniSurumuBaslat_data();
    void yeniSurumuBaslat();
    void yayinBetigi();

private:
    /** [Guncelleme] of Ayarlar.ini in the test folder, read back the way the program does. */
    GuncellemeAyarlari ayarlar(const QString &adres, const QString &acikAnahtar = QString()) const;
    QString sunucuAdresi() const;
    QString programYolu() const { return mKlasor->filePath(QStringLiteral("b2b")); }

    // Replaced in every init, so each test starts with an empty folder and a server with no
    // answers registered.
    std::unique_ptr<QTemporaryDir> mKlasor;
    std::unique_ptr<test::HttpStandIn> mSunucu;
    // The bytes written as the running program. Failure paths compare the folder's "b2b" against
    // them to prove nothing was replaced.
    QByteArray mEskiProgram;
};

void TestGuncelleme::initTestCase()
{
    // Every fixture signed with yayinciAnahtari depends on the test key, so the whole class is
    // skipped when that key is absent.
    if (!yayinciAnahtari())
        QSKIP("this build carries a tenant's real update key; its fixtures need the test key");
    // Generates both static keys once, up front, so a key generation failure shows here and not
    // inside a data row.
    QVERIFY(iniAnahtari() && yabanciAnahtar());
}

void TestGuncelleme::init()
{
    // Resetting the unique_ptr destroys the previous QTemporaryDir, and with it the previous
    // test's folder.
    mKlasor = std::make_unique<QTemporaryDir>();
    QVERIFY(mKlasor->isValid());
    mSunucu = std::make_unique<test::HttpStandIn>();
    // 1000 bytes, against the 200 000-byte default of new packages, so old and new contents always
    // differ.
    mEskiProgram = program(QStringLiteral("1.0.0.1"), 1000);
    dosyaYaz(programYolu(), mEskiProgram);
    dosyaYaz(mKlasor->filePath(QStringLiteral("guncelleme.pem")), acikAnahtarPem(iniAnahtari()));
    // Not executable: the installed program must be whatever the old one was.
    QVERIFY(QFile::setPermissions(programYolu(), QFile::ReadOwner | QFile::WriteOwner));
}

GuncellemeAyarlari TestGuncelleme::ayarlar(const QString &adres, const QString &acikAnahtar) const
{
    const QString ini = mKlasor->filePath(QStringLiteral("Ayarlar.ini"));
    // Both keys are written on every call, so an empty acikAnahtar overwrites a key left by an
    // earlier call in the same test. qFatal aborts the whole run, not just this test.
    if (!IniYaz(ini, QStringLiteral("Guncelleme"), QStringLiteral("Adres"), adres)
        || !IniYaz(ini, QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar"), acikAnahtar))
        qFatal("cannot write Ayarlar.ini");
    // Reads the settings back through TProperties of the folder, the same path the program takes.
    return GuncellemeAyarlari::oku(TProperties(mKlasor->path()));
}

QString TestGuncelleme::sunucuAdresi() const
{
    // The port is only known once init has created the server, which is why data rows carry the
    // "{sunucu}" placeholder.
    return QStringLiteral("http://127.0.0.1:%1/guncelleme").arg(mSunucu->port());
}

void TestGuncelleme::yeniSurumVar_data()
{
    // hata is the prefix expected of sonHata; an empty string means sonHata must be empty. sunulan
    // is the expected offered version, or empty for no offer.
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<QString>("calisan");
    QTest::addColumn<QString>("sunulan");
    QTest::addColumn<bool>("iniAnahtarli");
    QTest::addColumn<QString>("hata");

    const QByteArray paket = program(QStringLiteral("1.0.0.2"));
    const QString sunucu = QStringLiteral("{sunucu}");
    const Bildirim bildirim{QStringLiteral("1.0.0.2"), paket};
    QTest::newRow("daha yeni") << sunucu << manifest(QStringLiteral("1.0.0.2"), paket) << "1.0.0.1" << "1.0.0.2" << false << "";
    QTest::newRow("parçalar sayı olarak") << sunucu << manifest(QStringLiteral("1.0.0.10"), paket) << "1.0.0.9"
                                          << "1.0.0.10" << false << "";
    QTest::newRow("önce üst parça") << sunucu << manifest(QStringLiteral("2.0.0.0"), paket) << "1.9.9.9" << "2.0.0.0" << false << "";
    // An equal or older offer yields no GuncellemeBilgisi and no error.
    QTest::newRow("aynı sürüm") << sunucu << manifest(QStringLiteral("1.0.0.1"), paket) << "1.0.0.1" << "" << false << "";
    QTest::newRow("eski sürüm") << sunucu << manifest(QStringLiteral("1.0.0.9"), paket) << "1.0.1.0" << "" << false << "";
    // No address means no check at all: no offer, no error, and, as checked below, no request to
    // the server.
    QTest::newRow("sunucu tanımsız") << "" << manifest(QStringLiteral("1.0.0.2"), paket) << "1.0.0.1" << "" << false << "";
    QTest::newRow("ulaşılamıyor") << QStringLiteral("http://127.0.0.1:%1/guncelleme").arg(kapaliPort())
                                  << QByteArray() << "1.0.0.1" << "" << false << "İndirilemedi:";
    QTest::newRow("manifest yok") << QStringLiteral("{sunucu}/baska") << manifest(QStringLiteral("1.0.0.2"), paket)
                                  << "1.0.0.1" << "" << false << "İndirilemedi:";
    QTest::newRow("JSON değil") << sunucu << QByteArray("<html>bakımda</html>") << "1.0.0.1" << "" << false
                                << "Güncelleme bildirimi okunamadı";
    // Properly signed, but the three-part version still makes the statement count as malformed.
    QTest::newRow("üç parçalı sürüm") << sunucu << manifest(QStringLiteral("1.0.2"), paket) << "1.0.0.1" << "" << false
                                      << "Güncelleme bildirimi eksik ya da bozuk.";
    // Signed JSON that has every field except sha256.
    QTest::newRow("özet eksik")
        << sunucu
        << imzali(R"({"firma":"Morsa","versiyon":"1.0.0.2","paket":"paket/b2b","boyut":5,"gecerlilik":"2099-01-01T00:00:00Z"})")
        << "1.0.0.1" << "" << false << "Güncelleme bildirimi eksik ya da bozuk.";
    // Inserts 'z' at the start of the sha256 value and re-signs, so only the hex format check can
    // reject it.
    QTest::newRow("özet onaltılık değil") << sunucu << imzali(bildirim.metin().replace("\"sha256\":\"", "\"sha256\":\"z"))
                                          << "1.0.0.1" << "" << false << "Güncelleme bildirimi eksik ya da bozuk.";
    // An unsigned envelope with an "imza" key added whose value is not base64; it is reported like
    // a missing signature.
    QTest::newRow("imza base64 değil")
        << sunucu << zarf(bildirim.metin(), {}).replace("\"bildirim\"", "\"imza\": \"*?*\", \"bildirim\"") << "1.0.0.1"
        << "" << false << "Güncelleme bildirimi okunamadı ya da imzasız.";
    // No key in Ayarlar.ini: the build's own key still has to vouch for the statement.
    QTest::newRow("anahtar tanımsız, imzasız") << sunucu << zarf(bildirim.metin(), {}) << "1.0.0.1" << "" << false
                                               << "Güncelleme bildirimi okunamadı ya da imzasız.";
    // A tenant key is configured, but the statement is signed by a key nobody configured.
    QTest::newRow("başka anahtarın imzası") << sunucu << test::manifest(bildirim, yabanciAnahtar()) << "1.0.0.1" << ""
                                            << true << "Güncelleme bildiriminin imzası doğrulanamadı.";
    QTest::newRow("imzadan sonra değiştirilmiş")
        << sunucu << zarf(Bildirim{QStringLiteral("9.0.0.0"), paket}.metin(), imzala(bildirim.metin(), yayinciAnahtari()))
        << "1.0.0.1" << "" << false << "Güncelleme bildiriminin imzası doğrulanamadı.";
    // A signature made with the key from Ayarlar.ini is enough on its own.
    QTest::newRow("Ayarlar.ini anahtarıyla") << sunucu << test::manifest(bildirim, iniAnahtari()) << "1.0.0.1"
                                             << "1.0.0.2" << true << "";
    QTest::newRow("başka firmanın")
        << sunucu << test::manifest({QStringLiteral("1.0.0.2"), paket, QStringLiteral("paket/b2b"), QStringLiteral("Baska")})
        << "1.0.0.1" << "" << false << "Güncelleme bildirimi bu firmanın değil (Baska).";
    // The validity ended 60 seconds ago.
    QTest::newRow("süresi dolmuş")
        << sunucu
        << test::manifest({QStringLiteral("1.0.0.2"), paket, QStringLiteral("paket/b2b"), QStringLiteral("Morsa"),
                           QDateTime::currentDateTimeUtc().addSecs(-60)})
        << "1.0.0.1" << "" << false << "Güncelleme bildiriminin süresi dolmuş";
    // Appends 70 000 spaces; the JSON stays valid, so only the 65 536-byte limit can reject it.
    QTest::newRow("64 KB'tan büyük") << sunucu << manifest(QStringLiteral("1.0.0.2"), paket) + QByteArray(70'000, ' ')
                                     << "1.0.0.1" << "" << false << "İndirilemedi: 65536 bayttan büyük";
}

void TestGuncelleme::yeniSurumVar()
{
    QFETCH(QString, adres);
    QFETCH(QByteArray, govde);
    QFETCH(QString, calisan);
    QFETCH(QString, sunulan);
    QFETCH(bool, iniAnahtarli);
    QFETCH(QString, hata);
    // In the ulaşılamıyor row the server is never contacted, so the empty body goes unused.
    mSunucu->answer(kManifestYolu, {200, govde, {}});

    // The key path is relative; ayarlar writes it as "guncelleme.pem" only for rows that need the
    // tenant key.
    GuncellemeDenetimi denetim(ayarlar(adres.replace(QStringLiteral("{sunucu}"), sunucuAdresi()),
                                       iniAnahtarli ? QStringLiteral("guncelleme.pem") : QString()));
    const auto bilgi = denetim.yeniSurumVar(calisan);
    QCOMPARE(bilgi ? bilgi->versiyon : QString(), sunulan);
    QVERIFY2(hata.isEmpty() ? denetim.sonHata().isEmpty() : denetim.sonHata().startsWith(hata),
             qPrintable(denetim.sonHata()));
    // An empty address must produce no network traffic at all.
    if (adres.isEmpty())
        QVERIFY(mSunucu->requests().isEmpty());
}

void TestGuncelleme::paketAdresi_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QString>("paket");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("firma klasörüne göre") << "{sunucu}" << "paket/b2b" << "{sunucu}/Morsa/paket/b2b";
    QTest::newRow("sondaki bölü") << "{sunucu}/" << "b2b-1.0.0.2" << "{sunucu}/Morsa/b2b-1.0.0.2";
    QTest::newRow("sunucu kökünden") << "{sunucu}" << "/dosyalar/b2b" << "{kok}/dosyalar/b2b";
    QTest::newRow("tam adres") << "{sunucu}" << "https://cdn.example.com/b2b" << "https://cdn.example.com/b2b";
}

void TestGuncelleme::paketAdresi()
{
    QFETCH(QString, adres);
    QFETCH(QString, paket);
    QFETCH(QString, beklenen);
    const QString kok = QStringLiteral("http://127.0.0.1:%1").arg(mSunucu->port());
    // The package bytes "x" are never fetched, since only the check runs.
    mSunucu->answer(kManifestYolu, {200, manifest(QStringLiteral("1.0.0.2"), "x", paket), {}});

    GuncellemeDenetimi denetim(ayarlar(adres.replace(QStringLiteral("{sunucu}"), sunucuAdresi())));
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QVERIFY(bilgi);
    QCOMPARE(bilgi->paket.toString(),
             beklenen.replace(QStringLiteral("{sunucu}"), sunucuAdresi()).replace(QStringLiteral("{kok}"), kok));
    // The check fetches only the manifest, and with a plain GET over HTTP/1.1.
    QCOMPARE(mSunucu->requests().size(), 1);
    QVERIFY(mSunucu->requests().constFirst().startsWith(QByteArray("GET ") + kManifestYolu + " HTTP/1.1\r\n"));
}

// Which key signs the statement in guncelle: Yok means unsigned, Dogru the Ayarlar.ini key,
// Yabanci the foreign key, Yayinci the build's key.
enum class Imza { Yok, Dogru, Yabanci, Yayinci };

void TestGuncelleme::guncelle_data()
{
    QTest::addColumn<QByteArray>("paket");
    QTest::addColumn<bool>("ozetBozuk");
    QTest::addColumn<Imza>("imza");
    QTest::addColumn<bool>("anahtarli");
    QTest::addColumn<qsizetype>("kesilme");
    QTest::addColumn<bool>("iptalEt");
    QTest::addColumn<QString>("hata");
    /** How many bytes the signed statement describes (-1: the whole package). */
    QTest::addColumn<qsizetype>("imzalanan");
    // bicim shapes the package answer: Content-Length or none, trickling. guncelle fills in its
    // body and cutAfter.
    QTest::addColumn<test::HttpStandIn::Answer>("bicim");

    const QByteArray yeni = program(QStringLiteral("1.0.0.2"));
    const test::HttpStandIn::Answer duz;
    test::HttpStandIn::Answer uzunluksuz;
    uzunluksuz.noLength = true;
    // 1000 bytes every 20 ms is 50 KB/s, so the 200 000-byte package needs about 4 s against a 1.5
    // s deadline.
    test::HttpStandIn::Answer damla;
    damla.trickleMs = 20;
    damla.trickleBytes = 1000;
    QTest::newRow("kurulur") << yeni << false << Imza::Yayinci << false << qsizetype(-1) << false << "" << qsizetype(-1) << duz;
    QTest::newRow("imzalı, anahtarla kurulur") << yeni << false << Imza::Dogru << true << qsizetype(-1) << false << ""
                                               << qsizetype(-1) << duz;
    QTest::newRow("özet tutmuyor") << yeni << true << Imza::Yayinci << false << qsizetype(-1) << false
                                   << "İndirilen paketin SHA-256 özeti bildirilenle aynı değil." << qsizetype(-1) << duz;
    QTest::newRow("yarıda kesildi") << yeni << false << Imza::Yayinci << false << qsizetype(70'000) << false
                                    << "İndirilemedi:" << qsizetype(-1) << duz;
    QTest::newRow("iptal edildi") << yeni << false << Imza::Yayinci << false << qsizetype(-1) << true
                                  << "İndirme iptal edildi." << qsizetype(-1) << duz;
    QTest::newRow("başka anahtarın imzası") << yeni << false << Imza::Yabanci << true << qsizetype(-1) << false
                                            << "Güncelleme bildiriminin imzası doğrulanamadı." << qsizetype(-1) << duz;
    QTest::newRow("anahtar varken imzasız") << yeni << false << Imza::Yok << true << qsizetype(-1) << false
                                            << "Güncelleme bildirimi okunamadı ya da imzasız." << qsizetype(-1) << duz;
    // The digest and size match the bytes served, but the version marker inside says 1.0.0.3. This
    // is the only row that fails after the package is verified.
    QTest::newRow("paket başka sürüm") << program(QStringLiteral("1.0.0.3")) << false << Imza::Yayinci << false
                                       << qsizetype(-1) << false << "Paketteki program 1.0.0.2 sürümü değil (1.0.0.3)."
                                       << qsizetype(-1) << duz;
    // The statement describes only the first 150 000 bytes while 200 000 are served. The next row
    // checks that the limit holds without Content-Length too.
    QTest::newRow("imzalanandan büyük") << yeni << false << Imza::Yayinci << false << qsizetype(-1) << false
                                        << "İndirilemedi: 150000 bayttan büyük" << qsizetype(150'000) << duz;
    QTest::newRow("uzunluksuz, imzalanandan büyük") << yeni << false << Imza::Yayinci << false << qsizetype(-1) << false
                                                    << "İndirilemedi: 150000 bayttan büyük" << qsizetype(150'000)
                                                    << uzunluksuz;
    // 200 KB at 50 KB/s against a deadline of 1.5 s.
    QTest::newRow("damla damla") << yeni << false << Imza::Yayinci << false << qsizetype(-1) << false
                                 << "İndirilemedi: 1.5 sn içinde bitmedi" << qsizetype(-1) << damla;
}

void TestGuncelleme::guncelle()
{
    QFETCH(QByteArray, paket);
    QFETCH(bool, ozetBozuk);
    QFETCH(Imza, imza);
    QFETCH(bool, anahtarli);
    QFETCH(qsizetype, kesilme);
    QFETCH(bool, iptalEt);
    QFETCH(QString, hata);
    QFETCH(qsizetype, imzalanan);
    QFETCH(test::HttpStandIn::Answer, bicim);

    // The statement describes tarif. If ozetBozuk is set, it describes paket+"!", one byte longer
    // with another digest. If imzalanan is 150000, it describes paket.left(150000).
    const QByteArray tarif = imzalanan < 0 ? (ozetBozuk ? paket + "!" : paket) : paket.left(imzalanan);
    const QByteArray metin = Bildirim{QStringLiteral("1.0.0.2"), tarif}.metin();
    const QByteArray imzaBaytlari = imza == Imza::Yok       ? QByteArray()
                                    : imza == Imza::Dogru   ? imzala(metin, iniAnahtari())
                                    : imza == Imza::Yabanci ? imzala(metin, yabanciAnahtar())
                                                            : imzala(metin, yayinciAnahtari());
    mSunucu->answer(kManifestYolu, {200, zarf(metin, imzaBaytlari), {}});
    bicim.body = paket;
    bicim.cutAfter = kesilme;
    // The package answer keeps bicim's shape and gets this row's body, plus a cut after kesilme
    // bytes (-1 means no cut).
    mSunucu->answer(kPaketYolu, bicim);

    // A relative key path lies in the program folder.
    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi(), anahtarli ? QStringLiteral("guncelleme.pem") : QString()),
                               hizliSinirlar());
    // When the check already fails (signature rows), the install is skipped and sonuc takes
    // sonHata.
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QList<std::pair<qint64, qint64>> ilerleme;
    QElapsedTimer sure;
    sure.start();
    const QString sonuc = !bilgi ? denetim.sonHata()
                                 : denetim.guncelle(*bilgi, programYolu(), [&](qint64 alinan, qint64 toplam) {
                                       ilerleme.append({alinan, toplam});
                                       if (iptalEt)
                                           denetim.iptal();
                                   });

    QVERIFY2(hata.isEmpty() ? sonuc.isEmpty() : sonuc.startsWith(hata), qPrintable(sonuc));
    // Three seconds is well under the 4 s the trickled package would need, so the deadline must
    // have cut the download short.
    QVERIFY(sure.elapsed() < 3000);
    // No row, failed or not, may leave the temporary ".new" file behind.
    QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".new")));
    // Only a verified package that could not be put in place is this machine's failure.
    QCOMPARE(denetim.kurulumBasarisiz(), QTest::currentDataTag() == QByteArray("paket başka sürüm"));
    if (!hata.isEmpty()) {
        // On any failure the program is untouched and no ".old" exists. The folder holds exactly
        // its three files.
        QCOMPARE(dosyaIcerigi(programYolu()), mEskiProgram);
        QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".old")));
        QCOMPARE(QDir(mKlasor->path()).entryList(QDir::Files).size(), 3); // b2b, Ayarlar.ini, guncelleme.pem
        return;
    }
    QVERIFY(bilgi);
    QCOMPARE(dosyaIcerigi(programYolu()), paket);
    // VersiyonAl reads the version marker from the installed file. ".old" keeps the replaced
    // program.
    QVERIFY(QFileInfo(programYolu()).isExecutable());
    QCOMPARE(VersiyonAl(programYolu()), QStringLiteral("1.0.0.2"));
    QCOMPARE(dosyaIcerigi(programYolu() + QStringLiteral(".old")), mEskiProgram);
    QVERIFY(!ilerleme.isEmpty());
    // The last progress report must be complete: received equals total equals the package size.
    QCOMPARE(ilerleme.constLast(), std::make_pair(qint64(paket.size()), qint64(paket.size())));
}

void TestGuncelleme::ikinciGuncellemeOncekiniSaklar()
{
    // A single GuncellemeDenetimi is reused for both rounds.
    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi()));
    for (const QString &versiyon : {QStringLiteral("1.0.0.2"), QStringLiteral("1.0.0.3")}) {
        const QByteArray paket = program(versiyon);
        mSunucu->answer(kManifestYolu, {200, manifest(versiyon, paket), {}});
        mSunucu->answer(kPaketYolu, {200, paket, {}});
        const auto bilgi = denetim.yeniSurumVar(VersiyonAl(programYolu()));
        QVERIFY(bilgi);
        QCOMPARE(denetim.guncelle(*bilgi, programYolu()), QString());
    }
    QCOMPARE(VersiyonAl(programYolu()), QStringLiteral("1.0.0.3"));
    // The second install replaces ".old", so only the previous version is kept, not the first.
    QCOMPARE(VersiyonAl(programYolu() + QStringLiteral(".old")), QStringLiteral("1.0.0.2"));
    QVERIFY(!denetim.yeniSurumVar(VersiyonAl(programYolu())));
}

void TestGuncelleme::sifresizKanalAnahtarsizReddedilir()
{
    // An address of another machine over plain HTTP and no key: nothing is even downloaded.
    GuncellemeDenetimi denetim(ayarlar(QStringLiteral("http://192.0.2.10/guncelleme")));
    // A hand-built offer. Its digest is never reached, because guncelle refuses a plain-http
    // address on another machine before downloading.
    const GuncellemeBilgisi bilgi{QStringLiteral("1.0.0.2"), QUrl(QStringLiteral("http://192.0.2.10/guncelleme/b2b")),
                                  QByteArray(32, '\0'), {}};
    QVERIFY(denetim.guncelle(bilgi, programYolu()).contains(QStringLiteral("https değil")));
    QCOMPARE(dosyaIcerigi(programYolu()), mEskiProgram);
}

void TestGuncelleme::eskiSurumSilinemezseProgramYerinde()
{
    // Something that cannot be removed where the previous version is kept.
    QVERIFY(QDir(mKlasor->path()).mkpath(QStringLiteral("b2b.old/dolu")));
    const QByteArray paket = program(QStringLiteral("1.0.0.2"));
    // Calls the installer directly, with no server or check involved. The program stays in place
    // and no ".new" remains.
    QVERIFY(GuncellemeyiKur(paket, QStringLiteral("1.0.0.2"), programYolu()).startsWith(QStringLiteral("Önceki sürüm silinemedi")));
    QCOMPARE(dosyaIcerigi(programYolu()), mEskiProgram);
    QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".new")));
}

void TestGuncelleme::sinirlar_data()
{
    QTest::addColumn<test::HttpStandIn::Answer>("cevap");
    QTest::addColumn<int>("iptalMs");
    QTest::addColumn<QString>("hata");

    const QByteArray govde = manifest(QStringLiteral("1.0.0.2"), program(QStringLiteral("1.0.0.2")));
    test::HttpStandIn::Answer sessiz;
    // silent: the server accepts the request and never answers.
    sessiz.silent = true;
    test::HttpStandIn::Answer damla{200, govde, {}};
    // 10 bytes every 50 ms is 200 B/s, far too slow for the manifest to finish within 0.6 s.
    damla.trickleMs = 50;
    damla.trickleBytes = 10;
    // 4 MB without a length at 1.6 MB/s: read whole, it would outlast the deadline.
    test::HttpStandIn::Answer buyuk{200, govde + QByteArray(4'000'000, ' '), {}};
    buyuk.noLength = true;
    buyuk.trickleMs = 10;
    // 16 KiB every 10 ms is about 1.6 MB/s, so 4 MB would take roughly 2.5 s. The row expects
    // rejection once the body passes 65 536 bytes, before the deadline.
    buyuk.trickleBytes = 16 * 1024;
    QTest::newRow("sessiz sunucu") << sessiz << -1 << "İndirilemedi: 0.6 sn içinde bitmedi";
    QTest::newRow("damla damla") << damla << -1 << "İndirilemedi: 0.6 sn içinde bitmedi";
    QTest::newRow("uzunluksuz büyük manifest") << buyuk << -1 << "İndirilemedi: 65536 bayttan büyük";
    QTest::newRow("okunurken iptal") << sessiz << 100 << "İndirme iptal edildi.";
}

void TestGuncelleme::sinirlar()
{
    QFETCH(test::HttpStandIn::Answer, cevap);
    QFETCH(int, iptalMs);
    QFETCH(QString, hata);
    mSunucu->answer(kManifestYolu, cevap);

    GuncellemeSinirlari sinirlar = hizliSinirlar();
    // In the cancel row the deadline is raised to 10 s, so only iptal can end the wait within the
    // 1.5 s bound below.
    if (iptalMs >= 0)
        sinirlar.manifestSuresiMs = 10'000;
    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi()), sinirlar);
    if (iptalMs >= 0)
        QTimer::singleShot(iptalMs, [&denetim] { denetim.iptal(); });
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!denetim.yeniSurumVar(QStringLiteral("1.0.0.1"), iptalMs >= 0));
    QVERIFY2(denetim.sonHata().startsWith(hata), qPrintable(denetim.sonHata()));
    // Every row, the silent server included, has to end within 1.5 s.
    QVERIFY2(sure.elapsed() < 1500, qPrintable(QString::number(sure.elapsed())));
}

void TestGuncelleme::yonlendirme_data()
{
    QTest::addColumn<QByteArray>("ikinciYer");
    QTest::addColumn<QString>("paket");
    QTest::addColumn<QString>("hata");

    // The first row expects the relative package path to resolve against the final manifest URL
    // after the redirect, not the configured one.
    QTest::newRow("göreli paket son adrese göre") << QByteArray() << "{kok}/tasindi/Morsa/paket/b2b" << "";
    QTest::newRow("ikinci adımda başka makineye http")
        << QByteArray("http://192.0.2.10/guncelleme.json") << ""
        << "İndirilemedi: güvenli olmayan bir adrese yönlendirildi (http://192.0.2.10/guncelleme.json)";
    // A redirect to a file: URL must also fail the download.
    QTest::newRow("ikinci adımda dosyaya") << QByteArray("file:///etc/passwd") << "" << "İndirilemedi:";
}

void TestGuncelleme::yonlendirme()
{
    QFETCH(QByteArray, ikinciYer);
    QFETCH(QString, paket);
    QFETCH(QString, hata);
    const QString kok = QStringLiteral("http://127.0.0.1:%1").arg(mSunucu->port());
    // The first hop is a relative 302 to "/tasindi/Morsa/guncelleme.json" on the same server.
    mSunucu->answer(kManifestYolu, {302, {}, "/tasindi/Morsa/guncelleme.json"});
    mSunucu->answer("/tasindi/Morsa/guncelleme.json",
                    ikinciYer.isEmpty() ? test::HttpStandIn::Answer{200, manifest(QStringLiteral("1.0.0.2"), "x"), {}}
                                        : test::HttpStandIn::Answer{302, {}, ikinciYer});

    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi()), hizliSinirlar());
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QCOMPARE(bilgi ? bilgi->paket.toString() : QString(), paket.replace(QStringLiteral("{kok}"), kok));
    QVERIFY2(hata.isEmpty() ? denetim.sonHata().isEmpty() : denetim.sonHata().startsWith(hata),
             qPrintable(denetim.sonHata()));
    QCOMPARE(mSunucu->requests().size(), 2);
}

void TestGuncelleme::yeniSurumuBaslat_data()
{
    QTest::addColumn<QByteArray>("komut");
    QTest::addColumn<bool>("basladi");

    // "$0" is the script's own path, so a started program leaves a "b2b.basladi" marker next to
    // itself. An exit code of 3 or a 3 s sleep without a marker both count as not started.
    QTest::newRow("başlayıp bildirir") << QByteArray("touch \"$0.basladi\"") << true;
    QTest::newRow("hemen çıkar") << QByteArray("exit 3") << false;
    QTest::newRow("bildirmeden çalışır") << QByteArray("sleep 3") << false;
}

void TestGuncelleme::yeniSurumuBaslat()
{
    QFETCH(QByteArray, komut);
    QFETCH(bool, basladi);
    // An executable old program that prints "eski", so that the restored version can actually be
    // run below.
    mEskiProgram = program(QStringLiteral("1.0.0.1"), 1000, "echo eski");
    dosyaYaz(programYolu(), mEskiProgram);
    QVERIFY(QFile::setPermissions(programYolu(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray paket = program(QStringLiteral("1.0.0.2"), 1000, komut);
    mSunucu->answer(kManifestYolu, {200, manifest(QStringLiteral("1.0.0.2"), paket), {}});
    mSunucu->answer(kPaketYolu, {200, paket, {}});

    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi()), hizliSinirlar());
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QVERIFY(bilgi);
    QCOMPARE(denetim.guncelle(*bilgi, programYolu()), QString());
    const QString sonuc = denetim.yeniSurumuBaslat(programYolu());

    // The empty result, kurulumBasarisiz and the program bytes all have to agree with basladi. No
    // row may leave the marker file behind.
    QCOMPARE(sonuc.isEmpty(), basladi);
    QCOMPARE(denetim.kurulumBasarisiz(), !basladi);
    QCOMPARE(dosyaIcerigi(programYolu()), basladi ? paket : mEskiProgram);
    QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".basladi")));
    if (basladi)
        return;
    QCOMPARE(sonuc, QStringLiteral("Yeni sürüm başlatılamadı; önceki sürüm geri kondu."));
    // The program put back must still run: exit code 0 and "eski" printed.
    QProcess eski;
    eski.start(programYolu(), {});
    QVERIFY(eski.waitForFinished(5000));
    QCOMPARE(eski.exitCode(), 0);
    QCOMPARE(eski.readAllStandardOutput(), QByteArray("eski\n"));
}

void TestGuncelleme::yayinBetigi()
{
    // The README's recipe: what the script signs is what the program installs.
    const QByteArray paket = program(QStringLiteral("1.0.0.2"));
    dosyaYaz(mKlasor->filePath(QStringLiteral("b2b-1.0.0.2")), paket);
    QProcess betik;
    // The arguments are the script, the private key given by the build, the package file, the
    // tenant, the version, "1" and paketAdresi. The script writes the envelope to stdout, and that
    // output is served unchanged as the manifest.
    betik.start(QStringLiteral("bash"), {QStringLiteral(B2B_YAYIN_BETIGI), QString::fromUtf8(B2B_TEST_GUNCELLEME_OZEL_ANAHTARI),
                                         mKlasor->filePath(QStringLiteral("b2b-1.0.0.2")), QStringLiteral("Morsa"),
                                         QStringLiteral("1.0.0.2"), QStringLiteral("1"), QStringLiteral("paket/b2b")});
    QVERIFY(betik.waitForFinished(10'000));
    QCOMPARE(betik.exitCode(), 0);
    mSunucu->answer(kManifestYolu, {200, betik.readAllStandardOutput(), {}});
    mSunucu->answer(kPaketYolu, {200, paket, {}});

    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi()), hizliSinirlar());
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QVERIFY2(bilgi, qPrintable(denetim.sonHata()));
    // The size the script signed must equal the package size, and the signed bytes must then
    // install.
    QCOMPARE(bilgi->boyut, paket.size());
    QCOMPARE(denetim.guncelle(*bilgi, programYolu()), QString());
    QCOMPARE(dosyaIcerigi(programYolu()), paket);
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestGuncelleme)
#include "tst_guncelleme.moc"
