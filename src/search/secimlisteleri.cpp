/*
 * Reads the search panel's picker lists, each by running one named stored procedure through
 * ProcedureCall and walking its rows. Text lists take a single column, either by name or the first
 * one returned. Item lists take the first column as the stored value and the second as the
 * caption.
 */
#include "secimlisteleri.h"

#include "db/procedurecall.h"

namespace b2b::SecimListeleri {

namespace {

// With an empty ad, the first column name of the result is used, so those procedures need not fix
// a column name.
QStringList sutun(ProcedureCall &cagri, const QString &ad = {})
{
    Query &q = cagri.exec().rows();
    QStringList liste;
    while (q.next())
        liste << q.text(ad.isEmpty() ? q.columnNames().constFirst() : ad);
    return liste;
}

QList<SecimOgesi> ogeler(ProcedureCall &cagri)
{
    Query &q = cagri.exec().rows();
    QList<SecimOgesi> liste;
    while (q.next()) {
        // Needs at least two result columns: the first is stored, the second is shown.
        const QStringList adlar = q.columnNames();
        liste << SecimOgesi{q.text(adlar.at(0)), q.text(adlar.at(1))};
    }
    return liste;
}

} // namespace

QStringList tedarikciler(Database &db)
{
    ProcedureCall q(db, QStringLiteral("ap_Marka"));
    return sutun(q, QStringLiteral("MARKA"));
}

QStringList aracMarkalari(Database &db)
{
    ProcedureCall q(db, QStringLiteral("ap_AracMarka"));
    return sutun(q);
}

QStringList aracModelleri(Database &db, const QString &marka)
{
    ProcedureCall q(db, QStringLiteral("ap_AracModel"));
    // The chosen make goes in as parameter MARKA.
    q.input(QStringLiteral("MARKA"), marka);
    return sutun(q);
}

QList<SecimOgesi> anaKategoriler(Database &db)
{
    ProcedureCall q(db, QStringLiteral("ap_AnaKategori"));
    return ogeler(q);
}

QList<SecimOgesi> altKategoriler(Database &db, const QString &kod)
{
    ProcedureCall q(db, QStringLiteral("ap_AltKategori"));
    // kod is passed as given; the header notes that the caller appends "%".
    q.input(QStringLiteral("KOD"), kod);
    return ogeler(q);
}

QList<SecimOgesi> altKategoriler2(Database &db)
{
    ProcedureCall q(db, QStringLiteral("ap_AltKategori2"));
    return ogeler(q);
}

} // namespace b2b::SecimListeleri
