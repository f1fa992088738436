#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

namespace b2b {

class Database;

/**
 * "Sipariş Kilitle" / "Sipariş Kilit Aç": locks a waiting order with a password and a reason,
 * or unlocks a locked one with the same password, letter case included. "Tamam" keeps the
 * dialog open for an empty or wrong password.
 */
class TfrmSiparisKilit : public QDialog
{
    Q_OBJECT

public:
    static constexpr int AciklamaUzunlugu = 150;

    TfrmSiparisKilit(Database &db, int siparisNo, bool kilitli, const QString &aciklama, QWidget *parent = nullptr);

private:
    void tamam();

    Database &mDb;
    int mSiparisNo;
    bool mKilitli;
    QPlainTextEdit *mAciklama;
    QLineEdit *mSifre;
};

} // namespace b2b
