// Writes the enciphered [Connect] values of Ayarlar.ini for an installation.
//   b2b-ayarlar --ini PATH --host H [--host-local H] --port P --user U --database D --password -
// The password is read from standard input so that it never shows in a process list.

#include "core/cipher.h"
#include "core/inifile.h"
#include "core/tproperties.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>

using namespace b2b;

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
    parser.addOptions({ini, host, hostLocal, port, user, database, password});
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(ini) || !parser.isSet(host)) {
        err << "--ini ve --host gerekli.\n";
        return 2;
    }
    if (parser.isSet(port)) {
        bool ok = false;
        parser.value(port).toInt(&ok);
        if (!ok) {
            err << "Port bir sayı olmalı: " << parser.value(port) << '\n';
            return 2;
        }
    }
    if (parser.isSet(password) && parser.value(password) != QLatin1String("-")) {
        err << "Şifre komut satırında verilmez; --password - ile standart girdiden okunur.\n";
        return 2;
    }

    const QFileInfo file(parser.value(ini));
    const TProperties props(file.absolutePath());
    const QString key = props.anahtar();
    const auto write = [&](const QString &name, const QString &value) {
        if (!IniYaz(file.absoluteFilePath(), QStringLiteral("Connect"), name, IniSifreKodla(value, key))) {
            err << file.absoluteFilePath() << " yazılamadı.\n";
            std::exit(1);
        }
    };
    write(QStringLiteral("Host"), parser.value(host));
    if (parser.isSet(hostLocal))
        write(QStringLiteral("Host_Local"), parser.value(hostLocal));
    const std::pair<const QCommandLineOption *, QString> connectKeys[] = {
        {&port, QStringLiteral("Port")}, {&user, QStringLiteral("User")}, {&database, QStringLiteral("Database")}};
    for (const auto &[option, name] : connectKeys) {
        if (parser.isSet(*option))
            write(name, parser.value(*option));
    }
    if (parser.isSet(password))
        write(QStringLiteral("Password"), QTextStream(stdin).readLine());
    return 0;
}
