/*
 * Shows a product's open customer orders in the shared query-list dialog: the column table names
 * each field, its format and its width, and the constructor reads the rows once and hands them to
 * the base through doldur.
 */
#include "tfrmmusterisiparisbakiye.h"

#include "urunsorgulari.h"

namespace b2b {

namespace {

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    // Only the three quantity columns carry the two trailing flags, false then true; the other
    // columns leave them off.
    return {
        {QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), B::Tarih, 80},
        {QStringLiteral("Fiş No"), QStringLiteral("FISNO"), B::Metin, 125},
        {QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), B::Metin, 110},
        {QStringLiteral("Cari Kodu"), QStringLiteral("CARI_KOD"), B::Metin, 90},
        {QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), B::Metin, 230},
        {QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK"), B::Adet, 95, false, true},
        {QStringLiteral("Teslim Miktarı"), QStringLiteral("TESLIMMIK"), B::Adet, 95, false, true},
        {QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"), B::Adet, 95, false, true},
    };
}

} // namespace

TfrmMusteriSiparisBakiye::TfrmMusteriSiparisBakiye(Database &db, const QString &stokKodu, QWidget *parent)
    : TfrmSorguListesi(QStringLiteral("Müşteri Sipariş Bakiyeleri"), kolonlar(), QStringLiteral("Tamam"), parent)
{
    setObjectName(QStringLiteral("frmMusteriSiparisBakiye"));
    // The read happens inside the constructor, so a server error escapes it and no dialog is
    // built.
    doldur(UrunSorgulari::musteriSiparisleri(db, stokKodu));
}

} // namespace b2b
