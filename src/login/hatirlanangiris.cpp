/*
 * Reads and writes the remembered login in the [Giris] section of the settings file named by
 * TProperties. oku collects the code and the two boxes, and the password only when the remember
 * box was stored checked; it tries the settings cipher first and falls back to KodCoz.
 * basariliGirisiYaz keeps the code and terminal after a login, and kapanistaYaz keeps the boxes
 * and the password at each close.
 */
#include "hatirlanangiris.h"

#include "core/cipher.h"
#include "core/inifile.h"
#include "core/textcodec.h"
#include "core/tproperties.h"

namespace b2b {

namespace {

const QString kBolum = QStringLiteral("Giris");

QString ayarOku(const TProperties &props, const QString &anahtar, const QString &varsayilan = QString())
{
    return IniOku(props.ayarlarDosyasi(), kBolum, anahtar, varsayilan);
}

void ayarYaz(const TProperties &props, const QString &anahtar, const QString &deger)
{
    IniYaz(props.ayarlarDosyasi(), kBolum, anahtar, deger);
}

/** Check boxes are stored as "-1" and "0"; a missing value reads "False". */
bool isaretli(const QString &deger)
{
    const QString d = deger.trimmed();
    // The value is trimmed first. "-1", "1" and "True" in any case count as checked; anything
    // else, an empty value included, is unchecked.
    return d == QLatin1String("-1") || d == QLatin1String("1") || d.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString isaret(bool deger)
{
    return deger ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

HatirlananGiris HatirlananGiris::oku(const TProperties &props)
{
    HatirlananGiris giris;
    giris.bayiKodu = ayarOku(props, QStringLiteral("bayi_kodu"));
    giris.local = isaretli(ayarOku(props, QStringLiteral("local"), QStringLiteral("False")));
    giris.sifremiHatirla = isaretli(ayarOku(props, QStringLiteral("PassChk"), QStringLiteral("False")));
    // Without the remember box the Pass key is not read at all, so sifre stays empty.
    if (!giris.sifremiHatirla)
        return giris;
    const QString sakli = ayarOku(props, QStringLiteral("Pass"), QStringLiteral("80"));
    if (sakli.isEmpty())
        return giris;
    // A value the settings cipher rejects with SifreHatasi is decoded with KodCoz instead.
    try {
        giris.sifre = IniSifreCoz(sakli, props.anahtar());
    } catch (const SifreHatasi &) {
        giris.sifre = KodCoz(sakli); // written by an older version
    }
    return giris;
}

void HatirlananGiris::basariliGirisiYaz(const TProperties &props, const QString &bayiKodu, int terminalNo)
{
    ayarYaz(props, QStringLiteral("bayi_kodu"), bayiKodu);
    ayarYaz(props, QStringLiteral("Terminal"), QString::number(terminalNo));
}

void HatirlananGiris::kapanistaYaz(const TProperties &props, bool local, bool sifremiHatirla, const QString &sifre)
{
    ayarYaz(props, QStringLiteral("local"), isaret(local));
    ayarYaz(props, QStringLiteral("PassChk"), isaret(sifremiHatirla));
    // An unchecked box writes an empty Pass, so unchecking it erases any password kept before.
    ayarYaz(props, QStringLiteral("Pass"), sifremiHatirla ? IniSifreKodla(sifre, props.anahtar()) : QString());
}

} // namespace b2b
