#pragma once

#include <QWidget>

class QLabel;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;

/**
 * "OEM Numaraları": the OEM numbers of the focused product under two panels with its code
 * and name. The page reads again each time it is shown.
 */
class OemSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit OemSayfasi(Database &db, QWidget *parent = nullptr);

    /** Shows the product and reads its OEM numbers; a failing read throws DbError. */
    void goster(const QString &stokKodu, const QString &stokAdi);
    /** No product: the panels empty, the last OEM text stays. */
    void temizle();

    QString oemNumaralari() const;
    /** The OEM grid, for the keys the search page handles there (Enter). */
    QTableView &izgara() const { return *mGrdOem; }

signals:
    /** Every showing, by its tab or by the toolbar: the owner reads the focused product again. */
    void gosterildi();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Database &mDb;
    QLabel *mPnlStokKodu;
    QLabel *mPnlStokAdi;
    SorguListesiModeli *mOem;
    QTableView *mGrdOem;
};

} // namespace b2b
