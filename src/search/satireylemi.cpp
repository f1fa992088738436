#include "satireylemi.h"

namespace b2b {

// Each of the three special columns returns its own action or Yok; every other column falls
// through to the stock check.
SatirEylemi ciftTiklamaEylemi(TiklananKolon kolon, const SatirOzeti &satir, bool yoksaMuadilGoster)
{
    switch (kolon) {
    case TiklananKolon::Resim:
        return satir.resimVar ? SatirEylemi::Resim : SatirEylemi::Yok;
    case TiklananKolon::Muadil:
        return satir.muadil > 0 ? SatirEylemi::Muadil : SatirEylemi::Yok;
    case TiklananKolon::Tamamlayici:
        return satir.tamamlayici == 1 ? SatirEylemi::Tamamlayici : SatirEylemi::Yok;
    case TiklananKolon::Diger:
        break;
    }
    // Example: bakiye 0.5, muadil 2 and the setting on give MuadilPenceresi, while bakiye 1 adds
    // to the basket.
    if (yoksaMuadilGoster && satir.bakiye < 1 && satir.muadil > 0)
        return SatirEylemi::MuadilPenceresi;
    return SatirEylemi::SepeteEkle;
}

} // namespace b2b
