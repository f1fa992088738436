#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProperties;

namespace erp {
class NetsisIslemleri;
}

/**
 * "Sipariş Detay": a waiting order for office staff with its header, the customer's account
 * and the order's profit class, its lines; lines are changed or deleted (the totals follow),
 * the accounting approval given, the order deleted or transferred into the ERP with the number,
 * date and reply typed below the totals.
 */
class TFrmSiparisDetay : public QDialog
{
    Q_OBJECT

public:
    TFrmSiparisDetay(Database &db, const TProperties &props, const erp::NetsisIslemleri &netsis, int siparisNo,
                     QWidget *parent = nullptr);

    /** Reads header, lines, account and class; a failure is told and leaves the window empty. */
    void ac();
    void satirDegistir();
    void satirSil();
    void muhasebeOnayla();
    void siparisiSil();
    /** "Netsis'e Aktar": the order into the ERP; the window closes unless an error occurs. */
    void netsiseAktar();

    QTableView &kalemIzgarasi() const { return *mKalemler; }
    SorguListesiModeli &kalemModeli() const { return *mKalemModeli; }

private:
    QWidget *baslikGrubu();
    QWidget *finansGrubu();
    QWidget *altToplamlar();
    QWidget *aktarimGrubu();
    void plasiyerleriDoldur();
    void baslikYaz();
    void kalemleriOku();
    void bakiyeYaz();
    void sinifYaz();
    /** Header, lines and class as the server has them now. */
    void yenidenOku();
    QLineEdit *alan(const QString &ad);

    Database &mDb;
    const TProperties &mProps;
    const erp::NetsisIslemleri &mNetsis;
    int mSiparisNo;
    QString mKayitCariKodu;
    SorguListesiModeli *mKalemModeli;
    QTableView *mKalemler;
    QLabel *mKalemToplamlari;
    QPushButton *mSil;
    QPushButton *mMuhasebeOnay;
    QLineEdit *mSeriNo;
    QLineEdit *mBelgeNo;
    QDateEdit *mTarih;
    QComboBox *mPlasiyer;
    QCheckBox *mBasim;
    QLineEdit *mCevap;
};

} // namespace b2b
