#pragma once

#include "sorgulistesimodeli.h"

class QAbstractItemModel;
class QTableView;

namespace b2b {

/** The row height of the read-only lists. */
constexpr int kListeSatirYuksekligi = 22;

/**
 * Makes a read-only list grid of a table view: whole rows selected one at a time, no editing,
 * the list's row height, and the columns at their design widths with the hidden ones hidden.
 */
void listeIzgarasiKur(QTableView &tablo, const QString &ad, QAbstractItemModel *model, const QList<ListeKolonu> &kolonlar);

} // namespace b2b
