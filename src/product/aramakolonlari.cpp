/*
 * Holds the search grid's column design as one fixed list, and a per-grid working copy of it.
 * aramaKolonlari() builds the design once. KolonDuzeni copies every entry into its own list with a
 * visibility flag and a hint. Callers then switch, rename, rebind or reorder columns by component
 * name. Every lookup goes through kolon(), which throws for a name not in the list, so the names
 * used must match the design entries.
 */
#include "aramakolonlari.h"

#include <stdexcept>

namespace b2b {

namespace {

using T = KolonTuru;

QList<AramaKolonu> tasarim()
{
    // Names, fields and switch keys are plain ASCII, so k takes them as const char* and converts
    // them. Captions are passed as QString so their Turkish letters are kept.
    const auto k = [](const char *ad, const QString &baslik, const char *alan, KolonTuru tur, int genislik,
                      const char *anahtar) {
        return AramaKolonu{QString::fromLatin1(ad), baslik, QString::fromLatin1(alan), tur, genislik,
                           QString::fromLatin1(anahtar)};
    };
    // Discount captions come from the settings (IskKolon1..7) when the grid is set up.
    return {
        k("grdAramaViewResim", QString(), "IMG", T::Resim, 42, "kl_resim"),
        k("grdAramaViewstokkodu", QStringLiteral("STOK KODU"), "stok_kodu", T::Metin, 110, "kl_stok_kodu"),
        k("grdAramaViewStokAdi", QStringLiteral("ÜRÜN ADI"), "stok_adi", T::Metin, 350, "kl_stok_adi"),
        k("grdAramaViewStokNot", QStringLiteral("Not"), "STOKNOT", T::StokNot, 30, "kl_stoknot"),
        k("grdAramaViewUreticiKodu", QStringLiteral("ORJİNAL KODU"), "uretici_kodu", T::Metin, 80, "kl_ureticikodu"),
        k("grdAramaViewMarka", QStringLiteral("TEDARİKÇİ"), "Marka", T::Metin, 80, "kl_marka"),
        k("grdAramaViewAciklama", QStringLiteral("AÇIKLAMA"), "ACIKLAMA", T::Metin, 100, ""),
        k("grdAramaViewAciklama1", QString(), "ACIKLAMA1", T::Metin, 80, ""),
        k("grdAramaViewAciklama2", QString(), "ACIKLAMA2", T::Metin, 80, ""),
        k("grdAramaViewStokIcon", QStringLiteral("Alım / Sepet"), "STOKICON", T::AlimSepet, 60, ""),
        k("grdAramaViewArac", QStringLiteral("ARAÇ"), "arac_marka", T::Metin, 80, "kl_arac"),
        k("grdAramaViewmuadil", QStringLiteral("MUADİL"), "muadil", T::Muadil, 100, "kl_muadil"),
        k("grdAramaViewtamamlayici", QStringLiteral("T"), "tamamlayici", T::Tamamlayici, 30, "kl_tamamlayici"),
        k("grdAramaViewKampanyaAciklama", QStringLiteral("KMP"), "KMP_ACIKLAMA", T::KampanyaAciklama, 36, ""),
        k("grdAramaViewBirim", QStringLiteral("BİRİM"), "olcu_br1", T::Metin, 45, "kl_birim"),
        k("grdAramaViewMinSipAdet", QStringLiteral("MİN. SİP. ADET"), "br1_payda", T::Adet, 60, "kl_min_siparisadet"),
        k("grdAramaViewKoliAdet", QStringLiteral("KOLİ ADET"), "br2_payda", T::Adet, 40, "KL_KOLIADEDI"),
        k("grdAramaViewStokDurumu", QStringLiteral("Stok "), "stok_durum", T::StokDurumu, 50, "kl_stok_durumu"),
        k("grdAramaViewStokDurumu1", QStringLiteral("2"), "stok_durum1", T::StokDurumu, 50, "kl_stok_durumu"),
        k("grdAramaViewStokDurumu2", QStringLiteral("3"), "stok_durum2", T::StokDurumu, 50, "kl_stok_durumu"),
        // The design gives the fourth location's state no field; it shows the one the server sends.
        k("grdAramaViewStokDurumu3", QStringLiteral("4"), "STOK_DURUM3", T::StokDurumu, 50, ""),
        k("grdAramaViewFabrikaStok", QStringLiteral("Fabrika Stok"), "TSTOKDURUM", T::FabrikaStok, 50, "kl_TedarikciDurum"),
        k("grdAramaViewGiris", QStringLiteral("GİRİŞ"), "GIRISMIK", T::Adet, 35, ""),
        k("grdAramaViewCikis", QStringLiteral("ÇIKIŞ"), "CIKISMIK", T::Adet, 35, ""),
        k("grdAramaViewBakiye", QStringLiteral("BAKIYE"), "stok_bakiye", T::Bakiye, 50, "kl_bakiye"),
        k("grdAramaViewBakiye1", QStringLiteral("DEPO"), "stok_bakiye1", T::Bakiye, 50, "kl_bakiye"),
        k("grdAramaViewBakiye2", QStringLiteral("DEPO 3"), "stok_bakiye2", T::Bakiye, 50, "kl_bakiye"),
        k("grdAramaViewBakiye3", QString(), "stok_bakiye3", T::Bakiye, 50, ""),
        k("grdAramaViewKampanya", QStringLiteral("KMP"), "KAMPANYA", T::Kampanya, 40, "kl_kampanya"),
        k("grdAramaViewDovizFiat", QStringLiteral("DÖVİZ FİYATI"), "DOV_FIAT", T::Tutar, 60, "kl_dovizfiat"),
        k("grdAramaViewDovizTipi", QStringLiteral("DÖVİZ TİPİ"), "DOVIZ_ACIKLAMA", T::Metin, 50, "kl_doviztipi"),
        k("grdAramaViewListeFiyati", QStringLiteral("LİSTE FİYATI"), "LISTE_FIAT", T::Tutar, 60, "kl_liste_fiyati"),
        k("grdAramaViewKampanyaFiyati", QStringLiteral("KAMPANYA FIYATI"), "", T::Tutar, 0, "kl_kampanya_fiyati"),
        k("grdAramaViewPuan", QStringLiteral("Puan"), "STOKPUAN", T::Sayi, 40, ""),
        k("grdAramaViewPuanDeger", QStringLiteral("Stok puan Değeri"), "STOKPUANDEGER", T::Sayi, 60, ""),
        k("grdAramaViewIsk1", QString(), "oran1", T::Yuzde, 30, "kl_isk1"),
        k("grdAramaViewIsk2", QString(), "oran2", T::Yuzde, 30, "kl_isk2"),
        k("grdAramaViewIsk3", QString(), "oran3", T::Yuzde, 30, "kl_isk3"),
        k("grdAramaViewIsk4", QString(), "oran4", T::Yuzde, 30, "kl_isk4"),
        k("grdAramaViewIsk5", QString(), "ORAN5", T::Yuzde, 30, "kl_isk5"),
        k("grdAramaViewIsk6", QString(), "ORAN6", T::Yuzde, 30, "kl_isk6"),
        k("grdAramaViewIsk7", QString(), "ORAN7", T::Yuzde, 30, "kl_isk7"),
        k("grdAramaViewNetMaliyet", QStringLiteral("NET MALİYET"), "netmaliyet", T::ParaBirimli, 60, "kl_net_maliyet"),
        k("grdAramaViewKDVDahilMaliyet", QStringLiteral("KDV DAHİL NET MALİYET"), "KDVNETMALIYET", T::ParaBirimli, 85,
          "kl_kdv_dahil_net_maliyet"),
        k("grdAramaViewSizinFiat", QStringLiteral("SATIŞ FİYATINIZ"), "sizin_fiat", T::ParaBirimli, 70, "kl_sizin_fiyatiniz"),
        k("grdAramaViewIskFiat", QStringLiteral("İsk. Fiyat"), "ISKFIAT", T::ParaBirimli, 0, "kl_isk_fiat"),
        k("grdAramaViewRafKodu", QStringLiteral("Raf Kodu"), "raf_kodu", T::Metin, 70, "kl_rafkodu"),
        k("grdAramaViewRenk1", QStringLiteral("RENK"), "RENK1", T::Metin, 0, ""),
    };
}

} // namespace

const QList<AramaKolonu> &aramaKolonlari()
{
    // A function-local static is built on the first call only, and the language makes that first
    // initialisation run once even with concurrent callers; every later call returns the same
    // list.
    static const QList<AramaKolonu> kolonlar = tasarim();
    return kolonlar;
}

KolonDuzeni::KolonDuzeni()
{
    // Each design entry is copied, so later changes to captions, fields or order affect this
    // layout only and never the shared design.
    for (const AramaKolonu &kolon : aramaKolonlari())
        mKolonlar.append({kolon, false, QString()});
    // The purchase/basket column has no switch: it is always shown.
    kolon(QStringLiteral("grdAramaViewStokIcon")).gorunur = true;
    // These names exist in the design, so kolon() cannot throw here.
    kolon(QStringLiteral("grdAramaViewmuadil")).ipucu = QStringLiteral("Muadillerin gelmesi için çif tıklayınız..");
    kolon(QStringLiteral("grdAramaViewtamamlayici")).ipucu = QStringLiteral("Tamamlayıcı Ürün");
}

KolonDurumu &KolonDuzeni::kolon(const QString &ad)
{
    // The non-const lookup reuses the const search and casts the constness away. This is valid
    // because the entry it returns belongs to this non-const object.
    return const_cast<KolonDurumu &>(std::as_const(*this).kolon(ad));
}

const KolonDurumu &KolonDuzeni::kolon(const QString &ad) const
{
    // A linear search by component name; the first match wins.
    for (const KolonDurumu &durum : mKolonlar) {
        if (durum.kolon.ad == ad)
            return durum;
    }
    // No match is an error rather than a null result, so a misspelt name fails at its first use.
    throw std::out_of_range("Arama tablosunda böyle bir sütun yok: " + ad.toStdString());
}

void KolonDuzeni::tasi(const QString &ad, int sira)
{
    // The entry is copied before it is removed, because a reference into mKolonlar would not
    // survive the removal.
    const KolonDurumu durum = kolon(ad);
    mKolonlar.removeIf([&ad](const KolonDurumu &d) { return d.kolon.ad == ad; });
    // The position counts within the list without the moved column, and it is clamped. With ten
    // columns, sira -2 gives 0 and sira 40 gives 9, which puts the column at the end.
    mKolonlar.insert(qBound(0, sira, int(mKolonlar.size())), durum);
}

const KolonDurumu *KolonDuzeni::oncekiKolon(const QString &ad) const
{
    // Starting at 1 means the first column, which has nothing before it, yields nullptr. A name
    // not in the list also yields nullptr; unlike kolon(), this never throws.
    for (qsizetype i = 1; i < mKolonlar.size(); ++i) {
        if (mKolonlar[i].kolon.ad == ad)
            return &mKolonlar[i - 1];
    }
    return nullptr;
}

} // namespace b2b
