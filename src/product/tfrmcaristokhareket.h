#pragma once

#include "tfrmhareketlistesi.h"

namespace b2b {

/**
 * "Cari Bazda Stok Hareket": the movements of one product for the customer chosen in
 * cmbCariKod, one of the accounts linked to the current customer.
 */
class TfrmCariStokHareket : public TfrmHareketListesi
{
    Q_OBJECT

public:
    /** Reads the pickers and the movements; a server error throws. */
    TfrmCariStokHareket(Database &db, const TProgramUser &user, const QString &stokKodu, const QString &stokAdi,
                        const HareketAyarlari &ayarlar, QWidget *parent = nullptr);

protected:
    RowSet hareketleriOku(const HareketKosulu &kosul) const override;

private:
    void carileriYukle();

    QComboBox *mCmbCariKod;
};

} // namespace b2b
