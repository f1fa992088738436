/*
 * Lists a product's stock movements on top of the shared movement dialog. The column table ends
 * with an untitled direction column, the constructor colours rows by that field before the first
 * read, and hareketleriOku supplies the rows through HareketSorgulari whenever the base reads the
 * list again.
 */
#include "tfrmstokhareket.h"

namespace b2b {

namespace {

// The movement direction field: the untitled last column and the row colouring both use this
// constant, so the field the colours test is a column of the list.
const QString kYon = QStringLiteral("STHAR_GCKOD");

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    return {
        {QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), B::Tarih, 80},
        {QStringLiteral("Fiş No"), QStringLiteral("FISNO"), B::Metin, 125},
        {QStringLiteral("Tipi"), QStringLiteral("STHAR_HTUR"), B::Metin, 40},
        {QStringLiteral("Fiyat"), QStringLiteral("STHAR_NF"), B::Fiyat, 85},
        {QStringLiteral("Kdv'li Fiyat"), QStringLiteral("KDVLI"), B::Tutar, 80},
        {QStringLiteral("Doviz Tipi"), QStringLiteral("STHAR_DOVTIP"), B::Metin, 70},
        {QStringLiteral("Döviz Fiyat"), QStringLiteral("STHAR_DOVFIAT"), B::Tutar, 80},
        {QStringLiteral("Şube Kodu"), QStringLiteral("SUBE_KODU"), B::Metin, 70},
        {QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"), B::Metin, 70},
        {QStringLiteral("Giriş Miktarı"), QStringLiteral("CLC_GIRIS_MIK"), B::Tutar, 85},
        {QStringLiteral("Çıkış Miktarı"), QStringLiteral("CLC_CIKIS_MIK"), B::Tutar, 85},
        {QStringLiteral("Y. Bakiye"), QStringLiteral("YBAKIYE"), B::Tutar, 80},
        {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"), B::Metin, 240},
        {QString(), kYon, B::Metin, 20, true},
    };
}

} // namespace

// RGB values of the entry and exit row colours.
const QColor TfrmStokHareket::GirisRengi(255, 191, 191);
const QColor TfrmStokHareket::CikisRengi(193, 255, 193);

TfrmStokHareket::TfrmStokHareket(Database &db, const TProgramUser &user, const QString &stokKodu,
                                 const QString &stokAdi, const HareketAyarlari &ayarlar, QWidget *parent)
    : TfrmHareketListesi(db, user, stokKodu, stokAdi, QStringLiteral("Stok Hareket"), kolonlar(), ayarlar, parent)
{
    setObjectName(QStringLiteral("frmStokHareket"));
    // Rows whose direction field holds G take GirisRengi; CikisRengi is the colour given for any
    // other value.
    model().setSatirRenkleri({kYon, {{QStringLiteral("G"), GirisRengi}}, CikisRengi});
    // ac comes last, after the colours are set, because it fills the pickers and makes the first
    // read, which can throw.
    ac();
}

RowSet TfrmStokHareket::hareketleriOku(const HareketKosulu &kosul) const
{
    // kosul already carries the product, year and restriction the base chose; this override only
    // picks the statement.
    return HareketSorgulari::stokHareketleri(db(), kosul);
}

} // namespace b2b
