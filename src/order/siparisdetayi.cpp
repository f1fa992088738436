/*
 * Runs the order detail window's stored procedures and its one balance query against the central
 * database. Each call binds its parameters and executes at once. Reads return RowSets or a
 * CariBakiyesi, and writes return nothing.
 */
#include "siparisdetayi.h"

#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b::SiparisDetayi {

namespace {

// Shared by the procedures that take SIPARISNO and return rows, with the run-time timeout.
RowSet sonuc(Database &db, const QString &prosedur, int siparisNo)
{
    ProcedureCall cagri(db, prosedur, CommandTimeout::RunTime);
    cagri.input(QStringLiteral("SIPARISNO"), siparisNo).exec();
    return RowSet(cagri.rows());
}

// Runs a procedure that takes one integer and returns nothing, with the default timeout.
void calistir(Database &db, const QString &prosedur, const QString &ad, int deger)
{
    ProcedureCall(db, prosedur).input(ad, deger).exec();
}

} // namespace

RowSet baslik(Database &db, int siparisNo)
{
    return sonuc(db, QStringLiteral("ap_SiparisBaslik"), siparisNo);
}

RowSet kalemler(Database &db, int siparisNo)
{
    // Calls its procedure directly because the parameter is named siparis_no, not SIPARISNO.
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisDetayKalem"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("siparis_no"), siparisNo).exec();
    return RowSet(cagri.rows());
}

CariBakiyesi bakiye(Database &db, const QString &cariKodu)
{
    // Sums that are not positive become 0. A customer with no movements gets SQL null sums, which
    // the CASE also turns into 0.
    Query q(db, QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC \n"
                               ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK \n"
                               " from tblcahar where cari_kod=:cari_kod"),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("cari_kod"), cariKodu).exec();
    if (!q.next())
        return {};
    // For example, TBORC 500 and TALACAK 200 give bakiye() 300. So do 200 and 500.
    return {q.real(QStringLiteral("TBORC")), q.real(QStringLiteral("TALACAK"))};
}

QString karSinifi(Database &db, int siparisNo)
{
    // Reads PUAN from the first row.
    return sonuc(db, QStringLiteral("ap_SiparisPuan"), siparisNo).text(0, QStringLiteral("PUAN"));
}

void kalemGuncelle(Database &db, const KalemDegisikligi &d)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisKalemGuncelle"));
    // Binds ISK1 to ISK6 from the six discount slots, in order.
    cagri.input(QStringLiteral("INCKEYNO"), d.inckeyno).input(QStringLiteral("MIKTAR"), d.miktar);
    for (std::size_t i = 0; i < d.iskontolar.size(); ++i)
        cagri.input(QStringLiteral("ISK%1").arg(i + 1), d.iskontolar[i]);
    cagri.exec();
}

void kalemSil(Database &db, int inckeyno)
{
    calistir(db, QStringLiteral("ap_SiparisKalemSil"), QStringLiteral("INCKEYNO"), inckeyno);
}

void muhasebeOnayi(Database &db, int siparisNo)
{
    calistir(db, QStringLiteral("ap_SiparisMuhasebeOnay"), QStringLiteral("SIPARISNO"), siparisNo);
}

void sil(Database &db, int siparisNo)
{
    calistir(db, QStringLiteral("ap_SiparisSil"), QStringLiteral("SIPARISNO"), siparisNo);
}

} // namespace b2b::SiparisDetayi
