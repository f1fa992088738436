#pragma once

#include <QDialog>

class QTableView;

namespace b2b {

class Database;
class OnayliListeModeli;
class TProgramUser;

/**
 * "Takip Listesi Gelenler": the current customer's followed products that came into stock;
 * the chosen ones go into the basket and off the follow list.
 */
class TfrmTakipListesi : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesi(Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    /** Reads the arrivals; false when none came (the window is then not shown). */
    bool ac();
    QTableView &izgara() const { return *mIzgara; }
    OnayliListeModeli &model() const { return *mModel; }
    /** "Sepete Ekle". */
    void sepeteEkle();

private:
    void onayla(int anahtar, bool onay);

    Database &mDb;
    const TProgramUser &mUser;
    OnayliListeModeli *mModel = nullptr;
    QTableView *mIzgara = nullptr;
};

} // namespace b2b
