/*
 * Holds the rows of one search, read in pages through ap_AramaSayfasi. Each call passes the list
 * procedure, the criteria, a skip count and a page size, so nothing stays open between calls. ac
 * reads the first page and takes the total and the estimate flag from the first row. sonrakiSayfa
 * appends further pages. mDahaVar says whether another page may exist, and deger finds fields
 * through a map of upper-cased names to positions.
 */
#include "aramasonucu.h"

#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"

#include <QSqlRecord>

namespace b2b {

AramaSonucu::AramaSonucu(Database &db)
    : mDb(db)
{}

void AramaSonucu::ac(const QString &prosedur, const QList<AramaParametresi> &parametreler)
{
    // Closing first means a failed ac never leaves rows of an earlier search. The procedure and
    // criteria are stored before getir, which reads them.
    kapat();
    mProsedur = prosedur;
    mParametreler = parametreler;
    try {
        getir();
    } catch (const DbError &) {
        kapat();
        throw;
    }
    mToplam = mSatirlar.isEmpty() ? 0 : deger(0, QStringLiteral("ARAMA_TOPLAM")).toInt();
    mTahmini = !mSatirlar.isEmpty() && deger(0, QStringLiteral("ARAMA_TAHMINI")).toBool();
    // Example: with an exact total of 50 and a full first page of 50, getir leaves mDahaVar true,
    // but 50 < 50 fails, so no page is offered. A short first page has already set it false.
    mDahaVar = mDahaVar && toplamdanAz();
    mAcik = true;
}

void AramaSonucu::toplamiKesinlestir()
{
    if (!mTahmini)
        return;
    // Same criteria without the procedure name. If no row comes back, the estimate stays as it
    // was.
    ProcedureCall sayi(mDb, QStringLiteral("ap_AramaSayisi"), CommandTimeout::RunTime);
    for (const auto &[ad, deger] : std::as_const(mParametreler))
        sayi.input(ad, deger);
    Query &satir = sayi.exec().rows();
    if (!satir.next())
        return;
    mToplam = satir.integer(QStringLiteral("ADET"));
    mTahmini = false;
    mDahaVar = mDahaVar && toplamdanAz();
}

bool AramaSonucu::toplamdanAz() const
{
    // An estimate may be short of the rows there are: then only a short page ends the result.
    return mTahmini || yuklenen() < mToplam;
}

void AramaSonucu::kapat()
{
    mProsedur.clear();
    mParametreler.clear();
    mAlanlar.clear();
    mSatirlar.clear();
    mToplam = 0;
    mTahmini = false;
    mAcik = false;
    mDahaVar = false;
}

int AramaSonucu::sonrakiSayfa()
{
    // A failure ends paging but keeps every row read so far.
    if (!mDahaVar)
        return 0;
    try {
        const int gelen = getir();
        mDahaVar = mDahaVar && toplamdanAz();
        return gelen;
    } catch (const DbError &) {
        mDahaVar = false;
        throw;
    }
}

int AramaSonucu::getir()
{
    // The skip is the number of rows loaded. Example: after 50 and then 200 rows, the next call
    // asks for ATLA 250, ADET 200.
    const int adet = mSatirlar.isEmpty() ? IlkSayfaBoyu : SayfaBoyu;
    ProcedureCall sayfa(mDb, QStringLiteral("ap_AramaSayfasi"), CommandTimeout::RunTime);
    sayfa.input(QStringLiteral("PROSEDUR"), mProsedur);
    for (const auto &[ad, deger] : std::as_const(mParametreler))
        sayfa.input(ad, deger);
    sayfa.input(QStringLiteral("ATLA"), yuklenen()).input(QStringLiteral("ADET"), adet).exec();

    QSqlQuery &sorgu = sayfa.rows().sqlQuery();
    const QSqlRecord kayit = sorgu.record();
    // The name map comes from the first page only, so later pages are read by the same positions.
    if (mAlanlar.isEmpty()) {
        for (int i = 0; i < kayit.count(); ++i)
            mAlanlar.insert(kayit.fieldName(i).toUpper(), i);
    }
    int gelen = 0;
    while (sorgu.next()) {
        QList<QVariant> satir(kayit.count());
        for (int i = 0; i < kayit.count(); ++i)
            satir[i] = sorgu.value(i);
        mSatirlar.append(std::move(satir));
        ++gelen;
    }
    // A short page is the end, whatever the total said.
    mDahaVar = gelen == adet;
    return gelen;
}

QVariant AramaSonucu::deger(int satir, const QString &alan) const
{
    const auto sutun = mAlanlar.constFind(alan.toUpper());
    if (sutun == mAlanlar.cend() || satir < 0 || satir >= mSatirlar.size())
        return {};
    return mSatirlar[satir][*sutun];
}

} // namespace b2b
