#pragma once

#include "db/rowset.h"
#include "erp/erpbaglantisi.h"

#include <QStringList>

#include <array>
#include <optional>

namespace b2b {

class Database;

/** A customer card as the dispatch-note and closing windows check it. */
struct CariKarti
{
    bool kosullu = false;
    QString plasiyerKodu;
};

/** The fourteen free texts of an ERP document's header. */
using EkAciklamalar = std::array<QString, 14>;

/**
 * What the dispatch-note and closing windows read: the open ERP order lines (from the
 * company's database, or with a customer's open decisions from the central one), order and
 * customer checks, branches. Every failure escapes as DbError.
 */
namespace SevkListeleri {

QStringList subeler(Database &merkez, bool cokluSube);
/** The customer of an ERP sales order; empty when there is no such order. */
QString siparisCarisi(Database &merkez, const QString &belgeNo);
std::optional<CariKarti> cariKarti(Database &merkez, const QString &cariKod);
/** How the open lines come: newest first (dispatch notes), or by order and line (closing). */
enum class Siralama { YenidenEskiye, BelgeSirasi };

/** One order's open lines. */
RowSet siparisSatirlari(Database &sirket, int subeKodu, const QString &fisNo, Siralama siralama = Siralama::YenidenEskiye);
/** A customer's open lines. */
RowSet cariSatirlari(Database &sirket, int subeKodu, const QString &cariKod, Siralama siralama = Siralama::YenidenEskiye);
/** The open lines of one brand, by order and line. */
RowSet markaSatirlari(Database &sirket, int subeKodu, const QString &marka);
/** Whether the brand exists; marka as the server compares text. */
bool markaVar(Database &merkez, const QString &marka);
/** A customer's open lines that have an open decision of this kind (SEVK, IPTAL), with its key INC_KEY_NO. */
RowSet bakiyeIslemSatirlari(Database &merkez, int subeKodu, const QString &cariKod, const QString &islem);
/** ACIK1 ... ACIK14 of an ERP sales order; none when it has no extra texts. */
std::optional<EkAciklamalar> ekAciklamalar(Database &db, const QString &fatirsNo, const QString &cariKod);

/** A saved dispatch note's control sheet; none when there is no such note. */
std::optional<erp::KontrolFisi> kontrolFisi(Database &sirket, const QString &belgeNo, const QString &cariKodu,
                                            const QString &yazdiran);

} // namespace SevkListeleri

} // namespace b2b
