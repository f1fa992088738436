#include "listeeslestirme.h"

#include "db/procedurecall.h"

namespace b2b::ListeEslestirme {

RowSet eslestir(Database &db, const QString &cariKodu, const QStringList &kodlar)
{
    // One text of one code per line: the whole list in one round trip.
    ProcedureCall cagri(db, QStringLiteral("ap_ListeEslestir"), CommandTimeout::RunTime);
    cagri.input(QStringLiteral("CARIKOD"), cariKodu).input(QStringLiteral("KODLAR"), kodlar.join(QLatin1Char('\n'))).exec();
    return RowSet(cagri.rows());
}

} // namespace b2b::ListeEslestirme
