#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProperties;

/**
 * "Sipariş Detay": a waiting order for office staff with its header, the customer's account
 * and the order's profit class, its lines; lines are changed or deleted (the totals follow),
 * the accounting approval given and the order deleted. The transfer into the ERP goes below
 * the totals.
 */
class TFrmSiparisDetay : public QDialog
{
    Q_OBJECT

public:
    TFrmSiparisDetay(Database &db, const TProperties &props, int siparisNo, QWidget *parent = nullptr);

    /** Reads header, lines, account and class; a failure is told and leaves the window empty. */
    void ac();
    void satirDegistir();
    void satirSil();
    void muhasebeOnayla();
    void siparisiSil();

    QTableView &kalemIzgarasi() const { return *mKalemler; }
    SorguListesiModeli &kalemModeli() const { return *mKalemModeli; }

private:
    QWidget *baslikGrubu();
    QWidget *finansGrubu();
    QWidget *altToplamlar();
    void baslikYaz();
    void kalemleriOku();
    void bakiyeYaz();
    void sinifYaz();
    /** Header, lines and class as the server has them now. */
    void yenidenOku();
    QLineEdit *alan(const QString &ad);

    Database &mDb;
    const TProperties &mProps;
    int mSiparisNo;
    QString mKayitCariKodu;
    SorguListesiModeli *mKalemModeli;
    QTableView *mKalemler;
    QLabel *mKalemToplamlari;
    QPushButton *mSil;
    QPushButton *mMuhasebeOnay;
};

} // namespace b2b
