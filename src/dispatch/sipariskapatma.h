#pragma once

#include "db/rowset.h"

#include <QList>

namespace b2b {

class Database;

namespace erp {
class NetsisIslemleri;
}

/**
 * Closes open ERP order lines that will not be delivered: each selected line is marked closed
 * and its stock movements lose their order link, through the ERP's own statements, one after
 * the other and without a transaction, as the ERP runs them: lines closed before a failure
 * stay closed. With the customer's cancel decisions listed, each closed line's decision is
 * closed too. Failures are raised as ErpHatasi "Netsis Uyari Mesajı: ...".
 */
class SiparisKapatma
{
public:
    SiparisKapatma(Database &merkez, const erp::NetsisIslemleri &netsis);

    /** False when the ERP or its company could not be opened (the user was told). */
    bool kapat(const RowSet &liste, const QList<int> &secilenler, int subeKodu, bool bakiyeIslemleri);

private:
    Database &mMerkez;
    const erp::NetsisIslemleri &mNetsis;
};

} // namespace b2b
