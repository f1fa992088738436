#pragma once

#include <QString>

namespace b2b {

struct AramaKriterleri;

/**
 * The warning for a search without rows, built from the supplier, the campaign and
 * new-product boxes and the quick text; empty when none of these is set. The pieces keep
 * their own spaces, so neighbours leave two spaces between words.
 */
QString sonucYokMesaji(const AramaKriterleri &kriterler);

/** KISIT1 of the search log: one "[Caption]->{value} " piece per criterion that is set. */
QString aramaOzeti(const AramaKriterleri &kriterler);

} // namespace b2b
