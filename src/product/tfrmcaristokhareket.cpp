/*
 * Lists a product's movements for a customer picked in cmbCariKod, which this subclass adds as row
 * 2 of the base's selection grid. The constructor fills the picker first and then calls ac. ac
 * reads the years and runs the first query through the overridden hareketleriOku, which passes the
 * picked customer code along with the base's condition.
 */
#include "tfrmcaristokhareket.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace b2b {

namespace {

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    // KDVLI, STHAR_DOVTIP and STHAR_DOVFIAT are the columns the base hides when the settings turn
    // off currency columns.
    return {
        {QStringLiteral("Tarih"), QStringLiteral("STHAR_TARIH"), B::Tarih, 80},
        {QStringLiteral("Belge No"), QStringLiteral("FISNO"), B::Metin, 125},
        {QStringLiteral("Tip"), QStringLiteral("STHAR_HTUR"), B::Metin, 40},
        {QStringLiteral("Fiyat"), QStringLiteral("STHAR_NF"), B::Tutar, 80},
        {QStringLiteral("Kdv'li Fiyat"), QStringLiteral("KDVLI"), B::Tutar, 80},
        {QStringLiteral("Döviz Tipi"), QStringLiteral("STHAR_DOVTIP"), B::Metin, 70},
        {QStringLiteral("Döviz Fiyat"), QStringLiteral("STHAR_DOVFIAT"), B::Tutar, 80},
        {QStringLiteral("Şube Kodu"), QStringLiteral("SUBE_KODU"), B::Metin, 70},
        {QStringLiteral("Depo Kodu"), QStringLiteral("DEPO_KODU"), B::Metin, 70},
        {QStringLiteral("Giriş Miktarı"), QStringLiteral("CLC_GIRIS_MIK"), B::Tutar, 85},
        {QStringLiteral("Çıkış Miktarı"), QStringLiteral("CLC_CIKIS_MIK"), B::Tutar, 85},
    };
}

} // namespace

TfrmCariStokHareket::TfrmCariStokHareket(Database &db, const TProgramUser &user, const QString &stokKodu,
                                         const QString &stokAdi, const HareketAyarlari &ayarlar, QWidget *parent)
    : TfrmHareketListesi(db, user, stokKodu, stokAdi, QStringLiteral("Cari Bazda Stok Hareket"), kolonlar(),
                         ayarlar, parent)
    , mCmbCariKod(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmCariStokHareket"));
    mCmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
    mCmbCariKod->setMinimumWidth(120);
    auto *lblCariIsim = new QLabel(user.Cariisim, this);
    lblCariIsim->setObjectName(QStringLiteral("lblCariIsim"));
    // Row 2 sits under the base's rows 0 and 1. The customer's name spans columns 2 to 6.
    secimler().addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 2, 0);
    secimler().addWidget(mCmbCariKod, 2, 1);
    secimler().addWidget(lblCariIsim, 2, 2, 1, 5);
    // activated fires only on a user's choice, so setting the index in carileriYukle does not
    // start a query.
    connect(mCmbCariKod, &QComboBox::activated, this, &TfrmCariStokHareket::sorgula);

    // The picker must be filled before ac, because ac's first query reads the picker's current
    // text.
    carileriYukle();
    ac();
}

void TfrmCariStokHareket::carileriYukle()
{
    mCmbCariKod->addItems(HareketSorgulari::bagliCariler(db(), user().AyniCari));
    // Without linked accounts, or when the link misses the current customer, it is offered alone.
    if (mCmbCariKod->findText(user().CariKodu) < 0)
        mCmbCariKod->insertItem(0, user().CariKodu);
    mCmbCariKod->setCurrentIndex(mCmbCariKod->findText(user().CariKodu));
}

RowSet TfrmCariStokHareket::hareketleriOku(const HareketKosulu &kosul) const
{
    // The customer code comes from the picker at query time, so changing the choice and querying
    // again needs no other state.
    return HareketSorgulari::cariStokHareketleri(db(), kosul, mCmbCariKod->currentText());
}

} // namespace b2b
