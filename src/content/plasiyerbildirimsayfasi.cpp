#include "plasiyerbildirimsayfasi.h"

#include "db/procedurecall.h"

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
    ProcedureCall cagri(mDb, QStringLiteral("ap_PlasiyerBildirim"));
    Query &q = cagri.exec().rows();
    mModel->removeRows(0, mModel->rowCount());
    while (q.next())
        mModel->appendRow({new QStandardItem(q.text(QStringLiteral("BASLIK"))),
                           new QStandardItem(q.text(QStringLiteral("ACIKLAMA")))});
    mTablo->resizeColumnToContents(0);
    mTablo->resizeRowsToContents();
}

} // namespace b2b
