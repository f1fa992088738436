#pragma once

#include <QString>

namespace b2b {

/**
 * The first worksheet of an old Excel workbook (.xls, BIFF) as text, in the shape xlsxMetni
 * gives. Empty with hata set when the file is not a workbook that can be read.
 */
QString xlsMetni(const QString &yol, QString &hata);

} // namespace b2b
