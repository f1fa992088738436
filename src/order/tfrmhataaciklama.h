#pragma once

#include <QDialog>

namespace b2b {

class Database;

/**
 * "Hata Açıklama Ekranı": why an order's transfer failed; "Tekrar Dene" puts the order back
 * among the waiting ones.
 */
class TfrmHataAciklama : public QDialog
{
    Q_OBJECT

public:
    TfrmHataAciklama(Database &db, int siparisNo, const QString &hata, QWidget *parent = nullptr);

private:
    void tekrarDene();

    Database &mDb;
    int mSiparisNo;
};

} // namespace b2b
