#pragma once

#include <QString>

namespace b2b {

class TProperties;

/**
 * The remembered login of Ayarlar.ini, section [Giris]. The remembered password is kept
 * enciphered with the settings cipher; a value in the older plain Kodla encoding is still
 * read, and the next close of the login window writes it enciphered.
 */
struct HatirlananGiris
{
    QString bayiKodu;
    bool local = false;
    bool sifremiHatirla = false;
    QString sifre;

    static HatirlananGiris oku(const TProperties &props);
    /** After a successful login: the code typed and the terminal. */
    static void basariliGirisiYaz(const TProperties &props, const QString &bayiKodu, int terminalNo);
    /** Every close of the login window: the two boxes, and the password only when it is to be remembered. */
    static void kapanistaYaz(const TProperties &props, bool local, bool sifremiHatirla, const QString &sifre);
};

} // namespace b2b
