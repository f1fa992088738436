/*
 * Reads the first worksheet of an .xlsx workbook, a zip of XML parts, into SayfaMetni text using
 * libzip and QXmlStreamReader. parca extracts the shared-string table and sheet1.xml whole, then
 * the archive is closed before any parsing. ortakMetinler turns the shared strings into a list
 * indexed by position. xlsxMetni walks the sheet XML and puts each value at the row given by the
 * row's r attribute and the column that sutun reads from the cell reference.
 */
#include "xlsxokuyucu.h"

#include "sayfametni.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace b2b {

namespace {

/** A workbook bigger than this is no list. */
constexpr zip_uint64_t kEnBuyukParca = 32 * 1024 * 1024;

/** One member of the archive; empty when it is missing. */
QByteArray parca(zip_t *arsiv, const char *ad)
{
    // A missing or oversized member gives empty bytes; a workbook without shared strings just
    // yields an empty list.
    zip_stat_t bilgi;
    if (zip_stat(arsiv, ad, 0, &bilgi) != 0 || bilgi.size > kEnBuyukParca)
        return {};
    zip_file_t *dosya = zip_fopen(arsiv, ad, 0);
    if (dosya == nullptr)
        return {};
    // The buffer is sized from the stat; a short read throws the whole member away.
    QByteArray veri(qsizetype(bilgi.size), Qt::Uninitialized);
    const zip_int64_t okunan = zip_fread(dosya, veri.data(), bilgi.size);
    zip_fclose(dosya);
    return okunan == zip_int64_t(bilgi.size) ? veri : QByteArray();
}

// A shared string split into several t runs is joined into one entry; t elements outside si are
// ignored.
QStringList ortakMetinler(const QByteArray &xml)
{
    QStringList metinler;
    QXmlStreamReader r(xml);
    QString metin;
    bool siIcinde = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            siIcinde = true;
            metin.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && siIcinde) {
            metin += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            // Appended even when si held no t, so the positions stay aligned with the indexes
            // cells use.
            metinler << metin;
            siIcinde = false;
        }
    }
    return metinler;
}

/** The column of a cell reference: "C5" -> 2. */
int sutun(QStringView ref)
{
    // Letters are read as base 26 with A=1 and stop at the first digit: "AB7" gives 1, then
    // 1*26+2=28, and returns 27. A reference with no letters gives -1.
    int s = 0;
    for (QChar c : ref) {
        if (!c.isLetter())
            break;
        s = s * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return s - 1;
}

} // namespace

QString xlsxMetni(const QString &yol, QString &hata)
{
    int kod = 0;
    zip_t *arsiv = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &kod);
    if (arsiv == nullptr) {
        hata = KitapHatasi::kitapDegil();
        return {};
    }
    const QStringList ortak = ortakMetinler(parca(arsiv, "xl/sharedStrings.xml"));
    const QByteArray sayfa = parca(arsiv, "xl/worksheets/sheet1.xml");
    zip_close(arsiv);
    // Only a missing sheet is an error; missing shared strings are not.
    if (sayfa.isEmpty()) {
        hata = KitapHatasi::sayfaYok();
        return {};
    }
    SayfaMetni metin;
    QXmlStreamReader r(sayfa);
    QString tur;
    // Starts at -1 so a first row without a number becomes row 0.
    int satir = -1;
    int hucre = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            // Rows without a number follow the one before.
            bool sayi = false;
            const int no = r.attributes().value(QLatin1String("r")).toInt(&sayi);
            // r="5" gives row 4.
            satir = sayi ? no - 1 : satir + 1;
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            // A cell without a reference gets -1, and its values are then skipped by the guard
            // below.
            hucre = sutun(r.attributes().value(QLatin1String("r")));
            tur = r.attributes().value(QLatin1String("t")).toString();
        } else if (r.isStartElement() && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) && hucre >= 0) {
            const QString deger = r.readElementText();
            bool sayi = false;
            // Only untyped or "n" cells are tried as numbers. An "s" value is an index into ortak,
            // and an index out of range gives an empty string. Anything else, or text that does
            // not parse as a number, is kept as text.
            const double d = tur.isEmpty() || tur == QLatin1String("n") ? deger.toDouble(&sayi) : 0;
            if (tur == QLatin1String("s"))
                metin.hucre(satir, hucre, ortak.value(deger.toInt()));
            else if (sayi)
                metin.sayi(satir, hucre, d);
            else
                metin.hucre(satir, hucre, deger);
        }
    }
    // An XML error anywhere discards everything read so far.
    if (r.hasError()) {
        hata = KitapHatasi::bozuk(r.errorString());
        return {};
    }
    return metin.metin();
}

} // namespace b2b
