/*
 * Builds and runs the customer-list query for the quick panel, and a separate query for figures.
 * sql adds one condition for the chosen mode and, when representative codes are given, the
 * restriction condition. oku binds only the parameters that this SQL contains and returns cards
 * without figures. The static rakamlar reads balance and overdue debt for a list of codes, with
 * one placeholder per code.
 */
#include "hizlicarisorgusu.h"

#include "carisorgulari.h"

#include "db/query.h"

namespace b2b {

HizliCariSorgusu::HizliCariSorgusu(Mod mod, const QString &araMetni, const QStringList &plasiyerKodlari)
    : mMod(mod)
    , mAraMetni(araMetni)
    , mPlasiyerKodlari(plasiyerKodlari)
{}

QString HizliCariSorgusu::sql() const
{
    // "WHERE 1=1" lets every condition be appended as an "AND" line; the lines are joined with
    // newlines.
    QStringList satirlar{QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU from VW_CARI WHERE 1=1")};
    switch (mMod) {
    case Mod::Tumu:
        break;
    case Mod::Sepet:
        satirlar.append(QStringLiteral("AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)"));
        break;
    case Mod::Ara:
        // Both sides in comparison form: case and Turkish letters do not matter.
        satirlar.append(QStringLiteral("AND dbo.af_EngChange(CONCAT(CARI_KOD,CARI_ISIM),'') LIKE dbo.af_EngChange(:ARA,'')"));
        break;
    case Mod::Online:
        satirlar.append(QStringLiteral("AND CARI_KOD IN (SELECT giriskodu FROM dbo.vw_online_baglanti WHERE datname = :DBFILTER)"));
        break;
    }
    // The restriction condition is added only when codes are given; oku binds it as PLSKISIT.
    if (!mPlasiyerKodlari.isEmpty())
        satirlar.append(CariSorgulari::plasiyerKisitiKosulu());
    satirlar.append(QStringLiteral("ORDER BY CARI_KOD"));
    return satirlar.join(QLatin1Char('\n'));
}

QList<HizliCari> HizliCariSorgusu::oku(Database &db, const QString &dbFilter) const
{
    Query q(db, sql(), CommandTimeout::RunTime);
    // Each bind matches a placeholder that sql added for the same mode or restriction.
    if (mMod == Mod::Ara)
        q.bind(QStringLiteral("ARA"), QLatin1Char('%') + db.karsilastirmaMetni(mAraMetni) + QLatin1Char('%'));
    if (mMod == Mod::Online)
        q.bind(QStringLiteral("DBFILTER"), dbFilter);
    if (!mPlasiyerKodlari.isEmpty())
        q.bind(QStringLiteral("PLSKISIT"), mPlasiyerKodlari.join(QLatin1Char(',')));
    q.exec();
    QList<HizliCari> cariler;
    while (q.next())
        // The figures are read later, for the cards in sight.
        cariler.append({q.text(QStringLiteral("CARI_KOD")), q.text(QStringLiteral("CARI_ISIM")),
                        q.text(QStringLiteral("KOSUL_KODU")), std::nullopt});
    return cariler;
}

QHash<QString, CariRakamlari> HizliCariSorgusu::rakamlar(Database &db, const QStringList &kodlar, int vadeGecmisGun)
{
    QHash<QString, CariRakamlari> sonuc;
    // No codes means no query.
    if (kodlar.isEmpty())
        return sonuc;
    QStringList yerler;
    for (qsizetype i = 0; i < kodlar.size(); ++i)
        yerler.append(QStringLiteral(":KOD%1").arg(i));
    Query q(db,
            QStringLiteral("SELECT CARI_KOD,CARI_ISIM,KOSUL_KODU,BAKIYE,"
                           "dbo.af_YaslandirmaToplami(CARI_KOD,BAKIYE,:VADE,720) as GECIKME "
                           "from VW_CARIBAKIYE WHERE 1=1\nAND CARI_KOD IN (%1)")
                .arg(yerler.join(QLatin1Char(','))),
            CommandTimeout::RunTime);
    q.bind(QStringLiteral("VADE"), vadeGecmisGun);
    for (qsizetype i = 0; i < kodlar.size(); ++i)
        q.bind(yerler[i].mid(1), kodlar[i]);
    q.exec();
    // A code with no row in the view has no entry in the result.
    while (q.next())
        sonuc.insert(q.text(QStringLiteral("CARI_KOD")),
                     {q.real(QStringLiteral("BAKIYE")), q.real(QStringLiteral("GECIKME"))});
    return sonuc;
}

} // namespace b2b
