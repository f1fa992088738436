/*
 * Reads the data behind a product's movement lists: the ERP years with their companies, the
 * product's previous code, the customers sharing an AYNICARI link, and the movement rows from two
 * stored procedures. Both procedure calls take their stock code, company and representative inputs
 * from one helper. Each then adds its own input: branch 0 for all movements, or the customer code
 * for the per-customer list.
 */
#include "hareketsorgulari.h"

#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b {

namespace {

/** The inputs both movement procedures take. */
void kosulVer(ProcedureCall &cagri, const HareketKosulu &kosul)
{
    // An empty representative code is sent as a null string-typed QVariant rather than "", so the
    // procedure receives NULL for no restriction. The company QVariant is passed as held, even
    // when invalid.
    cagri.input(QStringLiteral("STOKKODU"), kosul.stokKodu)
        .input(QStringLiteral("YIL"), kosul.sirket)
        .input(QStringLiteral("PLASIYERKODU"), kosul.plasiyerKodu.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                                              : QVariant(kosul.plasiyerKodu));
}

} // namespace

namespace HareketSorgulari {

QList<HareketYili> yillar(Database &db)
{
    // Newest year first; both columns are read as text.
    Query q(db, QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"));
    q.exec();
    QList<HareketYili> sonuc;
    while (q.next())
        sonuc.append({q.text(QStringLiteral("YIL")), q.text(QStringLiteral("SIRKET"))});
    return sonuc;
}

QString oncekiKod(Database &db, const QString &stokKodu)
{
    Query q(db, QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"));
    q.bind(QStringLiteral("STKODU"), stokKodu).exec();
    // Surrounding blanks are trimmed; no row gives an empty string.
    return q.next() ? q.text(QStringLiteral("ONCEKI_KOD")).trimmed() : QString();
}

QStringList bagliCariler(Database &db, const QString &ayniCari)
{
    // The AYNICARI <> '' condition stops an empty link from matching every customer whose link is
    // also empty.
    Query q(db, QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI"));
    q.bind(QStringLiteral("AYNICARI"), ayniCari).exec();
    return RowSet(q).texts(QStringLiteral("CARI_KOD"));
}

RowSet stokHareketleri(Database &db, const HareketKosulu &kosul)
{
    ProcedureCall cagri(db, QStringLiteral("ap_GetStokHareket"), CommandTimeout::RunTime);
    kosulVer(cagri, kosul);
    // Branch 0 is passed explicitly after the shared inputs.
    cagri.input(QStringLiteral("SUBEKODU"), 0).exec();
    return RowSet(cagri.rows());
}

RowSet cariStokHareketleri(Database &db, const HareketKosulu &kosul, const QString &cariKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_GetCariStokHareket"), CommandTimeout::RunTime);
    kosulVer(cagri, kosul);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).exec();
    return RowSet(cagri.rows());
}

} // namespace HareketSorgulari

} // namespace b2b
