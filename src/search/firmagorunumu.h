#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace b2b {

class KolonDuzeni;
class TProgramUser;

/** Who sees an item that a profile shows or hides. */
enum class Gorunurluk {
    Gizli,
    Gorunur,
    Plasiyer, ///< sales-representative logins only
    Ofis      ///< office staff (representative logins of user type 2) only
};

bool kullaniciGorur(Gorunurluk gorunurluk, const TProgramUser &user);

/** A panel item, menu item, page or button of the main window, found by its objectName. */
struct BilesenAyari
{
    QString ad;
    std::optional<Gorunurluk> gorunur;
    std::optional<QString> metin; ///< label, check box, button, action or page caption
    std::optional<QRect> konum;   ///< moved and resized
    std::optional<int> genislik;
};

/** A search result column (component name as in aramaKolonlari()). */
struct KolonAyari
{
    QString ad;
    std::optional<Gorunurluk> gorunur;
    std::optional<QString> baslik;
    std::optional<QString> alan; ///< another result field, e.g. KULL1S
    std::optional<int> sira;     ///< 0-based position in the column order
    bool sepette = false;        ///< the basket grid shows its counterpart too
};

/** Looks of a grid, found by its objectName. */
struct IzgaraAyari
{
    QString ad;
    std::optional<int> yaziBoyutu; ///< point size of the row styles' font
    bool kalin = false;            ///< bold row styles
    QString cizgiRengi;            ///< "#rrggbb"; empty keeps the grid's own
    bool buyukIkonlar = false;     ///< the large image list for the indicator columns
};

/** One tenant's fixed list of layout adjustments, applied once after the column switches. */
struct FirmaProfili
{
    QList<BilesenAyari> bilesenler;
    QList<KolonAyari> kolonlar;
    QList<IzgaraAyari> izgaralar;
    /** The page runs actAltKategori2Load at start. */
    bool altKategori2Yukle = false;
    /** False removes the list-price hint. */
    bool listeFiyatiIpucu = true;
    /** Users whose profile flag bYedek is set see names by original code and amounts in euro. */
    bool euroGosterimi = false;

    bool euroKullanicisi(const TProgramUser &user) const;
    /** The column part: visibility, captions, fields, order, hint and the euro display. */
    void uygula(KolonDuzeni &duzen, const TProgramUser &user) const;
};

/**
 * The tenants' layout profiles, keyed by the company short name CompanyBr (exact, case
 * sensitive). The set is configuration: gorunumler.json in the program's resources.
 */
class FirmaGorunumu
{
public:
    /** Throws std::runtime_error naming the tenant, item and key when the configuration is malformed. */
    explicit FirmaGorunumu(const QString &kaynak = QStringLiteral(":/config/gorunumler.json"));

    /** The tenant's profile, or nullptr: without one nothing changes. */
    const FirmaProfili *profil(const QString &companyBr) const;

private:
    QHash<QString, FirmaProfili> mProfiller;
};

} // namespace b2b
