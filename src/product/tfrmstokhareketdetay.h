#pragma once

#include <QDialog>

namespace b2b {

class SorguListesiModeli;

/** "Stok Hareket Detay": the fields of one movement row, read-only. */
class TfrmStokHareketDetay : public QDialog
{
    Q_OBJECT

public:
    /** satir of hareketler; zemin is the main window's background (invalid: the style's). */
    TfrmStokHareketDetay(const SorguListesiModeli &hareketler, int satir, const QColor &zemin,
                         QWidget *parent = nullptr);
};

} // namespace b2b
