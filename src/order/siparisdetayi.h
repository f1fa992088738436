#pragma once

#include "db/rowset.h"

#include <QString>

#include <array>

namespace b2b {

class Database;

/** The customer's account on the ERP's movements, as the detail window shows it. */
struct CariBakiyesi
{
    double borc = 0;
    double alacak = 0;
    /** The amount only: debit or credit is not told. */
    double bakiye() const { return borc > alacak ? borc - alacak : alacak - borc; }
};

/** What the line editor writes. */
struct KalemDegisikligi
{
    int inckeyno = 0;
    double miktar = 0;
    std::array<double, 6> iskontolar{};
};

/** The order detail window's statements. Every failure escapes as DbError. */
namespace SiparisDetayi {

/** The header; empty for an unknown order. */
RowSet baslik(Database &db, int siparisNo);
RowSet kalemler(Database &db, int siparisNo);
CariBakiyesi bakiye(Database &db, const QString &cariKodu);
/** The profit class, "A" to "H", or "-" without a net amount. */
QString karSinifi(Database &db, int siparisNo);
/** Changes a line; the header's totals are worked again with it. */
void kalemGuncelle(Database &db, const KalemDegisikligi &degisiklik);
void kalemSil(Database &db, int inckeyno);
void muhasebeOnayi(Database &db, int siparisNo);
/** The order is kept as deleted ("S"). */
void sil(Database &db, int siparisNo);

} // namespace SiparisDetayi

} // namespace b2b
