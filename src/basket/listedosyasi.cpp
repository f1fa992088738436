/*
 * Reads a list file from disk into text for the list reader, choosing the reader by the file's
 * first bytes rather than its name. Workbooks go to the .xlsx or .xls readers under a size limit,
 * files named as workbooks without either signature are refused, and everything else is
 * size-checked and decoded as text. Failures come back as an empty string with a reason, which the
 * public function prefixes with the file name.
 */
#include "listedosyasi.h"

#include "sayfametni.h"
#include "xlsokuyucu.h"
#include "xlsxokuyucu.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace b2b {

namespace {

/** A list of 10,000 lines is far below these; anything larger is not a list. */
constexpr qint64 kEnBuyukMetin = 4 * 1024 * 1024;
constexpr qint64 kEnBuyukKitap = 32 * 1024 * 1024;

// UTF-8 is tried first, and only a decode error falls back to windows-1254, or to Latin-1 when
// that codec is not available.
QString metinCoz(const QByteArray &veri)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString metin = utf8(veri);
    if (!utf8.hasError())
        return metin;
    QStringDecoder turkce("windows-1254");
    return turkce.isValid() ? turkce(veri) : QString::fromLatin1(veri);
}

QString oku(const QString &yol, QString &hata)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        hata = QStringLiteral("Dosya okunamadı.");
        return {};
    }
    // peek() leaves the read position at the start, so readAll() further down still gets the whole
    // file.
    const QByteArray bas = dosya.peek(8);
    const bool xlsx = bas.startsWith(QByteArrayLiteral("PK\x03\x04"));
    // The compound file signature every .xls starts with.
    const bool xls = bas == QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    // The workbook limit is only applied to files whose content matches a workbook signature;
    // other files meet the smaller text limit.
    if ((xlsx || xls) && dosya.size() > kEnBuyukKitap) {
        hata = QStringLiteral("Çalışma kitabı bir liste için çok büyük.");
        return {};
    }
    if (xlsx)
        return xlsxMetni(yol, hata);
    if (xls)
        return xlsMetni(yol, hata);
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == QLatin1String("xlsx") || uzanti == QLatin1String("xls")) {
        hata = KitapHatasi::kitapDegil();
        return {};
    }
    if (dosya.size() > kEnBuyukMetin) {
        hata = QStringLiteral("Dosya bir liste için çok büyük.");
        return {};
    }
    return metinCoz(dosya.readAll());
}

} // namespace

QString listeDosyasiMetni(const QString &yol, QString &hata)
{
    QString neden;
    const QString metin = oku(yol, neden);
    // hata is only written on failure; on success it keeps whatever the caller put there.
    if (!neden.isEmpty())
        hata = QStringLiteral("%1 açılamadı. %2").arg(QFileInfo(yol).fileName(), neden);
    return metin;
}

} // namespace b2b
