#pragma once

#include <QDate>
#include <QString>

namespace b2b {

class Database;
class TProperties;

class RowSet;

namespace erp {
class IBelge;
class NetsisIslemleri;
struct ErpOturumu;
}

/** One order's transfer into the ERP as a sales order. */
struct AktarimIstegi
{
    int siparisNo = 0;
    /** In: the number typed for the document, or empty. Out: the number the ERP holds it under. */
    QString belgeNo;
    /** When belgeNo is empty: draw the next number of this series. */
    bool numaraCek = false;
    QString seri;
    QDate tarih;
    QString yanit;
    /** The representative chosen in the detail window; the customer card's is written after it. */
    QString secilenPlasiyer;
    /** Print the order once it is in the ERP. */
    bool yazdir = false;
};

enum class AktarimSonucu {
    Aktarildi,
    /** Unknown, already transferred or deleted: nothing was posted. */
    Beklemiyor,
    Kilitli,
    /** The ERP or its company could not be opened; the user was told. */
    ErpAcilamadi,
};

/**
 * Posts waiting orders into the ERP and marks them transferred, both in one central
 * transaction that holds the order's row: another terminal cannot post it meanwhile, and an
 * order that is locked or no longer waiting is never posted. An order the ERP already holds
 * (its description is the order's number: a run that failed after the ERP's save) is not
 * posted again; only the write-back is repeated. Every failure is raised as ErpHatasi
 * "Netsis Uyari Mesajı: ..." with the ERP's or the server's text; nothing of the order is
 * then marked.
 */
class SiparisAktarimi
{
public:
    SiparisAktarimi(Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis);

    AktarimSonucu aktar(AktarimIstegi &istek);

private:
    /** Posts the order as a new ERP sales order and returns its number. */
    QString postala(erp::ErpOturumu &erp, const AktarimIstegi &istek, const RowSet &baslik, const RowSet &kalemler) const;
    void basligiYaz(erp::IBelge &belge, const AktarimIstegi &istek, const RowSet &baslik, bool kosullu) const;

    Database &mMerkez;
    const TProperties &mProps;
    const erp::NetsisIslemleri &mNetsis;
};

} // namespace b2b
