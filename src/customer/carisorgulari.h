#pragma once

#include "core/rehberkatalogu.h"
#include "db/rowset.h"

#include <QStringList>

#include <optional>

namespace b2b {

class Database;
class TProgramUser;

/** A customer's sales representative as the "Müşteri Temsilciniz" box shows him. */
struct Temsilci
{
    QString ad;
    QString telefon;
    QString eposta;
};

/** The statements of the customer pages and boxes, and of the customer selection. */
namespace CariSorgulari {

/** The customers connected now; an empty representative code means every customer's. */
RowSet onlineMusteriler(Database &db, const QString &plasiyerKodu, const QString &firma);
/** The representative of the code; none for an unknown code. */
std::optional<Temsilci> temsilci(Database &db, const QString &plasiyerKodu);

/** Representative codes that customers carry, for the representative choice lists. */
QStringList plasiyerKodlari(Database &db);
/** How many customer accounts share the linked-account key (AYNICARI); 0 for an empty key. */
int bagliHesapSayisi(Database &db, const QString &ayniCari);

/**
 * The customer lookup's restriction for a representative: the customers of the codes in
 * PlasiyerCariKisit, bound as one value; none when the list is empty.
 */
QList<SqlKosulu> plasiyerKisitlari(const TProgramUser &user);
/** The condition of that restriction, with its one parameter :PLSKISIT (codes joined by commas). */
QString plasiyerKisitiKosulu();
/** The customer lookup's restriction for a customer with linked accounts. */
SqlKosulu bagliHesapKisiti(const TProgramUser &user);

/** The lock message of the current customer: "B" invoices, "C" everything; empty for none. */
QString kilitMesaji(const TProgramUser &user);

} // namespace CariSorgulari

} // namespace b2b
