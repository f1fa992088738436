#pragma once

#include <QString>

namespace b2b {

class TProperties;

/** Where and as whom a connection logs in; host and port come from Ayarlar.ini. */
struct ConnectionInfo
{
    QString host;
    int port = 0;
    QString userName;
    QString password;
    QString database;
    QString applicationName;

    /** The main connection: application name "code.tTERMINAL.vVERSION". */
    static ConnectionInfo anaBaglanti(const TProperties &props, const QString &loginCode,
                                      int terminalNo, const QString &version);
    /** The banner loaders' connection: the same server, application name "banner". */
    static ConnectionInfo bannerBaglantisi(const TProperties &props);
};

} // namespace b2b
