#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace b2b {

class Database;

/**
 * The top of the dispatch-note and closing windows: an ERP sales order or a customer (each
 * checked when left, with its lookup), the branch, whether only lines with open decisions
 * come, and "Stokları Getir".
 */
class SiparisSecimi : public QWidget
{
    Q_OBJECT

public:
    SiparisSecimi(Database &merkez, bool cokluSube, QWidget *parent = nullptr);

    QString belgeNo() const;
    QString cariKodu() const;
    int subeKodu() const;
    bool bakiyeIslemleri() const;
    void setBakiyeIslemleri(bool acik);
    /** A customer's code in and checked. */
    void setCari(const QString &kod);
    /** Whether a valid order number brings its customer into the customer box (else it is only checked). */
    void setSiparisCarisiniYaz(bool yaz) { mCarisiniYaz = yaz; }
    /** Order number and customer emptied, the customer box focused. */
    void temizle();
    void belgeNoOdakla();
    void cariOdakla();

signals:
    /** "Stokları Getir". */
    void getir();
    /** The order number or the customer is being edited: a list shown is no longer theirs. */
    void degisti();

private:
    void belgeNoKontrol();
    void cariKontrol();

    Database &mMerkez;
    QLineEdit *mBelgeNo;
    QLineEdit *mCariKodu;
    QComboBox *mSube;
    QCheckBox *mBakiyeIslem;
    bool mCarisiniYaz = true;
};

} // namespace b2b
