/*
 * Writes a small workbook with libxlsxwriter into a temporary folder, reads it back through
 * xlsxMetni and feeds that text to listeAyristir, so the reader and the list parser are tested
 * together on a real file. The text form being checked puts tabs between cells and newlines
 * between rows, keeps empty cells in the middle of a row, and writes whole numbers without a
 * fraction. A second, data-driven test writes files that are not workbooks and expects an empty
 * text together with an error message. All test functions share one temporary folder, and each
 * uses its own file name in it.
 */
#include "basket/listeayristirici.h"
#include "basket/xlsxokuyucu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <xlsxwriter.h>

using namespace b2b;

/** Workbooks written by a real xlsx writer, read back as the list reader takes them. */
class TestXlsxOkuyucu : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFirstSheet()
    {
        const QString yol = mKlasor.filePath(QStringLiteral("liste.xlsx"));
        lxw_workbook *kitap = workbook_new(QFile::encodeName(yol).constData());
        lxw_worksheet *sayfa = workbook_add_worksheet(kitap, nullptr);
        worksheet_write_string(sayfa, 0, 0, "Stok Kodu", nullptr);
        worksheet_write_string(sayfa, 0, 1, "Miktar", nullptr);
        worksheet_write_string(sayfa, 1, 0, "LE-100.20", nullptr);
        worksheet_write_number(sayfa, 1, 1, 3, nullptr);
        worksheet_write_string(sayfa, 2, 0, "0 061 823 345", nullptr);
        worksheet_write_number(sayfa, 2, 1, 12, nullptr);
        // Column 2 of this row stays empty, so the text that is read must keep a blank field
        // between "12" and "not".
        worksheet_write_string(sayfa, 2, 3, "not", nullptr);
        worksheet_write_string(sayfa, 3, 0, "İP 25.928.7058", nullptr);
        worksheet_write_number(sayfa, 3, 1, 2.5, nullptr);
        QCOMPARE(workbook_close(kitap), LXW_NO_ERROR);

        QString hata;
        const QString metin = xlsxMetni(yol, hata);
        QCOMPARE(hata, QString());
        // The numbers 3 and 12 come back as "3" and "12", 2.5 keeps its fraction, and row 2 shows
        // the blank field as two tabs in a row.
        QCOMPARE(metin, QStringLiteral("Stok Kodu\tMiktar\nLE-100.20\t3\n0 061 823 345\t12\t\tnot\nİP 25.928.7058\t2.5"));
        const AyrilmisListe liste = listeAyristir(metin);
        // The first row is taken as a header and dropped, which leaves the three data rows. The
        // last of them, whose quantity is 2.5, must carry an error.
        QVERIFY(liste.baslikAtlandi);
        QCOMPARE(liste.satirlar.size(), 3);
        QCOMPARE(liste.satirlar.at(1).kod, QStringLiteral("0 061 823 345"));
        QCOMPARE(liste.satirlar.at(1).miktar, 12);
        QVERIFY(!liste.satirlar.at(2).hata.isEmpty());
    }

    void refusesWhatIsNoWorkbook_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("text") << QByteArray("LE-100.20;3\n");
        QTest::newRow("empty") << QByteArray();
        // Starts with the zip local-file signature but has no archive behind it, so the reader
        // must fail after the first bytes and not only on the signature.
        QTest::newRow("binary") << QByteArray("PK\x03\x04garbage", 11);
    }

    void refusesWhatIsNoWorkbook()
    {
        QFETCH(QByteArray, icerik);
        QFile dosya(mKlasor.filePath(QStringLiteral("bozuk.xlsx")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write(icerik);
        dosya.close();
        QString hata;
        // Every row, including the empty file, must return an empty string and also fill the error
        // text.
        QCOMPARE(xlsxMetni(dosya.fileName(), hata), QString());
        QVERIFY(!hata.isEmpty());
    }

private:
    QTemporaryDir mKlasor;
};

QTEST_GUILESS_MAIN(TestXlsxOkuyucu)
#include "tst_xlsxokuyucu.moc"
