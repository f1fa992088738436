/*
 * Builds a list grid over a SorguListesiModeli and, only when some column has toplam set, a
 * one-row footer grid under it. doldur hands the rows to the model, selects the first row and
 * rewrites the footer. The footer's column widths follow the list header's resizes and its
 * horizontal position follows the list's scroll bar, while its own scroll bars stay off.
 */
#include "toplamliliste.h"

#include "listeizgarasi.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace b2b {

ToplamliListe::ToplamliListe(QList<ListeKolonu> kolonlar, const QString &ad, QWidget *parent)
    : QWidget(parent)
    , mModel(new SorguListesiModeli(std::move(kolonlar), this))
    , mTablo(new QTableView(this))
{
    const QList<ListeKolonu> &sutunlar = mModel->kolonlar();
    listeIzgarasiKur(*mTablo, ad, mModel, sutunlar);
    mTablo->verticalHeader()->hide();
    mTablo->horizontalHeader()->setHighlightSections(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mTablo, 1);
    // With no summed column mToplam stays null, and doldur checks that before writing sums.
    if (std::none_of(sutunlar.cbegin(), sutunlar.cend(), [](const ListeKolonu &k) { return k.toplam; }))
        return;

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
    // Exactly one row high, plus the frame at top and bottom.
    mToplam->setFixedHeight(kListeSatirYuksekligi + 2 * mToplam->frameWidth());
    QFont kalin = mToplam->font();
    kalin.setBold(true);
    for (int i = 0; i < sutunlar.size(); ++i) {
        mToplam->setColumnWidth(i, sutunlar[i].genislik);
        // Hidden columns are hidden here too rather than left out, so index i names the same
        // column in the list, the footer and the model.
        mToplam->setColumnHidden(i, sutunlar[i].gizli);
        auto *hucre = new QTableWidgetItem;
        hucre->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        hucre->setFont(kalin);
        // Every column gets an item, so toplamlariYaz can call item(0, i) on any summed column.
        mToplam->setItem(0, i, hucre);
    }
    connect(mTablo->horizontalHeader(), &QHeaderView::sectionResized, mToplam,
            [this](int sutun, int, int yeni) { mToplam->setColumnWidth(sutun, yeni); });
    connect(mTablo->horizontalScrollBar(), &QScrollBar::valueChanged, mToplam->horizontalScrollBar(), &QScrollBar::setValue);
    layout->addWidget(mToplam);
    toplamlariYaz();
}

int ToplamliListe::kolonGenisligi() const
{
    int genislik = 0;
    for (const ListeKolonu &k : mModel->kolonlar()) {
        // Hidden columns take no space: widths 100, 80 (hidden) and 120 give 220.
        if (!k.gizli)
            genislik += k.genislik;
    }
    return genislik;
}

void ToplamliListe::doldur(RowSet satirlar)
{
    mModel->doldur(std::move(satirlar));
    // An empty result leaves nothing selected.
    if (mModel->rowCount() > 0)
        mTablo->selectRow(0);
    if (mToplam)
        toplamlariYaz();
}

void ToplamliListe::toplamlariYaz()
{
    const QList<ListeKolonu> &sutunlar = mModel->kolonlar();
    for (int i = 0; i < sutunlar.size(); ++i) {
        // Only summed columns are written; the other footer cells keep their empty text.
        if (sutunlar[i].toplam)
            mToplam->item(0, i)->setText(listeMetni(sutunlar[i].bicim, mModel->toplam(sutunlar[i].alan)));
    }
}

} // namespace b2b
