/*
 * Tests the start-up and close sequences against KayitliPencere, a window that records the name of
 * each step in adimlar instead of doing any work. For start-up, BaslangicSirasi::calistir runs the
 * steps while ProgramState says whether a password change is due, and the window clears
 * GirisBasarili at the step named by bitiren; the expected list shows the sequence stopping there
 * and calling baslangictanCik. For closing, KapanisSirasi::kapatilabilir decides from the login
 * state, the basket setting and the scripted answer whether to close, and only then does kapat run
 * the logout, stop and disconnect steps.
 */
#include "core/baslangicsirasi.h"
#include "core/programstate.h"
#include "core/tproperties.h"
#include "scriptedmessages.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace b2b;

namespace {

/** Writes down every step in order; a named step ends the program the way a real one would. */
class KayitliPencere final : public AnaPencereAdimlari
{
public:
    // The state shared with the sequence under test; adim writes GirisBasarili into it.
    ProgramState durum;
    QStringList adimlar;
    /** The step that clears GirisBasarili; "giris" fails the login itself. */
    QString bitiren;
    // The count sepetUrunSayisi reports.
    int sepettekiUrun = 0;
    /** The logout fails, as on a connection that broke. */
    bool cikisHatasi = false;

    void girisYap() override { adim(QStringLiteral("giris"), true); }
    void zorunluSifreDegisimi() override { adim(QStringLiteral("sifre")); }
    void sunucuMesajlariniYukle() override { adim(QStringLiteral("mesajlar")); }
    void sunucuAyarlariniYukle() override { adim(QStringLiteral("ayarlar")); }
    void cariSecimi() override { adim(QStringLiteral("cari")); }
    void programPasifKontrol() override { adim(QStringLiteral("pasif")); }
    void sayfalariHazirla() override { adim(QStringLiteral("sayfalar")); }
    void izgaraAyarlariniYukle() override { adim(QStringLiteral("izgara")); }
    void firmaAyarlari() override { adim(QStringLiteral("firma")); }
    void kullaniciIzinleriVeKilitler() override { adim(QStringLiteral("izinler")); }
    void ozelYaslandirmaGoster() override { adim(QStringLiteral("yaslandirma")); }
    void varlikDenetiminiBaslat() override { adim(QStringLiteral("varlik")); }
    void surumKontrol() override { adim(QStringLiteral("surum")); }
    void periyodikIsleriBaslat() override { adim(QStringLiteral("periyodik")); }
    // Recorded directly rather than through adim, so it never touches the login state.
    void baslangictanCik() override { adimlar.append(QStringLiteral("cik")); }

    int sepetUrunSayisi() override { return sepettekiUrun; }
    void sepetiGoster() override { adimlar.append(QStringLiteral("sepet")); }
    void cikisBildir() override
    {
        adimlar.append(QStringLiteral("logout"));
        if (cikisHatasi)
            throw std::runtime_error("server closed the connection");
    }
    void isleriDurdur() override { adimlar.append(QStringLiteral("durdur")); }
    void baglantiyiKapat() override { adimlar.append(QStringLiteral("baglantiKapat")); }

private:
    // Appends the step, then sets the login state: the login step succeeds unless bitiren names
    // it, and any other step clears GirisBasarili only when bitiren names it. With bitiren 'cari',
    // for example, the steps run until 'cari' clears the flag.
    void adim(const QString &ad, bool giris = false)
    {
        adimlar.append(ad);
        if (giris)
            durum.GirisBasarili = bitiren != ad;
        else if (bitiren == ad)
            durum.GirisBasarili = false;
    }
};

// The full start-up order when no password change is due; otherwise 'sifre' comes right after
// 'giris'.
const QStringList kTumAdimlar = {
    QStringLiteral("giris"),    QStringLiteral("mesajlar"), QStringLiteral("ayarlar"), QStringLiteral("cari"),
    QStringLiteral("pasif"),    QStringLiteral("sayfalar"), QStringLiteral("izgara"),  QStringLiteral("firma"),
    QStringLiteral("izinler"),  QStringLiteral("yaslandirma"), QStringLiteral("varlik"), QStringLiteral("surum"),
    QStringLiteral("periyodik"),
};

} // namespace

/** The order of start-up and close, and where each stops. */
class TestBaslangicSirasi : public QObject
{
    Q_OBJECT

private slots:
    void baslangic_data()
    {
        QTest::addColumn<QString>("bitiren");
        QTest::addColumn<bool>("sifreZorunlu");
        QTest::addColumn<QStringList>("beklenen");

        QTest::newRow("every step in order") << QString() << false << kTumAdimlar;
        QStringList sifreli = kTumAdimlar;
        sifreli.insert(1, QStringLiteral("sifre"));
        QTest::newRow("initial password changed first") << QString() << true << sifreli;
        // A refused login goes straight to cik, so the password step is skipped even though it is
        // required.
        QTest::newRow("login refused") << "giris" << true << QStringList{QStringLiteral("giris"), QStringLiteral("cik")};
        // Each step that can end the program ends the start-up right after it.
        for (const char *adim : {"mesajlar", "ayarlar", "cari", "pasif", "sayfalar", "izinler", "surum", "periyodik"}) {
            const QString ad = QString::fromLatin1(adim);
            // Example: 'cari' gives giris, mesajlar, ayarlar, cari, then cik.
            QStringList kisa = kTumAdimlar.mid(0, kTumAdimlar.indexOf(ad) + 1);
            kisa.append(QStringLiteral("cik"));
            QTest::addRow("ended by %s", adim) << ad << false << kisa;
        }
    }

    void baslangic()
    {
        QFETCH(QString, bitiren);
        QFETCH(bool, sifreZorunlu);
        QFETCH(QStringList, beklenen);
        KayitliPencere pencere;
        pencere.bitiren = bitiren;
        pencere.durum.SifreDegistirmeZorunlu = sifreZorunlu;

        // The window and the state are separate arguments, though here both refer to the same
        // ProgramState.
        BaslangicSirasi::calistir(pencere, pencere.durum);

        QCOMPARE(pencere.adimlar, beklenen);
    }

    void kapanis_data()
    {
        QTest::addColumn<bool>("girisVar");
        QTest::addColumn<bool>("sepetSorgu");
        QTest::addColumn<int>("sepettekiUrun");
        QTest::addColumn<bool>("cevap");
        QTest::addColumn<QStringList>("sorular");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<bool>("kapanir");
        QTest::addColumn<bool>("cikisHatasi");

        const QString cikis = QStringLiteral("Programdan çıkılacak eminmisiniz?.");
        const QString sepet = QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.");
        const QStringList kapanis = {QStringLiteral("logout"), QStringLiteral("durdur"), QStringLiteral("baglantiKapat")};
        // Without a login nothing is asked, even with a full basket and the basket question
        // switched on.
        QTest::newRow("forced exit: no question, logged out")
            << false << true << 3 << false << QStringList{} << kapanis << true << false;
        // A logout that throws still lets durdur and baglantiKapat run.
        QTest::newRow("forced exit whose logout fails still closes")
            << false << false << 0 << false << QStringList{} << kapanis << true << true;
        QTest::newRow("yes") << true << false << 0 << true << QStringList{cikis} << kapanis << true << false;
        // Answering no to the exit question closes nothing and runs no step.
        QTest::newRow("no") << true << false << 3 << false << QStringList{cikis} << QStringList{} << false << false;
        // With items in the basket and the basket question on, only the basket question is asked,
        // not the exit question.
        QTest::newRow("basket question, yes") << true << true << 3 << true << QStringList{sepet} << kapanis << true << false;
        QTest::newRow("basket question, no: the basket instead")
            << true << true << 3 << false << QStringList{sepet} << QStringList{QStringLiteral("sepet")} << false << false;
        QTest::newRow("basket question on, basket empty")
            << true << true << 0 << true << QStringList{cikis} << kapanis << true << false;
    }

    void kapanis()
    {
        QFETCH(bool, girisVar);
        QFETCH(bool, sepetSorgu);
        QFETCH(int, sepettekiUrun);
        QFETCH(bool, cevap);
        QFETCH(QStringList, sorular);
        QFETCH(QStringList, beklenen);
        QFETCH(bool, kapanir);
        QFETCH(bool, cikisHatasi);
        test::ScriptedMessages mesajlar;
        // Every question the sequence asks gets cevap as its answer and is recorded for the check
        // below.
        mesajlar.answer(cevap);
        QTemporaryDir klasor;
        // TProperties gets a temporary folder, which QTemporaryDir removes when the test ends.
        TProperties props(klasor.path());
        props.IsSepetSorgu = sepetSorgu;
        KayitliPencere pencere;
        pencere.durum.GirisBasarili = girisVar;
        pencere.sepettekiUrun = sepettekiUrun;
        pencere.cikisHatasi = cikisHatasi;

        // kapat runs only when closing is allowed, so after a refusal adimlar holds at most the
        // basket step.
        const bool kapanabilir = KapanisSirasi::kapatilabilir(pencere, pencere.durum, props);
        if (kapanabilir)
            KapanisSirasi::kapat(pencere);

        QCOMPARE(kapanabilir, kapanir);
        QCOMPARE(mesajlar.questions(), sorular);
        QCOMPARE(pencere.adimlar, beklenen);
    }
};

QTEST_GUILESS_MAIN(TestBaslangicSirasi)
#include "tst_baslangicsirasi.moc"
