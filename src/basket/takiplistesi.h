#pragma once

#include "db/rowset.h"

#include <QList>
#include <QString>

namespace b2b {

class Database;
class TProgramUser;

/** The warning for a product already on the customer's follow list. */
inline const QString kTakipteMesaji = QStringLiteral("Daha önce Takip listesine eklemişsiniz.");

/** A follow-list row chosen in the arrivals window. */
struct GelenUrun
{
    int inckeyno = 0;
    QString stokKodu;
    double miktar = 0;
};

/** The follow list's statements. Every failure escapes as DbError. */
namespace TakipListesi {

/** Whether the product is not yet on the customer's follow list (TakipKontrol). */
bool TakipKontrol(Database &db, const QString &cariKodu, const QString &stokKodu);

enum class Ekleme { Eklendi, ZatenVar, MiktarYok };
/** "Takibe Ekle": nothing for a product already followed or a quantity of 0 or below. */
Ekleme ekle(Database &db, const QString &cariKodu, const QString &stokKodu, double miktar);

/** The customer's followed products that are in stock now (states "1VAR" and "2KRT"). */
RowSet gelenler(Database &db, const QString &cariKodu);
void onayla(Database &db, int inckeyno, bool onay);
/**
 * Each product into the user's current basket and off the follow list, one transaction per
 * product, in order; a failure stops there and leaves the rest on the list.
 */
void sepeteAktar(Database &db, const TProgramUser &user, const QList<GelenUrun> &urunler);

/** The customer's follow list (ap_TakipListesi). */
RowSet liste(Database &db, const QString &cariKodu);
/** The follow lists of the representative's customers, every allowed one's for an empty code. */
RowSet tum(Database &db, const QString &plasiyerKodu);
void sil(Database &db, int inckeyno);

} // namespace TakipListesi

} // namespace b2b
