/*
 * Locks and unlocks an order on the server through two stored procedures; the password is only
 * passed through to them.
 */
#include "sipariskilidi.h"

#include "db/procedurecall.h"

namespace b2b::SiparisKilidi {

void kilitle(Database &db, int siparisNo, const QString &sifre, const QString &aciklama)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisKilitle"));
    cagri.input(QStringLiteral("SIPARISNO"), siparisNo)
        .input(QStringLiteral("SIFRE"), sifre)
        .input(QStringLiteral("ACIKLAMA"), aciklama)
        .exec();
}

bool ac(Database &db, int siparisNo, const QString &sifre)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisKilitAc"));
    Query &sonuc = cagri.input(QStringLiteral("SIPARISNO"), siparisNo).input(QStringLiteral("SIFRE"), sifre).exec().rows();
    // True only when a row came back and its ACILDI field reads true; no row at all counts as not
    // unlocked.
    return sonuc.next() && sonuc.value(QStringLiteral("ACILDI")).toBool();
}

} // namespace b2b::SiparisKilidi
