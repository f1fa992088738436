#pragma once

#include <QString>

namespace b2b {

/** Where and as whom a connection logs in. */
struct ConnectionInfo
{
    QString host;
    int port = 0;
    QString userName;
    QString password;
    QString database;
    QString applicationName;
    /** libpq's sslmode (prefer, require, verify-full ...); empty leaves the driver's default. */
    QString sslMode;
    /** CA certificate file the server's certificate is verified against (verify-ca, verify-full). */
    QString sslRootCert;
};

} // namespace b2b
