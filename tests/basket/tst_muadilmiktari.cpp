/*
 * Table-driven test of muadilMiktariDenetle, which classifies a requested quantity against a
 * product's minimum as Ekle, KatDegil or Yok. Each row of denetle_data feeds denetle one quantity,
 * one minimum and the expected outcome, and denetle compares the outcome with QCOMPARE.
 */
#include "basket/muadilmiktari.h"

#include <QtTest>

using namespace b2b;

// Lets MuadilMiktari serve as a QTest column type and be fetched with QFETCH.
Q_DECLARE_METATYPE(b2b::MuadilMiktari)

/** The add rule of the equivalents dialog: multiple of the minimum first, then at least 1. */
class TestMuadilMiktari : public QObject
{
    Q_OBJECT

private slots:
    void denetle_data();
    void denetle();
};

void TestMuadilMiktari::denetle_data()
{
    QTest::addColumn<long long>("miktar");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<MuadilMiktari>("beklenen");

    const auto ekle = MuadilMiktari::Ekle;
    const auto katDegil = MuadilMiktari::KatDegil;
    const auto yok = MuadilMiktari::Yok;
    QTest::newRow("min 5: 12 warns") << 12LL << 5.0 << katDegil;
    QTest::newRow("min 5: 10 is added") << 10LL << 5.0 << ekle;
    // Zero and negative quantities give Yok whatever the minimum, so -5 is Yok even though it is a
    // multiple of 5.
    QTest::newRow("min 5: 0 does nothing") << 0LL << 5.0 << yok;
    QTest::newRow("min 5: the minimum itself") << 5LL << 5.0 << ekle;
    QTest::newRow("min 5: 1 below the minimum warns") << 1LL << 5.0 << katDegil;
    QTest::newRow("min 5: negative multiple is nothing") << -5LL << 5.0 << yok;
    QTest::newRow("min 1: any whole quantity") << 7LL << 1.0 << ekle;
    // A fractional minimum counts as its ceiling: 2.5 becomes 3, so 6 is added and 5 warns.
    // Likewise 0.4 becomes 1, which accepts 3.
    QTest::newRow("min 2.5 rounds up to 3: 6") << 6LL << 2.5 << ekle;
    QTest::newRow("min 2.5 rounds up to 3: 5 warns") << 5LL << 2.5 << katDegil;
    QTest::newRow("min 0.4 rounds up to 1") << 3LL << 0.4 << ekle;
    // A minimum of 0 or below imposes no multiple, yet a quantity of 0 is still Yok.
    QTest::newRow("min 0: no multiple") << 7LL << 0.0 << ekle;
    QTest::newRow("min 0: still not 0") << 0LL << 0.0 << yok;
    QTest::newRow("min -4: no multiple") << 3LL << -4.0 << ekle;
    QTest::newRow("large multiple") << 1000000LL << 250.0 << ekle;
}

void TestMuadilMiktari::denetle()
{
    QFETCH(long long, miktar);
    QFETCH(double, minimum);
    QFETCH(MuadilMiktari, beklenen);
    QCOMPARE(muadilMiktariDenetle(miktar, minimum), beklenen);
}

QTEST_APPLESS_MAIN(TestMuadilMiktari)

#include "tst_muadilmiktari.moc"
