#pragma once

#include "db/rowset.h"

#include <QByteArray>

namespace b2b {

class Database;

/** A stored picture of a product: the last three letters of its file name, upper case, and its bytes. */
struct UrunResmi
{
    QString uzanti;
    QByteArray veri;
};

/** The statements of the product's detail dialogs and pages, one read each. */
namespace UrunSorgulari {

/** The products of an equivalence group priced for the customer. */
RowSet muadiller(Database &db, const QString &cariKodu, const QString &muadilKod, bool plasiyer);
/** The customers' open orders of the product, in every branch. */
RowSet musteriSiparisleri(Database &db, const QString &stokKodu);
/** The basket lines holding the product, of every customer. */
RowSet sepetSatirlari(Database &db, const QString &stokKodu);
/** The OEM numbers as one text (field BILGI); no row for an unknown product. */
RowSet oemNumaralari(Database &db, const QString &stokKodu);
/** The product's information text; empty when it has none. */
QString bilgi(Database &db, const QString &stokKodu);
/** The product's pictures in stored order. */
QList<UrunResmi> resimler(Database &db, const QString &stokKodu);
/** The complementary groups the product belongs to: TAMAMLAYICI_ID and ACIKLAMA. */
RowSet tamamlayiciGruplari(Database &db, const QString &stokKodu);
/** The code list of a group's products for the search (tamamlayiciListesi); empty for none. */
QString tamamlayiciGrubu(Database &db, const QVariant &grupId);

} // namespace UrunSorgulari

} // namespace b2b
