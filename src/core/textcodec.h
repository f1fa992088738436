#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace b2b {

/**
 * The program's radix-64 text encoding (no key, no fill character). It works on 8-bit
 * character codes: a character up to U+00FF is its own code; the six Turkish letters above
 * it (Ğ ğ İ ı Ş ş) take their Windows-1254 byte, as the program did on Turkish Windows;
 * every other character becomes '?'.
 */
QString Kodla(const QString &text);

/**
 * Reverses Kodla, stopping at the first character outside the alphabet. The Windows-1254
 * bytes of the Turkish letters come back as those letters, so Turkish text round-trips;
 * Ð ð Ý ý Þ þ share those bytes and come back as Ğ ğ İ ı Ş ş.
 */
QString KodCoz(const QString &encoded);

/** The text in the Windows-1254 (Turkish ANSI) code page; unmappable characters become '?'. */
QByteArray Windows1254(const QString &text);

/** MD5 of the text's Windows-1254 bytes as 32 upper-case hexadecimal digits. */
QString Md5Hex(const QString &text);

/** Replaces every occurrence of character by replacement, in place. */
void KarakterDegistir(QString &text, QChar character, QChar replacement);

} // namespace b2b
