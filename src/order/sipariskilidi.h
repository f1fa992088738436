#pragma once

#include <QString>

namespace b2b {

class Database;

/** Locking an order for processing; the password is checked and kept on the server only. */
namespace SiparisKilidi {

/** Locks a waiting order with a password and a reason; fails with DbError when it is locked. */
void kilitle(Database &db, int siparisNo, const QString &sifre, const QString &aciklama);
/** Unlocks when the password matches exactly; false when it does not. */
bool ac(Database &db, int siparisNo, const QString &sifre);

} // namespace SiparisKilidi

} // namespace b2b
