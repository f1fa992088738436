#include "tfrmsorgulistesi.h"

#include "listeizgarasi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

TfrmSorguListesi::TfrmSorguListesi(const QString &baslik, QList<ListeKolonu> kolonlar, const QString &kapatma,
                                   QWidget *parent)
    : QDialog(parent)
    , mModel(new SorguListesiModeli(std::move(kolonlar), this))
    , mTablo(new QTableView(this))
    , mUstBant(new QVBoxLayout)
{
    setWindowTitle(baslik);
    setModal(true);

    const QList<ListeKolonu> &sutunlar = mModel->kolonlar();
    listeIzgarasiKur(*mTablo, QStringLiteral("grdListe"), mModel, sutunlar);
    mTablo->verticalHeader()->hide();
    mTablo->horizontalHeader()->setHighlightSections(false);
    int genislik = 0;
    bool toplamVar = false;
    for (int i = 0; i < sutunlar.size(); ++i) {
        if (!sutunlar[i].gizli)
            genislik += sutunlar[i].genislik;
        toplamVar = toplamVar || sutunlar[i].toplam;
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mUstBant);
    layout->addWidget(mTablo, 1);

    if (toplamVar) {
        // A one-row grid under the list that follows its column widths and scrolling.
        mToplam = new QTableWidget(1, int(sutunlar.size()), this);
        mToplam->setObjectName(QStringLiteral("grdToplam"));
        mToplam->horizontalHeader()->hide();
        mToplam->verticalHeader()->hide();
        mToplam->verticalHeader()->setDefaultSectionSize(kListeSatirYuksekligi);
        mToplam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mToplam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        mToplam->setEditTriggers(QAbstractItemView::NoEditTriggers);
        mToplam->setSelectionMode(QAbstractItemView::NoSelection);
        mToplam->setFocusPolicy(Qt::NoFocus);
        mToplam->setFixedHeight(kListeSatirYuksekligi + 2 * mToplam->frameWidth());
        QFont kalin = mToplam->font();
        kalin.setBold(true);
        for (int i = 0; i < sutunlar.size(); ++i) {
            mToplam->setColumnWidth(i, sutunlar[i].genislik);
            mToplam->setColumnHidden(i, sutunlar[i].gizli);
            auto *hucre = new QTableWidgetItem;
            hucre->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            hucre->setFont(kalin);
            mToplam->setItem(0, i, hucre);
        }
        connect(mTablo->horizontalHeader(), &QHeaderView::sectionResized, mToplam,
                [this](int sutun, int, int yeni) { mToplam->setColumnWidth(sutun, yeni); });
        connect(mTablo->horizontalScrollBar(), &QScrollBar::valueChanged, mToplam->horizontalScrollBar(),
                &QScrollBar::setValue);
        layout->addWidget(mToplam);
        toplamlariYaz();
    }

    if (!kapatma.isEmpty()) {
        auto *btnKapat = new QPushButton(kapatma, this);
        btnKapat->setObjectName(QStringLiteral("btnTamam"));
        btnKapat->setDefault(true);
        connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
        auto *dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        dugmeler->addWidget(btnKapat);
        layout->addLayout(dugmeler);
    }

    const int kenar = 2 * mTablo->frameWidth() + mTablo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    resize(std::clamp(genislik + kenar, 480, 1300), 420);
}

void TfrmSorguListesi::doldur(RowSet satirlar)
{
    mModel->doldur(std::move(satirlar));
    if (mModel->rowCount() > 0)
        mTablo->selectRow(0);
    if (mToplam)
        toplamlariYaz();
}

void TfrmSorguListesi::toplamlariYaz()
{
    const QList<ListeKolonu> &sutunlar = mModel->kolonlar();
    for (int i = 0; i < sutunlar.size(); ++i) {
        if (sutunlar[i].toplam)
            mToplam->item(0, i)->setText(listeMetni(sutunlar[i].bicim, mModel->toplam(sutunlar[i].alan)));
    }
}

} // namespace b2b
