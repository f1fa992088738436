#pragma once

#include "core/tprogramuser.h"
#include "hareketsorgulari.h"
#include "ui/common/tfrmsorgulistesi.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace b2b {

class Database;

/** What the movement dialogs take from the main window. */
struct HareketAyarlari
{
    /** The main window's background; invalid leaves the style's. */
    QColor zemin;
    /** Designated tenants do not show "Kdv'li Fiyat", the currency and the currency price. */
    bool dovizKolonlariGizli = false;
};

/**
 * The stock movements of one product by ERP year ("Cari Bazda Stok Hareket", "Stok Hareket"):
 * the product with its previous code, the year picker cmbYil, the toggle "Önceki kodu ile
 * sorgula" and the list, read again on every picker click. A sales representative opens a
 * row's detail by double click; for a customer nothing opens.
 */
class TfrmHareketListesi : public TfrmSorguListesi
{
    Q_OBJECT

public:
    /** Reads the movements again; a server error throws. */
    void sorgula();
    /** True while the list is read by the previous code. */
    bool oncekiKodla() const { return mOncekiKodla; }

protected:
    TfrmHareketListesi(Database &db, const TProgramUser &user, const QString &stokKodu, const QString &stokAdi,
                       const QString &baslik, QList<ListeKolonu> kolonlar, const HareketAyarlari &ayarlar,
                       QWidget *parent);

    /** Fills the year picker and the previous code and reads the list: the last step of a constructor. */
    void ac();
    /** The picker rows above the grid; row 0 holds the product, row 1 its name, row 2 is free. */
    QGridLayout &secimler() const { return *mSecimler; }
    Database &db() const { return mDb; }
    const TProgramUser &user() const { return mUser; }

    /** The movements of the list's kind for the product, year and restriction in kosul. */
    virtual RowSet hareketleriOku(const HareketKosulu &kosul) const = 0;

private:
    void oncekiKodDegisti(bool oncekiKodla);
    void detayGoster(const QModelIndex &index);

    Database &mDb;
    const TProgramUser mUser; // a copy: the dialog is modal, the user cannot change meanwhile
    HareketAyarlari mAyarlar;
    QString mStokKodu;
    QString mOncekiKod;
    bool mOncekiKodla = false;
    QGridLayout *mSecimler;
    QLineEdit *mEdtStokKodu;
    QLineEdit *mEdtOncekiKod;
    QPushButton *mBtnOncekiKod;
    QComboBox *mCmbYil;
};

} // namespace b2b
