/*
 * Table-driven tests for the add-to-basket rules in SiparisKurallari::kapat and for the free
 * functions ikiHaneYuvarla, iskontoluFiyat and fiyattanIskonto. Each kapat row builds the rules
 * from a minimum order, a package size, the unit "ADET", a discount limit of 7 and a flag for
 * whether that limit applies. It scripts one yes/no reply, then checks the returned Ret, the kept
 * quantity, the warnings shown and the questions asked. Each row makes its own ScriptedMessages,
 * so no row sees another's messages.
 */
#include "scriptedmessages.h"

#include "basket/siparisekleme.h"

#include <QtTest>

using namespace b2b;

using Ret = SiparisKurallari::Ret;
// Lets Ret serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Ret)

namespace {

// Compared word for word with what the code shows; the "10 ADET" here matches package size 10 and
// the unit passed in kapat().
const QString koliSorusu = QStringLiteral("Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz..");
const QString minimumUyarisi = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
// The 7 in this text is the limit passed as the fourth constructor argument in kapat().
const QString iskontoUyarisi = QStringLiteral("En Fazla Yapabileceğiniz iskonto 7 dır.");
const QString negatifFiyatUyarisi = QStringLiteral("İskontolu fiyat sıfırdan küçük olamaz. İskonto en fazla 100 olabilir.");

} // namespace

/** The add-to-basket rules that need no window: the close rules and the two recomputations. */
class TestSiparisEkleme : public QObject
{
    Q_OBJECT

private slots:
    void kapat_data();
    void kapat();
    void ikiHaneYuvarla_data();
    void ikiHaneYuvarla();
    void yenidenHesapla_data();
    void yenidenHesapla();
};

void TestSiparisEkleme::kapat_data()
{
    QTest::addColumn<int>("minSiparis");
    QTest::addColumn<int>("koli");
    QTest::addColumn<bool>("cepIskKisit");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<Ret>("ret");
    QTest::addColumn<double>("saklanan");
    QTest::addColumn<QStringList>("uyarilar");
    QTest::addColumn<QStringList>("sorular");

    // An empty list means no warning or no question is expected.
    const QStringList yok;
    const QStringList soru{koliSorusu};
    // Package size 10: less than half a package, a full one or whole ones go in as typed.
    for (double m : {3.0, 10.0, 20.0})
        QTest::addRow("package 10, %g: no question", m) << 1 << 10 << false << m << 0.0 << true << Ret::Yok << m << yok << yok;
    // From 5 up, any quantity that is not a whole number of packages asks the question; yes rounds
    // up to the next package, e.g. 12 becomes 20.
    for (auto [m, tamam] : {std::pair{5.0, 10.0}, {9.0, 10.0}, {12.0, 20.0}, {15.0, 20.0}}) {
        QTest::addRow("package 10, %g: yes fills up", m) << 1 << 10 << false << m << 0.0 << true << Ret::Yok << tamam << yok << soru;
        // Answering no keeps the typed quantity, but the question is still recorded.
        QTest::addRow("package 10, %g: no keeps it", m) << 1 << 10 << false << m << 0.0 << false << Ret::Yok << m << yok << soru;
    }
    // With package size 1 every quantity is a whole number of packages.
    QTest::newRow("package 1: never a question") << 1 << 1 << false << 7.0 << 0.0 << true << Ret::Yok << 7.0 << yok << yok;

    // A zero quantity is refused as Miktar without any message.
    QTest::newRow("nothing ordered: silent") << 1 << 10 << false << 0.0 << 0.0 << true << Ret::Miktar << 0.0 << yok << yok;
    // 6 is not a multiple of 4; the expected quantity 0 is never compared because kapat() only
    // checks it when the rule returns Yok.
    QTest::newRow("minimum 4, 6") << 4 << 0 << false << 6.0 << 0.0 << true << Ret::MinimumKati << 0.0
                                  << QStringList{minimumUyarisi} << yok;
    QTest::newRow("minimum 4, 8") << 4 << 0 << false << 8.0 << 0.0 << true << Ret::Yok << 8.0 << yok << yok;
    // A minimum of 0 or below turns the multiple check off.
    QTest::newRow("minimum 0: any quantity") << 0 << 0 << false << 7.0 << 0.0 << true << Ret::Yok << 7.0 << yok << yok;
    QTest::newRow("minimum below 0: any quantity") << -3 << 0 << false << 7.0 << 0.0 << true << Ret::Yok << 7.0 << yok << yok;
    // A refused quantity is never offered a package.
    QTest::newRow("minimum 4, package 10, 6") << 4 << 10 << false << 6.0 << 0.0 << true << Ret::MinimumKati << 0.0
                                              << QStringList{minimumUyarisi} << yok;

    // The limit is inclusive: exactly 7 passes and 7.01 is refused.
    QTest::newRow("discount at the limit") << 1 << 0 << true << 2.0 << 7.0 << true << Ret::Yok << 2.0 << yok << yok;
    QTest::newRow("discount a hundredth over") << 1 << 0 << true << 2.0 << 7.01 << true << Ret::Iskonto << 0.0
                                               << QStringList{iskontoUyarisi} << yok;
    // With the flag off the limit of 7 is not applied, so only the negative-price check remains.
    QTest::newRow("discount over, no limit for the user")
        << 1 << 0 << false << 2.0 << 7.01 << true << Ret::Yok << 2.0 << yok << yok;
    // Without a limit the price may reach 0, never below.
    QTest::newRow("no limit, the whole price") << 1 << 0 << false << 2.0 << 100.0 << true << Ret::Yok << 2.0 << yok << yok;
    QTest::newRow("no limit, a negative price") << 1 << 0 << false << 2.0 << 100.01 << true << Ret::Iskonto << 0.0
                                                << QStringList{negatifFiyatUyarisi} << yok;
    // Quantity 5 with package 10 would ask the question, but the discount refusal comes first, so
    // no question is asked.
    QTest::newRow("no limit, far above the price, package size") << 1 << 10 << false << 5.0 << 250.0 << true
                                                                 << Ret::Iskonto << 0.0 << QStringList{negatifFiyatUyarisi} << yok;

    // Order: quantity, minimum, discount, and the package question only once all passed.
    QTest::newRow("nothing ordered beats the discount")
        << 4 << 10 << true << 0.0 << 50.0 << true << Ret::Miktar << 0.0 << yok << yok;
    QTest::newRow("minimum beats the discount") << 4 << 10 << true << 6.0 << 50.0 << true << Ret::MinimumKati << 0.0
                                                << QStringList{minimumUyarisi} << yok;
    QTest::newRow("discount refused before the package question")
        << 1 << 10 << true << 5.0 << 50.0 << true << Ret::Iskonto << 0.0 << QStringList{iskontoUyarisi} << yok;
}

void TestSiparisEkleme::kapat()
{
    QFETCH(int, minSiparis);
    QFETCH(int, koli);
    QFETCH(bool, cepIskKisit);
    QFETCH(double, miktar);
    QFETCH(double, cepIsk);
    QFETCH(bool, evet);
    QFETCH(Ret, ret);
    QFETCH(double, saklanan);
    QFETCH(QStringList, uyarilar);
    QFETCH(QStringList, sorular);

    // The scripted reply answers any question; rows that ask none simply never use it.
    test::ScriptedMessages mesajlar;
    mesajlar.answer(evet);
    // Arguments are minimum order, package size, unit, discount limit and whether the limit
    // applies to this user.
    const SiparisKurallari kurallar{minSiparis, koli, QStringLiteral("ADET"), 7, cepIskKisit};
    const SiparisKurallari::Kapanis kapanis = kurallar.kapat(miktar, cepIsk);

    QCOMPARE(kapanis.ret, ret);
    // The kept quantity only matters when the line is accepted.
    if (ret == Ret::Yok)
        QCOMPARE(kapanis.miktar, saklanan);
    QCOMPARE(mesajlar.messageTexts(), uyarilar);
    // Every message shown must be a warning, never any other kind.
    for (const auto &m : mesajlar.messages())
        QCOMPARE(m.kind, MesajTuru::Uyari);
    QCOMPARE(mesajlar.questions(), sorular);
}

void TestSiparisEkleme::ikiHaneYuvarla_data()
{
    QTest::addColumn<double>("deger");
    QTest::addColumn<double>("beklenen");
    // Ties go to the even hundredth, judged on the decimal value, not the binary one.
    QTest::newRow("2.675 tie, up to even") << 2.675 << 2.68;
    QTest::newRow("2.665 tie, down to even") << 2.665 << 2.66;
    QTest::newRow("1.005 tie, down to even") << 1.005 << 1.0;
    QTest::newRow("0.135 tie, up to even") << 0.135 << 0.14;
    QTest::newRow("-2.675 tie, negative") << -2.675 << -2.68;
    QTest::newRow("2.6749 below the tie") << 2.6749 << 2.67;
    QTest::newRow("2.67501 above the tie") << 2.67501 << 2.68;
    // 1234567.125 is an exact binary value, and the tie goes to the even 2.
    QTest::newRow("large amount") << 1234567.125 << 1234567.12;
    QTest::newRow("rounds to zero") << -0.004 << 0.0;
    // 9.995 rounds up into the units, giving 10.00.
    QTest::newRow("carry into the units") << 9.995 << 10.0;
}

void TestSiparisEkleme::ikiHaneYuvarla()
{
    QFETCH(double, deger);
    QFETCH(double, beklenen);
    // The namespace prefix is needed because the test method of the same name hides the free
    // function inside the class.
    QCOMPARE(b2b::ikiHaneYuvarla(deger), beklenen);
}

void TestSiparisEkleme::yenidenHesapla_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("cepIsk");
    QTest::addColumn<double>("fiyat");
    QTest::addColumn<double>("fiyattanIskonto");

    // net × (100 − discount) / 100 and 100 − price × 100 / net.
    QTest::newRow("no discount") << 85.5 << 0.0 << 85.5 << 0.0;
    // 85.5 × 95 / 100 = 81.225 rounds to the even 81.22; then 100 − 81.22 × 100 / 85.5 = 5.0058,
    // which rounds to 5.01.
    QTest::newRow("price tie 81.225 to even") << 85.5 << 5.0 << 81.22 << 5.01;
    // 10.07 × 50 / 100 = 5.035, which rounds to the even 5.04; then 100 − 504 / 10.07 = 49.9503,
    // which rounds to 49.95.
    QTest::newRow("price tie 5.035 up") << 10.07 << 50.0 << 5.04 << 49.95;
    // 40 × 99.67 / 100 = 39.868, which rounds to 39.87; then 100 − 3987 / 40 = 0.325, which rounds
    // to the even 0.32.
    QTest::newRow("discount tie 0.325 to even") << 40.0 << 0.33 << 39.87 << 0.32;
    // 3 × 33.33 / 100 = 0.9999 rounds to 1.00, and 100 − 100 / 3 = 66.666… rounds to 66.67.
    QTest::newRow("repeating decimal") << 3.0 << 66.67 << 1.0 << 66.67;
    // 80 × 112.5 / 100 = 90, and 100 − 9000 / 80 = −12.5, so the two formulas invert each other
    // for a negative discount too.
    QTest::newRow("price above net: negative discount") << 80.0 << -12.5 << 90.0 << -12.5;
    // A net price of 0 gives price 0 and discount 0 rather than a division by zero.
    QTest::newRow("net price 0: no discount") << 0.0 << 20.0 << 0.0 << 0.0;
}

void TestSiparisEkleme::yenidenHesapla()
{
    QFETCH(double, net);
    QFETCH(double, cepIsk);
    QFETCH(double, fiyat);
    QFETCH(double, fiyattanIskonto);
    QCOMPARE(iskontoluFiyat(net, cepIsk), fiyat);
    // b2b:: is required because QFETCH declared a local variable named fiyattanIskonto.
    QCOMPARE(b2b::fiyattanIskonto(net, fiyat), fiyattanIskonto);
}

// Builds a main that creates a QCoreApplication, with no GUI, and runs every private slot.
QTEST_GUILESS_MAIN(TestSiparisEkleme)
#include "tst_siparisekleme.moc"
