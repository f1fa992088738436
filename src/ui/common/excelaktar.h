#pragma once

#include <QString>

#include <functional>

class QTableView;
class QWidget;

namespace b2b {

/** Asks where to save; an empty answer cancels. */
using KayitDosyasiSorusu = std::function<QString(QWidget *parent)>;

/** The save dialog with the program's Excel filter. */
QString excelDosyasiSor(QWidget *parent);

/**
 * "Excel'e Aktar": asks for a file and writes every row of the grid's model with its visible
 * columns, in the grid's column order, as an .xlsx workbook (whatever extension was typed):
 * the header captions first, then numbers as numbers, dates as dates and the rest as text.
 * A failure is shown as "Hata : " and the reason.
 */
void ExcelAktar(QTableView &grid, QWidget *parent, const KayitDosyasiSorusu &dosyaSor = excelDosyasiSor);

/** Gives the grid its popup item "Excel'e Aktar". */
void ExcelAktarMenusuEkle(QTableView &grid);

} // namespace b2b
