#include "plasiyerbildirimsayfasi.h"

#include "mesajlar.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

PlasiyerBildirimSayfasi::PlasiyerBildirimSayfasi(Database &db, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
{
    setObjectName(QStringLiteral("PlasiyerBildirim"));
    mModel = new QStandardItemModel(0, 2, this);
    mModel->setHorizontalHeaderLabels({QStringLiteral("Başlık"), QStringLiteral("Açıklama")});

    mTablo = new QTableView(this);
    mTablo->setModel(mModel);
    mTablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTablo->setWordWrap(true);
    mTablo->verticalHeader()->hide();
    mTablo->horizontalHeader()->setStretchLastSection(true);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(mTablo);
}

void PlasiyerBildirimSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    yenile();
}

void PlasiyerBildirimSayfasi::yenile()
{
    const RowSet bildirimler = PlasiyerBildirimleri(mDb);
    mModel->removeRows(0, mModel->rowCount());
    for (int r = 0; r < bildirimler.size(); ++r)
        mModel->appendRow({new QStandardItem(bildirimler.text(r, QStringLiteral("BASLIK"))),
                           new QStandardItem(bildirimler.text(r, QStringLiteral("ACIKLAMA")))});
    mTablo->resizeColumnToContents(0);
    mTablo->resizeRowsToContents();
}

} // namespace b2b
