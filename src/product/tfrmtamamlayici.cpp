/*
 * Lists the complementary groups of a product and returns the chosen group's product code list.
 * The constructor reads the groups into a one-column model; a double click on a row reads that
 * group's products through UrunSorgulari and closes the dialog with the result in mListe.
 */
#include "tfrmtamamlayici.h"

#include "ui/common/sorgulistesimodeli.h"
#include "urunsorgulari.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

TfrmTamamlayici::TfrmTamamlayici(Database &db, const QString &stokKodu, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , mDb(db)
    , mGruplar(new SorguListesiModeli({{QStringLiteral("Tamamlayıcı Ürün"), QStringLiteral("aciklama")}}, this))
    , mGrdTamamlayici(new QTableView(this))
{
    setObjectName(QStringLiteral("frmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    setModal(true);

    mGrdTamamlayici->setObjectName(QStringLiteral("grdTamamlayici"));
    mGrdTamamlayici->setModel(mGruplar);
    mGrdTamamlayici->horizontalHeader()->setStretchLastSection(true);
    mGrdTamamlayici->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mGrdTamamlayici->verticalHeader()->hide();
    mGrdTamamlayici->setSelectionBehavior(QAbstractItemView::SelectRows);
    mGrdTamamlayici->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrdTamamlayici->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(mGrdTamamlayici, &QTableView::doubleClicked, this,
            [this](const QModelIndex &hucre) { grupSec(hucre.row()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mGrdTamamlayici);
    resize(380, 260);

    gruplariOku(stokKodu);
}

void TfrmTamamlayici::gruplariOku(const QString &stokKodu)
{
    mGruplar->doldur(UrunSorgulari::tamamlayiciGruplari(mDb, stokKodu));
    // The first group becomes current so keyboard navigation starts on a row.
    if (mGruplar->rowCount() > 0)
        mGrdTamamlayici->setCurrentIndex(mGruplar->index(0, 0));
}

void TfrmTamamlayici::grupSec(int satir)
{
    if (satir < 0 || satir >= mGruplar->rowCount())
        return;
    const QString liste = UrunSorgulari::tamamlayiciGrubu(mDb, mGruplar->deger(satir, QStringLiteral("tamamlayici_id")));
    // An empty list leaves the dialog open and the earlier liste unchanged.
    if (liste.isEmpty())
        return;
    // mListe is set before accept, so a caller reading liste() after an accepted close sees the
    // new value.
    mListe = liste;
    accept();
}

} // namespace b2b
