/*
 * Rounds the minimum up to a step (2.5 becomes 3), rejects quantities that are not a multiple of
 * it, then rejects those below one.
 */
#include "muadilmiktari.h"

#include <cmath>

namespace b2b {

MuadilMiktari muadilMiktariDenetle(long long miktar, double minimum)
{
    const double kat = std::ceil(minimum);
    if (kat >= 1 && std::fmod(double(miktar), kat) != 0)
        return MuadilMiktari::KatDegil;
    if (miktar < 1)
        return MuadilMiktari::Yok;
    return MuadilMiktari::Ekle;
}

} // namespace b2b
