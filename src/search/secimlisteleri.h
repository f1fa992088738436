#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace b2b {

class Database;

/** An item of an image combo box: the stored value and what the box shows. */
struct SecimOgesi
{
    QString deger;
    QString aciklama;

    friend bool operator==(const SecimOgesi &, const SecimOgesi &) = default;
};

/** The search panel's picker lists, each read by its own statement when asked. */
namespace SecimListeleri {

/** actTedarikciLoad: the suppliers, column MARKA, in row order. */
QStringList tedarikciler(Database &db);
/** actMarkaLoad: the vehicle makes. */
QStringList aracMarkalari(Database &db);
/** actModelLoad: the models of one vehicle make. */
QStringList aracModelleri(Database &db, const QString &marka);
/** actAnaKategoriLoad: the main categories. */
QList<SecimOgesi> anaKategoriler(Database &db);
/** actAltKategoriLoad: the sub-categories of a main category; kod is its value followed by "%". */
QList<SecimOgesi> altKategoriler(Database &db, const QString &kod);
/** actAltKategori2Load: the sub-group-2 list of the tenants that show it. */
QList<SecimOgesi> altKategoriler2(Database &db);

} // namespace SecimListeleri

} // namespace b2b
