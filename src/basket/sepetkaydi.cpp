/*
 * Reads and writes tb_sepet lines, one per customer and product. A writer builds a SepetSatiri
 * with kullanicidan and looks for the stored line with bul. If a line exists, it calls yerineYaz
 * and updates with guncelle; otherwise it inserts with ekle. Both ekle and guncelle report through
 * their return value whether a row really changed, so a race with another writer shows up as false
 * rather than as an error. The eight value columns are listed once in kDegerAlanlari and bound
 * once in degerleriBagla, so the insert and the update set the same fields.
 */
#include "sepetkaydi.h"

#include "core/tprogramuser.h"
#include "db/query.h"
#include "db/sqldialect.h"

namespace b2b {

namespace {

/** A missing text goes in as '' like the server's own defaults, never as NULL: the basket filters compare with ''. */
QString metin(const QString &deger)
{
    return deger.isNull() ? QStringLiteral("") : deger;
}

/** The columns both statements set. */
const QStringList kDegerAlanlari = {
    QStringLiteral("miktar"),  QStringLiteral("plasiyermi"), QStringLiteral("plasiyer_kodu"), QStringLiteral("terminal_no"),
    QStringLiteral("cep_isk"), QStringLiteral("kayit_id"),   QStringLiteral("sp_not"),        QStringLiteral("OZELFIYAT")};

// The names bound here must match kDegerAlanlari one for one, because ekle builds its column list
// from that list. miktar, terminal_no, cep_isk and OZELFIYAT go in as numbers, and the text fields
// go through metin.
void degerleriBagla(Query &q, const SepetSatiri &satir)
{
    q.bind(QStringLiteral("miktar"), satir.miktar)
        .bind(QStringLiteral("plasiyermi"), metin(satir.plasiyermi))
        .bind(QStringLiteral("plasiyer_kodu"), metin(satir.plasiyer_kodu))
        .bind(QStringLiteral("terminal_no"), satir.terminal_no)
        .bind(QStringLiteral("cep_isk"), satir.cep_isk)
        .bind(QStringLiteral("kayit_id"), metin(satir.kayit_id))
        .bind(QStringLiteral("sp_not"), metin(satir.sp_not))
        .bind(QStringLiteral("OZELFIYAT"), satir.OZELFIYAT);
}

} // namespace

SepetSatiri SepetSatiri::kullanicidan(const TProgramUser &user, const QString &stokKodu, double miktar)
{
    SepetSatiri satir;
    satir.cari_kodu = user.CariKodu;
    satir.stok_kodu = stokKodu;
    satir.miktar = miktar;
    satir.plasiyermi = user.Plasiyermi;
    satir.plasiyer_kodu = user.PlasiyerKodu;
    satir.terminal_no = user.TerninalNo;
    // kayit_id holds the representative's code when a representative enters the line, and the
    // customer's own code otherwise.
    satir.kayit_id = user.plasiyerMi() ? user.PlasiyerKodu : user.CariKodu;
    return satir;
}

// Quantity, representative fields, terminal and kayit_id stay those of this line. Once inckeyno is
// copied, guncelle rewrites the stored line instead of a new one being inserted.
void SepetSatiri::yerineYaz(const SepetSatiri &eski)
{
    inckeyno = eski.inckeyno;
    cep_isk = eski.cep_isk;
    sp_not = eski.sp_not;
    OZELFIYAT = eski.OZELFIYAT;
}

namespace SepetKaydi {

std::optional<SepetSatiri> bul(Database &db, const QString &cariKodu, const QString &stokKodu)
{
    // The lookup uses only customer and product, not the user, because a customer has one line per
    // product whoever entered it.
    Query q(db,
            QStringLiteral("SELECT inckeyno,miktar,kayit_id,cep_isk,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
                           "and cari_kodu=:cari_kodu"));
    q.bind(QStringLiteral("stok_kodu"), stokKodu).bind(QStringLiteral("cari_kodu"), cariKodu).exec();
    // No stored line gives nullopt, and the caller then inserts.
    if (!q.next())
        return std::nullopt;
    SepetSatiri satir;
    satir.inckeyno = q.integer(QStringLiteral("inckeyno"));
    // Customer and product come from the arguments. The user fields stay empty; only the stored
    // values read here are used by yerineYaz.
    satir.cari_kodu = cariKodu;
    satir.stok_kodu = stokKodu;
    satir.miktar = q.real(QStringLiteral("miktar"));
    satir.kayit_id = q.text(QStringLiteral("kayit_id"));
    satir.cep_isk = q.real(QStringLiteral("cep_isk"));
    satir.sp_not = q.text(QStringLiteral("sp_not"));
    satir.OZELFIYAT = q.real(QStringLiteral("OZELFIYAT"));
    return satir;
}

bool ekle(Database &db, const SepetSatiri &satir)
{
    // Two users adding the same product at once: the second insert meets the unique
    // (cari_kodu, stok_kodu) index, waits for the first and leaves its line alone.
    Query q(db, db.dialect().insertIfAbsent(QStringLiteral("tb_sepet"),
                                            {QStringLiteral("cari_kodu"), QStringLiteral("stok_kodu")}, kDegerAlanlari));
    // The key columns are bound apart from the value columns; insertIfAbsent was given them as the
    // pair that decides whether a line already exists.
    q.bind(QStringLiteral("cari_kodu"), metin(satir.cari_kodu)).bind(QStringLiteral("stok_kodu"), metin(satir.stok_kodu));
    degerleriBagla(q, satir);
    q.exec();
    // One affected row means the line was inserted. 0 means a line already existed, and the caller
    // must not treat its own values as stored.
    return q.numRowsAffected() == 1;
}

bool guncelle(Database &db, const SepetSatiri &satir)
{
    Query q(db, QStringLiteral("update tb_sepet set\n"
                               "miktar=:miktar,\n"
                               "cep_isk=:cep_isk,\n"
                               "plasiyermi=:plasiyermi,\n"
                               "plasiyer_kodu=:plasiyer_kodu,\n"
                               "terminal_no=:terminal_no,\n"
                               "kayit_id=:kayit_id,\n"
                               "sp_not =:sp_not,\n"
                               "OZELFIYAT =:OZELFIYAT\n"
                               "where\n"
                               "inckeyno =:inckeyno"));
    // Binds the same values as ekle plus the key. 0 affected rows means no line with that inckeyno
    // remains.
    degerleriBagla(q, satir);
    q.bind(QStringLiteral("inckeyno"), satir.inckeyno).exec();
    return q.numRowsAffected() == 1;
}

} // namespace SepetKaydi

} // namespace b2b
