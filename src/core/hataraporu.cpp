/*
 * Formats errors for the user and the maker: an HTML report built as a list of lines from a
 * HataBilgisi, joined with CR LF and saved as UTF-8, and single-line entries appended to a log
 * beside the executable. Dates come from hataZamani, which is shared by the report and the log.
 * Both file writes go through one helper that throws std::runtime_error carrying the path and the
 * device's error text.
 */
#include "hataraporu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <stdexcept>

namespace b2b {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void dosyayaYaz(const QString &path, const QByteArray &data, QIODevice::OpenMode mode)
{
    QFile file(path);
    // The write counts as done only when the file opens, every byte is written and the flush
    // succeeds; any failing step throws.
    if (!file.open(QIODevice::WriteOnly | mode) || file.write(data) != data.size() || !file.flush())
        throw std::runtime_error(QStringLiteral("%1 yazılamadı: %2").arg(path, file.errorString()).toStdString());
}

} // namespace

QString hataAciklamasi(const QString &message)
{
    // For the message "X" the result is three lines, the warning heading, the label and "X",
    // separated by CR LF.
    return QStringLiteral("DİKKAT! Hata Algılandı!") + kCrLf + QStringLiteral("Tespit Edilen hata türü : ")
           + kCrLf + message;
}

QString hataZamani(const QDateTime &time)
{
    // Uses the system locale, so the same time reads differently on machines with different
    // regional settings.
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

QStringList HataRaporu(const HataBilgisi &bilgi)
{
    const QString tr = QStringLiteral("<TR>");
    const QString degerBasi = QStringLiteral("<TD Style=\"Color: Navy;\"><b>");
    const QString degerSonu = QStringLiteral("<b>");
    // Each entry becomes one line of the saved file; rows and cells are opened with <TR> and <TD>
    // and left unclosed.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>Tarvo Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"), tr,
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        degerBasi + bilgi.company + QStringLiteral(" Velmora") + degerSonu, tr, tr,
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        degerBasi + bilgi.cariKodu + QStringLiteral(" - ") + bilgi.cariAdi + degerSonu, tr, tr,
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        degerBasi + bilgi.versiyon + degerSonu, tr,
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + bilgi.olusumZamani, tr,
        QStringLiteral("<TD><b>Başlık<TD>"), bilgi.baslik, tr,
        QStringLiteral("<TD><b>Sınf Adı<TD>"), bilgi.hataSinifi, tr,
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"), bilgi.gonderenSinif, tr,
        QStringLiteral("<TD><b>Hata açıklaması<TD>"), bilgi.hataAciklamasi,
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

QString HataRaporuMetni(const QStringList &lines)
{
    return lines.join(kCrLf);
}

void HataRaporunuKaydet(const QString &path, const QStringList &lines)
{
    // The page names no character set; the byte order mark tells browsers it is UTF-8.
    dosyayaYaz(path, "\xEF\xBB\xBF" + HataRaporuMetni(lines).toUtf8(), QIODevice::Truncate);
}

QString HataGunluguSatiri(const QDateTime &time, const QString &activeWindow,
                          const QString &errorClass, const QString &message)
{
    QString tekSatir = message;
    // CR LF is replaced first so a Windows line break becomes one space rather than two: "a\r\nb"
    // gives "a b".
    tekSatir.replace(kCrLf, QStringLiteral(" "));
    tekSatir.replace(u'\n', u' ');
    tekSatir.replace(u'\r', u' ');
    const QString ayrac = QStringLiteral(" : ");
    // The doubled separator leaves an empty field between window and class, for example "<time> :
    // Main :  : Err : text".
    return hataZamani(time) + ayrac + activeWindow + ayrac + ayrac + errorClass + ayrac + tekSatir;
}

QString hataGunluguDosyasi()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // completeBaseName keeps everything before the last dot, so "b2b.siparis.exe" gives
    // "b2b.siparis.log", and an executable without extension, "b2b", gives "b2b.log".
    return program.dir().absoluteFilePath(program.completeBaseName() + QStringLiteral(".log"));
}

void HataGunlugunuYaz(const QString &path, const QString &line)
{
    // Append creates the file when it is missing; text mode writes '\n' as CR LF on Windows.
    dosyayaYaz(path, (line + u'\n').toUtf8(), QIODevice::Append | QIODevice::Text);
}

} // namespace b2b
