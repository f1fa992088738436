#include "cariyetkileri.h"

#include "tprogramuser.h"

#include "db/procedurecall.h"

namespace b2b {

// Reads a customer's permissions for a terminal and copies its order and search rights onto the
// user, returning all eleven flags for the caller.
std::optional<CariYetkileri> YetkiYukle(Database &db, TProgramUser &user, const QString &cariKodu, int terminalNo)
{
    // Both rights start granted, so when the procedure returns no row, or throws, the user keeps
    // order and search rights.
    user.SiparisGecebilme = true;
    user.Aramayapsin = true;
    ProcedureCall cagri(db, QStringLiteral("ap_CariYetkiGetir"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("TERMINALNO"), terminalNo).exec();
    Query &q = cagri.rows();
    if (!q.next())
        return std::nullopt;
    CariYetkileri y;
    y.SIPARIS_GECME = q.bit(QStringLiteral("SIPARIS_GECME"));
    y.ARAMA_YAPSIN = q.bit(QStringLiteral("ARAMA_YAPSIN"));
    y.HAREKET_GORME = q.bit(QStringLiteral("HAREKET_GORME"));
    y.YASLANDIRMA_GORME = q.bit(QStringLiteral("YASLANDIRMA_GORME"));
    y.POS_KULLANIM = q.bit(QStringLiteral("POS_KULLANIM"));
    y.BEKLEMEVRAK_GORME = q.bit(QStringLiteral("BEKLEMEVRAK_GORME"));
    y.ENCOKSATAN_GORME = q.bit(QStringLiteral("ENCOKSATAN_GORME"));
    y.REPXPERT_GORME = q.bit(QStringLiteral("REPXPERT_GORME"));
    y.RESIM_GOSTER = q.bit(QStringLiteral("RESIM_GOSTER"));
    y.MUADIL_GOSTER = q.bit(QStringLiteral("MUADIL_GOSTER"));
    y.MIKTAR_GOSTERME = q.bit(QStringLiteral("MIKTAR_GOSTERME"));
    // Only these two flags go onto the user; the other nine reach the caller through the returned
    // value alone.
    user.SiparisGecebilme = y.SIPARIS_GECME;
    user.Aramayapsin = y.ARAMA_YAPSIN;
    return y;
}

} // namespace b2b
