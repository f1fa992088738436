/*
 * Sets up a table view as a read-only list over the given model: no editing, whole rows selected
 * one at a time, and the fixed list row height.
 */
#include "listeizgarasi.h"

#include <QHeaderView>
#include <QTableView>

namespace b2b {

void listeIzgarasiKur(QTableView &tablo, const QString &ad, QAbstractItemModel *model, const QList<ListeKolonu> &kolonlar)
{
    tablo.setObjectName(ad);
    tablo.setModel(model);
    tablo.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo.setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo.setSelectionMode(QAbstractItemView::SingleSelection);
    tablo.verticalHeader()->setDefaultSectionSize(kListeSatirYuksekligi);
    // Entry i of the column list sets model column i, so the list must be in model column order.
    for (int i = 0; i < kolonlar.size(); ++i) {
        tablo.setColumnWidth(i, kolonlar.at(i).genislik);
        tablo.setColumnHidden(i, kolonlar.at(i).gizli);
    }
}

} // namespace b2b
