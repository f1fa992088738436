/*
 * Reads a customer's orders and order lines in one approval state, and copies an order's lines
 * back into its basket, each through one stored procedure that oku or sepeteEkle calls.
 */
#include "siparistakibi.h"

#include "db/procedurecall.h"

namespace b2b::SiparisTakibi {

namespace {

QString onayKodu(SiparisDurumu durum)
{
    // Only Onaylanmis maps to "E"; every other state is sent as "H".
    return durum == SiparisDurumu::Onaylanmis ? QStringLiteral("E") : QStringLiteral("H");
}

RowSet oku(Database &db, const QString &prosedur, const QString &cariKodu, SiparisDurumu durum)
{
    ProcedureCall cagri(db, prosedur, CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("ONAY"), onayKodu(durum)).exec();
    return RowSet(cagri.rows());
}

} // namespace

RowSet siparisler(Database &db, const QString &cariKodu, SiparisDurumu durum)
{
    return oku(db, QStringLiteral("ap_Siparis"), cariKodu, durum);
}

RowSet kalemler(Database &db, const QString &cariKodu, SiparisDurumu durum)
{
    return oku(db, QStringLiteral("ap_SiparisDetay"), cariKodu, durum);
}

SepeteEklenen sepeteEkle(Database &db, int siparisNo)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisToSepet"));
    Query &sonuc = cagri.input(QStringLiteral("SIPNO"), siparisNo).exec().rows();
    // No row back reads as nothing added and nothing skipped.
    if (!sonuc.next())
        return {};
    return {sonuc.integer(QStringLiteral("EKLENEN")), sonuc.integer(QStringLiteral("ATLANAN"))};
}

} // namespace b2b::SiparisTakibi
