#pragma once

#include <QDialog>

class QListView;

namespace b2b {

class Database;
class SorguListesiModeli;

/**
 * "Tedarikçi Listesi": every supplier of the product list as a card. A typed character jumps
 * to the first supplier that begins with it (case-sensitive); a click chooses the supplier.
 */
class TfrmTedarikciListesi : public QDialog
{
    Q_OBJECT
public:
    /** Reads the suppliers; a failing read throws DbError. */
    explicit TfrmTedarikciListesi(Database &db, QWidget *parent = nullptr);

    /** The supplier clicked; empty after "İptal". The caller writes it into cmbMarka. */
    const QString &secilenMarka() const { return mSecilen; }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void yukle(Database &db);
    void harfeGit(QChar harf);

    SorguListesiModeli *mMarkalar;
    QListView *mLstMarka;
    QString mSecilen;
};

} // namespace b2b
