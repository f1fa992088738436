/*
 * Reads the first worksheet of an .xls workbook with FreeXL into the tab-separated text of
 * SayfaMetni. The workbook handle is held in a unique_ptr with Kapatici, so every return path
 * closes it. xlsMetni opens the file, refuses password-protected workbooks, selects sheet 0 and
 * walks every cell row by row: numbers go in through sayi, and other cells as text from
 * hucreMetni.
 */
#include "xlsokuyucu.h"

#include "sayfametni.h"

#include <QFile>

#include <freexl.h>

#include <memory>

namespace b2b {

namespace {

struct Kapatici
{
    // Runs when a Kitap leaves scope.
    void operator()(const void *kitap) const { freexl_close(kitap); }
};
using Kitap = std::unique_ptr<const void, Kapatici>;

QString hucreMetni(const FreeXL_CellValue &h)
{
    // Text, shared-string and date/time cells come as UTF-8 text, integers as decimal digits, and
    // any other type as an empty string; double cells are handled by the caller.
    switch (h.type) {
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(h.value.text_value);
    case FREEXL_CELL_INT:
        return QString::number(h.value.int_value);
    default:
        return {};
    }
}

} // namespace

QString xlsMetni(const QString &yol, QString &hata)
{
    const void *acilan = nullptr;
    const int kod = freexl_open(QFile::encodeName(yol).constData(), &acilan);
    // The handle is wrapped before the result is checked, so the failure path below also closes
    // it.
    Kitap kitap(acilan);
    if (kod != FREEXL_OK) {
        // A bad header means the file is not such a workbook at all; other error codes are
        // reported as damage, with the code number.
        hata = kod == FREEXL_INVALID_CFBF_HEADER ? KitapHatasi::kitapDegil()
                                                 : KitapHatasi::bozuk(QStringLiteral("dosya eksik ya da hatalı (kod %1)").arg(kod));
        return {};
    }
    unsigned int deger = 0;
    if (freexl_get_info(kitap.get(), FREEXL_BIFF_PASSWORD, &deger) == FREEXL_OK && deger == FREEXL_BIFF_OBFUSCATED) {
        hata = KitapHatasi::bozuk(QStringLiteral("parolalı"));
        return {};
    }
    unsigned int satirSayisi = 0;
    unsigned short sutunSayisi = 0;
    // Checked in order: the sheet count is above zero, sheet 0 can be selected and its size read.
    // Any failure is reported as no sheet.
    if (freexl_get_info(kitap.get(), FREEXL_BIFF_SHEET_COUNT, &deger) != FREEXL_OK || deger == 0
        || freexl_select_active_worksheet(kitap.get(), 0) != FREEXL_OK
        || freexl_worksheet_dimensions(kitap.get(), &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        hata = KitapHatasi::sayfaYok();
        return {};
    }
    SayfaMetni metin;
    for (unsigned int s = 0; s < satirSayisi; ++s) {
        for (unsigned short c = 0; c < sutunSayisi; ++c) {
            FreeXL_CellValue h;
            // An unreadable cell is skipped and stays empty.
            if (freexl_get_cell_value(kitap.get(), s, c, &h) != FREEXL_OK)
                continue;
            // Doubles go in as numbers so that SayfaMetni decides their format.
            if (h.type == FREEXL_CELL_DOUBLE)
                metin.sayi(int(s), c, h.value.double_value);
            else
                metin.hucre(int(s), c, hucreMetni(h));
        }
    }
    return metin.metin();
}

} // namespace b2b
