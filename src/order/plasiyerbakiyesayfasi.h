#pragma once

#include "ui/common/kabuksayfasi.h"

#include <QWidget>

namespace b2b {

class Database;
class TProgramUser;
class ToplamliListe;

/**
 * "Müşteri Sipariş Bakiyeleri": the open ERP order lines of the representative's customers,
 * with the sums of the quantities and the open amount; the rows go into Excel from the pop-up.
 */
class PlasiyerBakiyeSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    PlasiyerBakiyeSayfasi(Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    /** "Yenile": only while a user is logged in. */
    void yenile();
    ToplamliListe &liste() const { return *mListe; }

private:
    Database &mDb;
    const TProgramUser &mUser;
    ToplamliListe *mListe;
};

} // namespace b2b
