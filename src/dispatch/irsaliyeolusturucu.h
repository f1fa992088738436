#pragma once

#include "sevklisteleri.h"

#include <QDate>
#include <QList>

namespace b2b {

class TProperties;

namespace erp {
class NetsisIslemleri;
}

/** A dispatch note to make from selected open order lines. */
struct IrsaliyeIstegi
{
    QString cariKodu;
    int subeKodu = 0;
    /** In: the number typed, or empty. Out: the number the ERP holds the note under. */
    QString belgeNo;
    /** When belgeNo is empty: draw the next number of this series. */
    bool numaraCek = false;
    QString seri;
    QDate tarih;
    /** The first listed order's extra texts, copied onto the note. */
    std::optional<EkAciklamalar> ekAciklamalar;
    /** The list and the rows selected in it, in selection order. */
    RowSet liste;
    QList<int> secilenler;
    /** The list holds open shipment decisions: each delivered row's decision is closed. */
    bool bakiyeIslemleri = false;
};

/**
 * Makes one ERP dispatch note of the selected order lines, each with what can be delivered
 * now; rows with nothing deliverable are passed over. The lines' pending central rows go and
 * their decisions are closed in one central transaction, committed right after the ERP saved
 * the note: a failure before leaves no note and changes nothing. Failures are raised as
 * ErpHatasi "Netsis Uyari Mesajı: ...".
 */
class IrsaliyeOlusturucu
{
public:
    IrsaliyeOlusturucu(Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis);

    /** The sum of the selected rows' positive deliverable quantities. */
    static double teslimEdilecek(const RowSet &liste, const QList<int> &secilenler);
    /** False when the ERP or its company could not be opened (the user was told). */
    bool olustur(IrsaliyeIstegi &istek);
    /** Prints the saved note through the ERP; throws ErpHatasi "Irsaliye Basılamadı. ...". */
    void yazdir(const IrsaliyeIstegi &istek);

private:
    Database &mMerkez;
    const TProperties &mProps;
    const erp::NetsisIslemleri &mNetsis;
};

} // namespace b2b
