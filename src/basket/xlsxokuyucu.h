#pragma once

#include <QString>

namespace b2b {

/**
 * The first worksheet of an Excel workbook (.xlsx) as text: one line per row, its cells
 * separated by tabs, as a copy from Excel pastes. Empty with hata set when the file is not a
 * workbook that can be read.
 */
QString xlsxMetni(const QString &yol, QString &hata);

} // namespace b2b
