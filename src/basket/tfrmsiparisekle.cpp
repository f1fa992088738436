/*
 * A frameless, modal dialog that enters or updates one product's basket line, described by a
 * TStokBilgi. The constructor builds every widget, lets yerlesimiKur arrange them, then fills in
 * the prices and stock states from mBilgi. It next applies the search grid's and the properties'
 * visibility rules, loads the basket line through sepetSatiriniYukle and works out the discounted
 * price. The pocket discount and the discounted price recompute each other when either box
 * finishes editing. onayla runs the quantity and the discount through mKurallar before writing
 * with sepeteYaz. The opening discount and special price are kept, so a value the user left alone
 * goes back at its stored precision.
 */
#include "tfrmsiparisekle.h"

#include "miktarkutusu.h"

#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "tstokbilgi.h"
#include "product/aramakolonlari.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "ui/common/pencereparcalari.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

// One stock state: kod is stored as the item data, which durumlariSec matches, and baslik is the
// text shown.
struct DurumBasligi
{
    const char *kod;
    const char *baslik;
};

/** The stock states in the order the boxes list them. */
constexpr DurumBasligi kDurumlar[] = {
    {"1VAR", "Var"},
    {"5YOK", "Yok"},
    {"2KRT", "Kritik"},
    {"3YOL", "Tedarik Sürecinde"},
    {"4SU", "Sipariş ile"},
    {"3ARA", "Arayınız !!"},
    {"3MAL", "Toplama Aşamasında"},
    {"3TOP", "Toptancıda var"},
};

// kNotUzunlugu limits a typed note; the three icon constants are indices passed to gostergeIkonu;
// kAlanGenisligi is the minimum width of the number boxes.
constexpr int kNotUzunlugu = 35;
constexpr int kFabrikaIkonu = 3;
constexpr int kYokIkonu = 12;
constexpr int kResimIkonu = 18;
constexpr int kAlanGenisligi = 130;

// A red style used for a main warehouse state of 5YOK and for the quantity box when an existing
// line is being updated.
const QString kKirmizi = QStringLiteral("background-color: #d00000; color: white;");

// A read-only text field, kept out of the focus chain so that Tab moves only between the entry
// fields.
QLineEdit *metinKutusu(const char *ad, QWidget *parent)
{
    QLineEdit *kutu = saltOkunurAlan(QLatin1String(ad), QString(), parent);
    kutu->setFocusPolicy(Qt::NoFocus);
    return kutu;
}

/** What the number fields share: right-aligned, no arrows, read-only ones out of the tab order. */
template<typename Kutu, typename... Ekler>
Kutu *sayiKutusu(const char *ad, QWidget *parent, bool saltOkunur, Ekler... ekler)
{
    // The extra arguments go to the box's constructor before its parent; numMiktar uses this to
    // pass kEnCokMiktar to MiktarKutusu.
    auto *kutu = new Kutu(ekler..., parent);
    kutu->setObjectName(QString::fromUtf8(ad));
    kutu->setAlignment(Qt::AlignRight);
    kutu->setButtonSymbols(QAbstractSpinBox::NoButtons);
    kutu->setMinimumWidth(kAlanGenisligi);
    kutu->setReadOnly(saltOkunur);
    // A read-only box loses its focus too, so Tab goes straight from one entry box to the next.
    if (saltOkunur)
        kutu->setFocusPolicy(Qt::NoFocus);
    return kutu;
}

// The range starts at enAz, which is 0 by default, so negative values are refused; the read-only
// price boxes pass -1e12, because a spin box would otherwise clamp a negative price to 0.
QDoubleSpinBox *tutarKutusu(const char *ad, QWidget *parent, bool saltOkunur, double enAz = 0)
{
    auto *kutu = sayiKutusu<QDoubleSpinBox>(ad, parent, saltOkunur);
    kutu->setDecimals(2);
    kutu->setRange(enAz, 1e12);
    kutu->setGroupSeparatorShown(true);
    return kutu;
}

// A whole number from 0 up to kEnCokMiktar.
QSpinBox *adetKutusu(const char *ad, QWidget *parent, bool saltOkunur)
{
    auto *kutu = sayiKutusu<QSpinBox>(ad, parent, saltOkunur);
    kutu->setRange(0, kEnCokMiktar);
    return kutu;
}

/** A box that only shows its entry: it takes neither focus nor clicks. */
QComboBox *durumKutusu(const char *ad, QWidget *parent)
{
    auto *kutu = new QComboBox(parent);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setFocusPolicy(Qt::NoFocus);
    // Clicks pass through the box, and with no focus either the user can neither open its list nor
    // change its entry; only sec changes it.
    kutu->setAttribute(Qt::WA_TransparentForMouseEvents);
    kutu->setMinimumWidth(170);
    return kutu;
}

QLabel *baslikPaneli(const char *ad, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(ad));
    return panel;
}

void sec(QComboBox *kutu, const QVariant &deger)
{
    // findData gives -1 for a code that is not listed, and index -1 leaves the box blank rather
    // than showing the first state.
    kutu->setCurrentIndex(kutu->findData(deger));
}

} // namespace

// The window has no frame or caption bar, so the dialog draws its own title label and edge.
TfrmSiparisEkle::TfrmSiparisEkle(Database &db, TStokBilgi &bilgi, const TProgramUser &user, const TProperties &props,
                                 const KolonDuzeni &duzen, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mDb(db)
    , mBilgi(bilgi)
    , mUser(user)
    , mProps(props)
    , mLblBaslik(new QLabel(QStringLiteral("Sipariş Ekle"), this))
    , mPnlResim(new QToolButton(this))
    , mLblStokKodu(new QLabel(QStringLiteral("Stok Kodu  :"), this))
    , mEdtStokKodu(metinKutusu("edtStokKodu", this))
    , mEdtStokAdi(metinKutusu("edtStokAdi", this))
    , mNumMinSiparis(adetKutusu("numMinSiparis", this, true))
    , mNumListeFiat(tutarKutusu("numListeFiat", this, true, -1e12))
    , mNumNetFiat(tutarKutusu("numNetFiat", this, true, -1e12))
    , mNumKDVliNetFiyat(tutarKutusu("numKDVliNetFiyat", this, true, -1e12))
    , mPnlKoli(new QWidget(this))
    , mNumKoli(adetKutusu("numKoli", mPnlKoli, true))
    , mPnlDepo(baslikPaneli("pnlDepo", this))
    , mPnlDepo1(baslikPaneli("pnlDepo1", this))
    , mPnlDepo2(baslikPaneli("pnlDepo2", this))
    , mPnlFabrika(baslikPaneli("PnlFabrika", this))
    , mCmbDurum(durumKutusu("cmbDurum", this))
    , mCmbDurum1(durumKutusu("cmbDurum1", this))
    , mCmbDurum2(durumKutusu("cmbDurum2", this))
    , mCmbDurumFabrika(durumKutusu("cmbDurumFabrika", this))
    , mNumPuan(tutarKutusu("numPuan", this, true))
    , mNumPuanDegeri(tutarKutusu("numPuanDegeri", this, true))
    , mNumMiktar(sayiKutusu<MiktarKutusu>("numMiktar", this, false, kEnCokMiktar))
    // A price above the net price is a negative discount.
    , mNumCepIsk(tutarKutusu("numCepIsk", this, false, -1e6))
    // A negative net price (allowed: only zero is refused) gives a negative discounted price.
    , mNumFiyat(tutarKutusu("numFiyat", this, false, -1e12))
    , mNumOzelFiyat(tutarKutusu("numOzelFıyat", this, false))
    , mEdtNot(new QLineEdit(this))
    , mBtnSepeteEkle(new QPushButton(QStringLiteral("Sepete Ekle"), this))
    , mBtnIptal(new QPushButton(QStringLiteral("İptal"), this))
    , mFiyatlar(new QFormLayout)
    , mDurumlar(new QFormLayout)
    , mGirdiler(new QFormLayout)
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    new ArkaplanSuruklemesi(*this);
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    setModal(true);
    yerlesimiKur();

    // What the entry operation puts in before the dialog shows.
    mEdtStokKodu->setText(mBilgi.StokKodu);
    mNumListeFiat->setValue(mBilgi.ListeFiat);
    mNumNetFiat->setValue(mBilgi.NetFiat);
    mNumKDVliNetFiyat->setValue(mBilgi.KdvliNetFiyat);
    // The boxes must be filled by yerlesimiKur before this, since sec looks the codes up among
    // their items.
    durumlariSec();

    gorunurlukleriAyarla(duzen);
    // This runs after gorunurlukleriAyarla and decides the package row on its own, from KoliAdedi.
    sepetSatiriniYukle();
    // Only the main warehouse box turns red; a code that matched no item leaves currentData
    // invalid, and the style is not applied.
    if (mCmbDurum->currentData().toString() == QLatin1String("5YOK"))
        mCmbDurum->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(kKirmizi));
    mNumMiktar->setFocus();
    // For a line already in the basket, the title and the button read as an update, the quantity
    // box turns red and the stored quantity is shown.
    if (!mBilgi.Yeni) {
        mLblBaslik->setText(QStringLiteral("Siparişi Güncelle"));
        mBtnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        mNumMiktar->setStyleSheet(QStringLiteral("QDoubleSpinBox, QDoubleSpinBox:focus { %1 }").arg(kKirmizi));
        mNumMiktar->kayitliMiktariGoster(mBilgi.SiparisMiktar);
    }
    // The two discount rows show only for a representative with CepIsk and a positive
    // IskontoKisit; an IskontoKisit of 10 makes the label read "Stok Kodu  : (10)".
    const bool iskontoGorunur = mBilgi.IskontoKisit > 0 && mUser.plasiyerMi() && mUser.CepIsk;
    mGirdiler->setRowVisible(mNumCepIsk, iskontoGorunur);
    mGirdiler->setRowVisible(mNumFiyat, iskontoGorunur);
    if (iskontoGorunur)
        mLblStokKodu->setText(QStringLiteral("Stok Kodu  : (") + QString::number(mBilgi.IskontoKisit) + QLatin1Char(')'));
    // The discounted price is derived from the loaded discount even when its row is hidden.
    fiyatiHesapla();
    // These are captured after loading and the first calculation, so onayla compares against what
    // the boxes first showed, already rounded.
    mAcilisCepIsk = mNumCepIsk->value();
    mAcilisOzelFiyat = mNumOzelFiyat->value();
    // The prefilled quantity is selected, so the first digit typed replaces it.
    mNumMiktar->selectAll();
    adjustSize();
    // QDialog centres itself on its parent's window as it shows.
}

void TfrmSiparisEkle::yerlesimiKur()
{
    mLblBaslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont baslikYazisi = mLblBaslik->font();
    baslikYazisi.setBold(true);
    // The title is bold and 1.3 times the normal point size.
    baslikYazisi.setPointSizeF(baslikYazisi.pointSizeF() * 1.3);
    mLblBaslik->setFont(baslikYazisi);
    mPnlResim->setObjectName(QStringLiteral("pnlResim"));
    mPnlResim->setText(QStringLiteral("Resim"));
    mPnlResim->setIcon(gostergeIkonu(ResimListesi::Sayfa, kResimIkonu));
    mPnlResim->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mPnlResim->setFocusPolicy(Qt::NoFocus);
    // The name is taken from the field, which sepetSatiriniYukle fills from mBilgi.StokAdi.
    connect(mPnlResim, &QToolButton::clicked, this, [this] { emit resimIstendi(mBilgi.StokKodu, mEdtStokAdi->text()); });
    mLblStokKodu->setObjectName(QStringLiteral("lblStokKodu"));
    mEdtStokAdi->setMinimumWidth(380);

    // The three warehouse boxes list the same eight states in the same order, each carrying its
    // code as data.
    for (QComboBox *kutu : {mCmbDurum, mCmbDurum1, mCmbDurum2}) {
        for (const DurumBasligi &d : kDurumlar) {
            const QString kod = QLatin1String(d.kod);
            kutu->addItem(gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(kod)), QString::fromUtf8(d.baslik), kod);
        }
    }
    // The factory box carries 1 and 0 as data, matched against FabrikaDurum by durumlariSec.
    mCmbDurumFabrika->addItem(gostergeIkonu(ResimListesi::Kucuk, kFabrikaIkonu), QStringLiteral("Var"), 1);
    mCmbDurumFabrika->addItem(gostergeIkonu(ResimListesi::Kucuk, kYokIkonu), QStringLiteral("Yok"), 0);

    mPnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    auto *koli = new QHBoxLayout(mPnlKoli);
    koli->setContentsMargins(0, 0, 0, 0);
    koli->addWidget(mNumKoli);

    mEdtNot->setObjectName(QStringLiteral("edtNot"));
    mEdtNot->setMaxLength(kNotUzunlugu);
    mBtnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // As the default button, Sepete Ekle answers Enter; İptal is not auto-default, so having the
    // focus does not let it take Enter.
    mBtnSepeteEkle->setDefault(true);
    mBtnIptal->setObjectName(QStringLiteral("btnIptal"));
    mBtnIptal->setAutoDefault(false);
    connect(mBtnSepeteEkle, &QPushButton::clicked, this, &TfrmSiparisEkle::onayla);
    connect(mBtnIptal, &QPushButton::clicked, this, &TfrmSiparisEkle::reject);
    // Both boxes work from the fixed mBilgi.NetFiat; setValue does not raise editingFinished, so
    // each recalculation never sets off the other.
    connect(mNumCepIsk, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::fiyatiHesapla);
    connect(mNumFiyat, &QDoubleSpinBox::editingFinished, this, &TfrmSiparisEkle::iskontoyuHesapla);

    auto *urun = new QFormLayout;
    urun->addRow(mLblStokKodu, mEdtStokKodu);
    urun->addRow(QStringLiteral("Ürün Adı  :"), mEdtStokAdi);

    auto *grpFiyat = new QGroupBox(QStringLiteral("Fiyat"), this);
    grpFiyat->setLayout(mFiyatlar);
    mFiyatlar->addRow(QStringLiteral("Liste Fiyatı"), mNumListeFiat);
    mFiyatlar->addRow(QStringLiteral("Net Fiyat"), mNumNetFiat);
    mFiyatlar->addRow(QStringLiteral("KDV Dahil Net Fiyat"), mNumKDVliNetFiyat);
    mFiyatlar->addRow(QStringLiteral("Min. Sipariş"), mNumMinSiparis);
    mFiyatlar->addRow(QStringLiteral("Koli Adedi"), mPnlKoli);

    auto *grpDurum = new QGroupBox(QStringLiteral("Stok Durumu"), this);
    grpDurum->setLayout(mDurumlar);
    mDurumlar->addRow(mPnlDepo, mCmbDurum);
    mDurumlar->addRow(mPnlDepo1, mCmbDurum1);
    mDurumlar->addRow(mPnlDepo2, mCmbDurum2);
    mDurumlar->addRow(mPnlFabrika, mCmbDurumFabrika);

    // Numbers keep their width; only the note runs wide.
    mGirdiler->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mEdtNot->setMinimumWidth(320);
    mGirdiler->addRow(QStringLiteral("Miktar"), mNumMiktar);
    mGirdiler->addRow(QStringLiteral("Cep İskontosu %"), mNumCepIsk);
    mGirdiler->addRow(QStringLiteral("İskontolu Fiyat"), mNumFiyat);
    mGirdiler->addRow(QStringLiteral("Özel Fiyat"), mNumOzelFiyat);
    mGirdiler->addRow(QStringLiteral("Puan"), mNumPuan);
    mGirdiler->addRow(QStringLiteral("Puan Değeri"), mNumPuanDegeri);
    mGirdiler->addRow(QStringLiteral("Not"), mEdtNot);

    auto *ust = new QHBoxLayout;
    ust->addWidget(mLblBaslik);
    ust->addStretch();
    ust->addWidget(mPnlResim);

    auto *orta = new QHBoxLayout;
    orta->addWidget(grpFiyat);
    orta->addWidget(grpDurum, 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(mBtnSepeteEkle);
    dugmeler->addWidget(mBtnIptal);

    // No caption bar: a thin edge holds everything, and its background is the drag handle.
    auto *kenar = new QFrame(this);
    kenar->setObjectName(QStringLiteral("pnlKenar"));
    kenar->setFrameShape(QFrame::StyledPanel);
    kenar->setFrameShadow(QFrame::Plain);
    auto *icerik = new QVBoxLayout(kenar);
    icerik->setContentsMargins(12, 8, 12, 12);
    icerik->addLayout(ust);
    icerik->addLayout(urun);
    icerik->addLayout(orta);
    icerik->addLayout(mGirdiler);
    icerik->addLayout(dugmeler);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(kenar);
    // The dialog's size is fixed to its layout's size hint, so hiding rows shrinks the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmSiparisEkle::durumlariSec()
{
    sec(mCmbDurum, mBilgi.StokDurum);
    sec(mCmbDurum1, mBilgi.StokDurum1);
    sec(mCmbDurum2, mBilgi.StokDurum2);
    sec(mCmbDurumFabrika, mBilgi.FabrikaDurum);
}

void TfrmSiparisEkle::gorunurlukleriAyarla(const KolonDuzeni &duzen)
{
    const auto gorunur = [&duzen](const char *kolon) { return duzen.gorunur(QLatin1String(kolon)); };
    mFiyatlar->setRowVisible(mNumListeFiat, gorunur("grdAramaViewListeFiyati"));
    mFiyatlar->setRowVisible(mNumNetFiat, gorunur("grdAramaViewNetMaliyet"));
    mFiyatlar->setRowVisible(mNumKDVliNetFiyat, gorunur("grdAramaViewKDVDahilMaliyet"));
    // A secondary warehouse row shows when either its state column or its balance column is
    // visible in the search grid.
    mDurumlar->setRowVisible(mCmbDurum1, gorunur("grdAramaViewStokDurumu1") || gorunur("grdAramaViewBakiye1"));
    mDurumlar->setRowVisible(mCmbDurum2, gorunur("grdAramaViewStokDurumu2") || gorunur("grdAramaViewBakiye2"));
    // The stock-state columns' captions name the warehouses.
    mPnlDepo->setText(duzen.kolon(QStringLiteral("grdAramaViewStokDurumu")).kolon.baslik);
    mPnlDepo1->setText(duzen.kolon(QStringLiteral("grdAramaViewStokDurumu1")).kolon.baslik);
    mPnlDepo2->setText(duzen.kolon(QStringLiteral("grdAramaViewStokDurumu2")).kolon.baslik);
    // The factory row needs FabrikaDurum to be exactly 1 as well as the column to be visible; its
    // caption is only copied in that case.
    const bool fabrika = mBilgi.FabrikaDurum == 1;
    if (fabrika)
        mPnlFabrika->setText(duzen.kolon(QStringLiteral("grdAramaViewFabrikaStok")).kolon.baslik);
    mDurumlar->setRowVisible(mCmbDurumFabrika, fabrika && gorunur("grdAramaViewFabrikaStok"));

    mGirdiler->setRowVisible(mNumPuan, mProps.PuanUygulamasi);
    mGirdiler->setRowVisible(mNumPuanDegeri, mProps.PuanDeger);
    // The note row shows for a representative, or for anyone when KalemNot is set.
    mGirdiler->setRowVisible(mEdtNot, mUser.plasiyerMi() || mProps.KalemNot);
    mGirdiler->setRowVisible(mNumOzelFiyat, mUser.IsOzelFiyat);
}

void TfrmSiparisEkle::sepetSatiriniYukle()
{
    // mBilgi.SepetKotrol() runs first, so every mBilgi field read below, and the rules, are taken
    // after it.
    mBilgi.SepetKotrol();
    mNumCepIsk->setValue(mBilgi.CepIsk);
    mEdtStokAdi->setText(mBilgi.StokAdi);
    // A longer note that another writer stored stays whole; only typing is limited.
    mEdtNot->setMaxLength(qMax(kNotUzunlugu, int(mBilgi.SatirNot.size())));
    mEdtNot->setText(mBilgi.SatirNot);
    mNumOzelFiyat->setValue(mBilgi.OzelFiyat);
    mNumMinSiparis->setValue(mBilgi.MinSiparis);
    // The rules are built after SepetKotrol, from the same mBilgi that onayla writes.
    mKurallar = SiparisKurallari::urunden(mBilgi, mUser);

    // With MinSiparisGelsin set, the quantity starts at the minimum, so a MinSiparis of 6 shows 6;
    // otherwise it starts at 0.
    mNumMiktar->setValue(mProps.MinSiparisGelsin ? mBilgi.MinSiparis : 0);
    mNumKoli->setValue(mBilgi.KoliAdedi);
    // The package row shows only for a package of more than one piece.
    mFiyatlar->setRowVisible(mPnlKoli, mBilgi.KoliAdedi > 1);
    mPnlResim->setVisible(mBilgi.Image == 1);
}

void TfrmSiparisEkle::fiyatiHesapla()
{
    mNumFiyat->setValue(iskontoluFiyat(mBilgi.NetFiat, mNumCepIsk->value()));
}

void TfrmSiparisEkle::iskontoyuHesapla()
{
    mNumCepIsk->setValue(fiyattanIskonto(mBilgi.NetFiat, mNumFiyat->value()));
}

void TfrmSiparisEkle::onayla()
{
    // The button stays disabled while checking and writing, and every path turns it back on before
    // returning or accepting.
    mBtnSepeteEkle->setEnabled(false);
    const SiparisKurallari::Kapanis kapanis = mKurallar.kapat(mNumMiktar->value(), mNumCepIsk->value());
    // A quantity refusal or a minimum-multiple refusal sends the focus back to the quantity; a
    // discount refusal only turns the button back on; only Ret::Yok goes on to write.
    switch (kapanis.ret) {
    case SiparisKurallari::Ret::Yok:
        break;
    case SiparisKurallari::Ret::Miktar:
    case SiparisKurallari::Ret::MinimumKati:
        mNumMiktar->setFocus();
        [[fallthrough]];
    case SiparisKurallari::Ret::Iskonto:
        mBtnSepeteEkle->setEnabled(true);
        return;
    }
    // The boxes show two decimals; a value the user left as it was goes back as stored.
    const double cepIsk = mNumCepIsk->value() == mAcilisCepIsk ? mBilgi.CepIsk : mNumCepIsk->value();
    const double ozelFiyat = mNumOzelFiyat->value() == mAcilisOzelFiyat ? mBilgi.OzelFiyat : mNumOzelFiyat->value();
    // The quantity written is kapanis.miktar, the one the rules close with, not the box's value
    // read directly.
    sepeteYaz(mDb, mUser, mBilgi, {kapanis.miktar, cepIsk, mEdtNot->text(), ozelFiyat});
    mBtnSepeteEkle->setEnabled(true);
    accept();
}

} // namespace b2b
