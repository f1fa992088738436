#pragma once

#include "db/rowset.h"

namespace b2b {

class Database;

/** An ERP year the movement lists offer: the year shown and the company that holds it. */
struct HareketYili
{
    QString yil;
    QString sirket;
};

/** Which movements of a product are read. */
struct HareketKosulu
{
    QString stokKodu;
    /** The company of the chosen year; invalid for none. */
    QVariant sirket;
    /** The representative restriction of the login; empty for none. */
    QString plasiyerKodu;
};

/** The statements of the movement lists of one product ("Stok Hareket", "Cari Bazda Stok Hareket"). */
namespace HareketSorgulari {

/** Every ERP year, newest first. */
QList<HareketYili> yillar(Database &db);
/** The code the product had before; empty when it had none. */
QString oncekiKod(Database &db, const QString &stokKodu);
/** The customers linked by the same AYNICARI; none for an empty link. */
QStringList bagliCariler(Database &db, const QString &ayniCari);
/** Every movement in all branches, with the running balance. */
RowSet stokHareketleri(Database &db, const HareketKosulu &kosul);
/** The movements for one customer. */
RowSet cariStokHareketleri(Database &db, const HareketKosulu &kosul, const QString &cariKodu);

} // namespace HareketSorgulari

} // namespace b2b
