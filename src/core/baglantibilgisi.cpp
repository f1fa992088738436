/*
 * Builds ConnectionInfo values from the connection settings held by TProperties, the main and
 * banner connections differing only in application name, and writes those settings back to
 * Ayarlar.ini enciphered.
 */
#include "baglantibilgisi.h"

#include "cipher.h"
#include "inifile.h"
#include "tproperties.h"

#include <stdexcept>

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
    // For login code "ABC", terminal 3 and version "2.1" the name is "ABC.t3.v2.1".
    return ayarlardan(props, QStringLiteral("%1.t%2.v%3").arg(loginCode).arg(terminalNo).arg(version));
}

ConnectionInfo bannerBaglantisi(const TProperties &props)
{
    return ayarlardan(props, QStringLiteral("banner"));
}

void baglantiAyarlariniYaz(const TProperties &props, const ConnectionInfo &info)
{
    const QString key = props.anahtar();
    // Only these five values are written; the SSL settings of info are left out.
    const std::pair<QString, QString> degerler[] = {
        {QStringLiteral("Host"), info.host},
        {QStringLiteral("Port"), QString::number(info.port)},
        {QStringLiteral("User"), info.userName},
        {QStringLiteral("Password"), info.password},
        {QStringLiteral("Database"), info.database},
    };
    for (const auto &[ad, deger] : degerler) {
        // Each value is enciphered with the properties' key; the first failed write throws, and
        // keys written before it stay written.
        if (!IniYaz(props.ayarlarDosyasi(), QStringLiteral("Connect"), ad, IniSifreKodla(deger, key)))
            throw std::runtime_error("Ayarlar.ini could not be written");
    }
}

} // namespace b2b
