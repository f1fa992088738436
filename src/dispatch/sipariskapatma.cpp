/*
 * Closes selected open order lines in the ERP. For each row it runs two update statements through
 * an ERP query object made for the branch's company, then, if asked, closes the row's central
 * decision. Nothing is grouped in a transaction, and any exception is converted by
 * netsisUyarisiFirlat.
 */
#include "sipariskapatma.h"

#include "db/procedurecall.h"
#include "erp/netsis.h"

namespace b2b {


SiparisKapatma::SiparisKapatma(Database &merkez, const erp::NetsisIslemleri &netsis)
    : mMerkez(merkez)
    , mNetsis(netsis)
{}

bool SiparisKapatma::kapat(const RowSet &liste, const QList<int> &secilenler, int subeKodu, bool bakiyeIslemleri)
{
    // The session is declared before the try block, so it is still alive while the catch handler
    // runs.
    erp::ErpOturumu erp;
    try {
        // Returning false here happens before any statement has run.
        if (!erp.ac(mNetsis, subeKodu))
            return false;
        const auto sorgu = erp.kernel->yeniSorgu(*erp.sirket);
        for (int satir : secilenler) {
            const auto d = [&liste, satir](const char *ad) { return liste.value(satir, QString::fromLatin1(ad)); };
            // A line is matched by order, stock code, line number, description and the fixed 'C'
            // code. The statement marks it 'K' and stamps it with the current time.
            sorgu->calistir(QStringLiteral("UPDATE SIPATRA SET STHAR_HTUR = 'K', YEDEK17 = localtimestamp WHERE FISNO = :FISNO "
                                           "AND STOK_KODU = :STOK_KODU AND STRA_SIPKONT = :STRA_SIPKONT "
                                           "AND STHAR_ACIKLAMA = :STHAR_ACIKLAMA AND STHAR_GCKOD = 'C'"),
                            {{QStringLiteral("FISNO"), d("FISNO")},
                             {QStringLiteral("STOK_KODU"), d("STOK_KODU")},
                             {QStringLiteral("STRA_SIPKONT"), d("STRA_SIPKONT")},
                             {QStringLiteral("STHAR_ACIKLAMA"), d("STHAR_ACIKLAMA")}});
            // The movements are found through their order number, STHAR_SIPNUM, and not through
            // their own FISNO.
            sorgu->calistir(QStringLiteral("UPDATE STHAR SET STHAR_SIP_TURU = 'K' WHERE STHAR_SIPNUM = :FISNO "
                                           "AND STOK_KODU = :STOK_KODU AND STRA_SIPKONT = :STRA_SIPKONT AND STHAR_GCKOD = 'C'"),
                            {{QStringLiteral("FISNO"), d("FISNO")},
                             {QStringLiteral("STOK_KODU"), d("STOK_KODU")},
                             {QStringLiteral("STRA_SIPKONT"), d("STRA_SIPKONT")}});
            // The decision is closed only after both ERP updates of the same row have run.
            if (bakiyeIslemleri)
                ProcedureCall(mMerkez, QStringLiteral("ap_BakiyeIslemKapat"))
                    .input(QStringLiteral("INCKEYNO"), d("INC_KEY_NO").toInt())
                    .exec();
        }
    } catch (...) {
        erp::netsisUyarisiFirlat();
    }
    return true;
}

} // namespace b2b
