#pragma once

#include <QString>

namespace b2b {

class Database;
class TProgramUser;

/** What TStokBilgi knows of one product; a fresh value is the empty product. */
struct StokBilgiAlanlari
{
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
};

/**
 * The product being added to or changed in the basket: its selling data for the current
 * customer, its existing basket line and what the customer still waits for. One instance
 * lives for the whole run; each product read starts from the empty product, so nothing of
 * the previous product survives.
 */
class TStokBilgi : public StokBilgiAlanlari
{
public:
    TStokBilgi(Database &db, const TProgramUser &user);

    /**
     * Selling data of StokKodu for the current customer, after clearing everything but the
     * code and the origin. False when the server has no orderable product of that code
     * (unknown or inactive): the object is then the empty product.
     */
    [[nodiscard]] bool BilgiGetir();
    /** The current customer's basket line of StokKodu, if any. */
    void SepetKotrol();
    /** Quantity of StokKodu the customer still has on undelivered orders. */
    double SiparisKontrol(const QString &sCariKod) const;

private:
    Database &mDb;
    const TProgramUser &mUser;
};

} // namespace b2b
