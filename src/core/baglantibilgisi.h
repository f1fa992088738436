#pragma once

#include "db/connectioninfo.h"

namespace b2b {

class TProperties;

/** The main connection from Ayarlar.ini: application name "code.tTERMINAL.vVERSION". */
ConnectionInfo anaBaglanti(const TProperties &props, const QString &loginCode, int terminalNo, const QString &version);
/** The banner loaders' connection: the same server, application name "banner". */
ConnectionInfo bannerBaglantisi(const TProperties &props);
/**
 * Writes host, port, user, password and database of info into [Connect] of the program's
 * Ayarlar.ini, enciphered as an installation keeps them. Throws std::runtime_error when the
 * file cannot be written.
 */
void baglantiAyarlariniYaz(const TProperties &props, const ConnectionInfo &info);

} // namespace b2b
