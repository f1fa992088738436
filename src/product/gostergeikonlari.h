#pragma once

#include <QIcon>

namespace b2b {

/** The image lists the product grids' indicators draw from. */
enum class ResimListesi {
    Kucuk,    ///< imageKucuk: stock states, campaign, complementary, factory stock
    StokIcon, ///< ImageStokIcon: the purchase/basket codes, indices 0..14
    Muadil,   ///< cxImageList1: equivalents, indices 0..2
    Sayfa     ///< the page image list: 18 picture, 48 note
};

/** The indicator icon, drawn in code; a null icon for an index the list does not hold (or -1). */
QIcon gostergeIkonu(ResimListesi liste, int index);

} // namespace b2b
