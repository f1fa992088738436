#pragma once

#include "db/rowset.h"

#include <QList>
#include <QString>

namespace b2b {

class Database;

/** A decision about an open order line: ship it ("SEVK") or cancel it ("IPTAL"). */
struct BakiyeKarari
{
    QString stokKodu;
    /** The ERP order number. */
    QString siparisNo;
    double kalanMiktar = 0;
    QString islem;
    QString aciklama;
};

/** The decisions about open order balances. Every failure escapes as DbError. */
namespace BakiyeIslemleri {

/** Records the customer's decisions, all or none. */
void kaydet(Database &db, const QString &cariKodu, const QList<BakiyeKarari> &kararlar, int terminalNo);
/** The open decisions, for the office. */
RowSet acikIslemler(Database &db);
/** Closes these decisions as carried out, all or none. */
void kapat(Database &db, const QList<int> &anahtarlar);

} // namespace BakiyeIslemleri

} // namespace b2b
