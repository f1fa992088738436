/*
 * Reads the server's messages and marquee texts through stored procedures and records that a
 * message was shown, with MesajAlicisi telling each call whom to ask for. The two periodic readers
 * differ in procedure and in the islem they stamp on the Mesaj, which GosterimKaydet later turns
 * into an insert or an update of tb_reklamdetay. YuruyenYazi::tik is stepped by the marquee's
 * timer: each call moves mKonum on, reloads the texts through the loader when the cycle count
 * allows, and returns the text, scroll delay and next interval.
 */
#include "mesajlar.h"

#include "db/procedurecall.h"
#include "core/tprogramuser.h"

#include <algorithm>

namespace b2b {

MesajAlicisi MesajAlicisi::kullanici(const TProgramUser &user)
{
    MesajAlicisi alici;
    // Exactly one code is filled: a representative gets only plaKodu and a customer only cariKod,
    // which is what lets kayitKodu pick whichever is set.
    if (user.plasiyerMi())
        alici.plaKodu = user.PlasiyerKodu;
    else
        alici.cariKod = user.CariKodu;
    alici.terminalNo = user.TerninalNo;
    return alici;
}

namespace {

// Only the first row counts and further rows are ignored; no row gives nullopt. yeri and islem do
// not come from the server but from the caller.
std::optional<Mesaj> ilkMesaj(ProcedureCall &cagri, const QString &yeri, const QString &islem)
{
    Query &q = cagri.exec().rows();
    if (!q.next())
        return std::nullopt;
    return Mesaj{q.text(QStringLiteral("TIP")),
                 q.text(QStringLiteral("ACIKLAMA")),
                 q.integer(QStringLiteral("INCKEYNO")),
                 q.value(QStringLiteral("RESIM")).toByteArray(),
                 yeri,
                 islem};
}

std::optional<Mesaj> getMessage(Database &db, const MesajAlicisi &alici, const QString &yeri)
{
    ProcedureCall q(db, QStringLiteral("ap_GetMessage"));
    q.input(QStringLiteral("PLAKODU"), alici.plaKodu)
        .input(QStringLiteral("CARIKOD"), alici.cariKod)
        .input(QStringLiteral("TERMINALNO"), alici.terminalNo)
        .input(QStringLiteral("YERI"), yeri);
    // Login and first periodic message share ap_GetMessage and differ only in YERI; both are
    // stamped INSERT, but a login message is never recorded because kaydedilir is false for "A".
    return ilkMesaj(q, yeri, QStringLiteral("INSERT"));
}

} // namespace

std::optional<Mesaj> GirisMesaji(Database &db, const MesajAlicisi &alici)
{
    return getMessage(db, alici, QStringLiteral("A"));
}

std::optional<Mesaj> PeriyodikMesaj(Database &db, const MesajAlicisi &alici)
{
    return getMessage(db, alici, QStringLiteral("P"));
}

std::optional<Mesaj> PeriyodikMesaj2(Database &db, const MesajAlicisi &alici)
{
    ProcedureCall q(db, QStringLiteral("ap_GetMessage2"));
    q.input(QStringLiteral("PLAKODU"), alici.plaKodu)
        .input(QStringLiteral("CARIKOD"), alici.cariKod)
        .input(QStringLiteral("TERMINALNO"), alici.terminalNo);
    // ap_GetMessage2 takes no YERI, so "P" is set here to make kaydedilir true, and UPDATE makes
    // closing stamp the display time on an existing row.
    return ilkMesaj(q, QStringLiteral("P"), QStringLiteral("UPDATE"));
}

void GosterimKaydet(Database &db, const MesajAlicisi &alici, const Mesaj &mesaj)
{
    // A login message returns before any query runs.
    if (!mesaj.kaydedilir())
        return;
    const bool ekle = mesaj.islem == QLatin1String("INSERT");
    Query q(db, ekle ? QStringLiteral("insert into tb_reklamdetay(reklam_id,terminal_no,musteri_id)"
                                      "values(:reklam_id,:terminal_no,:musteri_id)")
                     : QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = CURRENT_TIMESTAMP WHERE "
                                      "REKLAM_ID=:REKLAM_ID AND TERMINAL_NO=:TERMINAL_NO AND MUSTERI_ID=:MUSTERI_ID"));
    q.bind(QStringLiteral("REKLAM_ID"), mesaj.inckeyno)
        .bind(QStringLiteral("TERMINAL_NO"), alici.terminalNo)
        .bind(QStringLiteral("MUSTERI_ID"), alici.kayitKodu())
        .exec();
}

RowSet PlasiyerBildirimleri(Database &db)
{
    ProcedureCall cagri(db, QStringLiteral("ap_PlasiyerBildirim"));
    return RowSet(cagri.exec().rows());
}

QList<YuruyenYaziSatiri> YuruyenYazilar(Database &db, const MesajAlicisi &alici)
{
    ProcedureCall cagri(db, QStringLiteral("ap_GetYuruyenYazi"));
    // The marquee is asked for by codes only; the terminal number is not passed.
    cagri.input(QStringLiteral("PLAKODU"), alici.plaKodu).input(QStringLiteral("CARIKOD"), alici.cariKod).exec();
    Query &q = cagri.rows();
    QList<YuruyenYaziSatiri> yazilar;
    // sure is in seconds; tik turns it into the timer interval.
    while (q.next())
        yazilar.append({q.text(QStringLiteral("yazi")), q.integer(QStringLiteral("sure"))});
    return yazilar;
}

YuruyenYazi::YuruyenYazi(Yukleyici yukleyici, int yaziTekrar, int yaziHizi)
    : mYukleyici(std::move(yukleyici))
    , mYaziTekrar(yaziTekrar)
    , mYaziHizi(yaziHizi)
{}

YuruyenYazi::Adim YuruyenYazi::tik()
{
    Adim adim;
    // Passing the end (mKonum equal to size) wraps to 0 on the next tick, so a list of 3 steps 0,
    // 1, 2, 3, 0, ...
    if (mYazilar)
        mKonum = mKonum >= mYazilar->size() ? 0 : mKonum + 1;

    // True before the first load, after a failed load, or when the index has just passed the last
    // text.
    if (!mYazilar || mKonum >= mYazilar->size()) {
        // Counts finished cycles until mTag reaches mYaziTekrar; with mYaziTekrar 2 and 3 texts,
        // the first pass end raises mTag to 2 and the second reloads. With 0 the counter only
        // grows and no reload follows the first.
        if (mTag != 0 && mTag != mYaziTekrar) {
            ++mTag;
        } else {
            // The delay is handed out on every reload attempt, also when the loader then throws.
            adim.gecikme = mYaziHizi;
            // Dropped before loading so a throwing loader leaves no list and the next tick enters
            // this branch again.
            mYazilar.reset();
            try {
                mYazilar = mYukleyici();
                mKonum = 0;
                mTag = 1;
            } catch (const std::exception &) {
                // The band keeps its text; the next tick tries again.
            }
        }
    }

    if (mYazilar && !mYazilar->isEmpty()) {
        // Past the last text the last one stays current, so it is shown once more.
        const YuruyenYaziSatiri &satir = mYazilar->at(std::min(mKonum, mYazilar->size() - 1));
        adim.yazi = satir.yazi;
        // A zero or negative sure gives interval 0, which stops the timer; an empty list keeps the
        // previous interval.
        mAralik = std::max(0, satir.sure) * 1000;
    }
    adim.aralik = mAralik;
    return adim;
}

} // namespace b2b
