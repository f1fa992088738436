#pragma once

#include <QStringList>

namespace b2b {

/**
 * The code list a complementary-group search hands to the server: " ('A','B')", each code
 * written as an SQL string literal. Empty for no codes. The
 * server parses the list as data; it never becomes statement text.
 */
QString tamamlayiciListesi(const QStringList &stokKodlari);

} // namespace b2b
