/*
 * Builds the equivalence-group dialog and its one-shot add to the basket. The constructor sets up
 * the grid, its context menu and the close button, lets kolonlariAyarla apply the search grid's
 * layout, then yukle fills one row per product from UrunSorgulari::muadiller. Alongside the rows
 * it keeps mUrunler, whose index always matches the row index, and every handler reads its product
 * through the current row. A row's Ekle button makes that row current and calls sepeteEkle.
 * sepeteEkle checks the quantity against the product's minimum, merges with any basket line
 * already there, writes it and accepts the dialog.
 */
#include "tfrmmuadil.h"

#include "product/aramakolonlari.h"
#include "sepetkaydi.h"
#include "siparisekleme.h"
#include "core/messageservice.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "product/urunsorgulari.h"
#include "muadilmiktari.h"
#include "ui/common/sorgulistesimodeli.h"
#include "product/tfrmcaristokhareket.h"
#include "product/tfrmstokhareket.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

namespace {


// One grid column's caption, as UTF-8 text converted in kolonlariAyarla, and its width in pixels;
// kKolonlar is indexed by Sutun, so its order must follow the enum.
struct KolonTasarimi
{
    const char *baslik;
    int genislik;
};

// Captions and widths by TfrmMuadil::Sutun.
const KolonTasarimi kKolonlar[TfrmMuadil::SutunSayisi] = {
    {"", 30},              {"Stok Kodu", 110},     {"Stok Adı", 190},    {"Marka", 85},
    {"ORJİNAL KODU", 100}, {"Min Sip", 55},        {"Koli Adet", 62},    {"Alım /Sepet", 78},
    {"Stok Durum", 78},    {"Durum 1", 60},        {"Durum 2", 60},      {"Bakiye", 60},
    {"Bakiye 1", 60},      {"Bakiye 2", 60},       {"Net Maliyet", 85},  {"KDV'li Net Maliyet", 118},
    {"Miktar", 60},        {"", 50},
};

/** The quantity cell's editor: a whole number from 0. */
class MiktarEditoru : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The spin box keeps the quantity within 0..kEnCokMiktar, so the Miktar item only ever holds a
    // whole number that sepeteEkle reads back through Qt::EditRole.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *kutu = new QSpinBox(parent);
        kutu->setRange(0, kEnCokMiktar);
        kutu->setFrame(false);
        kutu->setAlignment(Qt::AlignRight);
        return kutu;
    }
};

// A read-only cell: the flags leave out ItemIsEditable, so the grid's AllEditTriggers only open an
// editor in Miktar, whose item keeps the default, editable flags.
QTableWidgetItem *hucre(const QString &metin, Qt::Alignment hiza = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(metin);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(hiza | Qt::AlignVCenter);
    return item;
}

// An empty, centred cell carrying only an icon; given a null QIcon (a product without a picture),
// the cell stays blank.
QTableWidgetItem *ikonHucresi(const QIcon &ikon)
{
    QTableWidgetItem *item = hucre(QString(), Qt::AlignHCenter);
    item->setIcon(ikon);
    return item;
}

// The balance text plus a background and text colour pair picked by bakiyeRengi, both read as QRgb
// values.
QTableWidgetItem *bakiyeHucresi(const QVariant &deger)
{
    QTableWidgetItem *item = hucre(listeMetni(ListeBicimi::Adet, deger), Qt::AlignRight);
    // No balance is none in stock: red like 0.
    const BakiyeRengi renk = bakiyeRengi(deger.toDouble(), false, false);
    item->setBackground(QColor(QRgb(bakiyeZemini(renk))));
    item->setForeground(QColor(QRgb(bakiyeYazisi(renk))));
    return item;
}

} // namespace

// yukle runs inside the constructor, so an exception from the group query leaves the constructor
// and no dialog is made.
TfrmMuadil::TfrmMuadil(Database &db, const TProgramUser &user, const KolonDuzeni &duzen,
                       const HareketAyarlari &hareket, bool stokHareketGorunur, const QString &muadilKod,
                       QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
    , mHareket(hareket)
    , mGrid(new QTableWidget(0, SutunSayisi, this))
    , mMnCariStokHareket(new QAction(QStringLiteral("Cari Bazda Stok Hareket"), this))
    , mMnStokHareket(new QAction(QStringLiteral("Stok Hareket"), this))
{
    setObjectName(QStringLiteral("frmMuadil"));
    setWindowTitle(QStringLiteral("Muadil"));
    setModal(true);

    mGrid->setObjectName(QStringLiteral("grdMuadil"));
    mGrid->verticalHeader()->hide();
    mGrid->verticalHeader()->setDefaultSectionSize(24);
    mGrid->horizontalHeader()->setHighlightSections(false);
    mGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    mGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // With every edit trigger, a click or a keystroke opens the spin box in Miktar at once; other
    // cells ignore it because hucre removes their edit flag.
    mGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    mGrid->setItemDelegateForColumn(Miktar, new MiktarEditoru(mGrid));
    mGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    kolonlariAyarla(duzen);

    mMnCariStokHareket->setObjectName(QStringLiteral("mnCariStokHareket"));
    mMnStokHareket->setObjectName(QStringLiteral("mnStokHareket"));
    mMnStokHareket->setVisible(stokHareketGorunur);
    auto *pmMuadil = new QMenu(this);
    pmMuadil->setObjectName(QStringLiteral("pmMuadil"));
    pmMuadil->addAction(mMnCariStokHareket);
    pmMuadil->addAction(mMnStokHareket);
    connect(mGrid, &QWidget::customContextMenuRequested, this,
            [this, pmMuadil](const QPoint &yer) { pmMuadil->exec(mGrid->viewport()->mapToGlobal(yer)); });
    // Each action runs its own instantiation of hareketGoster, which differ only in the dialog
    // class they open.
    connect(mMnCariStokHareket, &QAction::triggered, this, &TfrmMuadil::hareketGoster<TfrmCariStokHareket>);
    connect(mMnStokHareket, &QAction::triggered, this, &TfrmMuadil::hareketGoster<TfrmStokHareket>);
    connect(mGrid, &QTableWidget::cellDoubleClicked, this, &TfrmMuadil::ciftTiklandi);

    auto *btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    // Not auto-default, so Enter pressed while typing a quantity does not fall to Kapat and close
    // the dialog.
    btnKapat->setAutoDefault(false);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnKapat);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mGrid, 1);
    layout->addLayout(dugmeler);

    // The rows are filled before the size is worked out, after kolonlariAyarla has fixed which
    // columns are hidden.
    yukle(muadilKod);

    // Width is both frame edges, a vertical scroll bar and 24 px of slack, plus every visible
    // column; with all 18 shown the columns add up to 1401, so the cap of 1500 only binds when the
    // frames and the scroll bar take more than 75.
    int genislik = 2 * mGrid->frameWidth() + mGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    for (int s = 0; s < SutunSayisi; ++s)
        genislik += mGrid->isColumnHidden(s) ? 0 : mGrid->columnWidth(s);
    resize(std::min(genislik, 1500), 380);
}

// Every column first gets its caption and width from kKolonlar; after that only the seven columns
// listed below follow the search grid, and all the rest always stay visible.
void TfrmMuadil::kolonlariAyarla(const KolonDuzeni &duzen)
{
    for (int s = 0; s < SutunSayisi; ++s) {
        mGrid->setHorizontalHeaderItem(s, new QTableWidgetItem(QString::fromUtf8(kKolonlar[s].baslik)));
        mGrid->setColumnWidth(s, kKolonlar[s].genislik);
    }
    // The search grid decides which locations and the package size show, and names the balances.
    const std::pair<Sutun, const char *> aramadaki[] = {
        {KoliAdet, "grdAramaViewKoliAdet"},   {StokDurum, "grdAramaViewStokDurumu"},
        {Durum1, "grdAramaViewStokDurumu1"},  {Durum2, "grdAramaViewStokDurumu2"},
        {Bakiye, "grdAramaViewBakiye"},       {Bakiye1, "grdAramaViewBakiye1"},
        {Bakiye2, "grdAramaViewBakiye2"},
    };
    for (const auto &[sutun, ad] : aramadaki) {
        const KolonDurumu &durum = duzen.kolon(QLatin1String(ad));
        mGrid->setColumnHidden(sutun, !durum.gorunur);
        // Only the three balance columns (Bakiye onward in the enum) take the search grid's
        // caption, and only a non-empty one; the state and package columns keep their own
        // captions.
        if (sutun >= Bakiye && !durum.kolon.baslik.isEmpty())
            mGrid->horizontalHeaderItem(sutun)->setText(durum.kolon.baslik);
    }
}

// Row r is inserted at index r and its Urun is appended in the same pass, which keeps mUrunler[r]
// in step with grid row r for sepeteEkle, ciftTiklandi and hareketGoster.
void TfrmMuadil::yukle(const QString &muadilKod)
{
    const RowSet urunler = UrunSorgulari::muadiller(mDb, mUser.CariKodu, muadilKod, mUser.plasiyerMi());
    for (int r = 0; r < urunler.size(); ++r) {
        const auto deger = [&urunler, r](const char *alan) { return urunler.value(r, QLatin1String(alan)); };
        const auto metin = [&deger](const char *alan) { return deger(alan).toString(); };
        const auto sayi = [&deger](const char *alan, ListeBicimi bicim) {
            return hucre(listeMetni(bicim, deger(alan)), Qt::AlignRight);
        };
        const auto durum = [&metin](const char *alan) {
            return ikonHucresi(gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(metin(alan).trimmed())));
        };
        // The picture flag is true only when IMG trims to exactly "1"; the minimum is br1_payda as
        // a double, the same field shown in the MinSip column.
        Urun urun{metin("STOK_KODU"), metin("STOK_ADI"), metin("IMG").trimmed() == QLatin1String("1"),
                  deger("br1_payda").toDouble()};
        mGrid->insertRow(r);
        mGrid->setItem(r, Resim, ikonHucresi(urun.resim ? gostergeIkonu(ResimListesi::Sayfa, 18) : QIcon()));
        mGrid->setItem(r, StokKodu, hucre(urun.stokKodu));
        mGrid->setItem(r, StokAdi, hucre(urun.stokAdi));
        mGrid->setItem(r, Marka, hucre(metin("MARKA")));
        mGrid->setItem(r, UreticiKodu, hucre(metin("URETICI_KODU")));
        mGrid->setItem(r, MinSip, sayi("br1_payda", ListeBicimi::Adet));
        mGrid->setItem(r, KoliAdet, sayi("br2_payda", ListeBicimi::Adet));
        mGrid->setItem(r, AlimSepet, ikonHucresi(gostergeIkonu(ResimListesi::StokIcon,
                                                               alimSepetIkonu(metin("STOKICON").trimmed()))));
        mGrid->setItem(r, StokDurum, durum("STOK_DURUM"));
        mGrid->setItem(r, Durum1, durum("STOK_DURUM1"));
        mGrid->setItem(r, Durum2, durum("STOK_DURUM2"));
        mGrid->setItem(r, Bakiye, bakiyeHucresi(deger("STOK_BAKIYE")));
        mGrid->setItem(r, Bakiye1, bakiyeHucresi(deger("STOK_BAKIYE1")));
        mGrid->setItem(r, Bakiye2, bakiyeHucresi(deger("STOK_BAKIYE2")));
        mGrid->setItem(r, NetMaliyet, sayi("NETMALIYET", ListeBicimi::Tutar));
        mGrid->setItem(r, KdvNetMaliyet, sayi("KDVNETMALIYET", ListeBicimi::Tutar));
        auto *miktar = new QTableWidgetItem;
        miktar->setData(Qt::EditRole, 0);
        miktar->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mGrid->setItem(r, Miktar, miktar);
        auto *btnEkle = new QPushButton(QStringLiteral("Ekle"), mGrid);
        btnEkle->setObjectName(QStringLiteral("btnEkle"));
        btnEkle->setAutoDefault(false);
        // The button takes the focus, so that a quantity still being typed is committed first.
        connect(btnEkle, &QPushButton::clicked, this, [this, btnEkle] {
            // The row is found from where the button sits, and making it current lets sepeteEkle
            // read that row; when no row is found, sepeteEkle acts on whichever row is already
            // current.
            const int satir = mGrid->indexAt(btnEkle->pos()).row();
            if (satir >= 0)
                mGrid->setCurrentCell(satir, Miktar);
            sepeteEkle();
        });
        mGrid->setCellWidget(r, Ekle, btnEkle);
        mUrunler.append(urun);
    }
    // Selecting the first row gives the context menu actions a row to act on; an empty group
    // leaves no current row, and sepeteEkle and hareketGoster then return without doing anything.
    if (!mUrunler.isEmpty())
        mGrid->setCurrentCell(0, StokKodu);
}

void TfrmMuadil::sepeteEkle()
{
    const int satir = mGrid->currentRow();
    // The check against mUrunler keeps the index valid for the lookup below.
    if (satir < 0 || satir >= mUrunler.size())
        return;
    const Urun &urun = mUrunler[satir];
    const long long miktar = mGrid->item(satir, Miktar)->data(Qt::EditRole).toLongLong();
    // Only MuadilMiktari::Ekle goes on to write the line; KatDegil sends the focus back and warns
    // with kMinimumKatiMesaji, while Yok just sends the focus back.
    switch (muadilMiktariDenetle(miktar, urun.minimum)) {
    case MuadilMiktari::KatDegil:
        miktarOdakla(satir);
        MesajGoster(kMinimumKatiMesaji, MesajTuru::Uyari);
        return;
    case MuadilMiktari::Yok:
        miktarOdakla(satir);
        return;
    case MuadilMiktari::Ekle:
        break;
    }
    SepetSatiri yeni = SepetSatiri::kullanicidan(mUser, urun.stokKodu, double(miktar));
    // When the customer's basket already holds this product, yerineYaz merges the two lines before
    // the single write below.
    if (const std::optional<SepetSatiri> mevcut = SepetKaydi::bul(mDb, mUser.CariKodu, urun.stokKodu)) {
        // The typed quantity replaces the line's; its discount, note and special price stay.
        yeni.yerineYaz(*mevcut);
    }
    sepetSatiriniYaz(mDb, yeni);
    // Accepting right after the write closes the dialog, so each opening adds at most one product.
    accept();
}

// The Miktar cell of the row becomes current and the grid takes the focus, so the user can type
// the quantity again straight away.
void TfrmMuadil::miktarOdakla(int satir)
{
    mGrid->setCurrentCell(satir, Miktar);
    mGrid->setFocus();
}

void TfrmMuadil::ciftTiklandi(int satir, int sutun)
{
    // Only a double click in the picture column, on a row whose product has a picture, asks for
    // the picture; the size check guards the index into mUrunler.
    if (sutun == Resim && satir < mUrunler.size() && mUrunler[satir].resim)
        emit resimIstendi(mUrunler[satir].stokKodu, mUrunler[satir].stokAdi);
}

// The dialog of type Hareket is built on the stack for the current row's product with the stored
// movement settings, and runs modally until it closes; with no current row nothing opens.
template <class Hareket>
void TfrmMuadil::hareketGoster()
{
    const int satir = mGrid->currentRow();
    if (satir < 0)
        return;
    Hareket hareket(mDb, mUser, mUrunler[satir].stokKodu, mUrunler[satir].stokAdi, mHareket, this);
    hareket.exec();
}

} // namespace b2b
