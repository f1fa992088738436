/*
 * Converts text between the program's radix-64 encoding, Windows-1254 bytes and an MD5 hex digest.
 * Kodla and KodCoz turn each character into an 8-bit code and back, packing those codes into 6-bit
 * groups drawn from kAlfabe. Windows1254 maps each code point through cp1254Bayti, and Md5Hex
 * hashes those bytes. The Turkish letter lookups from turkceharfler.h serve both directions, so a
 * letter maps to the same byte in each conversion.
 */
#include "textcodec.h"

#include "db/turkceharfler.h"

#include <QCryptographicHash>

#include <algorithm>
#include <iterator>
#include <optional>

namespace b2b {

namespace {

/** Our own order of the radix-64 alphabet; only characters that ini files and URLs take as they are. */
constexpr char16_t kAlfabe[] = u"pkceEK-8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT_sOBV73wtXJzQr";
// The array counts its terminating null, so 65 elements mean 64 symbols, one for each 6-bit value.
static_assert(std::size(kAlfabe) == 65, "the alphabet has 64 characters");

struct Eslesme
{
    char16_t harf;
    uchar bayt;
};

/** The rest of Windows-1254 that is not Latin-1: the characters at 0x80..0x9F. */
constexpr Eslesme kCp1254Ekleri[] = {
    {u'€', 0x80}, {u'‚', 0x82}, {u'ƒ', 0x83}, {u'„', 0x84}, {u'…', 0x85}, {u'†', 0x86},
    {u'‡', 0x87}, {u'ˆ', 0x88}, {u'‰', 0x89}, {u'Š', 0x8A}, {u'‹', 0x8B}, {u'Œ', 0x8C},
    {u'‘', 0x91}, {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94}, {u'•', 0x95}, {u'–', 0x96},
    {u'—', 0x97}, {u'˜', 0x98}, {u'™', 0x99}, {u'š', 0x9A}, {u'›', 0x9B}, {u'œ', 0x9C},
    {u'Ÿ', 0x9F},
};

template<std::size_t N>
std::optional<uchar> baytBul(const Eslesme (&tablo)[N], char32_t harf)
{
    const auto it = std::find_if(std::begin(tablo), std::end(tablo),
                                 [harf](const Eslesme &e) { return e.harf == harf; });
    return it == std::end(tablo) ? std::nullopt : std::optional<uchar>(it->bayt);
}

template<std::size_t N>
bool baytKullanilir(const Eslesme (&tablo)[N], uint bayt)
{
    return std::any_of(std::begin(tablo), std::end(tablo),
                       [bayt](const Eslesme &e) { return e.bayt == bayt; });
}

/** The 8-bit code Kodla encodes for one character. */
uchar kodlaKodu(char32_t harf)
{
    if (harf <= 0xFF)
        return uchar(harf);
    return turkceHarfBayti(harf).value_or(uchar('?'));
}

/** The character KodCoz gives back for one 8-bit code. */
QChar cozulmusHarf(uchar bayt)
{
    return turkceHarf(bayt).value_or(QChar(QLatin1Char(char(bayt))));
}

// Checks ASCII first, then the Turkish letters, then the Windows-only characters of kCp1254Ekleri,
// and only then Latin-1; anything left over becomes '?'.
uchar cp1254Bayti(char32_t harf)
{
    if (harf < 0x80)
        return uchar(harf);
    if (const auto bayt = turkceHarfBayti(harf))
        return *bayt;
    if (const auto bayt = baytBul(kCp1254Ekleri, harf))
        return *bayt;
    // A Latin-1 character keeps its byte unless Windows-1254 gives that byte to another one.
    if (harf <= 0xFF && !turkceHarf(uchar(harf)) && !baytKullanilir(kCp1254Ekleri, harf))
        return uchar(harf);
    return '?';
}

} // namespace

QString Kodla(const QString &text)
{
    QString sonuc;
    uint birikim = 0;
    int bitSayisi = 0;
    for (const char32_t harf : QStringView(text).toUcs4()) {
        // Each character adds 8 bits and each output symbol takes 6, so three characters give
        // exactly four symbols. At most 13 bits are ever held.
        birikim = (birikim << 8) + kodlaKodu(harf);
        bitSayisi += 8;
        while (bitSayisi > 5) {
            bitSayisi -= 6;
            sonuc.append(QChar(kAlfabe[birikim >> bitSayisi]));
            birikim &= (1u << bitSayisi) - 1;
        }
    }
    if (bitSayisi > 0)
        sonuc.append(QChar(kAlfabe[birikim << (6 - bitSayisi)]));
    return sonuc;
}

QString KodCoz(const QString &encoded)
{
    const QStringView alfabe(kAlfabe, 64);
    QString sonuc;
    uint birikim = 0;
    int bitSayisi = 0;
    for (const QChar harf : encoded) {
        const qsizetype sira = alfabe.indexOf(harf);
        if (sira < 0)
            break;
        birikim = (birikim << 6) + uint(sira);
        bitSayisi += 6;
        // A byte is emitted once 8 bits are held. The fewer than 8 bits left at the end are
        // Kodla's zero padding and are dropped, so two symbols give one character.
        if (bitSayisi > 7) {
            bitSayisi -= 8;
            sonuc.append(cozulmusHarf(uchar(birikim >> bitSayisi)));
            birikim &= (1u << bitSayisi) - 1;
        }
    }
    return sonuc;
}

QByteArray Windows1254(const QString &text)
{
    QByteArray sonuc;
    // toUcs4 yields at most one code point per UTF-16 unit, so the byte count never exceeds
    // text.size().
    sonuc.reserve(text.size());
    for (const char32_t harf : QStringView(text).toUcs4())
        sonuc.append(char(cp1254Bayti(harf)));
    return sonuc;
}

QString Md5Hex(const QString &text)
{
    const QByteArray ozet = QCryptographicHash::hash(Windows1254(text), QCryptographicHash::Md5);
    return QString::fromLatin1(ozet.toHex().toUpper());
}

void KarakterDegistir(QString &text, QChar character, QChar replacement)
{
    text.replace(character, replacement);
}

} // namespace b2b
