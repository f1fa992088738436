/*
 * Shows the basket lines that hold a product in the shared query-list dialog; the column table
 * names each field, format and width, and the constructor reads the rows once through
 * UrunSorgulari::sepetSatirlari.
 */
#include "tfrmstoksepetlistesi.h"

#include "urunsorgulari.h"

namespace b2b {

namespace {

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    // KAYIT_ZAMANI is shown with the time of day as well as the date.
    return {
        {QStringLiteral("Tarih"), QStringLiteral("KAYIT_ZAMANI"), B::TarihSaat, 125},
        {QStringLiteral("Stok Kodu"), QStringLiteral("STOK_KODU"), B::Metin, 110},
        {QStringLiteral("Stok Adı"), QStringLiteral("STOK_ADI"), B::Metin, 230},
        {QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), B::Metin, 240},
        {QStringLiteral("Miktarı"), QStringLiteral("MIKTAR"), B::Adet, 60},
        {QStringLiteral("Terminal No"), QStringLiteral("TERMINAL_NO"), B::Adet, 75},
        {QStringLiteral("Kaydeden"), QStringLiteral("KAYIT_ID"), B::Metin, 90},
        {QStringLiteral("Plasiyermi"), QStringLiteral("PLASIYERMI"), B::Metin, 70},
        {QStringLiteral("Not"), QStringLiteral("SP_NOT"), B::Metin, 160},
    };
}

} // namespace

TfrmStokSepetListesi::TfrmStokSepetListesi(Database &db, const QString &stokKodu, QWidget *parent)
    : TfrmSorguListesi(QStringLiteral("Stok SepetListesi"), kolonlar(), QStringLiteral("Tamam"), parent)
{
    setObjectName(QStringLiteral("frmStokSepetListesi"));
    // A server error in this read escapes the constructor.
    doldur(UrunSorgulari::sepetSatirlari(db, stokKodu));
}

} // namespace b2b
