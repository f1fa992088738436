/*
 * Table-driven tests for listeAyristir. readsLines turns each parsed line into "line
 * number|code|quantity|first word of its error" and also checks whether a header line was skipped.
 * refusesWholeTexts feeds texts that are rejected as a whole and expects an error message with no
 * lines.
 */
#include "basket/listeayristirici.h"

#include <QtTest>

using namespace b2b;

/** The list reader as a table of pasted texts and what comes of each line. */
class TestListeAyristirici : public QObject
{
    Q_OBJECT

private slots:
    void readsLines_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<bool>("baslik");
        QTest::newRow("tab, as pasted from a spreadsheet")
            << "Stok Kodu\tMiktar\nEF-6486/486\t2\n24.1252-7376.6\t10\n" << QStringList{"2|EF-6486/486|2|", "3|24.1252-7376.6|10|"} << true;
        // Blank lines are dropped but still counted, so the AK line is 3.
        QTest::newRow("semicolons, CRLF, blank lines")
            << "KRL 68369-99;4\r\n\r\nAK 53.643.8852 ; 6\r\n" << QStringList{"1|KRL 68369-99|4|", "3|AK 53.643.8852|6|"} << false;
        QTest::newRow("commas; a code alone asks for one")
            << "ABC-1,3\nXYZ-2\n" << QStringList{"1|ABC-1|3|", "2|XYZ-2|1|"} << false;
        QTest::newRow("spaces: the last word is the quantity, codes keep theirs")
            << "0 061 823 345   4\nVP-9166/249 12" << QStringList{"1|0 061 823 345|4|", "2|VP-9166/249|12|"} << false;
        // Bad quantities keep their line with quantity 0 and an error whose first word is
        // "Miktar"; only F is accepted.
        QTest::newRow("quantities that are not whole numbers from 1 to 99,999")
            << "A;1e9\nB;-3\nC;3,5\nD;0\nE;100000\nF;7"
            << QStringList{"1|A|0|Miktar", "2|B|0|Miktar", "3|C|0|Miktar", "4|D|0|Miktar", "5|E|0|Miktar", "6|F|7|"} << false;
        // Only the first line is treated as a header; the repeated one is read as data and fails
        // on its quantity.
        QTest::newRow("a header only on the first line")
            << "Kod;Adet\nKod;Adet" << QStringList{"2|Kod|0|Miktar"} << true;
        // A 36-character code is kept but marked with an error starting "Kod".
        QTest::newRow("a code too long")
            << QString(QString(36, QLatin1Char('K')) + QStringLiteral(";1")) << QStringList{"1|" + QString(36, QLatin1Char('K')) + "|0|Kod"}
            << false;
    }

    void readsLines()
    {
        QFETCH(QString, metin);
        QFETCH(QStringList, satirlar);
        QFETCH(bool, baslik);
        const AyrilmisListe liste = listeAyristir(metin);
        QStringList okunan;
        for (const ListeSatiri &s : liste.satirlar)
            okunan << QStringLiteral("%1|%2|%3|%4").arg(s.satirNo).arg(s.kod).arg(s.miktar).arg(s.hata.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(okunan, satirlar);
        QCOMPARE(liste.baslikAtlandi, baslik);
        // Errors on single lines never set the whole-text error.
        QCOMPARE(liste.hata, QString());
    }

    void refusesWholeTexts_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        QTest::newRow("empty") << "\n \n" << "Listede okunacak satır yok.";
        QTest::newRow("header only") << "Kod;Miktar\n" << "Listede okunacak satır yok.";
        QTest::newRow("binary") << QString::fromLatin1("PK\x03\x04\x01\x02\x05\x06\x07\x08") << "Dosya bir metin ya da tablo değil.";
        QString uzun;
        // 100,000 lines go past the 10000-line limit that the message names.
        for (int i = 0; i < 100000; ++i)
            uzun += QStringLiteral("K%1;1\n").arg(i);
        QTest::newRow("100,000 lines") << uzun << "Liste en fazla 10000 satır olabilir.";
    }

    void refusesWholeTexts()
    {
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        const AyrilmisListe liste = listeAyristir(metin);
        QCOMPARE(liste.hata, hata);
        QVERIFY(liste.satirlar.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestListeAyristirici)
#include "tst_listeayristirici.moc"
