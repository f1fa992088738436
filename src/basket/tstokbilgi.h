#pragma once

#include <QString>

namespace b2b {

class Database;
class TProgramUser;

/**
 * The product being added to or changed in the basket: its selling data for the current
 * customer, its existing basket line and what the customer still waits for. One instance
 * lives for the whole run; every query overwrites only the fields it fills, so the object
 * keeps values from the previous product until they are overwritten.
 */
class TStokBilgi
{
public:
    TStokBilgi(Database &db, const TProgramUser &user);

    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    /** 1 when the supplier has the product in its own stock. */
    int FabrikaDurum = 0;
    /** Ordered quantities must be a multiple of it. */
    int MinSiparis = 0;
    /** True when the current customer's basket has no line of the product yet. */
    bool Yeni = false;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    /** Highest pocket discount allowed for the product. */
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    /** "liste" when adding from a product list, "sepet" when changing a basket line. */
    QString GonderimYeri;
    QString SatirNot;
    /** Warning to confirm before ordering; empty for none. */
    QString Uyari;
    double OzelFiyat = 0;

    /** Selling data of StokKodu for the current customer; no row leaves the fields as they were. */
    void BilgiGetir();
    /** The current customer's basket line of StokKodu, if any. */
    void SepetKotrol();
    /** Quantity of StokKodu the customer still has on undelivered orders. */
    double SiparisKontrol(const QString &sCariKod) const;

private:
    Database &mDb;
    const TProgramUser &mUser;
};

} // namespace b2b
