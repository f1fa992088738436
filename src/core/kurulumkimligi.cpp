/*
 * Reads and writes the installation identity, the entry kind and the terminal number, as two keys
 * of the [Kurulum] section; the TProperties overload only supplies the settings file name.
 */
#include "kurulumkimligi.h"

#include "inifile.h"
#include "tproperties.h"

namespace b2b {

namespace {
const QString kBolum = QStringLiteral("Kurulum");
}

KurulumKimligi KurulumKimligi::oku(const TProperties &props)
{
    return oku(props.ayarlarDosyasi());
}

KurulumKimligi KurulumKimligi::oku(const QString &dosya)
{
    KurulumKimligi kimlik;
    // Only "0" after trimming gives a representative installation; any other text, including "2"
    // or a present but empty value, gives 1.
    kimlik.girisSekli = IniOku(dosya, kBolum, QStringLiteral("GirisSekli"), QStringLiteral("1")).trimmed() == QLatin1String("0") ? 0 : 1;
    bool sayi = false;
    const int terminal = IniOku(dosya, kBolum, QStringLiteral("TerminalNo"), QStringLiteral("1")).trimmed().toInt(&sayi);
    // An unusable number is sent as it is read; the server then finds no terminal set-up.
    kimlik.terminalNo = sayi ? terminal : 0;
    return kimlik;
}

bool KurulumKimligi::yaz(const QString &dosya) const
{
    // The && stops after a failed GirisSekli write, so TerminalNo is then left unwritten.
    return IniYaz(dosya, kBolum, QStringLiteral("GirisSekli"), QString::number(girisSekli))
           && IniYaz(dosya, kBolum, QStringLiteral("TerminalNo"), QString::number(terminalNo));
}

} // namespace b2b
