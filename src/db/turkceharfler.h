#pragma once

#include <QString>

#include <optional>

namespace b2b {

/** Windows-1254 byte of one of the six Turkish letters outside Latin-1 (Ğ İ Ş ğ ı ş). */
std::optional<uchar> turkceHarfBayti(char32_t harf);
/** The Turkish letter that a Windows-1254 byte stands for, if it stands for one of the six. */
std::optional<QChar> turkceHarf(uchar bayt);

/**
 * Replaces Ş ş İ ı Ğ ğ by the Latin-1 letters with the same Windows-1254 byte (Þ þ Ý ý Ð ð),
 * the way a legacy 8-bit server stores them. Other letters stay as they are. Use it through
 * Database::karsilastirmaMetni, which applies it only on such a server.
 */
QString sekizBitTurkceHarfler(const QString &text);

} // namespace b2b
