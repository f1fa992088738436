/*
 * Builds the error-mail settings by reading each key of [HataMail] in the program's settings file,
 * keeping the struct's defaults where a value is missing or not usable.
 */
#include "hatamailayarlari.h"

#include "cipher.h"
#include "inifile.h"
#include "textcodec.h"
#include "tproperties.h"

namespace b2b {

HataMailAyarlari HataMailAyarlari::oku(const TProperties &props)
{
    const QString dosya = props.ayarlarDosyasi();
    const auto deger = [&dosya](const QString &key) {
        return IniOku(dosya, QStringLiteral("HataMail"), key);
    };

    HataMailAyarlari ayarlar;
    ayarlar.host = deger(QStringLiteral("Host"));
    bool ok = false;
    // Parses in base 10: "465" gives 465, while an empty or non-numeric value keeps 587.
    const int port = deger(QStringLiteral("Port")).toInt(&ok, 10);
    if (ok)
        ayarlar.port = port;
    ayarlar.kullanici = deger(QStringLiteral("User"));
    ayarlar.alici = deger(QStringLiteral("Alici"));
    const QString duzMetin = deger(QStringLiteral("DuzMetin"));
    // Only "1" or "-1" count as true; texts such as "true" or "yes" leave it false.
    ayarlar.duzMetin = duzMetin == u"-1" || duzMetin == u"1";
    const QString pass = deger(QStringLiteral("Pass"));
    ayarlar.sifre = pass.isEmpty() ? KodCoz(props.EmailPass()) : IniSifreCoz(pass, props.anahtar());
    return ayarlar;
}

} // namespace b2b
