#pragma once

#include "listeayristirici.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace b2b {

class Database;
class TProgramUser;

/** A list line as the preview shows it and the basket gets it. */
struct ListeKalemi
{
    enum class Durum { Bulundu, Coklu, Yok, Pasif, MiktarGecersiz };

    int satirNo = 0;
    /** As typed. */
    QString kod;
    int istenen = 0;
    Durum durum = Durum::Yok;
    /** The products the code matched, in code order. */
    QStringList adaylar = {};
    /** The product that goes into the basket: the one found, or the candidate the user picked. */
    QString stokKodu = {};
    QString stokAdi = {};
    QString stokDurum = {};
    double netFiyat = 0;
    /** The quantity after the order multiple: the next multiple up. */
    int miktar = 0;
    /** What the rules changed or propose, shown on the line; the reader's message for a bad quantity. */
    QString aciklama = {};
    /** The customer's basket has the product already, with this quantity. */
    std::optional<double> sepette = {};
    /** The user takes the line. */
    bool kabul = true;

    /** A product was found for the line, one or several to choose from. */
    bool alinabilir() const { return durum == Durum::Bulundu || durum == Durum::Coklu; }
    /** The line goes into the basket as it stands. */
    bool eklenecek() const { return alinabilir() && kabul && !stokKodu.isEmpty(); }
    double tutar() const { return netFiyat * miktar; }
};

/** Ordering from a list: the lines matched and checked, then written into the basket at once. */
namespace ListedenSiparis {

/** What a product already in the basket gets. */
enum class SepettekiIcin { Ekle, Degistir };

/** What was written and what was not, one text per list line. */
struct Rapor
{
    QStringList eklenen;
    QStringList atlanan;
};

/** Lines matched per server call: a batch takes a fraction of a second, so progress moves. */
constexpr int kEslestirmeParcasi = 500;

/** Told before each batch and at the end: lines matched so far of all; false stops matching. */
using Ilerleme = std::function<bool(int biten, int toplam)>;

/**
 * The list's lines matched for the customer, kEslestirmeParcasi lines per call, with the
 * multiple rule applied, the package size proposed, and the basket's quantity of products it
 * has already; nothing when ilerleme stops it. Throws DbError.
 */
std::optional<QList<ListeKalemi>> hazirla(Database &db, const QString &cariKodu, const AyrilmisListe &liste,
                                          const Ilerleme &ilerleme = {});

/**
 * Every accepted line with a product into the current customer's basket in one transaction:
 * all of them or, on any failure, none. Lines of the same product are added up.
 */
Rapor sepeteYaz(Database &db, const TProgramUser &user, const QList<ListeKalemi> &kalemler, SepettekiIcin secim);

} // namespace ListedenSiparis

} // namespace b2b
