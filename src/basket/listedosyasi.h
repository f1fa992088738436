#pragma once

#include <QString>

namespace b2b {

/**
 * A list file's text as the list reader takes it: an Excel workbook (.xlsx or the old .xls,
 * told apart by content, not by name) gives its first sheet; any other file is text in UTF-8
 * or the Turkish Windows code page. Empty with hata set, naming the file, when it cannot be read.
 */
QString listeDosyasiMetni(const QString &yol, QString &hata);

} // namespace b2b
