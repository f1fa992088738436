#include "baglantibilgisi.h"

#include "tproperties.h"

namespace b2b {

namespace {

ConnectionInfo ayarlardan(const TProperties &props, const QString &applicationName)
{
    ConnectionInfo info;
    info.host = props.HostName();
    info.port = props.Port();
    info.userName = props.UserName();
    info.password = props.Password();
    info.database = props.DataBase();
    info.applicationName = applicationName;
    info.sslMode = props.SslMode();
    info.sslRootCert = props.SslRootCert();
    return info;
}

} // namespace

ConnectionInfo anaBaglanti(const TProperties &props, const QString &loginCode, int terminalNo, const QString &version)
{
    return ayarlardan(props, QStringLiteral("%1.t%2.v%3").arg(loginCode).arg(terminalNo).arg(version));
}

ConnectionInfo bannerBaglantisi(const TProperties &props)
{
    return ayarlardan(props, QStringLiteral("banner"));
}

} // namespace b2b
