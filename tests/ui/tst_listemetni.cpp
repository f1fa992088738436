/*
 * Checks listeMetni, which turns a cell value into the text a list column shows, for each
 * ListeBicimi kind. A data table gives the kind, the input value and the expected text for each
 * row, and bicimler fetches each row and compares the output of one call with it. initTestCase
 * sets the default locale first, and every row depends on it: a dot groups thousands and a comma
 * marks the decimal part.
 */
#include "ui/common/sorgulistesimodeli.h"

#include <QDateTime>
#include <QtTest>

using namespace b2b;

// Lets ListeBicimi values go into QTest data columns and through QFETCH.
Q_DECLARE_METATYPE(ListeBicimi)

/**
 * The text a list column shows for a value, in the program's Turkish locale: the formats
 * ",0;-,0", ",0.00;-,0.00" and ",0.0000;-,0.0000" and the dates every list and detail
 * dialog use.
 */
class TestListeMetni : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any row, so listeMetni formats with Turkish separators and not with the
    // host machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void bicimler_data()
    {
        QTest::addColumn<ListeBicimi>("bicim");
        QTest::addColumn<QVariant>("deger");
        QTest::addColumn<QString>("metin");

        using B = ListeBicimi;
        QTest::newRow("amount with thousands") << B::Tutar << QVariant(1234.5) << QStringLiteral("1.234,50");
        QTest::newRow("negative amount") << B::Tutar << QVariant(-1234.5) << QStringLiteral("-1.234,50");
        QTest::newRow("zero amount") << B::Tutar << QVariant(0.0) << QStringLiteral("0,00");
        // A negative zero must print no minus sign, so its expected text equals the plain zero
        // row.
        QTest::newRow("negative zero is zero") << B::Tutar << QVariant(-0.0) << QStringLiteral("0,00");
        // 0.125 is exact in binary, so this row tests the rounding rule itself: the half goes up
        // to 0,13 and not to the even 0,12.
        QTest::newRow("amount rounds half away from zero") << B::Tutar << QVariant(0.125) << QStringLiteral("0,13");
        QTest::newRow("negative amount rounds away from zero") << B::Tutar << QVariant(-0.125) << QStringLiteral("-0,13");
        // Rounding carries into a new thousands group: 999.999 becomes 1000.00 and is shown as
        // 1.000,00.
        QTest::newRow("amount rounding up a thousand") << B::Tutar << QVariant(999.999) << QStringLiteral("1.000,00");
        QTest::newRow("large amount") << B::Tutar << QVariant(1234567890.25) << QStringLiteral("1.234.567.890,25");
        QTest::newRow("whole amount from an integer") << B::Tutar << QVariant(42) << QStringLiteral("42,00");
        // A null QVariant of double type gives an empty string, not 0,00.
        QTest::newRow("amount NULL") << B::Tutar << QVariant(QMetaType::fromType<double>()) << QString();

        QTest::newRow("quantity with thousands") << B::Adet << QVariant(12345.0) << QStringLiteral("12.345");
        QTest::newRow("negative quantity") << B::Adet << QVariant(-1500) << QStringLiteral("-1.500");
        QTest::newRow("zero quantity") << B::Adet << QVariant(0) << QStringLiteral("0");
        // Quantities show no decimals, and 2.5 rounds away from zero to 3.
        QTest::newRow("quantity rounds half away from zero") << B::Adet << QVariant(2.5) << QStringLiteral("3");
        QTest::newRow("quantity rounds down") << B::Adet << QVariant(2.49) << QStringLiteral("2");

        QTest::newRow("unit price, four places") << B::Fiyat << QVariant(1234.56789) << QStringLiteral("1.234,5679");
        QTest::newRow("negative unit price") << B::Fiyat << QVariant(-0.5) << QStringLiteral("-0,5000");

        QTest::newRow("date") << B::Tarih << QVariant(QDate(2026, 3, 7)) << QStringLiteral("07.03.2026");
        QTest::newRow("date and time") << B::TarihSaat << QVariant(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)))
                                       << QStringLiteral("07.03.2026 09:05");
        QTest::newRow("date and seconds") << B::TarihSaniye << QVariant(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 3)))
                                          << QStringLiteral("07.03.2026 09:05:03");
        // A null date also gives an empty string.
        QTest::newRow("date NULL") << B::Tarih << QVariant(QMetaType::fromType<QDate>()) << QString();

        // Ham shows a fraction in the amount format, but the next row shows an integer with no
        // grouping.
        QTest::newRow("raw fraction as an amount") << B::Ham << QVariant(1234.5) << QStringLiteral("1.234,50");
        QTest::newRow("raw integer as read") << B::Ham << QVariant(1234) << QStringLiteral("1234");
        // Text passes through unchanged, and the spaced digits are not read as a number.
        QTest::newRow("text as read") << B::Metin << QVariant(QStringLiteral("0 986 452 041")) << QStringLiteral("0 986 452 041");
    }

    void bicimler()
    {
        QFETCH(ListeBicimi, bicim);
        QFETCH(QVariant, deger);
        QFETCH(QString, metin);
        // This is the only check per row, and a failure reports the name given to newRow.
        QCOMPARE(listeMetni(bicim, deger), metin);
    }
};

QTEST_GUILESS_MAIN(TestListeMetni)
#include "tst_listemetni.moc"
