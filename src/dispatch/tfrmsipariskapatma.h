#pragma once

#include "db/database.h"
#include "db/rowset.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableView;

namespace b2b {

class SiparisSecimi;
class SorguListesiModeli;
class TProperties;

namespace erp {
class NetsisIslemleri;
}

/**
 * "Sipariş Kapatma": the open ERP order lines of one order or customer (optionally only those
 * with an open cancel decision), or of one brand; the selected lines are closed in the ERP.
 */
class TfrmSiparisKapatma : public QDialog
{
    Q_OBJECT

public:
    enum class Tur { SiparisCari, Marka };

    TfrmSiparisKapatma(Tur tur, Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis,
                       QWidget *parent = nullptr);

    /** Opened for a customer's cancel decisions: its code in, the box ticked, the list loaded. */
    void cariIleAc(const QString &cariKodu);
    /** "Stokları Getir". */
    void stoklariGetir();
    /** "Siparişleri Kapat". */
    void kapat();

    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }

private:
    QWidget *markaCubugu();
    void markaKontrol();
    void listeyiKapat();
    bool sirketHazir();

    Tur mTur;
    Database &mMerkez;
    const erp::NetsisIslemleri &mNetsis;
    Database mSirket;
    RowSet mListe;
    SiparisSecimi *mSecim = nullptr;
    QLineEdit *mMarka = nullptr;
    QComboBox *mMarkaSubesi = nullptr;
    SorguListesiModeli *mModel;
    QTableView *mIzgara;
};

} // namespace b2b
