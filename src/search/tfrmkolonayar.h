#pragma once

#include "product/kolonanahtarlari.h"
#include "core/tprogramuser.h"

#include <QDialog>

class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace b2b {

class Database;
class TProperties;

/**
 * "Ayarlar": the user's own column switches, your-price caption and multipliers. Rows the
 * user is withheld from (value 2) are not offered and keep their value.
 */
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT
public:
    /** Loads the user's row; a failing load throws DbError. */
    TfrmKolonAyar(Database &db, const TProgramUser &user, const TProperties &props, QWidget *parent = nullptr);

signals:
    /** The switches were written: the caller applies them again (GetGridValues). */
    void kaydedildi();

private:
    void yukle();
    /** Writes the user's row; a failing save throws and the dialog stays open. */
    void kaydet();

    Database &mDb;
    const TProgramUser mUser; // a copy: the dialog is modal, the user cannot change meanwhile
    KolonAnahtarlari mDegerler;
    QTableWidget *mGrdAyarlar;
    QLineEdit *mEdtBaslik;
    QDoubleSpinBox *mNumCarpan;
    QDoubleSpinBox *mNumIskCarpan;
};

} // namespace b2b
