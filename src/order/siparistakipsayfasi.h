#pragma once

#include "siparistakibi.h"
#include "ui/common/kabuksayfasi.h"

#include <QWidget>

class QSortFilterProxyModel;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;

/**
 * A tracking tab of the order page, "Onaylanmamış Siparişler" or "Onaylanmış Siparişler":
 * the current customer's orders in that state and, below, the lines of the current order
 * ("Stok Bilgileri"). Both grids offer "Sipariş içeriğini sepete ekle".
 */
class SiparisTakipSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    SiparisTakipSayfasi(SiparisDurumu durum, Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    /** Reads the orders and their lines again; nothing before a login. */
    void ac();
    /** Reorder of the current order, after the user's yes. */
    void sepeteEkle();

    QTableView &siparisIzgarasi() const { return *mSiparisIzgarasi; }
    QTableView &kalemIzgarasi() const { return *mKalemIzgarasi; }

    bool cariDegisti(bool gorunur) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void siparisDegisti();
    int gecerliSiparis() const;

    SiparisDurumu mDurum;
    Database &mDb;
    const TProgramUser &mUser;
    SorguListesiModeli *mSiparisler;
    SorguListesiModeli *mKalemler;
    QSortFilterProxyModel *mSiparisKalemleri;
    QTableView *mSiparisIzgarasi;
    QTableView *mKalemIzgarasi;
};

} // namespace b2b
