#pragma once

#include "sorgulistesimodeli.h"

#include <QWidget>

class QTableView;
class QTableWidget;

namespace b2b {

/**
 * A read-only list grid over the columns given as data and, when a column is summed, a
 * one-row footer grdToplam with the sums that follows the grid's column widths and scrolling.
 */
class ToplamliListe : public QWidget
{
    Q_OBJECT

public:
    ToplamliListe(QList<ListeKolonu> kolonlar, const QString &ad, QWidget *parent = nullptr);

    /** Shows the rows and their sums. */
    void doldur(RowSet satirlar);
    SorguListesiModeli &model() const { return *mModel; }
    QTableView &tablo() const { return *mTablo; }
    /** The width the visible columns ask for. */
    int kolonGenisligi() const;

private:
    void toplamlariYaz();

    SorguListesiModeli *mModel;
    QTableView *mTablo;
    QTableWidget *mToplam = nullptr;
};

} // namespace b2b
