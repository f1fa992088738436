#include "oemsayfasi.h"

#include "urunsorgulari.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace b2b {

namespace {

constexpr int kOemGenisligi = 800;

QLabel *baslikPaneli(const char *ad, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(QLatin1String(ad));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMargin(4);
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
    , mGrdOem(new QTableWidget(1, 1, this))
{
    setObjectName(QStringLiteral("tsOem"));
    mPnlStokKodu->setFixedWidth(200);

    mGrdOem->setObjectName(QStringLiteral("grdOem"));
    mGrdOem->setHorizontalHeaderLabels({QStringLiteral("Oem Numaraları")});
    mGrdOem->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGrdOem->setColumnWidth(0, kOemGenisligi);
    mGrdOem->verticalHeader()->hide();
    // The memo is the whole grid: its one row takes the grid's height.
    mGrdOem->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mGrdOem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrdOem->setSelectionMode(QAbstractItemView::NoSelection);
    mGrdOem->setWordWrap(true);
    auto *memo = new QTableWidgetItem;
    memo->setFlags(Qt::ItemIsEnabled);
    memo->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    mGrdOem->setItem(0, 0, memo);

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
    mGrdOem->item(0, 0)->setText(UrunSorgulari::oemNumaralari(mDb, stokKodu).text(0, QStringLiteral("BILGI")));
}

void OemSayfasi::temizle()
{
    mPnlStokKodu->clear();
    mPnlStokAdi->clear();
}

QString OemSayfasi::oemNumaralari() const
{
    return mGrdOem->item(0, 0)->text();
}

void OemSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    emit gosterildi();
}

} // namespace b2b
