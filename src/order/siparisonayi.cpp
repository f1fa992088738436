/*
 * Reads the office's waiting orders and sends a failed transfer back to waiting, each through one
 * stored procedure.
 */
#include "siparisonayi.h"

#include "db/procedurecall.h"

namespace b2b::SiparisOnayi {

RowSet bekleyenler(Database &db, bool kilitlilerGelmesin)
{
    ProcedureCall cagri(db, QStringLiteral("ap_BekleyenSiparis"), CommandTimeout::RunTime);
    // Unset, the locked orders come too.
    cagri.input(QStringLiteral("KILIT"), kilitlilerGelmesin ? QVariant(QStringLiteral("H")) : QVariant()).exec();
    return RowSet(cagri.rows());
}

bool tekrarDene(Database &db, int siparisNo)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisTekrarDene"));
    Query &sonuc = cagri.input(QStringLiteral("SIPARISNO"), siparisNo).exec().rows();
    // False when no row comes back as well as when GERIALINDI is unset.
    return sonuc.next() && sonuc.bit(QStringLiteral("GERIALINDI"));
}

} // namespace b2b::SiparisOnayi
