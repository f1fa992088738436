/*
 * Tests the error helpers: a text check that tells a lost database connection from other errors, a
 * check on exceptions that uses the DbError kind or falls back to that text check, the HTML error
 * report built from a HataBilgisi record and how it is saved, and one-line error-log entries
 * appended to a file. The file tests work inside a QTemporaryDir, so nothing outside the test
 * directory is written. The report test fixes every element of HataRaporu's output, so any change
 * to the report's markup needs the expected list changed line by line.
 */
#include "core/hatakontrol.h"
#include "core/hataraporu.h"
#include "db/dberror.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace b2b;

/** Sorting out lost connections, the error report and the error log. */
class TestHataRapor : public QObject
{
    Q_OBJECT

private slots:
    void hataKontrol_data();
    void hataKontrol();
    void baglantiHatasi_data();
    void baglantiHatasi();

    void rapor();
    void raporBeforeAnyCustomer();
    void raporFile();

    void gunlukAppendsOneLinePerError();
    void gunlukWriteFailureThrows();
};

namespace {

// Reads the file as UTF-8 and splits it on newlines, dropping empty pieces, so the line break
// after the last log entry adds no extra element. A file that cannot be opened gives an empty
// list, which makes the later comparison fail instead of aborting the test.
QStringList dosyaSatirlari(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

// Each row pairs a message text with whether HataKontrol must take it as a lost connection.
void TestHataRapor::hataKontrol_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("baglanti");
    // Seven texts that must count: a marker may stand at the start or in the middle, and a CR LF
    // inside the text does not hide the socket code.
    QTest::newRow("parameter object") << QStringLiteral("Hata: Parametre nesnesi hatalı tanımlanmış. Tutarsız bilgi") << true;
    QTest::newRow("closed dataset") << QStringLiteral("qrySepet: cannot perform this operation on a closed dataset") << true;
    QTest::newRow("DBNETLIB at the start") << QStringLiteral("[DBNETLIB][ConnectionWrite (send()).]General network error.") << true;
    QTest::newRow("DBNETLIB in the middle") << QStringLiteral("[Microsoft][DBNETLIB][ConnectionOpen (Connect()).]") << true;
    QTest::newRow("connection failed") << QStringLiteral("Sunucuya Bağlantı başarısız oldu.") << true;
    QTest::newRow("socket 10053") << QStringLiteral("Socket Error # 10053\r\nSoftware caused connection abort.") << true;
    QTest::newRow("socket 10054") << QStringLiteral("Socket Error # 10054 Connection reset by peer.") << true;

    // Near misses that must not count: changed case, missing brackets, letters without Turkish
    // accents, a missing full stop, an unlisted socket code, or an empty text.
    QTest::newRow("DBNETLIB without brackets") << QStringLiteral("DBNETLIB Connection failed") << false;
    QTest::newRow("DBNETLIB lower case") << QStringLiteral("[dbnetlib][connection") << false;
    QTest::newRow("closed dataset upper case") << QStringLiteral("Cannot perform this operation on a closed dataset") << false;
    QTest::newRow("connection failed lower case") << QStringLiteral("bağlantı başarısız oldu") << false;
    QTest::newRow("connection failed without Turkish letters") << QStringLiteral("Baglanti basarisiz oldu") << false;
    QTest::newRow("parameter object without the point") << QStringLiteral("Parametre nesnesi hatalı tanımlanmış") << false;
    QTest::newRow("other socket error") << QStringLiteral("Socket Error # 10061") << false;
    QTest::newRow("ordinary server error") << QStringLiteral("duplicate key value violates unique constraint") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestHataRapor::hataKontrol()
{
    QFETCH(QString, text);
    QFETCH(bool, baglanti);
    // HataKontrol receives only the text, so these rows test the marker matching on its own.
    QCOMPARE(HataKontrol(text), baglanti);
}

void TestHataRapor::baglantiHatasi_data()
{
    QTest::addColumn<int>("kind"); // a DbError::Kind, or -1 for a plain std::runtime_error
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("baglanti");
    // The kind column is an int so that -1 can mark rows that build a std::runtime_error instead
    // of a DbError.
    const int plain = -1;
    // ConnectionLost counts whatever its text says; any other kind, and an exception that is not a
    // DbError, counts only when its text passes the text check.
    QTest::newRow("lost connection, any text")
        << int(DbError::Kind::ConnectionLost) << QStringLiteral("server closed the connection unexpectedly") << true;
    QTest::newRow("statement carrying a connection text")
        << int(DbError::Kind::Statement) << QStringLiteral("Socket Error # 10054") << true;
    QTest::newRow("plain error carrying a connection text")
        << plain << QStringLiteral("x [DBNETLIB][Connection y") << true;
    QTest::newRow("statement") << int(DbError::Kind::Statement) << QStringLiteral("syntax error at or near \"x\"") << false;
    // Timeout and Connect errors are not lost connections, even though both concern the server
    // link.
    QTest::newRow("time-out") << int(DbError::Kind::Timeout) << QStringLiteral("canceling statement due to statement timeout") << false;
    QTest::newRow("connection not opened") << int(DbError::Kind::Connect) << QStringLiteral("could not connect to server") << false;
    QTest::newRow("plain error") << plain << QStringLiteral("Dosya açılamadı") << false;
}

void TestHataRapor::baglantiHatasi()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(bool, baglanti);
    // Both arms are held as a std::exception pointer, so BaglantiHatasi sees only a base-class
    // reference, as a catch block would hand it over. The first arm is wrapped explicitly because
    // both arms of the conditional need one type.
    const std::unique_ptr<std::exception> error =
        kind < 0 ? std::unique_ptr<std::exception>(std::make_unique<std::runtime_error>(text.toStdString()))
                 : std::make_unique<DbError>(DbError::Kind(kind), text);
    QCOMPARE(BaglantiHatasi(*error), baglanti);
}

void TestHataRapor::rapor()
{
    // Every shown field gets distinct text, so each one can be found in its own line of the
    // report.
    HataBilgisi bilgi;
    bilgi.gonderenSinif = QStringLiteral("QPushButton");
    bilgi.hataSinifi = QStringLiteral("b2b::DbError");
    bilgi.baslik = QStringLiteral("Morsa B2B Sipariş");
    bilgi.versiyon = QStringLiteral("1.0.0.1");
    // hataAciklamasi puts a fixed warning and a type heading, joined by CR LF, in front of the
    // message, as the next comparison fixes.
    bilgi.hataAciklamasi = hataAciklamasi(QStringLiteral("Kayıt bulunamadı"));
    bilgi.olusumZamani = QStringLiteral("12.12.2025 23:05");
    bilgi.cariKodu = QStringLiteral("120.01.005");
    bilgi.cariAdi = QStringLiteral("Işık Oto Yedek Parça");
    bilgi.company = QStringLiteral("MORSA");

    QCOMPARE(bilgi.hataAciklamasi,
             QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nKayıt bulunamadı"));

    // One entry per element of HataRaporu's list, compared as strings, so tag spelling and case
    // must match exactly. The description keeps its CR LF inside a single element.
    const QStringList expected = {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>Tarvo Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>MORSA Velmora<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.005 - Işık Oto Yedek Parça<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>1.0.0.1<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>12.12.2025 23:05"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        QStringLiteral("Morsa B2B Sipariş"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        QStringLiteral("b2b::DbError"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        QStringLiteral("QPushButton"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\nKayıt bulunamadı"),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
    const QStringList lines = HataRaporu(bilgi);
    // Comparing up to the shorter length reports the first line that differs. The size check that
    // follows catches extra or missing trailing lines.
    for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    QCOMPARE(lines.size(), expected.size());

    // HataRaporuMetni joins the lines with CR LF and adds nothing before the first line or after
    // the last.
    const QString text = HataRaporuMetni(lines);
    QVERIFY(text.startsWith(QStringLiteral("<html>\r\n<Title>")));
    QVERIFY(text.endsWith(QStringLiteral("</Body>\r\n</html>")));
}

void TestHataRapor::raporBeforeAnyCustomer()
{
    // A record with only the company set, as before any customer is chosen, must still render. The
    // customer row then holds an empty code and an empty name around the separator.
    HataBilgisi bilgi;
    bilgi.company = QStringLiteral("MORSA");
    QVERIFY(HataRaporu(bilgi).contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>")));
}

void TestHataRapor::raporFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rapor.html"));
    // A 5000-byte file is written first, so leftover bytes would show if saving did not truncate
    // it.
    QFile eski(path);
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write(QByteArray(5000, 'x'));
    eski.close();

    const QStringList lines = {QStringLiteral("<html>"), QStringLiteral("Müşteri ŞİŞLİ ğı"), QStringLiteral("</html>")};
    // Expected result: a byte-order mark, then the lines in UTF-8 joined by CR LF, with no line
    // break at the end.
    HataRaporunuKaydet(path, lines);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that was there is replaced, not extended; the mark makes browsers read UTF-8.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF<html>\r\nM\xC3\xBC\xC5\x9Fteri \xC5\x9E\xC4\xB0\xC5\x9EL\xC4\xB0 "
                                        "\xC4\x9F\xC4\xB1\r\n</html>"));

    // Saving into a directory that does not exist must throw std::runtime_error rather than fail
    // without notice.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             HataRaporunuKaydet(dir.filePath(QStringLiteral("yok/rapor.html")), lines));
}

void TestHataRapor::gunlukAppendsOneLinePerError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("b2b.log"));
    // A fixed time lets the expected line be built from hataZamani, whose output must open each
    // log line.
    const QDateTime zaman(QDate(2025, 12, 12), QTime(23, 5, 9));

    // Fields are joined with " : ". The field after the window is empty here, which gives the
    // double space between two colons.
    const QString ilk = HataGunluguSatiri(zaman, QStringLiteral("frmListeMain"), QStringLiteral("b2b::DbError"),
                                          QStringLiteral("ilişki \"tb_sepet\" mevcut değil"));
    QCOMPARE(ilk, hataZamani(zaman) + QStringLiteral(" : frmListeMain :  : b2b::DbError : ilişki \"tb_sepet\" mevcut değil"));
    HataGunlugunuYaz(path, ilk);

    // A server text with line breaks still takes one line; no active window leaves its place empty.
    const QString ikinci = HataGunluguSatiri(zaman, QString(), QStringLiteral("std::runtime_error"),
                                             QStringLiteral("HATA: x\nDETAIL: y\r\nHINT: z"));
    // Each line break, LF or CR LF, becomes a single space, so the three server lines read as one
    // line.
    QVERIFY(ikinci.endsWith(QStringLiteral(" :  :  : std::runtime_error : HATA: x DETAIL: y HINT: z")));
    HataGunlugunuYaz(path, ikinci);

    // Two writes to one path give exactly two lines in order, so HataGunlugunuYaz appends and
    // keeps the entries on separate lines.
    QCOMPARE(dosyaSatirlari(path), (QStringList{ilk, ikinci}));
}

void TestHataRapor::gunlukWriteFailureThrows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A log file in a missing directory throws std::runtime_error instead of dropping the entry.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             HataGunlugunuYaz(dir.filePath(QStringLiteral("yok/b2b.log")), QStringLiteral("x")));
}

QTEST_GUILESS_MAIN(TestHataRapor)
#include "tst_hatarapor.moc"
