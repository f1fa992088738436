#include "httpstandin.h"

#include "update/guncelleme.h"
#include "core/inifile.h"
#include "core/tproperties.h"
#include "core/version.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

using namespace b2b;

namespace {

using Anahtar = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Anahtar anahtarUret()
{
    return Anahtar(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
}

QByteArray imzala(const QByteArray &veri, EVP_PKEY *anahtar)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const auto *bytes = reinterpret_cast<const unsigned char *>(veri.constData());
    size_t uzunluk = 0;
    if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, anahtar) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &uzunluk, bytes, size_t(veri.size())) != 1)
        qFatal("cannot sign");
    QByteArray imza(qsizetype(uzunluk), '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(imza.data()), &uzunluk, bytes,
                       size_t(veri.size()))
        != 1)
        qFatal("cannot sign");
    return imza.left(qsizetype(uzunluk));
}

QByteArray acikAnahtarPem(EVP_PKEY *anahtar)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), anahtar);
    char *data = nullptr;
    const long uzunluk = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, uzunluk);
}

/** An executable as the update server keeps it: some code and the version marker. */
QByteArray program(const QString &versiyon, qsizetype boyut = 200'000)
{
    QByteArray bytes = "#!/bin/sh\necho b2b\nexit 0\n";
    bytes += QByteArray(kVersiyonIsareti) + versiyon.toLatin1() + '\0';
    while (bytes.size() < boyut)
        bytes += QByteArray::number(bytes.size(), 36);
    return bytes;
}

QByteArray dosyaIcerigi(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void dosyaYaz(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

QByteArray manifest(const QString &versiyon, const QByteArray &paket, const QByteArray &imza = {},
                    const QString &paketAdresi = QStringLiteral("paket/b2b"))
{
    QJsonObject nesne{{QStringLiteral("versiyon"), versiyon},
                      {QStringLiteral("paket"), paketAdresi},
                      {QStringLiteral("sha256"),
                       QString::fromLatin1(QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex())}};
    if (!imza.isEmpty())
        nesne.insert(QStringLiteral("imza"), QString::fromLatin1(imza.toBase64()));
    return QJsonDocument(nesne).toJson();
}

quint16 kapaliPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    return server.serverPort();
}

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

private:
    /** [Guncelleme] of Ayarlar.ini in the test folder, read back the way the program does. */
    GuncellemeAyarlari ayarlar(const QString &adres, const QString &acikAnahtar = QString()) const;
    QString sunucuAdresi() const;
    QString programYolu() const { return mKlasor->filePath(QStringLiteral("b2b")); }

    std::unique_ptr<QTemporaryDir> mKlasor;
    std::unique_ptr<test::HttpStandIn> mSunucu;
    QByteArray mEskiProgram;
};

void TestGuncelleme::init()
{
    mKlasor = std::make_unique<QTemporaryDir>();
    QVERIFY(mKlasor->isValid());
    mSunucu = std::make_unique<test::HttpStandIn>();
    mEskiProgram = program(QStringLiteral("1.0.0.1"), 1000);
    dosyaYaz(programYolu(), mEskiProgram);
    // Not executable: the installed program must be whatever the old one was.
    QVERIFY(QFile::setPermissions(programYolu(), QFile::ReadOwner | QFile::WriteOwner));
}

GuncellemeAyarlari TestGuncelleme::ayarlar(const QString &adres, const QString &acikAnahtar) const
{
    const QString ini = mKlasor->filePath(QStringLiteral("Ayarlar.ini"));
    if (!IniYaz(ini, QStringLiteral("Guncelleme"), QStringLiteral("Adres"), adres)
        || !IniYaz(ini, QStringLiteral("Guncelleme"), QStringLiteral("AcikAnahtar"), acikAnahtar))
        qFatal("cannot write Ayarlar.ini");
    return GuncellemeAyarlari::oku(TProperties(mKlasor->path()));
}

QString TestGuncelleme::sunucuAdresi() const
{
    return QStringLiteral("http://127.0.0.1:%1/guncelleme").arg(mSunucu->port());
}

void TestGuncelleme::yeniSurumVar_data()
{
    QTest::addColumn<QString>("adres");
    QTest::addColumn<QByteArray>("govde");
    QTest::addColumn<QString>("calisan");
    QTest::addColumn<QString>("sunulan");

    const QByteArray paket = program(QStringLiteral("1.0.0.2"));
    const QString sunucu = QStringLiteral("{sunucu}");
    QTest::newRow("daha yeni") << sunucu << manifest(QStringLiteral("1.0.0.2"), paket) << "1.0.0.1" << "1.0.0.2";
    QTest::newRow("parçalar sayı olarak") << sunucu << manifest(QStringLiteral("1.0.0.10"), paket) << "1.0.0.9"
                                          << "1.0.0.10";
    QTest::newRow("önce üst parça") << sunucu << manifest(QStringLiteral("2.0.0.0"), paket) << "1.9.9.9" << "2.0.0.0";
    QTest::newRow("aynı sürüm") << sunucu << manifest(QStringLiteral("1.0.0.1"), paket) << "1.0.0.1" << "";
    QTest::newRow("eski sürüm") << sunucu << manifest(QStringLiteral("1.0.0.9"), paket) << "1.0.1.0" << "";
    QTest::newRow("sunucu tanımsız") << "" << manifest(QStringLiteral("1.0.0.2"), paket) << "1.0.0.1" << "";
    QTest::newRow("ulaşılamıyor") << QStringLiteral("http://127.0.0.1:%1/guncelleme").arg(kapaliPort())
                                  << QByteArray() << "1.0.0.1" << "";
    QTest::newRow("manifest yok") << QStringLiteral("{sunucu}/baska") << manifest(QStringLiteral("1.0.0.2"), paket)
                                  << "1.0.0.1" << "";
    QTest::newRow("JSON değil") << sunucu << QByteArray("<html>bakımda</html>") << "1.0.0.1" << "";
    QTest::newRow("üç parçalı sürüm") << sunucu << manifest(QStringLiteral("1.0.2"), paket) << "1.0.0.1" << "";
    QTest::newRow("özet eksik") << sunucu << QByteArray(R"({"versiyon":"1.0.0.2","paket":"paket/b2b"})")
                                << "1.0.0.1" << "";
    QTest::newRow("özet onaltılık değil")
        << sunucu << manifest(QStringLiteral("1.0.0.2"), paket).replace("\"sha256\": \"", "\"sha256\": \"z")
        << "1.0.0.1" << "";
    QTest::newRow("imza base64 değil")
        << sunucu << manifest(QStringLiteral("1.0.0.2"), paket).replace("\"sha256\"", "\"imza\": \"*?*\", \"sha256\"")
        << "1.0.0.1" << "";
}

void TestGuncelleme::yeniSurumVar()
{
    QFETCH(QString, adres);
    QFETCH(QByteArray, govde);
    QFETCH(QString, calisan);
    QFETCH(QString, sunulan);
    mSunucu->answer(kManifestYolu, {200, govde, {}});

    GuncellemeDenetimi denetim(ayarlar(adres.replace(QStringLiteral("{sunucu}"), sunucuAdresi())));
    const auto bilgi = denetim.yeniSurumVar(calisan);
    QCOMPARE(bilgi ? bilgi->versiyon : QString(), sunulan);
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
    mSunucu->answer(kManifestYolu, {200, manifest(QStringLiteral("1.0.0.2"), "x", {}, paket), {}});

    GuncellemeDenetimi denetim(ayarlar(adres.replace(QStringLiteral("{sunucu}"), sunucuAdresi())));
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QVERIFY(bilgi);
    QCOMPARE(bilgi->paket.toString(),
             beklenen.replace(QStringLiteral("{sunucu}"), sunucuAdresi()).replace(QStringLiteral("{kok}"), kok));
    QCOMPARE(mSunucu->requests().size(), 1);
    QVERIFY(mSunucu->requests().constFirst().startsWith(QByteArray("GET ") + kManifestYolu + " HTTP/1.1\r\n"));
}

enum class Imza { Yok, Dogru, Yabanci };

void TestGuncelleme::guncelle_data()
{
    QTest::addColumn<QByteArray>("paket");
    QTest::addColumn<bool>("ozetBozuk");
    QTest::addColumn<Imza>("imza");
    QTest::addColumn<bool>("anahtarli");
    QTest::addColumn<qsizetype>("kesilme");
    QTest::addColumn<bool>("iptalEt");
    QTest::addColumn<QString>("hata");

    const QByteArray yeni = program(QStringLiteral("1.0.0.2"));
    QTest::newRow("kurulur") << yeni << false << Imza::Yok << false << qsizetype(-1) << false << "";
    QTest::newRow("imzalı, anahtarla kurulur") << yeni << false << Imza::Dogru << true << qsizetype(-1) << false << "";
    QTest::newRow("özet tutmuyor") << yeni << true << Imza::Yok << false << qsizetype(-1) << false
                                   << "İndirilen paketin SHA-256 özeti bildirilenle aynı değil.";
    QTest::newRow("yarıda kesildi") << yeni << false << Imza::Yok << false << qsizetype(70'000) << false
                                    << "İndirilemedi:";
    QTest::newRow("iptal edildi") << yeni << false << Imza::Yok << false << qsizetype(-1) << true
                                  << "İndirme iptal edildi.";
    QTest::newRow("başka anahtarın imzası") << yeni << false << Imza::Yabanci << true << qsizetype(-1) << false
                                            << "Paketin imzası doğrulanamadı.";
    QTest::newRow("anahtar varken imzasız") << yeni << false << Imza::Yok << true << qsizetype(-1) << false
                                            << "Paket imzasız; imzasız paket kurulmaz.";
    QTest::newRow("paket başka sürüm") << program(QStringLiteral("1.0.0.3")) << false << Imza::Yok << false
                                       << qsizetype(-1) << false << "Paketteki program 1.0.0.2 sürümü değil (1.0.0.3).";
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

    const Anahtar anahtar = anahtarUret();
    const Anahtar yabanci = anahtarUret();
    QVERIFY(anahtar && yabanci);
    dosyaYaz(mKlasor->filePath(QStringLiteral("guncelleme.pem")), acikAnahtarPem(anahtar.get()));
    const QByteArray imzaBaytlari = imza == Imza::Yok      ? QByteArray()
                                    : imza == Imza::Dogru ? imzala(paket, anahtar.get())
                                                          : imzala(paket, yabanci.get());
    mSunucu->answer(kManifestYolu,
                    {200, manifest(QStringLiteral("1.0.0.2"), ozetBozuk ? paket + "!" : paket, imzaBaytlari), {}});
    mSunucu->answer(kPaketYolu, {200, paket, {}, kesilme});

    // A relative key path lies in the program folder.
    GuncellemeDenetimi denetim(ayarlar(sunucuAdresi(), anahtarli ? QStringLiteral("guncelleme.pem") : QString()));
    const auto bilgi = denetim.yeniSurumVar(QStringLiteral("1.0.0.1"));
    QVERIFY(bilgi);
    QList<std::pair<qint64, qint64>> ilerleme;
    const QString sonuc = denetim.guncelle(*bilgi, programYolu(), [&](qint64 alinan, qint64 toplam) {
        ilerleme.append({alinan, toplam});
        if (iptalEt)
            denetim.iptal();
    });

    QVERIFY2(hata.isEmpty() ? sonuc.isEmpty() : sonuc.startsWith(hata), qPrintable(sonuc));
    QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".new")));
    if (!hata.isEmpty()) {
        QCOMPARE(dosyaIcerigi(programYolu()), mEskiProgram);
        QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".old")));
        return;
    }
    QCOMPARE(dosyaIcerigi(programYolu()), paket);
    QVERIFY(QFileInfo(programYolu()).isExecutable());
    QCOMPARE(VersiyonAl(programYolu()), QStringLiteral("1.0.0.2"));
    QCOMPARE(dosyaIcerigi(programYolu() + QStringLiteral(".old")), mEskiProgram);
    QVERIFY(!ilerleme.isEmpty());
    QCOMPARE(ilerleme.constLast(), std::make_pair(qint64(paket.size()), qint64(paket.size())));
}

void TestGuncelleme::ikinciGuncellemeOncekiniSaklar()
{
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
    QCOMPARE(VersiyonAl(programYolu() + QStringLiteral(".old")), QStringLiteral("1.0.0.2"));
    QVERIFY(!denetim.yeniSurumVar(VersiyonAl(programYolu())));
}

void TestGuncelleme::sifresizKanalAnahtarsizReddedilir()
{
    // An address of another machine over plain HTTP and no key: nothing is even downloaded.
    GuncellemeDenetimi denetim(ayarlar(QStringLiteral("http://192.0.2.10/guncelleme")));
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
    QVERIFY(GuncellemeyiKur(paket, QStringLiteral("1.0.0.2"), programYolu()).startsWith(QStringLiteral("Önceki sürüm silinemedi")));
    QCOMPARE(dosyaIcerigi(programYolu()), mEskiProgram);
    QVERIFY(!QFile::exists(programYolu() + QStringLiteral(".new")));
}

QTEST_GUILESS_MAIN(TestGuncelleme)
#include "tst_guncelleme.moc"
