#include "carisorgulari.h"

#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b {

namespace CariSorgulari {

RowSet onlineMusteriler(Database &db, const QString &plasiyerKodu, const QString &firma)
{
    ProcedureCall cagri(db, QStringLiteral("ap_OnlineMusteri"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : plasiyerKodu)
        .input(QStringLiteral("COMPANY"), firma)
        .exec();
    return RowSet(cagri.rows());
}

std::optional<Temsilci> temsilci(Database &db, const QString &plasiyerKodu)
{
    Query q(db, QStringLiteral("SELECT ACIKLAMA,CEPTEL,EMAIL FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.bind(QStringLiteral("KOD"), plasiyerKodu).exec();
    if (!q.next())
        return std::nullopt;
    return Temsilci{q.text(QStringLiteral("ACIKLAMA")), q.text(QStringLiteral("CEPTEL")), q.text(QStringLiteral("EMAIL"))};
}

} // namespace CariSorgulari

} // namespace b2b
