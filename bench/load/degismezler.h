#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace b2b {
class Database;
}

namespace b2b::yuk {

class Ortam;

/** One checked invariant: how many cases break it, and what was counted. */
struct Bulgu
{
    QString ad;
    int ihlal = 0;
    QString ayrinti;
};

/** Where a run starts on the server: the login rows after this one are the run's. */
struct Baslangic
{
    int sonBaglantiId = 0;
    QStringList girisKodlari;
};

/**
 * The invariants a run must leave on the server, read as the administrator:
 * every basket line written is in the basket or in exactly one order of the run, nothing
 * else carries the run's notes; each order's header totals are the sums of its lines by the
 * order rule; each transferred order has exactly one ERP document with the same lines; every
 * login has its logout or a live session; no connection is idle in a transaction.
 */
QList<Bulgu> degismezleriDenetle(Database &yonetici, const Ortam &ortam, const Baslangic &baslangic);

/**
 * The invariants that hold at any moment of a run, while clients still work: the order
 * totals and the ERP documents of the transferred orders.
 */
QList<Bulgu> araDegismezleriDenetle(Database &yonetici, const Ortam &ortam);

} // namespace b2b::yuk
