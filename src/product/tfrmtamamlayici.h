#pragma once

#include <QDialog>

class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;

/**
 * The complementary groups a product belongs to ("Tamamlayıcı Ürün"). A double click on a
 * group reads its products and closes with their code list for the search (edtTamamlayici).
 */
class TfrmTamamlayici : public QDialog
{
    Q_OBJECT
public:
    /** Reads the product's groups; a failing read throws DbError. */
    TfrmTamamlayici(Database &db, const QString &stokKodu, QWidget *parent = nullptr);

    /** The chosen group's list as tamamlayiciListesi writes it, once the dialog closed accepted. */
    const QString &liste() const { return mListe; }

private:
    void gruplariOku(const QString &stokKodu);
    /** Throws DbError when the group's products cannot be read; the dialog stays open. */
    void grupSec(int satir);

    Database &mDb;
    SorguListesiModeli *mGruplar;
    QTableView *mGrdTamamlayici;
    QString mListe;
};

} // namespace b2b
