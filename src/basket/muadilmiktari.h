#pragma once

namespace b2b {

/** What the equivalents dialog does with the quantity typed on a row. */
enum class MuadilMiktari {
    Ekle,     ///< write it to the basket
    KatDegil, ///< not a multiple of the minimum: warn and stay
    Yok       ///< below 1: stay without a word
};

/**
 * The add rule of the equivalents dialog. miktar is the row's whole quantity, minimum the
 * product's minimum order quantity (br1_payda), rounded up before the test. The multiple
 * test comes first, so 0 passes it and is then refused silently. A minimum that rounds up to
 * 0 or less sets no multiple: every whole quantity from 1 is taken, as the basket does.
 */
MuadilMiktari muadilMiktariDenetle(long long miktar, double minimum);

} // namespace b2b
