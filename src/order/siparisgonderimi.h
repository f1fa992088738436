#pragma once

#include "basket/sepetislemleri.h"
#include "db/rowset.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace b2b {

class Database;

/** What an order (or the payment request standing for it) is placed with. */
struct SiparisTalebi
{
    SepetKapsami kapsam;
    QString siparisNot;
    bool nakliye = false;
    QString subeKodu;
    int depoKodu = 0;
    /** The chosen shipping method (SEVK_TIPI) and the balance follow-up ("BVAR", "BYOK" or empty). */
    QString sevkFirma;
    QString sevkTipi;
};

/** Order placement's statements. Every failure escapes as DbError. */
namespace SiparisGonderimi {

/** ap_OdemeyeYonlendir: the amount to pay first, or nothing when the order may go as it is. */
std::optional<double> odenecekTutar(Database &db, const QString &cariKodu, double tutar, bool nakliye, bool plasiyer);
/** ap_OdemeIstekKaydet: registers the payment request and returns its number. */
int odemeIstegiKaydet(Database &db, const SiparisTalebi &talep, double tutar);
/** ap_SiparisKaydetDepo: the marked lines of the scope become one order; returns the server's message. */
QString kaydet(Database &db, const SiparisTalebi &talep);
/** ap_CariSepetSevkTipiGetir: SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY in the office's order. */
RowSet sevkTipleri(Database &db, const QString &cariKodu, bool plasiyer);
/** The virtual-POS page of a payment request; nothing unless the base address is http(s). */
std::optional<QUrl> odemeAdresi(const QString &sanalPosUrl, int odemeNo);

} // namespace SiparisGonderimi

} // namespace b2b
