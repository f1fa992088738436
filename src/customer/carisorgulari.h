#pragma once

#include "core/rehberkatalogu.h"

#include <QStringList>

namespace b2b {

class Database;
class TProgramUser;

/** Representative codes that customers carry, for the representative choice lists. */
QStringList plasiyerKodlari(Database &db);
/** How many customer accounts share the linked-account key (AYNICARI); 0 for an empty key. */
int bagliHesapSayisi(Database &db, const QString &ayniCari);

/** The customer lookup's restriction for a representative (PlasiyerCariKisit, server-configured). */
QList<SqlKosulu> plasiyerKisitlari(const TProgramUser &user);
/** The customer lookup's restriction for a customer with linked accounts. */
SqlKosulu bagliHesapKisiti(const TProgramUser &user);

/** The lock message of the current customer: "B" invoices, "C" everything; empty for none. */
QString kilitMesaji(const TProgramUser &user);

} // namespace b2b
