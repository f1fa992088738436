/*
 * Runs the customer-related lookups and builds the SQL conditions that the customer lookup appends
 * for a representative or for a customer with linked accounts. The lookups bind their values as
 * parameters. The condition builders return the text together with its parameter values for the
 * caller to bind.
 */
#include "carisorgulari.h"

#include "core/tprogramuser.h"
#include "db/procedurecall.h"
#include "db/query.h"

namespace b2b {

namespace CariSorgulari {

RowSet onlineMusteriler(Database &db, const QString &plasiyerKodu, const QString &firma)
{
    ProcedureCall cagri(db, QStringLiteral("ap_OnlineMusteri"), CommandTimeout::RunTime);
    // An empty representative code is sent as a null value.
    cagri.input(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : plasiyerKodu)
        .input(QStringLiteral("COMPANY"), firma)
        .exec();
    return RowSet(cagri.rows());
}

std::optional<Temsilci> temsilci(Database &db, const QString &plasiyerKodu)
{
    Query q(db, QStringLiteral("SELECT ACIKLAMA,CEPTEL,EMAIL FROM TB_PLSKAYIT WHERE KOD=:KOD"));
    q.bind(QStringLiteral("KOD"), plasiyerKodu).exec();
    // Only the first matching row is used.
    if (!q.next())
        return std::nullopt;
    return Temsilci{q.text(QStringLiteral("ACIKLAMA")), q.text(QStringLiteral("CEPTEL")), q.text(QStringLiteral("EMAIL"))};
}

QStringList plasiyerKodlari(Database &db)
{
    // Grouping lists each code once, and null or empty codes are left out.
    Query q(db,
            QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE COALESCE(PLASIYER_KODU,'') <> '' "
                           "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"),
            CommandTimeout::RunTime);
    q.exec();
    QStringList kodlar;
    while (q.next())
        kodlar.append(q.text(QStringLiteral("PLASIYER_KODU")));
    return kodlar;
}

int bagliHesapSayisi(Database &db, const QString &ayniCari)
{
    // The AYNICARI <> '' test keeps an empty key from matching every account that has none, so the
    // count is 0.
    Query q(db, QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("AYNIKOD"), ayniCari).exec();
    return q.next() ? q.sqlQuery().value(0).toInt() : 0;
}

QString plasiyerKisitiKosulu()
{
    // The server splits the list: the codes are data, whatever they contain.
    return QStringLiteral("AND PLASIYER_KODU IN (SELECT KOD FROM dbo.af_PlasiyerKisitKodlari(:PLSKISIT))");
}

QList<SqlKosulu> plasiyerKisitlari(const TProgramUser &user)
{
    if (user.PlasiyerCariKisit.isEmpty())
        return {};
    // The codes become one bound value: ["P01","P02"] binds :PLSKISIT to "P01,P02".
    return {{plasiyerKisitiKosulu(), {{QStringLiteral("PLSKISIT"), user.PlasiyerCariKisit.join(QLatin1Char(','))}}}};
}

SqlKosulu bagliHesapKisiti(const TProgramUser &user)
{
    // An empty AyniCari matches no row because of the <> '' test.
    return {QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"), {{QStringLiteral("AYNICARI"), user.AyniCari}}};
}

QString kilitMesaji(const TProgramUser &user)
{
    if (user.Durumu == QLatin1String("B"))
        return QStringLiteral("Müşteri Fatura işlemlerine kilitli");
    if (user.Durumu == QLatin1String("C"))
        return QStringLiteral("Müşteri Tüm işlemlere Kilitli");
    // Any other state, including an empty one, gives no message.
    return {};
}

} // namespace CariSorgulari

} // namespace b2b
