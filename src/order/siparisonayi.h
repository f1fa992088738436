#pragma once

#include "db/rowset.h"

namespace b2b {

class Database;

/** The office's approval list ("Sipariş Onay"). Every failure escapes as DbError. */
namespace SiparisOnayi {

/** Waiting orders and failed transfers, oldest first; without the locked ones when asked. */
RowSet bekleyenler(Database &db, bool kilitlilerGelmesin);
/** A failed transfer waits again; false when the order had not failed. */
bool tekrarDene(Database &db, int siparisNo);

} // namespace SiparisOnayi

} // namespace b2b
