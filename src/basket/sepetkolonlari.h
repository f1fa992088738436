#pragma once

#include <QHash>
#include <QString>

namespace b2b {

class KolonAnahtarlari;
struct CariYetkileri;

/**
 * The basket columns (by result field) that the user's column switches drive, each with
 * whether it shows: the same switches as the search grid's, the stock-state and balance
 * columns by the number of stock locations. Columns not listed keep their own visibility.
 */
QHash<QString, bool> sepetKolonGorunurlugu(const KolonAnahtarlari &anahtarlar, int stokDurum);

/** A customer's permissions over the picture, equivalents and first balance columns. */
QHash<QString, bool> sepetYetkiGorunurlugu(const CariYetkileri &yetkiler);

} // namespace b2b
