#pragma once

#include "db/connectioninfo.h"

namespace b2b {

class TProperties;

/** The main connection from Ayarlar.ini: application name "code.tTERMINAL.vVERSION". */
ConnectionInfo anaBaglanti(const TProperties &props, const QString &loginCode, int terminalNo, const QString &version);
/** The banner loaders' connection: the same server, application name "banner". */
ConnectionInfo bannerBaglantisi(const TProperties &props);

} // namespace b2b
