/*
 * Loads one customer's row from VW_CARI into this user, with the code bound as a parameter, which
 * makes that customer the current one.
 */
#include "tprogramuser.h"

#include "db/query.h"

namespace b2b {

bool TProgramUser::MusteriYukle(Database &db, const QString &cariKodu)
{
    Query cari(db, QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod"), CommandTimeout::RunTime);
    cari.bind(QStringLiteral("cari_kod"), cariKodu).exec();
    // Returning before any assignment keeps every field of the previous customer when the code is
    // unknown.
    if (!cari.next())
        return false;
    CariKodu = cari.text(QStringLiteral("cari_kod"));
    Cariisim = cari.text(QStringLiteral("cari_isim"));
    CariAdres = cari.text(QStringLiteral("adres1"));
    CariIl = cari.text(QStringLiteral("il"));
    CariIlce = cari.text(QStringLiteral("ilce"));
    CariTel = cari.text(QStringLiteral("tel1"));
    Durumu = cari.text(QStringLiteral("cari_durumu"));
    AyniCari = cari.text(QStringLiteral("AYNICARI"));
    KargoLimitAktif = cari.bit(QStringLiteral("IS_KARGOLIMIT"));
    KosulKodu = cari.text(QStringLiteral("KOSUL_KODU"));
    return true;
}

} // namespace b2b
