/*
 * Runs the statements for a customer's stock follow list in tb_stoktakiplistesi: checking, adding,
 * listing arrivals, marking, deleting, and moving arrived products into the basket. Each function
 * runs its statement at once on the given Database, so the caller sets the order. ekle depends on
 * TakipKontrol, and sepeteAktar depends on SepetKaydi and sil.
 */
#include "takiplistesi.h"

#include "sepetkaydi.h"

#include "core/tprogramuser.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "db/query.h"
#include "db/transaction.h"

namespace b2b::TakipListesi {

bool TakipKontrol(Database &db, const QString &cariKodu, const QString &stokKodu)
{
    Query q(db, QStringLiteral("SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU"));
    q.bind(QStringLiteral("CARIKODU"), cariKodu).bind(QStringLiteral("STOKKODU"), stokKodu).exec();
    // Returns true when no row came back, so true means the pair is not yet followed and may be
    // added.
    return !q.next();
}

Ekleme ekle(Database &db, const QString &cariKodu, const QString &stokKodu, double miktar)
{
    // The existing-row check runs first, so a product that is already followed reports ZatenVar
    // even with a quantity of 0.
    if (!TakipKontrol(db, cariKodu, stokKodu))
        return Ekleme::ZatenVar;
    // The negated test sends NaN, 0 and negative quantities to MiktarYok.
    if (!(miktar > 0))
        return Ekleme::MiktarYok;
    Query(db, QStringLiteral("INSERT INTO tb_stoktakiplistesi\n(CARI_KODU,STOK_KODU,MIKTAR)\nVALUES\n(:CARI_KODU,:STOK_KODU,:MIKTAR)"))
        .bind(QStringLiteral("CARI_KODU"), cariKodu)
        .bind(QStringLiteral("STOK_KODU"), stokKodu)
        .bind(QStringLiteral("MIKTAR"), miktar)
        .exec();
    return Ekleme::Eklendi;
}

RowSet gelenler(Database &db, const QString &cariKodu)
{
    // The join returns only rows whose product is in vw_liste with a stok_durum of 1VAR or 2KRT,
    // ordered by inckeyno. A followed product missing from the view drops out.
    Query q(db, QStringLiteral("select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from "
                               "tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n"
                               "and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT') order by inckeyno"),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("cari_kodu"), cariKodu).exec();
    return RowSet(q);
}

void onayla(Database &db, int inckeyno, bool onay)
{
    Query(db, QStringLiteral("update tb_stoktakiplistesi set onay=:onay where INCKEYNO=:KEY"))
        .bind(QStringLiteral("onay"), onay ? 1 : 0)
        .bind(QStringLiteral("KEY"), inckeyno)
        .exec();
}

void sepeteAktar(Database &db, const TProgramUser &user, const QList<GelenUrun> &urunler)
{
    for (const GelenUrun &urun : urunler) {
        Transaction islem(db);
        // One line per product: a product already in the basket gets the followed quantity added.
        SepetSatiri satir = SepetSatiri::kullanicidan(user, urun.stokKodu, urun.miktar);
        const auto mevcut = SepetKaydi::bul(db, user.CariKodu, urun.stokKodu);
        if (mevcut) {
            // The new line takes over what yerineYaz copies from the existing line, and then the
            // quantities add: 3 in the basket plus 5 followed gives 8.
            satir.yerineYaz(*mevcut);
            satir.miktar += mevcut->miktar;
        }
        // Another terminal changed the line in between: the product stays on the list.
        if (!(mevcut ? SepetKaydi::guncelle(db, satir) : SepetKaydi::ekle(db, satir)))
            throw DbError(DbError::Kind::Statement,
                          QStringLiteral("%1 kodlu ürünün sepet satırı bu arada değişti. Listeyi yenileyip tekrar deneyiniz.")
                              .arg(urun.stokKodu));
        // The follow row is deleted only after the basket write succeeded, so a thrown error keeps
        // it on the list.
        sil(db, urun.inckeyno);
    }
}

RowSet liste(Database &db, const QString &cariKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_TakipListesi"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).exec();
    return RowSet(cagri.rows());
}

RowSet tum(Database &db, const QString &plasiyerKodu)
{
    ProcedureCall cagri(db, QStringLiteral("ap_TakipListesiTum"), CommandTimeout::RunTime);
    // An empty representative code is bound as a null value, not as an empty string.
    cagri.input(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu)).exec();
    return RowSet(cagri.rows());
}

void sil(Database &db, int inckeyno)
{
    // Deletes by key only; a key that no longer exists deletes nothing.
    Query(db, QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY")).bind(QStringLiteral("KEY"), inckeyno).exec();
}

} // namespace b2b::TakipListesi
