#pragma once

#include "erpbaglantisi.h"

#include "db/connectioninfo.h"

namespace b2b::erp {

/**
 * The ERP as this installation has it: its company tables in a database of the central
 * server (the company's name is the database's), reached through a connection of its own
 * with the ERP user's credentials. Documents are written as the ERP writes them: numbers from
 * its counters, lines filled in from the stock cards, totals worked out, all in one
 * transaction. sunucu gives the server's address (its user and database are not used);
 * yazici receives printed documents and may be null when nothing is printed.
 * Throws ErpHatasi when the server's address is missing.
 */
std::unique_ptr<IKernel> tabloKernel(const ConnectionInfo &sunucu, BelgeYazici *yazici);

/** The company's database on the server, as the ERP user reaches it. */
ConnectionInfo sirketBaglantisi(const ConnectionInfo &sunucu, const QString &sirket, const QString &kullanici,
                                const QString &sifre);

} // namespace b2b::erp
