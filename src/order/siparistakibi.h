#pragma once

#include "db/rowset.h"

#include <QString>

namespace b2b {

class Database;

/** The order states the tracking tabs show. */
enum class SiparisDurumu { Onaylanmamis, Onaylanmis };

/** What a reorder put into the basket and what it left out (products off sale). */
struct SepeteEklenen
{
    int eklenen = 0;
    int atlanan = 0;
};

/** The tracking tabs' statements. Every failure escapes as DbError. */
namespace SiparisTakibi {

/** The customer's orders in that state, newest first. */
RowSet siparisler(Database &db, const QString &cariKodu, SiparisDurumu durum);
/** The lines of all those orders (field siparis_no), by order and product name. */
RowSet kalemler(Database &db, const QString &cariKodu, SiparisDurumu durum);
/** "Sipariş içeriğini sepete ekle": the order's lines back into its customer's basket. */
SepeteEklenen sepeteEkle(Database &db, int siparisNo);

} // namespace SiparisTakibi

} // namespace b2b
