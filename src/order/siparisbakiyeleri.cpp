#include "siparisbakiyeleri.h"

#include "db/procedurecall.h"

namespace b2b::SiparisBakiyeleri {

RowSet oku(Database &db, const QString &cariKodu, const QDate &ilk, const QDate &son)
{
    ProcedureCall cagri(db, QStringLiteral("ap_MSiparisBak"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARKODS"), cariKodu)
        .input(QStringLiteral("ILKTARIH"), ilk.isValid() ? QVariant(ilk) : QVariant())
        .input(QStringLiteral("SONTARIH"), son.isValid() ? QVariant(son) : QVariant())
        .exec();
    return RowSet(cagri.rows());
}

QDate varsayilanBaslangic(const QDate &bugun)
{
    return QDate(bugun.year() - 1, 1, 1);
}

QDate varsayilanBitis(const QDate &bugun)
{
    return QDate(bugun.year(), 12, 31);
}

} // namespace b2b::SiparisBakiyeleri
