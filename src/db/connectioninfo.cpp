/*
 * Builds connection settings from the program settings; the main and banner connections differ
 * only in the application name. The SSL fields are left empty, which keeps the driver's defaults.
 */
#include "connectioninfo.h"

#include "core/tproperties.h"

namespace b2b {

namespace {

ConnectionInfo fromSettings(const TProperties &props, const QString &applicationName)
{
    ConnectionInfo info;
    info.host = props.HostName();
    info.port = props.Port();
    info.userName = props.UserName();
    info.password = props.Password();
    info.database = props.DataBase();
    info.applicationName = applicationName;
    return info;
}

} // namespace

ConnectionInfo ConnectionInfo::anaBaglanti(const TProperties &props, const QString &loginCode,
                                           int terminalNo, const QString &version)
{
    // For example, login "ABC", terminal 3 and version "2.1" give "ABC.t3.v2.1".
    return fromSettings(props, QStringLiteral("%1.t%2.v%3").arg(loginCode).arg(terminalNo).arg(version));
}

ConnectionInfo ConnectionInfo::bannerBaglantisi(const TProperties &props)
{
    return fromSettings(props, QStringLiteral("banner"));
}

} // namespace b2b
