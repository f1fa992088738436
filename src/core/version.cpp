/*
 * Finds the file version of a program file. It uses the Windows version resource when there is one
 * and otherwise scans the file's bytes for the version marker. The program's own marker is linked
 * in as kBuMarker and also supplies programVersiyonu, so the same text serves both the running
 * program and a scan of its executable.
 */
#include "version.h"

#include <QFile>
#include <QRegularExpression>

#include <iterator>
#include <string_view>

#ifdef Q_OS_WIN
#include <QDir>
#include <windows.h>
#include <vector>
#endif

namespace b2b {

namespace {

/** The marker of this program; linked into every program that asks for a version. */
[[gnu::used]] constexpr char kBuMarker[] = "B2B-FILEVERSION:" B2B_VERSION;
// Fails the build if the marker does not begin with the shared prefix that the scan looks for.
static_assert(std::string_view(kBuMarker).starts_with(kVersiyonIsareti));

/** Windows version parts are 16 bits each. */
QString surumMetni(const QStringList &parts)
{
    QList<int> numbers;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // Each part must fit in 16 bits: "1.2.70000.4" yields empty, and the scan moves on to the
        // next occurrence.
        if (!ok || value > 0xFFFF)
            return QString();
        numbers.append(value);
    }
    // The regular expression guarantees exactly four parts here.
    return QString::asprintf("%d.%d.%d.%d", numbers[0], numbers[1], numbers[2], numbers[3]);
}

QString isaretSurumu(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return QString();
    // Mapping avoids copying the file. When mapping fails, the whole file is read instead.
    const uchar *mapped = file.map(0, file.size());
    const QByteArray copy = mapped ? QByteArray() : file.readAll();
    const QByteArrayView bytes = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(copy);

    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})$"));
    const QByteArrayView prefix(kVersiyonIsareti);
    // The prefix also occurs alone, e.g. as a constant of this code; only a full marker counts.
    for (qsizetype at = bytes.indexOf(prefix); at >= 0; at = bytes.indexOf(prefix, at + 1)) {
        // At most 24 bytes are taken: four 5-digit parts and three dots make 23 characters, plus
        // the zero byte.
        const QByteArrayView rest = bytes.sliced(at + prefix.size()).first(
            qMin<qsizetype>(24, bytes.size() - at - prefix.size()));
        const qsizetype end = rest.indexOf('\0');
        if (end < 0)
            continue;
        const auto match = form.match(QString::fromLatin1(rest.first(end)));
        // The prefix standing alone is followed directly by a zero byte, gives an empty text and
        // matches nothing.
        if (match.hasMatch()) {
            const QString text = surumMetni(match.capturedTexts().mid(1));
            if (!text.isEmpty())
                return text;
        }
    }
    return QString();
}

#ifdef Q_OS_WIN
QString kaynakSurumu(const QString &fileName)
{
    const std::wstring path = QDir::toNativeSeparators(fileName).toStdWString();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    if (size == 0)
        return QString();
    std::vector<char> data(size);
    VS_FIXEDFILEINFO *info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())
        || !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&info), &length)
        || length < sizeof(VS_FIXEDFILEINFO))
        return QString();
    // The high and low words of the two 32-bit fields give major.minor and release.build.
    return QString::asprintf("%d.%d.%d.%d", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                             HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
}
#endif

} // namespace

QString VersiyonAl(const QString &fileName)
{
#ifdef Q_OS_WIN
    if (const QString text = kaynakSurumu(fileName); !text.isEmpty())
        return text;
#endif
    return isaretSurumu(fileName);
}

// std::size counts the terminating zero, so size minus one (16) skips exactly the prefix.
QString programVersiyonu()
{
    // Read from the marker itself, so no linker can drop it as unused.
    return QString::fromLatin1(kBuMarker + std::size(kVersiyonIsareti) - 1);
}

} // namespace b2b
