#pragma once

#include <QString>

namespace b2b {

class Database;
class TProperties;

/** The part of the customer's debt due more than gun days ago. Throws DbError. */
double VadesiGecmisBorc(Database &db, const QString &cariKodu, int gun);

/**
 * VadeKontrol: with the overdue warning switched on, tells the user how much of the customer's
 * debt is overdue when it is above the settings' lower limit. It only informs: when the figure
 * cannot be read the caller goes on (a lost connection still escapes as DbError).
 */
void VadeKontrol(Database &db, const TProperties &props, const QString &cariKodu);

} // namespace b2b
