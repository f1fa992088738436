#pragma once

#include "irsaliyeolusturucu.h"

#include "db/database.h"
#include "erp/netsis.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace b2b {

class SiparisSecimi;
class SorguListesiModeli;
class TProperties;

/**
 * "Sipariş Birleştirme": the open lines of one ERP sales order or of a customer's orders
 * (optionally only those with an open shipment decision); the selected lines become one
 * dispatch note with what can be delivered now, printed when asked.
 */
class TfrmSiparisBirlestirme : public QDialog
{
    Q_OBJECT

public:
    TfrmSiparisBirlestirme(Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis,
                           QWidget *parent = nullptr);

    /** Opened for a customer: its code in, the customer checked, the list loaded. */
    void cariIleAc(const QString &cariKodu, bool bakiyeIslemleri);

    /** "Stokları Getir". */
    void stoklariGetir();
    /** "İrsaliye Oluştur". */
    void irsaliyeOlustur();

    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }

private:
    void listeyiKapat();
    void secimDegisti();
    QList<int> secilenler() const;
    /** The company's database, opened when first needed; false when it cannot be reached (told). */
    bool sirketHazir();
    void sifirla();

    Database &mMerkez;
    const TProperties &mProps;
    const erp::NetsisIslemleri &mNetsis;
    Database mSirket;
    RowSet mListe;
    SiparisSecimi *mSecim;
    SorguListesiModeli *mModel;
    QTableView *mIzgara;
    QLineEdit *mSeriNo;
    QLineEdit *mIrsaliyeNo;
    QDateEdit *mTarih;
    QCheckBox *mBasim;
    QLabel *mSecilenTutar;
};

} // namespace b2b
