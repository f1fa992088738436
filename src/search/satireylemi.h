#pragma once

namespace b2b {

/** What a double click on a product row does. */
enum class SatirEylemi {
    Yok,
    Resim,
    Muadil,         ///< the equivalents as the setting MuadilUygulama shows them
    MuadilPenceresi, ///< the equivalents dialog itself
    Tamamlayici,
    SepeteEkle
};

/** The kind of column under the mouse. */
enum class TiklananKolon { Resim, Muadil, Tamamlayici, Diger };

/** The row's values the choice reads, each from the clicked list's own row. */
struct SatirOzeti
{
    bool resimVar = false; ///< IMG is 1
    int muadil = 0;        ///< 1 or 2 when the product has equivalents
    int tamamlayici = 0;   ///< 1 when it belongs to a complementary group
    double bakiye = 0;     ///< balance at the first location
};

/**
 * The shared double-click rule of the product lists. A picture, equivalents or
 * complementary column opens its view when the row has one and does nothing otherwise;
 * any other column adds the product to the basket, or opens the equivalents dialog for a
 * product that is out of stock when yoksaMuadilGoster is on.
 */
SatirEylemi ciftTiklamaEylemi(TiklananKolon kolon, const SatirOzeti &satir, bool yoksaMuadilGoster);

} // namespace b2b
