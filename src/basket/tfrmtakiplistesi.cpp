/*
 * Shows the current customer's follow-list products that have come into stock, lets the user tick
 * rows and moves the ticked ones into the basket. GelenUrunModeli sits on OnayliListeModeli and
 * only changes how the stock-state column is drawn. ac fills the model from TakipListesi::gelenler
 * and keeps the selected row by its key across the refill. A tick in the model raises onayIstendi;
 * onayla stores it through TakipListesi::onayla and re-reads, so after each tick the grid shows
 * the stored approvals. sepeteEkle collects the approved rows and hands them to
 * TakipListesi::sepeteAktar.
 */
#include "tfrmtakiplistesi.h"

#include "onaylilistemodeli.h"
#include "takiplistesi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "product/gostergeikonlari.h"
#include "product/gostergeler.h"
#include "ui/common/hucrecizici.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// One key shared by the column list and the model override; if the two differ, the stock-state
// column falls back to plain text.
const QString kStokDurumu = QStringLiteral("stok_durum");

/** The arrivals with their stock state as the grids' state icon, explained in the hint. */
class GelenUrunModeli : public OnayliListeModeli
{
public:
    using OnayliListeModeli::OnayliListeModeli;

    // Only the stock-state column is redrawn: its text is hidden and the code becomes an icon and
    // a hint. Any other column, and any other role, goes to the base model.
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row check keeps deger from reading past the loaded rows.
        if (!index.isValid() || index.row() >= rowCount() || index.column() != sutun(kStokDurumu))
            return OnayliListeModeli::data(index, role);
        const QString kod = deger(index.row(), kStokDurumu).toString().trimmed();
        switch (role) {
        case Qt::DisplayRole:
            // An empty display value leaves only the icon in the cell.
            return {};
        case Qt::DecorationRole: {
            const QIcon ikon = gostergeIkonu(ResimListesi::Kucuk, stokDurumuIkonu(kod));
            // A code without an icon gives an empty QVariant, so the cell is drawn blank.
            return ikon.isNull() ? QVariant() : QVariant(ikon);
        }
        case Qt::ToolTipRole:
            return stokDurumuIpucu(kod, true, QString());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        default:
            return OnayliListeModeli::data(index, role);
        }
    }
};

QList<ListeKolonu> gelenKolonlari()
{
    return {listeKolonu(QStringLiteral("Stok Kodu"), QStringLiteral("stok_kodu"), ListeBicimi::Metin, 130),
            listeKolonu(QStringLiteral("Stok Adı"), QStringLiteral("stok_adi"), ListeBicimi::Metin, 250),
            listeKolonu(QStringLiteral("Marka"), QStringLiteral("MARKA"), ListeBicimi::Metin, 100),
            listeKolonu(QStringLiteral("Üretici Kodu"), QStringLiteral("URETICI_KODU"), ListeBicimi::Metin, 110),
            listeKolonu(QStringLiteral("Miktar"), QStringLiteral("miktar"), ListeBicimi::Adet, 60),
            listeKolonu(QStringLiteral("Stok Durumu"), kStokDurumu, ListeBicimi::Metin, 95),
            listeKolonu(QStringLiteral("Onay"), QStringLiteral("onay"), ListeBicimi::Metin, 50)};
}

} // namespace

TfrmTakipListesi::TfrmTakipListesi(Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
{
    setObjectName(QStringLiteral("TfrmTakipListesi"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    resize(820, 380);
    auto *duzen = new QVBoxLayout(this);
    // The approval column "onay" is the same key used in gelenKolonlari, so ticks land in the
    // grid's Onay column.
    mModel = new GelenUrunModeli(gelenKolonlari(), QStringLiteral("onay"), QStringLiteral("inckeyno"), this);
    connect(mModel, &OnayliListeModeli::onayIstendi, this, &TfrmTakipListesi::onayla);
    mIzgara = new QTableView;
    mIzgara->setObjectName(QStringLiteral("grdTakipListesi"));
    mIzgara->setModel(mModel);
    mIzgara->setItemDelegate(new HucreCizici(mIzgara));
    mIzgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    mIzgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Needs setModel first, since the widths are indexed by the model's columns.
    for (int i = 0; i < mModel->columnCount(); ++i)
        mIzgara->setColumnWidth(i, mModel->kolonlar().at(i).genislik);
    duzen->addWidget(mIzgara);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto *ekle = new QPushButton(QStringLiteral("Sepete Ekle"));
    ekle->setObjectName(QStringLiteral("btnEvet"));
    auto *vazgec = new QPushButton(QStringLiteral("Vazgeç"));
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    dugmeler->addWidget(ekle);
    dugmeler->addWidget(vazgec);
    duzen->addLayout(dugmeler);
    connect(ekle, &QPushButton::clicked, this, &TfrmTakipListesi::sepeteEkle);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmTakipListesi::ac()
{
    // The key of the current row is taken before doldur replaces the rows, then searched again;
    // when that product is gone, satirBul gives a negative row and the selection is left as it is.
    const int anahtar = mModel->anahtar(mIzgara->currentIndex().row());
    mModel->doldur(TakipListesi::gelenler(mDb, mUser.CariKodu));
    const int satir = mModel->satirBul(anahtar);
    if (satir >= 0)
        mIzgara->setCurrentIndex(mModel->index(satir, 0));
    // Zero arrivals gives false, which the caller uses to skip showing the window.
    return mModel->rowCount() > 0;
}

void TfrmTakipListesi::onayla(int anahtar, bool onay)
{
    // Each tick is stored at once and the list read again.
    TakipListesi::onayla(mDb, anahtar, onay);
    ac();
}

void TfrmTakipListesi::sepeteEkle()
{
    QList<GelenUrun> secilenler;
    // Only approved rows go; key, code and quantity come from the model's values.
    for (int satir = 0; satir < mModel->rowCount(); ++satir) {
        if (mModel->onayli(satir))
            secilenler << GelenUrun{.inckeyno = mModel->anahtar(satir),
                                    .stokKodu = mModel->deger(satir, QStringLiteral("stok_kodu")).toString(),
                                    .miktar = mModel->deger(satir, QStringLiteral("miktar")).toDouble()};
    }
    // Nothing approved: a warning, and the dialog stays open.
    if (secilenler.isEmpty()) {
        MesajGoster(QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."), MesajTuru::Uyari);
        return;
    }
    // After the transfer, a success message is shown and the dialog is accepted.
    TakipListesi::sepeteAktar(mDb, mUser, secilenler);
    MesajGoster(QStringLiteral("Takip listesindeki ürünler sepete eklendi..."), MesajTuru::Olumlu);
    accept();
}

} // namespace b2b
