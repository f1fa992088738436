#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;

/**
 * "Sipariş Bakiye İşlemleri": the customer's open order lines, each to be shipped ("Sevk Et")
 * or cancelled ("İptal Et") with a note; "Kaydet" records the decisions for the office.
 */
class TfrmSiparisBakiyeIslem : public QDialog
{
    Q_OBJECT

public:
    /** bakiyeler: the order-balance list's rows; bakiyeGorunur: whether it shows the stock balance. */
    TfrmSiparisBakiyeIslem(Database &db, const TProgramUser &user, const SorguListesiModeli &bakiyeler, bool bakiyeGorunur,
                           QWidget *parent = nullptr);

    /** "Kaydet". */
    void kaydet();
    /** Row's decision: empty, "IPTAL" or "SEVK". */
    void setIslem(int satir, const QString &islem);
    void setAciklama(int satir, const QString &aciklama);

    QTableWidget &izgara() const { return *mIzgara; }

private:
    QString islem(int satir) const;
    QString aciklama(int satir) const;
    void tutariYaz();

    Database &mDb;
    const TProgramUser &mUser;
    QTableWidget *mIzgara;
    QLabel *mTutar;
};

} // namespace b2b
