#include "tfrmtamamlayici.h"

#include "db/query.h"
#include "tamamlayicilistesi.h"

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
    Query q(mDb, QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"));
    q.bind(QStringLiteral("stok_kodu"), stokKodu).exec();
    while (q.next()) {
        const int satir = mGrdTamamlayici->rowCount();
        mGrdTamamlayici->insertRow(satir);
        auto *grup = new QTableWidgetItem(q.text(QStringLiteral("aciklama")));
        grup->setData(Qt::UserRole, q.value(QStringLiteral("tamamlayici_id")));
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
    Query q(mDb, QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"));
    q.bind(QStringLiteral("id"), grup->data(Qt::UserRole)).exec();
    QStringList kodlar;
    while (q.next())
        kodlar.append(q.text(QStringLiteral("stok_kodu")));
    if (kodlar.isEmpty())
        return;
    for (QString &kod : kodlar)
        kod = mDb.karsilastirmaMetni(kod);
    mListe = tamamlayiciListesi(kodlar);
    accept();
}

} // namespace b2b
