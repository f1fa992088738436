/*
 * Checks what SurumDenetimi::giristeGuncelle does at login for the offers an HttpStandIn serves.
 * init writes Ayarlar.ini with only the server address, so the build's key does the verifying, and
 * places a program "b2b" of the running version. denetim() builds a SurumDenetimi with short
 * bounds and that program path; its callback counts calls into mBitirildi. ScriptedMessages
 * captures the messages shown. Each row checks the return value, the captured messages in order,
 * and that the program file is unchanged.
 */
#include "guncellemefikstur.h"
#include "httpstandin.h"
#include "scriptedmessages.h"

#include "update/surumdenetimi.h"
#include "core/inifile.h"
#include "core/tproperties.h"
#include "core/version.h"
#include "db/database.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace b2b;
using namespace b2b::test;

namespace {

constexpr char kManifestYolu[] = "/guncelleme/Morsa/guncelleme.json";
constexpr char kPaketYolu[] = "/guncelleme/Morsa/paket/b2b";

/** The running version with its build number one higher. */
QString sonrakiSurum()
{
    QStringList parcalar = programVersiyonu().split(QLatin1Char('.'));
    parcalar.last() = QString::number(parcalar.last().toInt() + 1);
    return parcalar.join(QLatin1Char('.'));
}

} // namespace

/**
 * What the user meets at login when the update server offers something: only a verified
 * package that this machine failed to install closes the login window.
 */
class TestSurumDenetimi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dogrulanmayanGirisiKapatmaz_data();
    void dogrulanmayanGirisiKapatmaz();
    void dogrulanmisTeklif_data();
    void dogrulanmisTeklif();

private:
    std::unique_ptr<SurumDenetimi> denetim();

    std::unique_ptr<QTemporaryDir> mKlasor;
    std::unique_ptr<HttpStandIn> mSunucu;
    std::unique_ptr<TProperties> mProps;
    Database mDb; // the login check does not reach the database
    QByteArray mProgram;
    // How many times SurumDenetimi's callback ran; reset in init so every row starts at zero.
    int mBitirildi = 0;
};

void TestSurumDenetimi::initTestCase()
{
    if (!yayinciAnahtari())
        QSKIP("this build carries a tenant's real update key; its fixtures need the test key");
}

void TestSurumDenetimi::init()
{
    mKlasor = std::make_unique<QTemporaryDir>();
    QVERIFY(mKlasor->isValid());
    mSunucu = std::make_unique<HttpStandIn>();
    QVERIFY(IniYaz(mKlasor->filePath(QStringLiteral("Ayarlar.ini")), QStringLiteral("Guncelleme"),
                   QStringLiteral("Adres"), QStringLiteral("http://127.0.0.1:%1/guncelleme").arg(mSunucu->port())));
    mProps = std::make_unique<TProperties>(mKlasor->path());
    // The file matches the running version, so the only newer version ever offered is the one the
    // rows serve.
    mProgram = program(programVersiyonu(), 1000);
    QFile dosya(mKlasor->filePath(QStringLiteral("b2b")));
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    QCOMPARE(dosya.write(mProgram), mProgram.size());
    mBitirildi = 0;
}

std::unique_ptr<SurumDenetimi> TestSurumDenetimi::denetim()
{
    // The callback only counts; the rows expect it never to be called, even when giristeGuncelle
    // returns true.
    auto surum = std::make_unique<SurumDenetimi>(mDb, *mProps, [this] { ++mBitirildi; }, nullptr);
    GuncellemeSinirlari sinirlar;
    // Short deadlines keep the silent-server row fast.
    sinirlar.manifestSuresiMs = 500;
    sinirlar.paketTabanSuresiMs = 1000;
    surum->setSinirlar(sinirlar);
    surum->setProgramYolu(mKlasor->filePath(QStringLiteral("b2b")));
    return surum;
}

void TestSurumDenetimi::dogrulanmayanGirisiKapatmaz_data()
{
    QTest::addColumn<HttpStandIn::Answer>("cevap");
    QTest::addColumn<QString>("neden");

    const QByteArray paket = program(sonrakiSurum());
    const Bildirim bildirim{sonrakiSurum(), paket};
    // A local key is enough, because its manifest is signed right here in the data function.
    const Anahtar yabanci = anahtarUret();
    HttpStandIn::Answer sessiz;
    sessiz.silent = true;
    QTest::newRow("sahte imza") << HttpStandIn::Answer{200, manifest(bildirim, yabanci.get()), {}}
                                << "Güncelleme bildiriminin imzası doğrulanamadı.";
    QTest::newRow("imzasız") << HttpStandIn::Answer{200, zarf(bildirim.metin(), {}), {}}
                             << "Güncelleme bildirimi okunamadı ya da imzasız.";
    QTest::newRow("bozuk") << HttpStandIn::Answer{200, "{\"bildirim\":", {}} << "Güncelleme bildirimi okunamadı";
    QTest::newRow("başka firmanın")
        << HttpStandIn::Answer{200, manifest({sonrakiSurum(), paket, QStringLiteral("paket/b2b"), QStringLiteral("Baska")}), {}}
        << "Güncelleme bildirimi bu firmanın değil (Baska).";
    QTest::newRow("sunucu yanıt vermiyor") << sessiz << "İndirilemedi:";
    QTest::newRow("manifest yok") << HttpStandIn::Answer{404, "yok", {}} << "İndirilemedi:";
}

void TestSurumDenetimi::dogrulanmayanGirisiKapatmaz()
{
    QFETCH(HttpStandIn::Answer, cevap);
    QFETCH(QString, neden);
    mSunucu->answer(kManifestYolu, cevap);
    ScriptedMessages mesajlar;
    const auto surum = denetim();

    QVERIFY(!surum->giristeGuncelle());
    // A second look in the same run says nothing more.
    QVERIFY(!surum->giristeGuncelle());
    QCOMPARE(mesajlar.messages().size(), 1);
    const QString metin = mesajlar.messages().constFirst().text;
    // The captured message starts with a fixed prefix followed by the reason from the checker.
    QVERIFY2(metin.startsWith(QStringLiteral("Program güncellemesi denetlenemedi: ") + neden), qPrintable(metin));
    QCOMPARE(mBitirildi, 0);
    QCOMPARE(dosyaIcerigi(mKlasor->filePath(QStringLiteral("b2b"))), mProgram);
}

void TestSurumDenetimi::dogrulanmisTeklif_data()
{
    QTest::addColumn<QByteArray>("sunulanPaket");
    QTest::addColumn<QByteArray>("gelenPaket");
    QTest::addColumn<bool>("kapanir");
    QTest::addColumn<QStringList>("mesajlar");

    const QByteArray baskaSurum = program(QStringLiteral("9.9.9.9"));
    const QByteArray dogru = program(sonrakiSurum());
    // Signed and intact, but not the program it names: this machine cannot install it.
    QTest::newRow("kurulamıyor") << baskaSurum << baskaSurum << true
                                 << QStringList{QStringLiteral("Paketteki program %1 sürümü değil (9.9.9.9).").arg(sonrakiSurum()),
                                                QStringLiteral("Güncelleme başarısız..")};
    // Replacing "b2b" in the package bytes changes its digest, so verification rejects the
    // download and the login goes on.
    QTest::newRow("paket bozuk geldi") << dogru << QByteArray(dogru).replace("b2b", "xyz") << false
                                       << QStringList{QStringLiteral("İndirilen paketin SHA-256 özeti bildirilenle aynı değil.")};
    // No answer at the package path, so the download fails.
    QTest::newRow("paket yok") << dogru << QByteArray() << false << QStringList{QStringLiteral("İndirilemedi:")};
}

void TestSurumDenetimi::dogrulanmisTeklif()
{
    QFETCH(QByteArray, sunulanPaket);
    QFETCH(QByteArray, gelenPaket);
    QFETCH(bool, kapanir);
    QFETCH(QStringList, mesajlar);
    mSunucu->answer(kManifestYolu, {200, manifest({sonrakiSurum(), sunulanPaket}), {}});
    // The package path gets an answer only when the row supplies bytes.
    if (!gelenPaket.isEmpty())
        mSunucu->answer(kPaketYolu, {200, gelenPaket, {}});
    ScriptedMessages kayit;
    const auto surum = denetim();

    QCOMPARE(surum->giristeGuncelle(), kapanir);
    QCOMPARE(kayit.messages().size(), mesajlar.size());
    for (int i = 0; i < mesajlar.size(); ++i)
        QVERIFY2(kayit.messages().at(i).text.startsWith(mesajlar.at(i)), qPrintable(kayit.messages().at(i).text));
    // No row may replace the program or leave "b2b.new" behind, not even the one that returns
    // true.
    QCOMPARE(dosyaIcerigi(mKlasor->filePath(QStringLiteral("b2b"))), mProgram);
    QVERIFY(!QFile::exists(mKlasor->filePath(QStringLiteral("b2b.new"))));
}

QTEST_MAIN(TestSurumDenetimi)
#include "tst_surumdenetimi.moc"
