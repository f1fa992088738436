#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

namespace b2b {

class Database;
class TProgramUser;
class TProperties;

/** Which grid asks: the handlers differ slightly between them. */
enum class Izgara { Arama, Sepet, SiparisBakiye };

/** Icon index of a stock-state code in the small image list; -1 for an unknown code. */
int stokDurumuIkonu(const QString &kod);
/**
 * Hint of a stock-state code by the table: ilkDepo selects the first-location column.
 * "3ARA" shows arayinizMetni (the legend label's caption). Unknown codes give no hint.
 */
QString stokDurumuIpucu(const QString &kod, bool ilkDepo, const QString &arayinizMetni);

/** Icon index of a purchase/basket code in its image list; -1 for an unknown code. */
int alimSepetIkonu(const QString &kod);
/** The purchase/basket code an icon index stands for; empty outside the list. */
QString alimSepetKodu(int ikon);
/** Hint of a purchase/basket code; digerSepetMiktari (N) is used by codes holding "4". */
QString alimSepetIpucu(const QString &kod, const QString &digerSepetMiktari);

/** "İskonto : %" with the discount chain, then the net and VAT-included net prices. */
QString listeFiyatiIpucu(const std::array<double, 7> &oranlar, double netMaliyet, double kdvNetMaliyet);
/** The value of the column before the your-price column, "###,##0.00". */
QString sizinFiyatIpucu(double oncekiKolonDegeri);
/** Equivalents hint for "1"/"2"; the search grid words it by MuadilVarYok, the basket always fully. */
QString muadilIpucu(const QString &muadil, Izgara izgara, bool muadilVarYok);
/** Icon index in the equivalents image list: "1" → 0, "2" → 1, both 2 when MuadilVarYok is off; -1 for none. */
int muadilIkonu(const QString &muadil, bool muadilVarYok);
QString kampanyaIpucu(int kampanya);

/** An exchange rate as the legend shows it, "##.0000": no digit before the decimal sign below 1. */
QString dovizKuruMetni(double kur);

/** Row style by precedence: colour class over campaign over the plain even/odd style. */
enum class SatirStili { Duz, Kampanya, Renk1, Renk2, Renk3 };
/** Throws std::invalid_argument when a value cannot be read as a number (a result without the columns). */
SatirStili satirStili(const QVariant &kampanya, const QVariant &renk1);

/** Balance cell colours: green, blue (factory stock, first location only) or red. */
enum class BakiyeRengi { Yesil, Mavi, Kirmizi };
BakiyeRengi bakiyeRengi(double bakiye, bool ilkDepo, bool fabrikaStok);
/** Background and text of a balance colour as 0xRRGGBB. */
quint32 bakiyeZemini(BakiyeRengi renk);
quint32 bakiyeYazisi(BakiyeRengi renk);

/**
 * The pending-order text: the supplier-order line ("Siparis Tarihi:" ...), "\r", and for a
 * sales representative the customer-order line. Two ERP queries on db.
 */
QString bekleyenSiparisMetni(Database &db, const QString &stokKodu, bool plasiyer);
/** Quantity of a product lying in other customers' baskets, for display; "0" for none. */
QString digerSepetMiktari(Database &db, const QString &stokKodu, const QString &cariKodu);

/** The hints a product grid cell can have. */
enum class IpucuTuru {
    StokDurumuIlk,   ///< stock state, first location
    StokDurumuDiger, ///< stock state, locations 2-4
    AlimSepet,
    ListeFiyati,
    SizinFiyat,      ///< hucre: the value of the column before the your-price column
    Kampanya,
    Muadil,
    Tamamlayici,
    Not,
    FabrikaStok
};

/** Which hint a search grid column (its component name) has, if any. */
std::optional<IpucuTuru> aramaIpucuTuru(const QString &kolonAdi);

/**
 * The cell hints of the product grids. The row's other values are read through satir
 * (field name, case-insensitive); hints that need the server ask it on every call.
 */
class UrunIpuclari
{
public:
    using Satir = std::function<QVariant(const QString &alan)>;

    /** arayinizMetni: the caption of the legend label lblStokDurumInfoArayiniz. */
    UrunIpuclari(Database &db, const TProgramUser &user, const TProperties &props, Izgara izgara,
                 QString arayinizMetni);

    /** Hint of a cell whose own value is hucre; empty for none. Server errors throw, except the note's. */
    QString ipucu(IpucuTuru tur, const QVariant &hucre, const Satir &satir) const;
    /** A tenant layout may reword the legend label after the start. */
    void setArayinizMetni(const QString &metin) { mArayinizMetni = metin; }

private:
    QString ilkDepoIpucu(const QString &kod, const QString &stokKodu) const;
    /** Empty when the note cannot be read. */
    QString notIpucu(const QString &stokKodu) const;
    QString fabrikaStokIpucu(const QString &stokKodu) const;

    Database &mDb;
    const TProgramUser &mUser;
    const TProperties &mProps;
    Izgara mIzgara;
    QString mArayinizMetni;
};

} // namespace b2b
