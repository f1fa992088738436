#pragma once

#include "sepetislemleri.h"

#include "core/rehberkatalogu.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace b2b {

class Database;
class TProgramUser;

/**
 * "Sepette seçili ürünleri Farklı Cariye Aktarma": the marked lines of the basket scope go to
 * another customer the user serves. The server refuses a customer outside the user's
 * restriction as well.
 */
class TfrmSepetCariDegistirme : public QDialog
{
    Q_OBJECT

public:
    /** kisit: the customer lookup's restriction (the representative's PlasiyerCariKisit). */
    TfrmSepetCariDegistirme(Database &db, const TProgramUser &user, const SepetKapsami &kapsam,
                            QList<SqlKosulu> kisit, QWidget *parent = nullptr);

    QLineEdit &yeniCariKodu() const { return *mYeniKod; }
    QLineEdit &yeniCariAdi() const { return *mYeniAd; }

    /** Leaving the code field: the name of a customer found, else the focus back. */
    void cariKoduKontrol();
    /** "...": the customer lookup. */
    void cariSec();
    /** "Değiştir": the checks, the question, the move, and the window closes. */
    void degistir();

private:
    Database &mDb;
    const TProgramUser &mUser;
    SepetKapsami mKapsam;
    QList<SqlKosulu> mKisit;
    QLineEdit *mYeniKod = nullptr;
    QLineEdit *mYeniAd = nullptr;
};

} // namespace b2b
