/*
 * Decides whether the panel holds any search criterion, and whether a user may search at all.
 */
#include "aramakriterleri.h"

#include "core/tprogramuser.h"

namespace b2b {

bool AramaKriterleri::vrtkontrol() const
{
    const QString *metinler[] = {&hizliArama, &anaKategori.aciklama, &altKategori1.aciklama,
                                 &altKategori2.aciklama, &marka, &aracModel, &grupKodu,
                                 &orjinalKodu, &aracMarka, &muadil, &tamamlayici};
    for (const QString *metin : metinler) {
        if (!metin->isEmpty())
            return true;
    }
    // secili() is true for index 0 too, so the blank first stock state alone passes the check.
    return stokDurumu.secili() || kampanya || yeniUrun || ldYedek;
}

bool aramaYetkisiVar(const TProgramUser &user)
{
    // Any Plasiyermi other than "H" may search; "H" users need Aramayapsin.
    return user.Plasiyermi != QLatin1String("H") || user.Aramayapsin;
}

} // namespace b2b
