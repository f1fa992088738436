/*
 * Checks a quantity from the equivalents dialog for the minimum multiple first, then refuses
 * anything below 1.
 */
#include "muadilmiktari.h"

#include "siparisekleme.h"

namespace b2b {

MuadilMiktari muadilMiktariDenetle(long long miktar, double minimum)
{
    if (!minimumKati(double(miktar), minimum))
        return MuadilMiktari::KatDegil;
    if (miktar < 1)
        return MuadilMiktari::Yok;
    return MuadilMiktari::Ekle;
}

} // namespace b2b
