/*
 * Converts between six letters and their single bytes through one constant table, searched
 * linearly in either direction. sekizBitTurkceHarfler copies the text and puts each character
 * through the letter-to-byte lookup, replacing every match with the Latin-1 character of that
 * byte.
 */
#include "turkceharfler.h"

#include <algorithm>
#include <iterator>

namespace b2b {

namespace {

struct TurkceHarf
{
    char16_t harf;
    uchar bayt;
};

constexpr TurkceHarf kTurkceHarfler[] = {
    {u'Ğ', 0xD0}, {u'İ', 0xDD}, {u'Ş', 0xDE}, {u'ğ', 0xF0}, {u'ı', 0xFD}, {u'ş', 0xFE},
};

} // namespace

std::optional<uchar> turkceHarfBayti(char32_t harf)
{
    const auto it = std::find_if(std::begin(kTurkceHarfler), std::end(kTurkceHarfler),
                                 [harf](const TurkceHarf &e) { return e.harf == harf; });
    return it == std::end(kTurkceHarfler) ? std::nullopt : std::optional<uchar>(it->bayt);
}

std::optional<QChar> turkceHarf(uchar bayt)
{
    const auto it = std::find_if(std::begin(kTurkceHarfler), std::end(kTurkceHarfler),
                                 [bayt](const TurkceHarf &e) { return e.bayt == bayt; });
    return it == std::end(kTurkceHarfler) ? std::nullopt : std::optional<QChar>(QChar(it->harf));
}

QString sekizBitTurkceHarfler(const QString &text)
{
    QString sonuc = text;
    for (QChar &harf : sonuc) {
        // unicode() gives a UTF-16 code unit, widened to char32_t. The six letters all lie in the
        // Basic Multilingual Plane, so one unit is enough to match them.
        if (const auto bayt = turkceHarfBayti(harf.unicode()))
            harf = QLatin1Char(char(*bayt));
    }
    return sonuc;
}

} // namespace b2b
