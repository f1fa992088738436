#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace b2b {

class Database;
class KolonDuzeni;
class TProgramUser;
class TProperties;
struct CariYetkileri;

/** 0 and 2 hide a column (2 also withholds its dialog row); NULL reads as 0; anything else shows it. */
constexpr bool gorunurMu(int deger)
{
    return deger != 0 && deger != 2;
}

/** Locations the stock-state and balance switches open for StokDurum: 1, 2 (above 1) or 3 (exactly 3). */
int acikLokasyonSayisi(int stokDurum);

/** The discount caption no (1..7) of the settings, IskKolon1..IskKolon7. */
QString iskontoBasligi(const TProperties &props, int no);

/** What the product-information panel shows of the discount pairs. */
struct BilgiPaneliGorunumu
{
    std::array<bool, 7> iskonto{}; ///< pair i+1 (label and value) shows
    bool grup1 = false;            ///< the panels of discounts 1–3
    bool grup2 = false;            ///< the panels of discounts 4–6
};

/** One row of the column-settings dialog, in the dialog's order. */
struct KolonAyarSatiri
{
    QString anahtar;
    QString baslik; ///< empty for the discount rows, which take IskKolon1..7
    int iskonto = 0; ///< 1..7 for the discount rows
};

/**
 * The user's column switches: the row of tb_carisabit (customer) or tb_plasiyer
 * (representative). The same values drive the basket and order-balance columns.
 */
class KolonAnahtarlari
{
public:
    QString kl_baslik;
    double kl_carpan = 0;
    double kl_iskcarpan = 0;

    /** Every switch column, in the order GetGridValues reads them. */
    static const QStringList &adlar();
    /** The dialog's rows; every switch but kl_TedarikciDurum, which only the server sets. */
    static const QList<KolonAyarSatiri> &ayarSatirlari();

    /** GetGridValues' statement; no row gives every value empty or 0. Throws DbError. */
    static KolonAnahtarlari oku(Database &db, const TProgramUser &user);
    /** The dialog's load statement; false when the user has no row. Throws DbError. */
    bool ayarOku(Database &db, const TProgramUser &user);
    /** The dialog's save: one UPDATE of the user's row with the caption, multipliers and dialog rows. */
    void kaydet(Database &db, const TProgramUser &user) const;

    /** A switch by name (any letter case); 0 when unset. */
    int deger(const QString &anahtar) const { return mDegerler.value(anahtar.toLower()); }
    void setDeger(const QString &anahtar, int deger) { mDegerler.insert(anahtar.toLower(), deger); }
    bool acik(const QString &anahtar) const { return gorunurMu(deger(anahtar)); }

    /**
     * Shows or hides the switch-driven search columns (locations by StokDurum, points by the
     * settings) and sets the your-price caption. Tenant-only columns are left alone.
     */
    void uygula(KolonDuzeni &duzen, const TProperties &props) const;
    BilgiPaneliGorunumu bilgiPaneli() const;

private:
    QHash<QString, int> mDegerler;
};

/** KolonBasliklari: stock-location and discount captions from the server's settings. */
void KolonBasliklari(KolonDuzeni &duzen, const TProperties &props);

/** A customer's permissions over the start layout: pictures, equivalents and the first balance column. */
void CariYetkileriUygula(KolonDuzeni &duzen, const CariYetkileri &yetkiler);

} // namespace b2b
