#pragma once

#include "db/rowset.h"

#include <optional>

namespace b2b {

class Database;

/** A customer's sales representative as the "Müşteri Temsilciniz" box shows him. */
struct Temsilci
{
    QString ad;
    QString telefon;
    QString eposta;
};

/** The statements of the customer pages and boxes. */
namespace CariSorgulari {

/** The customers connected now; an empty representative code means every customer's. */
RowSet onlineMusteriler(Database &db, const QString &plasiyerKodu, const QString &firma);
/** The representative of the code; none for an unknown code. */
std::optional<Temsilci> temsilci(Database &db, const QString &plasiyerKodu);

} // namespace CariSorgulari

} // namespace b2b
