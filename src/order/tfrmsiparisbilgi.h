#pragma once

#include "db/rowset.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace b2b {

/**
 * "Sipariş Bilgi": the shipping method of an order (from the server's list, or typed when the
 * list is empty) and, with balance follow-up in use, whether the order's balance is followed.
 * With a list, its first entry is the prompt and counts as no choice.
 */
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT

public:
    /** SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY; ikinciSecili starts on the second entry. */
    TfrmSiparisBilgi(const RowSet &sevkTipleri, bool bakiyeTakibi, bool ikinciSecili, QWidget *parent = nullptr);

    QString sevkSekli() const;
    /** "BVAR" or "BYOK"; empty without balance follow-up. */
    QString bakiyeTakibi() const;

private:
    void secimGoster(const QString &metin);
    void tamam();

    RowSet mTipler;
    bool mBakiyeTakibi;
    QComboBox *mSevkSekli;
    QLineEdit *mDetay;
    QPlainTextEdit *mAciklama;
    QGroupBox *mBakiyeGrubu;
    QComboBox *mBakiye;
};

} // namespace b2b
