#include "secimlisteleri.h"

#include "db/query.h"

namespace b2b::SecimListeleri {

namespace {

QStringList sutun(Query &q, const QString &ad = {})
{
    q.exec();
    QStringList liste;
    while (q.next())
        liste << q.text(ad.isEmpty() ? q.columnNames().constFirst() : ad);
    return liste;
}

QList<SecimOgesi> ogeler(Query &q)
{
    q.exec();
    QList<SecimOgesi> liste;
    while (q.next()) {
        const QStringList adlar = q.columnNames();
        liste << SecimOgesi{q.text(adlar.at(0)), q.text(adlar.at(1))};
    }
    return liste;
}

} // namespace

QStringList tedarikciler(Database &db)
{
    Query q(db, QStringLiteral("EXEC ap_Marka"));
    return sutun(q, QStringLiteral("MARKA"));
}

QStringList aracMarkalari(Database &db)
{
    Query q(db, QStringLiteral("EXEC ap_AracMarka"));
    return sutun(q);
}

QStringList aracModelleri(Database &db, const QString &marka)
{
    Query q(db, QStringLiteral("EXEC ap_AracModel :MARKA"));
    q.bind(QStringLiteral("MARKA"), marka);
    return sutun(q);
}

QList<SecimOgesi> anaKategoriler(Database &db)
{
    Query q(db, QStringLiteral("EXEC ap_AnaKategori"));
    return ogeler(q);
}

QList<SecimOgesi> altKategoriler(Database &db, const QString &kod)
{
    Query q(db, QStringLiteral("EXEC ap_AltKategori :KOD"));
    q.bind(QStringLiteral("KOD"), kod);
    return ogeler(q);
}

QList<SecimOgesi> altKategoriler2(Database &db)
{
    Query q(db, QStringLiteral("EXEC ap_AltKategori2"));
    return ogeler(q);
}

} // namespace b2b::SecimListeleri
