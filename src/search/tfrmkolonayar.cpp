/*
 * Dialog for a user's own column switches and your-price settings. The constructor builds one
 * checkable row per entry of KolonAnahtarlari::ayarSatirlari, storing each row's key in
 * Qt::UserRole, and then yukle reads the user's stored values into the grid and editors. Values 0
 * and 1 map to unchecked and checked. Any other value shows as partially checked with its row
 * hidden, so the user cannot change it. kaydet copies the loaded values, overlays what the dialog
 * shows, writes them and emits kaydedildi before closing.
 */
#include "tfrmkolonayar.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

namespace {

constexpr int kBaslikGenisligi = 123;
constexpr int kDegerGenisligi = 40;
// Stored value for a row withheld from the user.
constexpr int kGizli = 2;

QDoubleSpinBox *carpanKutusu(const char *ad, QWidget *parent)
{
    auto *kutu = new QDoubleSpinBox(parent);
    kutu->setObjectName(QLatin1String(ad));
    // The multipliers are stored with four decimals and price every row: the box keeps them all.
    kutu->setDecimals(4);
    kutu->setGroupSeparatorShown(true);
    // The wide range keeps setValue from clamping a loaded multiplier.
    kutu->setRange(-1e9, 1e9);
    kutu->setButtonSymbols(QAbstractSpinBox::NoButtons);
    kutu->setAlignment(Qt::AlignRight);
    return kutu;
}

Qt::CheckState isaret(int deger)
{
    switch (deger) {
    case 0: return Qt::Unchecked;
    case 1: return Qt::Checked;
    // Every value other than 0 or 1 displays as partially checked.
    default: return Qt::PartiallyChecked;
    }
}

int deger(Qt::CheckState isaret)
{
    switch (isaret) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    // A partially checked row gives back 2, so a withheld row saves unchanged.
    default: return kGizli;
    }
}

} // namespace

TfrmKolonAyar::TfrmKolonAyar(Database &db, const TProgramUser &user, const TProperties &props, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , mDb(db)
    , mUser(user)
    , mGrdAyarlar(new QTableWidget(this))
    , mEdtBaslik(new QLineEdit(this))
    , mNumCarpan(carpanKutusu("numCarpan", this))
    , mNumIskCarpan(carpanKutusu("numIskCarpan", this))
{
    setObjectName(QStringLiteral("frmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    setModal(true);

    const QList<KolonAyarSatiri> &satirlar = KolonAnahtarlari::ayarSatirlari();
    mGrdAyarlar->setObjectName(QStringLiteral("grdAyarlar"));
    mGrdAyarlar->setColumnCount(1);
    mGrdAyarlar->setRowCount(int(satirlar.size()));
    mGrdAyarlar->horizontalHeader()->hide();
    mGrdAyarlar->horizontalHeader()->setStretchLastSection(true);
    mGrdAyarlar->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGrdAyarlar->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mGrdAyarlar->verticalHeader()->setDefaultSectionSize(20);
    mGrdAyarlar->setSelectionMode(QAbstractItemView::NoSelection);
    mGrdAyarlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The design's header width, widened where a caption would be cut off.
    int baslikGenisligi = kBaslikGenisligi;
    for (int r = 0; r < satirlar.size(); ++r) {
        const KolonAyarSatiri &s = satirlar[r];
        // Discount rows take their caption from the properties through iskontoBasligi; other rows
        // use their fixed caption.
        const QString baslik = s.iskonto ? iskontoBasligi(props, s.iskonto) : s.baslik;
        // Adds 16 px of padding. Example: a 140 px caption widens the header from 123 to 156.
        baslikGenisligi = std::max(baslikGenisligi, mGrdAyarlar->fontMetrics().horizontalAdvance(baslik) + 16);
        mGrdAyarlar->setVerticalHeaderItem(r, new QTableWidgetItem(baslik));
        auto *kutu = new QTableWidgetItem;
        kutu->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        kutu->setData(Qt::UserRole, s.anahtar);
        kutu->setCheckState(Qt::Unchecked);
        mGrdAyarlar->setItem(r, 0, kutu);
    }
    mGrdAyarlar->verticalHeader()->setFixedWidth(baslikGenisligi);
    // The width is the header, the 40 px value column, both frames and a vertical scroll bar.
    // Example: header 156, frame 1 and bar 16 give 214.
    mGrdAyarlar->setFixedWidth(baslikGenisligi + kDegerGenisligi + 2 * mGrdAyarlar->frameWidth()
                               + mGrdAyarlar->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    mEdtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    auto *grpFiyat = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    grpFiyat->setObjectName(QStringLiteral("grpSizinFiyatiniz"));
    auto *form = new QFormLayout(grpFiyat);
    form->addRow(QStringLiteral("Başlık Adı"), mEdtBaslik);
    form->addRow(QStringLiteral("Çarpan"), mNumCarpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), mNumIskCarpan);

    auto *btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmKolonAyar::kaydet);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmKolonAyar::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnKaydet);
    dugmeler->addWidget(btnIptal);

    auto *sag = new QVBoxLayout;
    sag->addWidget(grpFiyat);
    sag->addStretch();
    sag->addLayout(dugmeler);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(mGrdAyarlar);
    layout->addLayout(sag);
    resize(440, 680);

    // Runs last because yukle walks the grid rows, which must all exist by now.
    yukle();
}

void TfrmKolonAyar::yukle()
{
    // When ayarOku returns false, the grid stays all unchecked and the editors keep their
    // defaults.
    if (!mDegerler.ayarOku(mDb, mUser))
        return;
    mEdtBaslik->setText(mDegerler.kl_baslik);
    mNumCarpan->setValue(mDegerler.kl_carpan);
    mNumIskCarpan->setValue(mDegerler.kl_iskcarpan);
    for (int r = 0; r < mGrdAyarlar->rowCount(); ++r) {
        QTableWidgetItem *kutu = mGrdAyarlar->item(r, 0);
        const int d = mDegerler.deger(kutu->data(Qt::UserRole).toString());
        // Hidden rows keep their value 2 through a save, because deger maps them back.
        mGrdAyarlar->setRowHidden(r, d == kGizli);
        kutu->setCheckState(isaret(d));
    }
}

void TfrmKolonAyar::kaydet()
{
    // Starting from the loaded values keeps every key that the dialog does not show.
    KolonAnahtarlari yeni = mDegerler;
    yeni.kl_baslik = mEdtBaslik->text();
    yeni.kl_carpan = mNumCarpan->value();
    yeni.kl_iskcarpan = mNumIskCarpan->value();
    for (int r = 0; r < mGrdAyarlar->rowCount(); ++r) {
        const QTableWidgetItem *kutu = mGrdAyarlar->item(r, 0);
        yeni.setDeger(kutu->data(Qt::UserRole).toString(), deger(kutu->checkState()));
    }
    // If the write throws, the following lines do not run: mDegerler stays as it was, no signal is
    // sent and the dialog stays open.
    yeni.kaydet(mDb, mUser);
    mDegerler = yeni;
    emit kaydedildi();
    accept();
}

} // namespace b2b
