#pragma once

#include "siparisekleme.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace b2b {

class Database;
class MiktarKutusu;
class KolonDuzeni;
class TProgramUser;
class TProperties;
class TStokBilgi;

/**
 * "Sipariş Ekle": the quantity, pocket discount, special price and note of one product's
 * basket line, checked by the close rules and written on "Sepete Ekle". Borderless with a
 * thin edge, centred on its parent and moved by dragging its background.
 */
class TfrmSiparisEkle : public QDialog
{
    Q_OBJECT
public:
    /**
     * Fills itself from bilgi (after BilgiGetir) and looks up the product's basket line
     * (SepetKotrol); which fields show follows the search grid's columns in duzen, the
     * settings and the user's permissions.
     */
    TfrmSiparisEkle(Database &db, TStokBilgi &bilgi, const TProgramUser &user, const TProperties &props,
                    const KolonDuzeni &duzen, QWidget *parent = nullptr);

signals:
    /** The picture button: the caller opens its picture viewer. */
    void resimIstendi(const QString &stokKodu, const QString &stokAdi);

private:
    void yerlesimiKur();
    void durumlariSec();
    void gorunurlukleriAyarla(const KolonDuzeni &duzen);
    void sepetSatiriniYukle();
    void fiyatiHesapla();
    void iskontoyuHesapla();
    /** "Sepete Ekle": a failing write escapes to the program-wide handler with the button still disabled. */
    void onayla();

    Database &mDb;
    TStokBilgi &mBilgi;
    const TProgramUser &mUser;
    const TProperties &mProps;
    /** Package size, unit and limits, copied from the product as the dialog opens. */
    SiparisKurallari mKurallar;
    /** The discount and special price as opened: unchanged, the stored values go back exactly. */
    double mAcilisCepIsk = 0;
    double mAcilisOzelFiyat = 0;

    QLabel *mLblBaslik;
    QToolButton *mPnlResim;
    QLabel *mLblStokKodu;
    QLineEdit *mEdtStokKodu;
    QLineEdit *mEdtStokAdi;
    QSpinBox *mNumMinSiparis;
    QDoubleSpinBox *mNumListeFiat;
    QDoubleSpinBox *mNumNetFiat;
    QDoubleSpinBox *mNumKDVliNetFiyat;
    QWidget *mPnlKoli;
    QSpinBox *mNumKoli;
    QLabel *mPnlDepo;
    QLabel *mPnlDepo1;
    QLabel *mPnlDepo2;
    QLabel *mPnlFabrika;
    QComboBox *mCmbDurum;
    QComboBox *mCmbDurum1;
    QComboBox *mCmbDurum2;
    QComboBox *mCmbDurumFabrika;
    QDoubleSpinBox *mNumPuan;
    QDoubleSpinBox *mNumPuanDegeri;
    MiktarKutusu *mNumMiktar;
    QDoubleSpinBox *mNumCepIsk;
    QDoubleSpinBox *mNumFiyat;
    QDoubleSpinBox *mNumOzelFiyat;
    QLineEdit *mEdtNot;
    QPushButton *mBtnSepeteEkle;
    QPushButton *mBtnIptal;
    QFormLayout *mFiyatlar;
    QFormLayout *mDurumlar;
    QFormLayout *mGirdiler;
};

} // namespace b2b
