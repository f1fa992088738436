#pragma once

#include "ui/common/tfrmsorgulistesi.h"

namespace b2b {

class Database;

/** "Stok SepetListesi": the baskets one product lies in. */
class TfrmStokSepetListesi : public TfrmSorguListesi
{
    Q_OBJECT

public:
    /** Reads the baskets; a server error throws. */
    TfrmStokSepetListesi(Database &db, const QString &stokKodu, QWidget *parent = nullptr);
};

} // namespace b2b
