/*
 * Turns the panel's criteria into the named parameters of the search procedures. Tenant rules may
 * overwrite the category parameters with the values of other editors, and unset text is sent as
 * empty text instead of NULL.
 */
#include "aramaparametreleri.h"

#include "aramakriterleri.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"

namespace b2b {

// Each rule is on when the tenant configuration enables the feature of the same name.
KiraciKurallari KiraciKurallari::firmaIcin(const TProperties &props)
{
    return {props.ozelFirma(kBayrakAltGrup2), props.ozelFirma(kBayrakAltGrup1GrupKoduAltGrup2),
            props.ozelFirma(kKodEditorleri)};
}

namespace {

// Unset criteria go out as empty text, never NULL: a null QString binds as NULL.
QString metin(const QString &deger)
{
    return deger.isNull() ? QStringLiteral("") : deger;
}

// An unset choice goes out as empty text.
QString secilenDeger(const ResimliSecim &secim)
{
    return metin(secim.secili() ? secim.deger : QString());
}

} // namespace

QList<AramaParametresi> aramaParametreleri(const AramaKriterleri &k, const TProgramUser &user,
                                          const KiraciKurallari &kurallar)
{
    const QString evet = QStringLiteral("E");
    // Index 0 of the main categories is the blank design-time item.
    QString anaGrup = k.anaKategori.index >= 1 ? k.anaKategori.deger + QLatin1Char('%') : QStringLiteral("");
    QString altGrup1 = secilenDeger(k.altKategori1);
    QString altGrup2 = secilenDeger(k.altKategori2);

    // The rules run in order, so kodEditorleri comes last and wins. For example, with the second
    // rule and LD checked, ALTGRUP1 becomes "E" first and is then replaced by the typed group
    // code.
    if (kurallar.bayrakAltGrup2 && k.ldYedek)
        altGrup2 = evet;
    if (kurallar.bayrakAltGrup1GrupKoduAltGrup2) {
        if (k.ldYedek)
            altGrup1 = evet;
        if (!k.grupKodu.isEmpty())
            altGrup2 = evet;
    }
    if (kurallar.kodEditorleri) {
        anaGrup = metin(k.orjinalKodu);
        altGrup1 = metin(k.grupKodu);
    }

    // The three flags at the end go out as boolean QVariants; the other parameters are text.
    return {
        {QStringLiteral("METIN"), metin(k.hizliArama)},
        {QStringLiteral("MARKA"), metin(k.marka)},
        {QStringLiteral("CARIKOD"), metin(user.CariKodu)},
        {QStringLiteral("ANAGRUP"), anaGrup},
        {QStringLiteral("ALTGRUP1"), altGrup1},
        {QStringLiteral("ALTGRUP2"), altGrup2},
        {QStringLiteral("ARACMARKA"), metin(k.aracMarka)},
        {QStringLiteral("ARACMODEL"), metin(k.aracModel)},
        {QStringLiteral("MUADIL"), metin(k.muadil)},
        {QStringLiteral("TAMAMLAYICI"), metin(k.tamamlayici)},
        {QStringLiteral("STOKDURUM"), secilenDeger(k.stokDurumu)},
        {QStringLiteral("KMP"), k.kampanya},
        {QStringLiteral("YENI"), k.yeniUrun},
        {QStringLiteral("ISPLASIYER"), user.plasiyerMi()},
    };
}

} // namespace b2b
