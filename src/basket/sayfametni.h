#pragma once

#include <QMap>
#include <QString>

namespace b2b {

/**
 * The first worksheet of a workbook as the list reader takes it: one line per row (rows the
 * sheet skips stay as empty lines, so line numbers are the sheet's row numbers), its cells
 * separated by tabs as a copy from Excel pastes. What the .xlsx and the .xls reader share.
 */
class SayfaMetni
{
public:
    /** Row and column from 0. */
    void hucre(int satir, int sutun, const QString &metin);
    /** A number cell: a whole number without a fraction ("12", not "12.0"). */
    void sayi(int satir, int sutun, double deger);
    /** The rows with their trailing empty cells and rows dropped. */
    QString metin() const;

private:
    QMap<int, QMap<int, QString>> mSatirlar;
};

/** The readers' messages for a file that is no workbook they can read. */
namespace KitapHatasi {
QString kitapDegil();
QString sayfaYok();
QString bozuk(const QString &ayrinti);
} // namespace KitapHatasi

} // namespace b2b
