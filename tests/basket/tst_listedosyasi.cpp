/*
 * Tests listeDosyasiMetni, which turns a list file into tab-separated text for listeAyristir or
 * leaves it empty and fills an error. kitapYaz writes workbooks into a temporary folder: old ones
 * from test::xlsKitabi, new ones through libxlsxwriter. yaz writes raw bytes for text and damaged
 * files. The cases check that both workbook kinds give the same text, that the content and not the
 * extension picks the reader, that two text encodings decode alike, and that damaged files give
 * "<name> açılamadı. <reason>".
 */
#include "testdosyalari.h"

#include "basket/listeayristirici.h"
#include "basket/listedosyasi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <xlsxwriter.h>

using namespace b2b;

/** List files as "Dosya Aç..." opens them: old and new workbooks (written here), text, and damaged files. */
class TestListeDosyasi : public QObject
{
    Q_OBJECT

private slots:
    void bothWorkbookKindsReadTheSame_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::newRow("xlsx") << QStringLiteral("liste.xlsx");
        QTest::newRow("xls") << QStringLiteral("liste.xls");
    }

    void bothWorkbookKindsReadTheSame()
    {
        QFETCH(QString, ad);
        // A gap in row 3 and row 5 (index 4) left out.
        const QList<test::XlsHucresi> hucreler{
            {0, 0, QStringLiteral("Stok Kodu")}, {0, 1, QStringLiteral("Miktar")},    {1, 0, QStringLiteral("LE-100.20")},
            {1, 1, 3.0},                         {2, 0, QStringLiteral("0 061 823 345")}, {2, 1, 12.0},
            {2, 3, QStringLiteral("not")},       {3, 0, QStringLiteral("İP 25.928.7058")}, {3, 1, 2.5},
            {5, 0, QStringLiteral("ŞAFT 0 061")}, {5, 1, 120.0}};
        const QString yol = kitapYaz(ad, hucreler);
        QString hata;
        const QString metin = listeDosyasiMetni(yol, hata);
        QCOMPARE(hata, QString());
        // Cells are joined by tabs. The empty column 2 leaves an empty field before "not", and the
        // missing row index 4 becomes an empty line. Whole numbers lose their ".0", while 2.5 is
        // kept.
        QCOMPARE(metin, QStringLiteral("Stok Kodu\tMiktar\nLE-100.20\t3\n0 061 823 345\t12\t\tnot\nİP 25.928.7058\t2.5\n\nŞAFT 0 061\t120"));
        const AyrilmisListe liste = listeAyristir(metin);
        QVERIFY(liste.baslikAtlandi);
        // Four lines: the header is skipped and the empty sheet row is dropped.
        QCOMPARE(liste.satirlar.size(), 4);
        QCOMPARE(liste.satirlar.at(1).kod, QStringLiteral("0 061 823 345"));
        QCOMPARE(liste.satirlar.at(1).miktar, 12);
        // 2.5 is not a whole number, so that line carries an error.
        QVERIFY(!liste.satirlar.at(2).hata.isEmpty());
        // Line numbers are the sheet's row numbers.
        QCOMPARE(liste.satirlar.at(3).satirNo, 6);
        QCOMPARE(liste.satirlar.at(3).miktar, 120);
    }

    void oldWorkbookDatesAsText()
    {
        // Excel's day 45000 shown as a date.
        const QString yol = kitapYaz(QStringLiteral("tarih.xls"), {{0, 0, QStringLiteral("LE-200")}, {0, 1, 45000.0, true}});
        QString hata;
        QCOMPARE(listeDosyasiMetni(yol, hata), QStringLiteral("LE-200\t2023-03-15"));
    }

    void theContentDecidesNotTheName_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("eski");
        // Passing eski overrides kitapYaz's guess from the extension.
        QTest::newRow("old workbook named .xlsx") << QStringLiteral("eski.xlsx") << true;
        QTest::newRow("new workbook named .xls") << QStringLiteral("yeni.xls") << false;
        QTest::newRow("old workbook named .csv") << QStringLiteral("eski.csv") << true;
    }

    void theContentDecidesNotTheName()
    {
        QFETCH(QString, ad);
        QFETCH(bool, eski);
        const QString yol = kitapYaz(ad, {{0, 0, QStringLiteral("LE-200")}, {0, 1, 7.0}}, eski);
        QString hata;
        QCOMPARE(listeDosyasiMetni(yol, hata), QStringLiteral("LE-200\t7"));
        QCOMPARE(hata, QString());
    }

    void textFilesInEitherEncoding_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("UTF-8") << QByteArray("\xc5\x9e" "AFT-1;2\n");
        // Both rows must decode to the same text, so the reader has to handle the single-byte
        // encoding as well as UTF-8.
        QTest::newRow("Windows-1254") << QByteArray("\xde" "AFT-1;2\n");
    }

    void textFilesInEitherEncoding()
    {
        QFETCH(QByteArray, icerik);
        QString hata;
        QCOMPARE(listeDosyasiMetni(yaz(QStringLiteral("liste.txt"), icerik), hata), QStringLiteral("ŞAFT-1;2\n"));
        QCOMPARE(hata, QString());
    }

    void refusesDamagedWorkbooks_data()
    {
        // One valid old workbook is built once; the cut case keeps its first third.
        const QByteArray kitap = test::xlsKitabi({{0, 0, QStringLiteral("LE-200")}, {0, 1, 7.0}});
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("mesaj");
        const QString degil = QStringLiteral("Dosya bir Excel çalışma kitabı değil.");
        QTest::newRow("text named .xls") << QStringLiteral("metin.xls") << QByteArray("LE-200;7\n") << degil;
        QTest::newRow("text named .xlsx") << QStringLiteral("metin.XLSX") << QByteArray("LE-200;7\n") << degil;
        QTest::newRow("empty .xls") << QStringLiteral("bos.xls") << QByteArray() << degil;
        QTest::newRow("empty .xlsx") << QStringLiteral("bos.xlsx") << QByteArray() << degil;
        QTest::newRow("old workbook cut before its data") << QStringLiteral("kesik.xls") << kitap.left(kitap.size() / 3)
                                                          << QStringLiteral("Çalışma kitabı bozuk");
        // Eleven bytes that begin like a zip archive still count as no workbook at all.
        QTest::newRow("new workbook cut short") << QStringLiteral("kesik.xlsx") << QByteArray("PK\x03\x04garbage", 11) << degil;
    }

    void refusesDamagedWorkbooks()
    {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, mesaj);
        QString hata;
        // A refused file yields an empty text. startsWith leaves room for detail after the reason.
        QCOMPARE(listeDosyasiMetni(yaz(ad, icerik), hata), QString());
        QVERIFY2(hata.startsWith(ad + QStringLiteral(" açılamadı. ") + mesaj), qPrintable(hata));
    }

private:
    /** The cells as a workbook: old (.xls) or, by a real xlsx writer, new. */
    QString kitapYaz(const QString &ad, const QList<test::XlsHucresi> &hucreler, std::optional<bool> eski = {})
    {
        // Without eski, only a lower-case ".xls" ending means an old workbook, and "liste.xlsx"
        // does not match it.
        if (eski.value_or(ad.endsWith(QLatin1String(".xls"))))
            return yaz(ad, test::xlsKitabi(hucreler));
        const QString yol = mKlasor.filePath(ad);
        // encodeName gives the path in the file system's encoding for the C library.
        lxw_workbook *kitap = workbook_new(QFile::encodeName(yol).constData());
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
        for (const test::XlsHucresi &h : hucreler) {
            // Only the value's type is read here: strings go in as text and every other value as a
            // number.
            if (h.deger.typeId() == QMetaType::QString)
                worksheet_write_string(sayfa, h.satir, lxw_col_t(h.sutun), h.deger.toString().toUtf8().constData(), nullptr);
            else
                worksheet_write_number(sayfa, h.satir, lxw_col_t(h.sutun), h.deger.toDouble(), nullptr);
        }
        // workbook_close writes the file, and a failure stops the whole test run.
        if (workbook_close(kitap) != LXW_NO_ERROR)
            qFatal("cannot write the test workbook");
        return yol;
    }

    QString yaz(const QString &ad, const QByteArray &icerik) { return test::dosyaYaz(mKlasor.path(), ad, icerik); }

    // Every file lives in this folder for the life of the test object, and rows reusing a name
    // overwrite the earlier file.
    QTemporaryDir mKlasor;
};

QTEST_GUILESS_MAIN(TestListeDosyasi)
#include "tst_listedosyasi.moc"
