/*
 * Builds one TB_ARAMA log row from the search criteria, the user and the result count, and inserts
 * it with kSql. olustur fills the fields, parametreler names them in kSql's order, and yaz binds
 * and executes them.
 */
#include "aramakaydi.h"

#include "aramametinleri.h"
#include "core/timeutil.h"
#include "core/tprogramuser.h"
#include "db/query.h"

namespace b2b {

const QString AramaKaydi::kSql = QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID)\n"
                                                "\n"
                                                "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE,:LOGINID)");

AramaKaydi AramaKaydi::olustur(const AramaKriterleri &kriterler, const TProgramUser &user, int satirSayisi,
                               const QTime &aktifSure, int loginId)
{
    // KISIT1 gets the readable criteria summary from aramaOzeti; the active-time clock is
    // converted with TimeToMinute.
    return {user.plasiyerMi() ? user.PlasiyerKodu : user.CariKodu, user.TerninalNo, aramaOzeti(kriterler),
            satirSayisi, TimeToMinute(aktifSure), loginId};
}

QList<AramaParametresi> AramaKaydi::parametreler() const
{
    // KISIT1 is never NULL: a search by the blank stock state alone has an empty summary.
    return {{QStringLiteral("KULLID"), kullId},
            {QStringLiteral("TERMINALNO"), terminalNo},
            {QStringLiteral("KISIT1"), kisit1.isNull() ? QStringLiteral("") : kisit1},
            {QStringLiteral("SONUC"), sonuc},
            {QStringLiteral("AKTIFSURE"), aktifSure},
            {QStringLiteral("LOGINID"), loginId}};
}

void AramaKaydi::yaz(Database &db) const
{
    Query q(db, kSql);
    // Each value is bound by its placeholder name, so the list's order matters only for matching
    // kSql as read.
    for (const auto &[ad, deger] : parametreler())
        q.bind(ad, deger);
    q.exec();
}

} // namespace b2b
