#pragma once

#include <QString>

namespace b2b {

class Database;

/**
 * True when the version the server's settings row requires is not programVersiyonu; a
 * missing row or a NULL counts as an empty version, so it differs. Surrounding spaces of
 * the stored text do not count. Used at start-up and by TimerVersiyonKontrol.
 */
bool surumFarkli(Database &db, const QString &programVersiyonu);

} // namespace b2b
