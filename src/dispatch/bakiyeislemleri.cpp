/*
 * Wraps three central stored procedures. Recording makes one call per decision, listing makes a
 * single call, and closing makes one call per key. Recording and closing run their calls under one
 * Transaction guard, so an exception from a later call rolls back the earlier ones. An empty list
 * only begins and commits an empty transaction.
 */
#include "bakiyeislemleri.h"

#include "db/procedurecall.h"
#include "db/transaction.h"

namespace b2b::BakiyeIslemleri {

void kaydet(Database &db, const QString &cariKodu, const QList<BakiyeKarari> &kararlar, int terminalNo)
{
    // Every decision is recorded under the same customer code and terminal number.
    Transaction islem(db);
    for (const BakiyeKarari &k : kararlar) {
        ProcedureCall(db, QStringLiteral("ap_BakiyeIslemEkle"))
            .input(QStringLiteral("CARI_KOD"), cariKodu)
            .input(QStringLiteral("STOK_KODU"), k.stokKodu)
            .input(QStringLiteral("SIPARIS_NO"), k.siparisNo)
            .input(QStringLiteral("KALAN_MIKTAR"), k.kalanMiktar)
            .input(QStringLiteral("ISLEM"), k.islem)
            .input(QStringLiteral("ACIKLAMA"), k.aciklama)
            .input(QStringLiteral("TERMINALNO"), terminalNo)
            .exec();
    }
}

RowSet acikIslemler(Database &db)
{
    ProcedureCall cagri(db, QStringLiteral("ap_SiparisBakiyeIslemleri"), CommandTimeout::RunTime);
    cagri.exec();
    // The rows are read only after exec() has run the procedure.
    return RowSet(cagri.rows());
}

void kapat(Database &db, const QList<int> &anahtarlar)
{
    Transaction islem(db);
    for (int anahtar : anahtarlar)
        ProcedureCall(db, QStringLiteral("ap_BakiyeIslemKapat")).input(QStringLiteral("INCKEYNO"), anahtar).exec();
}

} // namespace b2b::BakiyeIslemleri
