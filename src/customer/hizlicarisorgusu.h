#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace b2b {

class Database;

/** One card of the quick customer panel. */
struct HizliCari
{
    QString kod;
    QString isim;
    QString kosulKodu;
    double bakiye = 0;
    /** The overdue part of the balance. */
    double gecikme = 0;
};

/**
 * The customer list of the quick customer panel: every customer, those with a basket,
 * those online in this database, or those matching a search text; always within the
 * representative's customer restriction and in code order.
 */
class HizliCariSorgusu
{
public:
    enum class Mod { Tumu, Sepet, Online, Ara };

    /** plasiyerKodlari: the representatives whose customers alone are listed; empty: all. */
    HizliCariSorgusu(Mod mod, const QString &araMetni, const QStringList &plasiyerKodlari);

    QString sql() const;

    /**
     * vadeGecmisGun: days after which a debt counts as overdue; dbFilter: the database whose
     * sessions count as online. Throws DbError.
     */
    QList<HizliCari> oku(Database &db, int vadeGecmisGun, const QString &dbFilter) const;

private:
    Mod mMod;
    QString mAraMetni;
    QStringList mPlasiyerKodlari;
};

} // namespace b2b
