#pragma once

#include <QString>

namespace b2b {

class TProperties;

/**
 * What kind of installation this is and which terminal it is, known before login.
 * Kept in Ayarlar.ini, section [Kurulum]: GirisSekli (1 customer, 0 sales representative)
 * and TerminalNo (1 to 12); a missing value means a customer installation on terminal 1.
 */
struct KurulumKimligi
{
    /** fGirisSekli: 1 customer installation, 0 sales-representative installation. */
    int girisSekli = 1;
    int terminalNo = 1;

    bool plasiyerKurulumu() const { return girisSekli == 0; }

    static KurulumKimligi oku(const TProperties &props);
    /** The identity kept in the given Ayarlar.ini. */
    static KurulumKimligi oku(const QString &ayarlarDosyasi);
    /** Writes both values into the given Ayarlar.ini; false when it cannot be written. */
    bool yaz(const QString &ayarlarDosyasi) const;
};

} // namespace b2b
