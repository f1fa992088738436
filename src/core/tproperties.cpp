/*
 * Resolves the program's configuration. Connection values come from the [Connect] section of
 * Ayarlar.ini in the program folder and are deciphered with a key derived from the build's program
 * key. [Servis] values are read as plain text. Every getter reads the file again, so an edit to
 * Ayarlar.ini takes effect on the next call. As a side effect, construction writes the SQL client
 * alias to the registry.
 */
#include "tproperties.h"

#include "cipher.h"
#include "inifile.h"
#include "registry.h"
#include "textcodec.h"

#include <QDir>
#include <QCoreApplication>

#include <stdexcept>

namespace b2b {

namespace {

/** The build's SQL server, registered as a client alias at every start. */
constexpr char16_t kVarsayilanSunucu[] = u"sql.morsa-otomotiv.example";

/**
 * The port when Ayarlar.ini names none. Enciphered at run time: a constant cipher text
 * would stop deciphering whenever a build sets its own program key.
 */
constexpr int kVarsayilanPort = 5432;

/** Kodla of a seven-character text; nothing reads it. */
constexpr char16_t kPosAnahtari[] = u"n-zsYAp_up";

} // namespace

TProperties::TProperties(const QString &programFolder)
    : TProperties(programFolder, QStringLiteral(B2B_COMPANY_BR))
{}

// An empty folder falls back to the executable's directory, so Ayarlar.ini is looked for beside
// the program.
TProperties::TProperties(const QString &programFolder, const QString &companyBr)
    : mProgramFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
    , mProgramKey(QStringLiteral(B2B_PROGRAM_KEY))
    , mPosKey(QString::fromUtf16(kPosAnahtari))
    , mEmailPass(QStringLiteral(B2B_EMAIL_PASS))
    , mCompanyBr(companyBr)
{
    // Runs on every construction, so each TProperties writes the alias again.
    sqlIstemciTakmaAdiKaydet();
}

QString TProperties::ayarlarDosyasi() const
{
    return mProgramFolder + QStringLiteral("/Ayarlar.ini");
}

QString TProperties::anahtar() const
{
    // Derived again on every call, once for each value that connectDegeri deciphers.
    return AnahtarUret(KodCoz(mProgramKey));
}

QString TProperties::connectDegeri(const QString &key, const QString &defaultValue) const
{
    const QString stored = IniOku(ayarlarDosyasi(), QStringLiteral("Connect"), key, defaultValue);
    // An empty stored value is returned as empty without deciphering, so a blank key never reaches
    // IniSifreCoz.
    return stored.isEmpty() ? QString() : IniSifreCoz(stored, anahtar());
}

QString TProperties::HostName() const
{
    return connectDegeri(mLocalConnection ? QStringLiteral("Host_Local") : QStringLiteral("Host"));
}

QString TProperties::ServisHost() const
{
    // The service host is the same as the connection host, including the Host_Local switch.
    return HostName();
}

int TProperties::Port() const
{
    // The default goes through the same decipher path as a stored value.
    const QString text = connectDegeri(QStringLiteral("Port"),
                                       IniSifreKodla(QString::number(kVarsayilanPort), anahtar()));
    bool ok = false;
    // A missing key yields the enciphered default, which deciphers to "5432" and parses to 5432. A
    // key that is present but empty comes back empty from connectDegeri and fails the parse below.
    const int port = text.toInt(&ok, 10);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("Ayarlar.ini Port değeri bir tam sayı değil: \"%1\"").arg(text).toStdString());
    return port;
}

QString TProperties::UserName() const
{
    return connectDegeri(QStringLiteral("User"));
}

QString TProperties::Password() const
{
    return connectDegeri(QStringLiteral("Password"));
}

QString TProperties::DataBase() const
{
    return connectDegeri(QStringLiteral("Database"));
}

QString TProperties::SslMode() const
{
    static const QStringList bilinen = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                        QStringLiteral("require"), QStringLiteral("verify-ca"),
                                        QStringLiteral("verify-full")};
    const QString mod = IniOku(ayarlarDosyasi(), QStringLiteral("Connect"), QStringLiteral("SslMode")).trimmed().toLower();
    // Matching ignores case and surrounding spaces: " Require " becomes "require".
    if (mod.isEmpty())
        return QStringLiteral("prefer");
    if (!bilinen.contains(mod))
        throw std::invalid_argument(
            QStringLiteral("Ayarlar.ini SslMode değeri tanınmıyor: \"%1\"").arg(mod).toStdString());
    return mod;
}

QString TProperties::SslRootCert() const
{
    const QString dosya = IniOku(ayarlarDosyasi(), QStringLiteral("Connect"), QStringLiteral("SslRootCert")).trimmed();
    // A relative name is resolved against the program folder, so "certs/ca.pem" becomes that
    // folder plus "/certs/ca.pem". An empty value stays empty.
    if (dosya.isEmpty() || QDir::isAbsolutePath(dosya))
        return dosya;
    return QDir(mProgramFolder).absoluteFilePath(dosya);
}

QString TProperties::DisIpServisi() const
{
    return IniOku(ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("DisIpServisi")).trimmed();
}

int TProperties::VarlikPortu() const
{
    bool sayi = false;
    const int port = IniOku(ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("VarlikPortu")).toInt(&sayi);
    // Values that are not numbers or are out of range fall back to the default: "70000" and "abc"
    // both give 10255.
    return sayi && port > 0 && port <= 0xFFFF ? port : 10255;
}

bool TProperties::TarvoHost() const
{
    // Only the text "0", after trimming, turns the presence service on. A missing value or any
    // other value counts as hosted.
    return IniOku(ayarlarDosyasi(), QStringLiteral("Servis"), QStringLiteral("TarvoHost")).trimmed() != QLatin1String("0");
}

void TProperties::sqlIstemciTakmaAdiKaydet() const
{
    // Lets the SQL Server client library reach the build's server over TCP/IP; without
    // rights to the machine's registry it simply stays unregistered.
    const QString alias = QString::fromUtf16(kVarsayilanSunucu) + QStringLiteral(",2500");
    // The alias name and its value both end in the server and the text after the comma. The value
    // is prefixed with DBMSSOCN, the TCP/IP network library.
    RegYaz(QStringLiteral("Microsoft\\MSSQLServer\\Client\\ConnectTo"), alias,
           QStringLiteral("DBMSSOCN,") + alias);
}

} // namespace b2b
