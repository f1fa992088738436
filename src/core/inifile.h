#pragma once

#include <QString>

namespace b2b {

// Ini files of the program (Ayarlar.ini). A relative file name lies in the program folder,
// the folder of the executable; an absolute one is used as it is.

/**
 * The value of [section] key, or defaultValue when the file or the key is missing. A file
 * that exists but cannot be read shows "Ini dosyadan okunamadı" and gives an empty text.
 */
QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue = QString());

/** Writes [section] key = value as plain text; false when the file cannot be written. */
bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value);

} // namespace b2b
