/*
 * Turns the user's column switches and the customer's permissions into maps from basket result
 * field to visibility, which the page applies to its grid. Fields left out of a map keep their
 * current visibility.
 */
#include "sepetkolonlari.h"

#include "core/cariyetkileri.h"
#include "product/kolonanahtarlari.h"

#include <array>

namespace b2b {

QHash<QString, bool> sepetKolonGorunurlugu(const KolonAnahtarlari &anahtarlar, int stokDurum)
{
    // Maps each switch key to a result field. One switch can drive several fields, as
    // kl_kdv_dahil_net_maliyet does for both KDVNETMALIYET and KDVLINETTOPLAM.
    static const std::array<std::pair<const char16_t *, const char16_t *>, 15> kAnahtarlar = {{
        {u"kl_ureticikodu", u"uretici_kodu"},
        {u"kl_birim", u"olcu_br1"},
        {u"kl_liste_fiyati", u"Liste_fiat"},
        {u"kl_isk1", u"ORAN1"},
        {u"kl_isk2", u"ORAN2"},
        {u"kl_isk3", u"ORAN3"},
        {u"kl_isk4", u"ORAN4"},
        {u"kl_isk5", u"ORAN5"},
        {u"kl_isk6", u"ORAN6"},
        {u"kl_isk7", u"ORAN7"},
        {u"kl_net_maliyet", u"NETMALIYET"},
        {u"kl_kdv_dahil_net_maliyet", u"KDVNETMALIYET"},
        {u"kl_kdv_dahil_net_maliyet", u"KDVLINETTOPLAM"},
        {u"kl_rafkodu", u"raf_kodu"},
        {u"kl_TedarikciDurum", u"TSTOKDURUM"},
    }};
    QHash<QString, bool> gorunur;
    for (const auto &[anahtar, alan] : kAnahtarlar)
        gorunur.insert(QString::fromUtf16(alan), anahtarlar.acik(QString::fromUtf16(anahtar)));

    // The first three locations as the settings open them; the fourth is a tenant's.
    const int lokasyon = acikLokasyonSayisi(stokDurum);
    const bool durum = anahtarlar.acik(QStringLiteral("kl_stok_durumu"));
    const bool bakiye = anahtarlar.acik(QStringLiteral("kl_bakiye"));
    // Three locations are handled. Suppose acikLokasyonSayisi returns 2 and kl_stok_durumu is on:
    // stok_durum and stok_durum1 show and stok_durum2 hides. The balance fields follow kl_bakiye
    // the same way.
    for (int i = 0; i < 3; ++i) {
        const QString ek = i == 0 ? QString() : QString::number(i);
        gorunur.insert(QStringLiteral("stok_durum") + ek, durum && i < lokasyon);
        gorunur.insert(QStringLiteral("STOK_BAKIYE") + ek, bakiye && i < lokasyon);
    }
    return gorunur;
}

QHash<QString, bool> sepetYetkiGorunurlugu(const CariYetkileri &yetkiler)
{
    // Only the first balance field is listed, and it hides when MIKTAR_GOSTERME is set.
    // sepetKolonGorunurlugu also sets STOK_BAKIYE, so whichever map the page applies last decides.
    return {{QStringLiteral("IMG"), yetkiler.RESIM_GOSTER},
            {QStringLiteral("muadil"), yetkiler.MUADIL_GOSTER},
            {QStringLiteral("STOK_BAKIYE"), !yetkiler.MIKTAR_GOSTERME}};
}

} // namespace b2b
