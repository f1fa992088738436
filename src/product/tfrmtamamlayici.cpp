#include "tfrmtamamlayici.h"

#include "urunsorgulari.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace b2b {

TfrmTamamlayici::TfrmTamamlayici(Database &db, const QString &stokKodu, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , mDb(db)
    , mGrdTamamlayici(new QTableWidget(0, 1, this))
{
    setObjectName(QStringLiteral("frmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    setModal(true);

    mGrdTamamlayici->setObjectName(QStringLiteral("grdTamamlayici"));
    mGrdTamamlayici->setHorizontalHeaderLabels({QStringLiteral("Tamamlayıcı Ürün")});
    mGrdTamamlayici->horizontalHeader()->setStretchLastSection(true);
    mGrdTamamlayici->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGrdTamamlayici->verticalHeader()->hide();
    mGrdTamamlayici->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrdTamamlayici->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrdTamamlayici->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(mGrdTamamlayici, &QTableWidget::cellDoubleClicked, this, [this](int satir) { grupSec(satir); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mGrdTamamlayici);
    resize(380, 260);

    gruplariOku(stokKodu);
}

void TfrmTamamlayici::gruplariOku(const QString &stokKodu)
{
    const RowSet gruplar = UrunSorgulari::tamamlayiciGruplari(mDb, stokKodu);
    for (int satir = 0; satir < gruplar.size(); ++satir) {
        mGrdTamamlayici->insertRow(satir);
        auto *grup = new QTableWidgetItem(gruplar.text(satir, QStringLiteral("aciklama")));
        grup->setData(Qt::UserRole, gruplar.value(satir, QStringLiteral("tamamlayici_id")));
        mGrdTamamlayici->setItem(satir, 0, grup);
    }
    if (mGrdTamamlayici->rowCount() > 0)
        mGrdTamamlayici->setCurrentCell(0, 0);
}

void TfrmTamamlayici::grupSec(int satir)
{
    const QTableWidgetItem *grup = mGrdTamamlayici->item(satir, 0);
    if (!grup)
        return;
    const QString liste = UrunSorgulari::tamamlayiciGrubu(mDb, grup->data(Qt::UserRole));
    if (liste.isEmpty())
        return;
    mListe = liste;
    accept();
}

} // namespace b2b
