// Writes the enciphered [Connect] values of Ayarlar.ini for an installation, and optionally
// the installation's identity ([Kurulum]: customer or sales-representative installation, terminal).
//   b2b-ayarlar --ini PATH --host H [--host-local H] --port P --user U --database D --password -
//               [--kurulum musteri|plasiyer] [--terminal N] [--hata-mail-sifre -]
//               [--sslmode MODE] [--sslrootcert FILE]
// Passwords are read from standard input, one line each in that order, so that they never
// show in a process list. --hata-mail-sifre writes [HataMail] Pass, the error-report mail
// account's password; the section's other keys are plain text. --sslmode and --sslrootcert
// write [Connect] SslMode and SslRootCert in plain text (production: verify-full with the CA file).

#include "core/cipher.h"
#include "core/inifile.h"
#include "core/kurulumkimligi.h"
#include "core/tproperties.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

using namespace b2b;

// All arguments are checked before anything is written; a usage error returns 2 and a failed write
// returns 1.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ayarlar.ini [Connect] değerlerini şifreleyerek yazar."));
    parser.addHelpOption();
    const QCommandLineOption ini(QStringLiteral("ini"), QStringLiteral("Ayarlar.ini dosyası"), QStringLiteral("path"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Sunucu adresi"), QStringLiteral("host"));
    const QCommandLineOption hostLocal(QStringLiteral("host-local"), QStringLiteral("İç ağ sunucu adresi"), QStringLiteral("host"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Sunucu portu"), QStringLiteral("port"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Veritabanı kullanıcısı"), QStringLiteral("user"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Veritabanı adı"), QStringLiteral("name"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("'-': şifreyi standart girdiden oku"),
                                      QStringLiteral("-"));
    const QCommandLineOption kurulum(QStringLiteral("kurulum"), QStringLiteral("Kurulum türü: musteri veya plasiyer"),
                                     QStringLiteral("tür"));
    const QCommandLineOption terminal(QStringLiteral("terminal"), QStringLiteral("Terminal numarası (1-12)"), QStringLiteral("no"));
    const QCommandLineOption hataMailSifre(QStringLiteral("hata-mail-sifre"),
                                           QStringLiteral("'-': hata bildirim e-posta şifresini standart girdiden oku"),
                                           QStringLiteral("-"));
    const QCommandLineOption sslMode(QStringLiteral("sslmode"),
                                     QStringLiteral("Şifreli bağlantı: disable, allow, prefer, require, verify-ca, verify-full"),
                                     QStringLiteral("mod"));
    const QCommandLineOption sslRootCert(QStringLiteral("sslrootcert"), QStringLiteral("Sunucu sertifikasını doğrulayan CA dosyası"),
                                         QStringLiteral("dosya"));
    parser.addOptions({ini, host, hostLocal, port, user, database, password, kurulum, terminal, hataMailSifre, sslMode,
                       sslRootCert});
    parser.process(app);

    QTextStream err(stderr);
    // Any connection option needs --host, but identity or SSL options alone do not: "--ini X
    // --terminal 3" passes.
    const bool baglanti = parser.isSet(host) || parser.isSet(hostLocal) || parser.isSet(port) || parser.isSet(user)
                          || parser.isSet(database) || parser.isSet(password);
    if (!parser.isSet(ini) || (baglanti && !parser.isSet(host))) {
        err << "--ini ve --host gerekli.\n";
        return 2;
    }
    if (parser.isSet(port)) {
        bool ok = false;
        // Only checks that the port is a number; the text is written as given, and its range is
        // not checked.
        parser.value(port).toInt(&ok);
        if (!ok) {
            err << "Port bir sayı olmalı: " << parser.value(port) << '\n';
            return 2;
        }
    }
    // Only "-" is accepted, and this check runs before anything is read from standard input.
    if ((parser.isSet(password) && parser.value(password) != QLatin1String("-"))
        || (parser.isSet(hataMailSifre) && parser.value(hataMailSifre) != QLatin1String("-"))) {
        err << "Şifre komut satırında verilmez; --password - ile standart girdiden okunur.\n";
        return 2;
    }

    static const QStringList sslModlari = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                           QStringLiteral("require"), QStringLiteral("verify-ca"),
                                           QStringLiteral("verify-full")};
    // An exact, case-sensitive match against the list.
    if (parser.isSet(sslMode) && !sslModlari.contains(parser.value(sslMode))) {
        err << "sslmode şunlardan biri olmalı: " << sslModlari.join(QStringLiteral(", ")) << '\n';
        return 2;
    }

    const QFileInfo file(parser.value(ini));
    // Only what is given changes; the other half of the identity stays as it was.
    KurulumKimligi kimlik = KurulumKimligi::oku(file.absoluteFilePath());
    if (parser.isSet(kurulum)) {
        const QString tur = parser.value(kurulum);
        if (tur != QLatin1String("musteri") && tur != QLatin1String("plasiyer")) {
            err << "Kurulum türü musteri ya da plasiyer olmalı: " << tur << '\n';
            return 2;
        }
        // musteri is stored as 1 and plasiyer as 0.
        kimlik.girisSekli = tur == QLatin1String("musteri") ? 1 : 0;
    }
    if (parser.isSet(terminal)) {
        bool ok = false;
        kimlik.terminalNo = parser.value(terminal).toInt(&ok);
        // Fails when the value is not a number or lies outside 1 to 12, for example "0" or "13".
        if (!ok || kimlik.terminalNo < 1 || kimlik.terminalNo > 12) {
            err << "Terminal 1 ile 12 arasında bir sayı olmalı: " << parser.value(terminal) << '\n';
            return 2;
        }
    }

    // The encryption key comes from a TProperties built on the ini file's directory.
    const TProperties props(file.absolutePath());
    const QString key = props.anahtar();
    // Every value passes through IniSifreKodla with that key. A failed write ends the process with
    // 1 at once, and keys written before it stay in the file.
    const auto write = [&](const QString &name, const QString &value, const QString &section = QStringLiteral("Connect")) {
        if (!IniYaz(file.absoluteFilePath(), section, name, IniSifreKodla(value, key))) {
            err << file.absoluteFilePath() << " yazılamadı.\n";
            std::exit(1);
        }
    };
    // One stream serves both password reads, in a fixed order: with both options set, the first
    // line is the database password and the second the mail password. With only --hata-mail-sifre,
    // the first line goes to the mail password.
    QTextStream girdi(stdin);
    if (parser.isSet(host))
        write(QStringLiteral("Host"), parser.value(host));
    if (parser.isSet(hostLocal))
        write(QStringLiteral("Host_Local"), parser.value(hostLocal));
    // Port, user and database are enciphered like the host.
    const std::pair<const QCommandLineOption *, QString> connectKeys[] = {
        {&port, QStringLiteral("Port")}, {&user, QStringLiteral("User")}, {&database, QStringLiteral("Database")}};
    for (const auto &[option, name] : connectKeys) {
        if (parser.isSet(*option))
            write(name, parser.value(*option));
    }
    if (parser.isSet(password))
        write(QStringLiteral("Password"), girdi.readLine());
    if (parser.isSet(hataMailSifre))
        write(QStringLiteral("Pass"), girdi.readLine(), QStringLiteral("HataMail"));
    // Not secret, and an administrator checks them by eye: plain text.
    const std::pair<const QCommandLineOption *, QString> sslKeys[] = {{&sslMode, QStringLiteral("SslMode")},
                                                                      {&sslRootCert, QStringLiteral("SslRootCert")}};
    for (const auto &[option, name] : sslKeys) {
        // These two go through IniYaz directly, without the cipher.
        if (parser.isSet(*option) && !IniYaz(file.absoluteFilePath(), QStringLiteral("Connect"), name, parser.value(*option))) {
            err << file.absoluteFilePath() << " yazılamadı.\n";
            return 1;
        }
    }
    // The identity is written only when --kurulum or --terminal is given; otherwise the file's
    // [Kurulum] is left alone.
    if ((parser.isSet(kurulum) || parser.isSet(terminal)) && !kimlik.yaz(file.absoluteFilePath())) {
        err << file.absoluteFilePath() << " yazılamadı.\n";
        return 1;
    }
    // Also reached when only --ini is given, in which case nothing is written.
    return 0;
}
