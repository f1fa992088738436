#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace b2b {

class Database;

/** The balance and its overdue part of one customer. */
struct CariRakamlari
{
    double bakiye = 0;
    /** The overdue part of the balance. */
    double gecikme = 0;
};

/** One card of the quick customer panel; the figures are read for the cards shown only. */
struct HizliCari
{
    QString kod;
    QString isim;
    QString kosulKodu;
    std::optional<CariRakamlari> rakamlar;
};

/**
 * The customer list of the quick customer panel: every customer, those with a basket,
 * those online in this database, or those matching a search text; always within the
 * representative's customer restriction and in code order. The list reads the customer
 * cards alone; balance and overdue debt, which add up each customer's account movements,
 * are read apart for the few customers on screen.
 */
class HizliCariSorgusu
{
public:
    enum class Mod { Tumu, Sepet, Online, Ara };

    /** plasiyerKodlari: the representatives whose customers alone are listed; empty: all. */
    HizliCariSorgusu(Mod mod, const QString &araMetni, const QStringList &plasiyerKodlari);

    QString sql() const;

    /** dbFilter: the database whose sessions count as online. Throws DbError. */
    QList<HizliCari> oku(Database &db, const QString &dbFilter) const;

    /**
     * Balance and overdue debt of the customers by code; vadeGecmisGun: days after which a
     * debt counts as overdue. Throws DbError.
     */
    static QHash<QString, CariRakamlari> rakamlar(Database &db, const QStringList &kodlar, int vadeGecmisGun);

private:
    Mod mMod;
    QString mAraMetni;
    QStringList mPlasiyerKodlari;
};

} // namespace b2b
