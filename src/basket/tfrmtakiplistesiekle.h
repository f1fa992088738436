#pragma once

#include <QDialog>

class QSpinBox;

namespace b2b {

class Database;
class TProgramUser;

/** "Takip Listesine Ekle": a product the current customer waits for, with the wanted quantity. */
class TfrmTakipListesiEkle : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesiEkle(Database &db, const TProgramUser &user, const QString &fStokKodu, const QString &fStokAdi,
                         QWidget *parent = nullptr);

    QSpinBox &miktar() const { return *mMiktar; }
    /** "Takibe Ekle": the duplicate check, the entry, and the window closes in every case. */
    void takibeEkle();

private:
    Database &mDb;
    const TProgramUser &mUser;
    QString mStokKodu;
    QSpinBox *mMiktar = nullptr;
};

} // namespace b2b
