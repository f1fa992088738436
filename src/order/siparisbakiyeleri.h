#pragma once

#include "db/rowset.h"

#include <QDate>
#include <QString>

namespace b2b {

class Database;
class TProgramUser;

/** The customer's open ERP order lines (ap_MSiparisBak). Every failure escapes as DbError. */
namespace SiparisBakiyeleri {

/** Lines dated between the two days, oldest first; an invalid day leaves that end open. */
RowSet oku(Database &db, const QString &cariKodu, const QDate &ilk = {}, const QDate &son = {});

/**
 * An open line back into the current customer's basket: its open quantity as a basket line
 * ("Sipariş Bakiyeden") and a cancel decision ("Sepete eklendi."), both or neither. False,
 * with nothing written, when the basket has the product already.
 */
[[nodiscard]] bool sepeteAl(Database &db, const TProgramUser &user, const QString &stokKodu, const QString &siparisNo,
                            double kalanMiktar);

/** The page's default period: 1 January of last year to 31 December of this year. */
QDate varsayilanBaslangic(const QDate &bugun);
QDate varsayilanBitis(const QDate &bugun);

} // namespace SiparisBakiyeleri

} // namespace b2b
