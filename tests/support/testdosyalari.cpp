/*
 * Builds a one-sheet .xls workbook in memory for tests and writes test files to disk.
 * calismaKitabi lays out the BIFF8 records through kayit and the little-endian helpers yaz and
 * yazAt. xlsKitabi pads that stream and wraps it in a compound file: a 512-byte header, then one
 * sector for the allocation table, one for the directory, then the stream's sectors. dosyaYaz puts
 * any byte array on disk.
 */
#include "testdosyalari.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace b2b::test {

namespace {

constexpr quint32 kZincirSonu = 0xFFFFFFFE;
constexpr quint32 kBos = 0xFFFFFFFF;
// Sector size: the header, the allocation table and the directory take one sector each.
constexpr int kSektor = 512;

template<typename T>
void yaz(QByteArray &b, T deger)
{
    const T le = qToLittleEndian(deger);
    b.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// Overwrites bytes in place, so yer plus the value's size must lie inside b; used for fields whose
// value is only known later.
template<typename T>
void yazAt(QByteArray &b, qsizetype yer, T deger)
{
    const T le = qToLittleEndian(deger);
    std::memcpy(b.data() + yer, &le, sizeof le);
}

// A record is a 16-bit type, a 16-bit payload length, then the payload; the length is cut to 16
// bits, so a payload must stay under 65536 bytes.
void kayit(QByteArray &akis, quint16 tur, const QByteArray &veri)
{
    yaz<quint16>(akis, tur);
    yaz<quint16>(akis, quint16(veri.size()));
    akis += veri;
}

QByteArray bof(quint16 tur)
{
    QByteArray b;
    for (quint16 d : {quint16(0x0600), tur, quint16(0x0DBB), quint16(0x07CC)})
        yaz(b, d);
    yaz<quint32>(b, 0);
    yaz<quint32>(b, 6);
    return b;
}

QByteArray utf16(const QString &metin)
{
    QByteArray b;
    for (QChar c : metin)
        yaz<quint16>(b, c.unicode());
    return b;
}

/** BIFF8 workbook stream: globals (code page, two formats, sheet, strings), then the sheet. */
QByteArray calismaKitabi(const QList<XlsHucresi> &hucreler)
{
    QByteArray akis;
    kayit(akis, 0x0809, bof(0x0005));
    kayit(akis, 0x0042, QByteArray::fromHex("b004")); // UTF-16
    // Cell format 0 general, 1 the built-in date format 14.
    for (quint16 bicim : {quint16(0), quint16(14)}) {
        QByteArray xf(20, '\0');
        yazAt<quint16>(xf, 2, bicim);
        kayit(akis, 0x00E0, xf);
    }
    QByteArray sayfa;
    yaz<quint32>(sayfa, 0); // the sheet's offset, set below
    sayfa += QByteArray::fromHex("0000") + char(6) + char(0) + QByteArray("Sayfa1");
    // The +4 skips the record's type and length words, so sayfaYeri is where the offset field
    // inside the sheet record lands.
    const qsizetype sayfaYeri = akis.size() + 4;
    kayit(akis, 0x0085, sayfa);
    QStringList metinler;
    for (const XlsHucresi &h : hucreler) {
        if (h.deger.typeId() == QMetaType::QString)
            metinler << h.deger.toString();
    }
    QByteArray sst;
    yaz<quint32>(sst, quint32(metinler.size()));
    // Both counts equal the number of string cells: each string cell gets its own entry,
    // duplicates included.
    yaz<quint32>(sst, quint32(metinler.size()));
    for (const QString &m : metinler) {
        yaz<quint16>(sst, quint16(m.size()));
        sst += char(1) + utf16(m);
    }
    kayit(akis, 0x00FC, sst);
    kayit(akis, 0x000A, {});

    // Once the globals are written, akis.size() is where the sheet's bof record starts, counted
    // from the start of the workbook stream.
    yazAt<quint32>(akis, sayfaYeri, quint32(akis.size()));
    kayit(akis, 0x0809, bof(0x0010));
    int satirlar = 0;
    int sutunlar = 0;
    for (const XlsHucresi &h : hucreler) {
        // Bounds are one past the largest index: cells at (0,0) and (3,2) give 4 rows and 3
        // columns, and no cells give 0 and 0.
        satirlar = std::max(satirlar, h.satir + 1);
        sutunlar = std::max(sutunlar, h.sutun + 1);
    }
    QByteArray boyut;
    yaz<quint32>(boyut, 0);
    yaz<quint32>(boyut, quint32(satirlar));
    yaz<quint16>(boyut, 0);
    yaz<quint16>(boyut, quint16(sutunlar));
    yaz<quint16>(boyut, 0);
    kayit(akis, 0x0200, boyut);
    quint32 sira = 0;
    for (const XlsHucresi &h : hucreler) {
        QByteArray hucre;
        yaz<quint16>(hucre, quint16(h.satir));
        yaz<quint16>(hucre, quint16(h.sutun));
        // Format index 1 picks the second format record above, the date one; 0 picks the general
        // one.
        yaz<quint16>(hucre, h.tarih ? 1 : 0);
        if (h.deger.typeId() == QMetaType::QString) {
            // sira runs in the same order that built metinler, so the n-th string cell points at
            // the n-th string: cells [A, 5, B] give A index 0 and B index 1.
            yaz<quint32>(hucre, sira++);
            kayit(akis, 0x00FD, hucre); // LABELSST
        } else {
            // Any value that is not a QString is written as a double; one that does not convert
            // becomes 0.
            yaz<double>(hucre, h.deger.toDouble());
            kayit(akis, 0x0203, hucre); // NUMBER
        }
    }
    kayit(akis, 0x000A, {});
    return akis;
}

} // namespace

QByteArray xlsKitabi(const QList<XlsHucresi> &hucreler)
{
    QByteArray akis = calismaKitabi(hucreler);
    // Streams under 4096 bytes would live in the mini stream: padding keeps one layout.
    akis.append(std::max<qsizetype>(4096 - akis.size(), 0), '\0');
    // Rounds up: 4096 bytes give 8 sectors, 4100 give 9.
    const int akisSektoru = int((akis.size() + kSektor - 1) / kSektor);

    // Header, then sector 0 the allocation table, 1 the directory, 2... the stream.
    QByteArray dosya = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, '\0');
    for (quint16 d : {quint16(0x003E), quint16(3), quint16(0xFFFE), quint16(9), quint16(6)})
        yaz(dosya, d);
    dosya.append(6, '\0');
    for (quint32 d : {quint32(0), quint32(1), quint32(1), quint32(0), quint32(4096), kZincirSonu, quint32(0), kZincirSonu, quint32(0), quint32(0)})
        yaz(dosya, d);
    while (dosya.size() < kSektor)
        yaz(dosya, kBos);

    // Entries 0 and 1 cover the table's and the directory's sectors; stream sector 2 then points
    // to 3 and so on, and the last one closes the chain. One table sector holds 128 entries, so
    // the stream fits while it needs at most 126 sectors.
    yaz<quint32>(dosya, 0xFFFFFFFD);
    yaz<quint32>(dosya, kZincirSonu);
    for (int i = 0; i < akisSektoru; ++i)
        yaz<quint32>(dosya, i + 1 < akisSektoru ? quint32(i + 3) : kZincirSonu);
    while (dosya.size() < 2 * kSektor)
        yaz(dosya, kBos);

    const auto girdi = [&dosya](const QString &ad, quint8 tur, quint32 cocuk, quint32 ilk, quint32 boy) {
        QByteArray g = utf16(ad);
        // Each entry is 128 bytes: a 64-byte name, its byte length with the terminator (Workbook:
        // 18), the kind, one byte, three 4-byte links, 36 zero bytes, the start sector, the size
        // and 4 zero bytes.
        g.append(64 - g.size(), '\0');
        yaz<quint16>(g, quint16(ad.isEmpty() ? 0 : (ad.size() + 1) * 2));
        g += char(tur);
        g += char(1);
        for (quint32 d : {kBos, kBos, cocuk})
            yaz(g, d);
        g.append(16 + 4 + 16, '\0');
        yaz(g, ilk);
        yaz(g, boy);
        yaz<quint32>(g, 0);
        dosya += g;
    };
    // The root's child 1 is the Workbook entry, whose stream starts at sector 2; the two empty
    // entries fill the directory's 512 bytes.
    girdi(QStringLiteral("Root Entry"), 5, 1, kZincirSonu, 0);
    girdi(QStringLiteral("Workbook"), 2, kBos, 2, quint32(akis.size()));
    girdi({}, 0, kBos, 0, 0);
    girdi({}, 0, kBos, 0, 0);

    // Zero-fills the last sector so that the file ends on a sector boundary.
    akis.append(akisSektoru * kSektor - akis.size(), '\0');
    return dosya + akis;
}

QString dosyaYaz(const QString &klasor, const QString &ad, const QByteArray &icerik)
{
    QFile dosya(QDir(klasor).filePath(ad));
    // A short write counts as a failure too, and qFatal stops the whole process.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size())
        qFatal("cannot write the test file %s", qPrintable(dosya.fileName()));
    return dosya.fileName();
}

} // namespace b2b::test
