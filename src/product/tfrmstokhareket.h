#pragma once

#include "tfrmhareketlistesi.h"

namespace b2b {

/**
 * "Stok Hareket": every movement of one product in all branches, with the running balance;
 * entries and exits are told apart by the row colour.
 */
class TfrmStokHareket : public TfrmHareketListesi
{
    Q_OBJECT

public:
    /** StyleStokGiris and StyleStokCikis. */
    static const QColor GirisRengi;
    static const QColor CikisRengi;

    /** Reads the pickers and the movements; a server error throws. */
    TfrmStokHareket(Database &db, const TProgramUser &user, const QString &stokKodu, const QString &stokAdi,
                    const HareketAyarlari &ayarlar, QWidget *parent = nullptr);

protected:
    RowSet hareketleriOku(const HareketKosulu &kosul) const override;
};

} // namespace b2b
