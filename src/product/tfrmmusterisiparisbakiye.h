#pragma once

#include "ui/common/tfrmsorgulistesi.h"

namespace b2b {

class Database;

/** "Müşteri Sipariş Bakiyeleri": the customers' open orders of one product, with sums. */
class TfrmMusteriSiparisBakiye : public TfrmSorguListesi
{
    Q_OBJECT

public:
    /** Reads the orders; a server error throws. */
    TfrmMusteriSiparisBakiye(Database &db, const QString &stokKodu, QWidget *parent = nullptr);
};

} // namespace b2b
