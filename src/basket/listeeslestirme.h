#pragma once

#include "db/rowset.h"

#include <QStringList>

namespace b2b {

class Database;

/** How a list line's code found its products. */
namespace ListeEslestirme {

/**
 * The codes matched for the customer in one call: per line (SATIRNO from 1) one row per
 * candidate product with ESLESME (KOD, AYIRICISIZ, URETICI, OEM) and ADAY_SAYISI, or one row
 * without a product when nothing matched; each with name, active flag, stock state, order
 * multiple and package, and the customer's net price. Throws DbError.
 */
RowSet eslestir(Database &db, const QString &cariKodu, const QStringList &kodlar);

} // namespace ListeEslestirme

} // namespace b2b
