#include "plasiyerbildirimsayfasi.h"

#include "mesajlar.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

// A page listing the representatives' notices in a read-only two-column table, read again from the
// server each time it is shown.
PlasiyerBildirimSayfasi::PlasiyerBildirimSayfasi(Database &db, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
{
    setObjectName(QStringLiteral("PlasiyerBildirim"));
    // Each column pairs a header with the row field it shows.
    mModel = new SorguListesiModeli({{QStringLiteral("Başlık"), QStringLiteral("BASLIK")},
                                     {QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA")}},
                                    this);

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
    // A DbError from yenile is not caught here and leaves showEvent.
    yenile();
}

void PlasiyerBildirimSayfasi::yenile()
{
    mModel->doldur(PlasiyerBildirimleri(mDb));
    // The title column fits its texts and the stretched last column takes the rest; rows grow to
    // the wrapped descriptions.
    mTablo->resizeColumnToContents(0);
    mTablo->resizeRowsToContents();
}

} // namespace b2b
