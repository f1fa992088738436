/*
 * Builds the user-facing texts of a search: the no-result message, and the bracketed criteria
 * summary that is logged with each search.
 */
#include "aramametinleri.h"

#include "aramakriterleri.h"

namespace b2b {

QString sonucYokMesaji(const AramaKriterleri &k)
{
    QString mesaj;
    // Only supplier, campaign, new-product and quick-search text go into the message; without any
    // of them the message stays empty.
    if (!k.marka.isEmpty())
        mesaj = k.marka + QStringLiteral(" Markalı ");
    if (k.kampanya)
        mesaj += QStringLiteral(" Kampanyalı ");
    if (k.yeniUrun)
        mesaj += QStringLiteral(" Yeni ");
    if (!k.hizliArama.isEmpty())
        mesaj += QStringLiteral(" ") + k.hizliArama + QStringLiteral(" aramalı ");
    if (!mesaj.isEmpty())
        mesaj += QStringLiteral(" ürün bulunamadı.. ");
    return mesaj;
}

namespace {

// Each entry is written as "[title]->{value} " with a trailing space; for example hizliArama
// "fren" gives "[Hızlı Arama]->{fren} ".
void ekle(QString &ozet, bool kosul, const QString &baslik, const QString &deger)
{
    if (kosul)
        ozet += QLatin1Char('[') + baslik + QStringLiteral("]->{") + deger + QStringLiteral("} ");
}

void ekle(QString &ozet, const QString &baslik, const QString &deger)
{
    // An empty value adds nothing, so unset text criteria leave no trace in the summary.
    ekle(ozet, !deger.isEmpty(), baslik, deger);
}

} // namespace

QString aramaOzeti(const AramaKriterleri &k)
{
    // Flag criteria have no text of their own, so a set flag is written with this mark as its
    // value.
    const QString isaret = QStringLiteral("x");
    QString ozet;
    ekle(ozet, QStringLiteral("Hızlı Arama"), k.hizliArama);
    ekle(ozet, QStringLiteral("Araç Marka"), k.aracMarka);
    ekle(ozet, QStringLiteral("Araç Model"), k.aracModel);
    // The blank first stock state is a criterion for the search but says nothing here.
    ekle(ozet, k.stokDurumu.index > 0, QStringLiteral("Stok Durumu"), k.stokDurumu.aciklama);
    ekle(ozet, QStringLiteral("Tedarikçi"), k.marka);
    ekle(ozet, QStringLiteral("Ana Ürün Grubu"), k.anaKategori.aciklama);
    ekle(ozet, QStringLiteral("Alt Ürün Grubu 1"), k.altKategori1.aciklama);
    ekle(ozet, QStringLiteral("Alt Ürün Grubu 2"), k.altKategori2.aciklama);
    ekle(ozet, k.kampanya, QStringLiteral("Kampanya"), isaret);
    ekle(ozet, k.yeniUrun, QStringLiteral("Yeni"), isaret);
    ekle(ozet, QStringLiteral("Muadil"), k.muadil);
    ekle(ozet, QStringLiteral("Orjinal Kodu"), k.orjinalKodu);
    ekle(ozet, QStringLiteral("Grup Kodu"), k.grupKodu);
    return ozet;
}

} // namespace b2b
