/*
 * Shows one product's OEM numbers as a tab page: two bold, sunken, selectable panels with its code
 * and name above a one-column, read-only grid. goster sets the panels and refills the model from
 * UrunSorgulari::oemNumaralari. oemNumaralari reads the BILGI value of row 0 of that model.
 * showEvent emits gosterildi on every showing, so the owner can call goster again.
 */
#include "oemsayfasi.h"

#include "ui/common/sorgulistesimodeli.h"
#include "urunsorgulari.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The one column's width, used both in the model's column definition and on the view so that the
// two agree.
constexpr int kOemGenisligi = 800;

QLabel *baslikPaneli(const char *ad, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(ad));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(4);
    // Mouse selection lets the user copy the code or name from the panel.
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont yazi = panel->font();
    yazi.setBold(true);
    panel->setFont(yazi);
    return panel;
}

} // namespace

OemSayfasi::OemSayfasi(Database &db, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mPnlStokKodu(baslikPaneli("pnlStokKodu", this))
    , mPnlStokAdi(baslikPaneli("pnlStokAdi", this))
    , mOem(new SorguListesiModeli({{QStringLiteral("Oem Numaraları"), QStringLiteral("BILGI"), ListeBicimi::Metin,
                                    kOemGenisligi, false, false, Qt::AlignLeft | Qt::AlignTop}},
                                  this))
    , mGrdOem(new QTableView(this))
{
    setObjectName(QStringLiteral("tsOem"));
    // The code panel keeps a fixed width, and the name panel takes the rest of the row through its
    // stretch factor of 1.
    mPnlStokKodu->setFixedWidth(200);

    mGrdOem->setObjectName(QStringLiteral("grdOem"));
    mGrdOem->setModel(mOem);
    mGrdOem->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGrdOem->setColumnWidth(0, kOemGenisligi);
    mGrdOem->verticalHeader()->hide();
    // The memo is the whole grid: its one row takes the grid's height.
    mGrdOem->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The grid is display only: no editing, no selection, and long OEM text wraps inside the one
    // row.
    mGrdOem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrdOem->setSelectionMode(QAbstractItemView::NoSelection);
    mGrdOem->setWordWrap(true);

    auto *ust = new QHBoxLayout;
    ust->setSpacing(2);
    ust->addWidget(mPnlStokKodu);
    ust->addWidget(mPnlStokAdi, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(ust);
    layout->addWidget(mGrdOem, 1);
}

void OemSayfasi::goster(const QString &stokKodu, const QString &stokAdi)
{
    mPnlStokKodu->setText(stokKodu);
    mPnlStokAdi->setText(stokAdi);
    mOem->doldur(UrunSorgulari::oemNumaralari(mDb, stokKodu));
}

void OemSayfasi::temizle()
{
    // Only the panels are cleared; the model keeps the last product's OEM rows.
    mPnlStokKodu->clear();
    mPnlStokAdi->clear();
}

QString OemSayfasi::oemNumaralari() const
{
    return mOem->deger(0, QStringLiteral("BILGI")).toString();
}

void OemSayfasi::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the page is visible by the time listeners of gosterildi
    // react.
    QWidget::showEvent(event);
    emit gosterildi();
}

} // namespace b2b
