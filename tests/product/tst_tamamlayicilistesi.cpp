/*
 * Data-driven test of tamamlayiciListesi, which turns a list of codes into one string. Each row of
 * liste_data gives the codes and the exact expected text, and liste fetches the row and compares.
 * The rows show the shape: a leading space, then the codes in their given order, each in single
 * quotes with inner quotes doubled, comma-separated inside parentheses. An empty list gives an
 * empty string.
 */
#include "product/tamamlayicilistesi.h"

#include <QtTest>

using namespace b2b;

/** The code list a complementary group hands to the search's TAMAMLAYICI parameter. */
class TestTamamlayiciListesi : public QObject
{
    Q_OBJECT

private slots:
    void liste_data();
    void liste();
};

void TestTamamlayiciListesi::liste_data()
{
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("one code") << QStringList{QStringLiteral("FR 1020")} << QStringLiteral(" ('FR 1020')");
    QTest::newRow("order kept") << QStringList{QStringLiteral("B-2"), QStringLiteral("A.1"), QStringLiteral("C 3")}
                                << QStringLiteral(" ('B-2','A.1','C 3')");
    QTest::newRow("quotes doubled") << QStringList{QStringLiteral("O'NEIL"), QStringLiteral("''"), QStringLiteral("X")}
                                    << QStringLiteral(" ('O''NEIL','''''','X')");
    // The code's quotes are doubled, so the comma and parentheses inside it stay part of one
    // quoted literal rather than opening a second entry.
    QTest::newRow("a list written into a code stays inside its literal")
        << QStringList{QStringLiteral("A'),('B")} << QStringLiteral(" ('A''),(''B')");
    // The connection converts the codes before they are listed (Database::karsilastirmaMetni).
    QTest::newRow("Turkish letters as given")
        << QStringList{QStringLiteral("ŞİĞ-ÇÖÜ"), QStringLiteral("şığ'ı")}
        << QStringLiteral(" ('ŞİĞ-ÇÖÜ','şığ''ı')");
    QTest::newRow("none") << QStringList{} << QString();
}

void TestTamamlayiciListesi::liste()
{
    QFETCH(QStringList, kodlar);
    QFETCH(QString, beklenen);
    QCOMPARE(tamamlayiciListesi(kodlar), beklenen);
}

// No application object is created; the test only calls tamamlayiciListesi on strings.
QTEST_APPLESS_MAIN(TestTamamlayiciListesi)

#include "tst_tamamlayicilistesi.moc"
