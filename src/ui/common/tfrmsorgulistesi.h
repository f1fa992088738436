#pragma once

#include "toplamliliste.h"

#include <QDialog>

class QTableView;
class QVBoxLayout;

namespace b2b {

/**
 * A modal, read-only list of one statement's rows: the grid grdListe over the columns given
 * as data, an optional footer grdToplam with the sums of the summed columns, and an optional
 * closing button. Dialogs with pickers put them into the band above the grid.
 */
class TfrmSorguListesi : public QDialog
{
    Q_OBJECT

public:
    /** kapatma: caption of the closing button (default, Esc closes anyway); empty for none. */
    TfrmSorguListesi(const QString &baslik, QList<ListeKolonu> kolonlar, const QString &kapatma,
                     QWidget *parent = nullptr);

    SorguListesiModeli &model() const { return mListe->model(); }
    QTableView &tablo() const { return mListe->tablo(); }

protected:
    /** The band above the grid, empty until a dialog fills it. */
    QVBoxLayout &ustBant() const { return *mUstBant; }
    /** Shows the rows and their sums. */
    void doldur(RowSet satirlar) { mListe->doldur(std::move(satirlar)); }

private:
    ToplamliListe *mListe;
    QVBoxLayout *mUstBant;
};

} // namespace b2b
