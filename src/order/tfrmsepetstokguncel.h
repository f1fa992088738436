#pragma once

#include "siparisdetayi.h"

#include <QDialog>
#include <QList>

class QLineEdit;

namespace b2b {

class Database;

/** What the line editor shows of an order line. */
struct SiparisKalemi
{
    int inckeyno = 0;
    QString stokKodu;
    QString stokAdi;
    double brutFiyat = 0;
    double stokBakiye = 0;
    double koliAdedi = 0;
    double miktar = 0;
    std::array<double, 6> iskontolar{};
};

/**
 * "Stok Güncelleme": quantity and line discounts of an order line. "Güncelle" writes them in
 * one transaction (the order's totals with them) and closes; a value refused (not a number, a
 * negative quantity, a discount outside 0-100) is told, nothing is written and the editor stays
 * for it to be put right. The discounts can be locked.
 */
class TfrmSepetStokGuncel : public QDialog
{
    Q_OBJECT

public:
    TfrmSepetStokGuncel(Database &db, const SiparisKalemi &kalem, bool iskontoKilitli, QWidget *parent = nullptr);

private:
    void guncelle();

    Database &mDb;
    int mIncKeyNo;
    QLineEdit *mMiktar;
    QList<QLineEdit *> mIskontolar;
};

} // namespace b2b
