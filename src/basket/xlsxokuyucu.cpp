#include "xlsxokuyucu.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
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
    zip_stat_t bilgi;
    if (zip_stat(arsiv, ad, 0, &bilgi) != 0 || bilgi.size > kEnBuyukParca)
        return {};
    zip_file_t *dosya = zip_fopen(arsiv, ad, 0);
    if (dosya == nullptr)
        return {};
    QByteArray veri(qsizetype(bilgi.size), Qt::Uninitialized);
    const zip_int64_t okunan = zip_fread(dosya, veri.data(), bilgi.size);
    zip_fclose(dosya);
    return okunan == zip_int64_t(bilgi.size) ? veri : QByteArray();
}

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
            metinler << metin;
            siIcinde = false;
        }
    }
    return metinler;
}

/** The column of a cell reference: "C5" -> 2. */
int sutun(QStringView ref)
{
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
        hata = QStringLiteral("Dosya bir Excel çalışma kitabı değil.");
        return {};
    }
    const QStringList ortak = ortakMetinler(parca(arsiv, "xl/sharedStrings.xml"));
    const QByteArray sayfa = parca(arsiv, "xl/worksheets/sheet1.xml");
    zip_close(arsiv);
    if (sayfa.isEmpty()) {
        hata = QStringLiteral("Çalışma kitabında okunacak bir sayfa yok.");
        return {};
    }
    QStringList satirlar;
    QMap<int, QString> hucreler;
    QXmlStreamReader r(sayfa);
    QString tur;
    int hucre = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            hucreler.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            hucre = sutun(r.attributes().value(QLatin1String("r")));
            tur = r.attributes().value(QLatin1String("t")).toString();
        } else if (r.isStartElement() && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t")) && hucre >= 0) {
            const QString deger = r.readElementText();
            hucreler[hucre] = tur == QLatin1String("s") ? ortak.value(deger.toInt()) : deger;
        } else if (r.isEndElement() && r.name() == QLatin1String("row")) {
            QStringList satir;
            if (!hucreler.isEmpty()) {
                for (int i = 0; i <= hucreler.lastKey(); ++i)
                    satir << hucreler.value(i);
            }
            satirlar << satir.join(QLatin1Char('\t'));
        }
    }
    if (r.hasError()) {
        hata = QStringLiteral("Çalışma kitabı bozuk: %1").arg(r.errorString());
        return {};
    }
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace b2b
