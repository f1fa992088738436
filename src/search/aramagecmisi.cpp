/*
 * Keeps the last kBoyut remembered searches in a fixed array, newest in the last slot, and walks
 * backwards through them with a wrapping cursor.
 */
#include "aramagecmisi.h"

#include "aramakriterleri.h"

#include <algorithm>

namespace b2b {

GecmisKaydi GecmisKaydi::kriterlerden(const AramaKriterleri &k)
{
    return {k.hizliArama, k.kampanya, k.yeniUrun, k.stokDurumu.index, k.marka,
            k.aracMarka, k.aracModel, k.orjinalKodu, k.grupKodu};
}

void AramaGecmisi::ekle(const GecmisKaydi &kayit)
{
    // Shifts every entry one slot toward the front; the oldest entry in slot 0 is overwritten.
    std::move(mKayitlar.begin() + 1, mKayitlar.end(), mKayitlar.begin());
    mKayitlar.back() = kayit;
}

const GecmisKaydi &AramaGecmisi::onceki()
{
    // With the cursor at 0, the first step lands on slot 20, the newest entry, and the cursor then
    // wraps from 0 back to 20.
    mCursor = mCursor > 0 ? mCursor - 1 : kBoyut - 1;
    return mKayitlar[mCursor];
}

} // namespace b2b
