/*
 * Wraps each product read in one function. Stored procedures go through ProcedureCall with the
 * RunTime timeout and return all rows; plain statements go through Query. Some reads pass the
 * product code through db.karsilastirmaMetni before binding, and others bind it as given.
 */
#include "urunsorgulari.h"

#include "db/procedurecall.h"
#include "db/query.h"
#include "tamamlayicilistesi.h"

namespace b2b {

namespace UrunSorgulari {

RowSet muadiller(Database &db, const QString &cariKodu, const QString &muadilKod, bool plasiyer)
{
    ProcedureCall cagri(db, QStringLiteral("ap_MuadilStok"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu)
        .input(QStringLiteral("MUADILID"), muadilKod)
        .input(QStringLiteral("ISPLASIYER"), plasiyer)
        .exec();
    return RowSet(cagri.rows());
}

RowSet musteriSiparisleri(Database &db, const QString &stokKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_StokMusteriSiparis"), CommandTimeout::RunTime);
    // SUBEKODU is passed as 0.
    cagri.input(QStringLiteral("STOKKODU"), stokKodu).input(QStringLiteral("SUBEKODU"), 0).exec();
    return RowSet(cagri.rows());
}

RowSet sepetSatirlari(Database &db, const QString &stokKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_StokSepetListesi"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("STOKKODU"), stokKodu).exec();
    return RowSet(cagri.rows());
}

RowSet oemNumaralari(Database &db, const QString &stokKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_GetStokOEM"), CommandTimeout::RunTime);
    // The code goes through karsilastirmaMetni here and in bilgi, but not in resimler or
    // tamamlayiciGruplari.
    cagri.input(QStringLiteral("STOKKODU"), db.karsilastirmaMetni(stokKodu)).exec();
    return RowSet(cagri.rows());
}

QString bilgi(Database &db, const QString &stokKodu)
{
    Query q(db, QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"));
    q.bind(QStringLiteral("STOKKODU"), db.karsilastirmaMetni(stokKodu)).exec();
    // Only the first row is read; no row gives an empty string.
    return q.next() ? q.text(QStringLiteral("BILGI")) : QString();
}

QList<UrunResmi> resimler(Database &db, const QString &stokKodu)
{
    // The last three letters, upper-cased, are what resimBicimi compares against its list.
    Query q(db, QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"));
    q.bind(QStringLiteral("KOD"), stokKodu).exec();
    QList<UrunResmi> sonuc;
    while (q.next())
        sonuc.append({q.text(QStringLiteral("UZANTI")), q.value(QStringLiteral("BILGI")).toByteArray()});
    return sonuc;
}

RowSet tamamlayiciGruplari(Database &db, const QString &stokKodu)
{
    Query q(db, QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"));
    q.bind(QStringLiteral("stok_kodu"), stokKodu).exec();
    // The RowSet is built from the executed query.
    return RowSet(q);
}

QString tamamlayiciGrubu(Database &db, const QVariant &grupId)
{
    Query q(db, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"));
    q.bind(QStringLiteral("id"), grupId).exec();
    QStringList kodlar;
    while (q.next())
        kodlar.append(db.karsilastirmaMetni(q.text(QStringLiteral("stok_kodu"))));
    return tamamlayiciListesi(kodlar);
}

} // namespace UrunSorgulari

} // namespace b2b
