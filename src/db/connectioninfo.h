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
};

} // namespace b2b
