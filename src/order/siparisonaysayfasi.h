#pragma once

#include "erp/belgebaskisi.h"
#include "ui/common/kabuksayfasi.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QSoundEffect;
class QTableView;
class QTimer;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;
class TProperties;

/**
 * "Sipariş Onay" for office staff: the waiting orders and failed transfers, refreshed by the
 * minute; a new list alerts with a sound and the desktop pop-up unless the user is looking at
 * it. Orders open in the detail window unless locked; they are locked and unlocked with a
 * password, failed transfers retried, and the selected ones transferred into the ERP and printed.
 */
class SiparisOnaySayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    /** zamanlayici: the shell's one-minute timer, started for the office users who want alerts. */
    SiparisOnaySayfasi(Database &db, const TProperties &props, const TProgramUser &user, QTimer &zamanlayici,
                       QWidget *parent = nullptr);

    /** Reads the list again; a failure leaves it as it was, the next refresh tries again. */
    void yenile();
    /** "Sipariş Aç": the current order in the detail window, unless it is locked. */
    void siparisAc();
    /** "Kilitle / Aç" for the current order. */
    void kilitle();
    /** "Hata  Göster": the reason of a failed transfer, with "Tekrar Dene". */
    void hataGoster();
    void cariKoduKopyala();
    /**
     * "Netsis'e Aktar ve Yazdır": the selected orders into the ERP, in selection order, each
     * printed; locked and no longer waiting ones are passed over. A failure stops the run:
     * the orders before it stay transferred.
     */
    void netsisAktar();

    /** Where the transferred orders are printed. */
    BelgeBaskisi &baski() { return mBaski; }

    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }
    QCheckBox &sesKutusu() const { return *mSes; }
    QCheckBox &mesajKutusu() const { return *mMesaj; }

    void gosterildi() override;

signals:
    /** A refresh found orders while the user was elsewhere: the last one's customer and the count. */
    void uyari(const QString &metin, const QString &sayi);

private:
    QAction *menuEylemi(const QString &metin, const QString &ad, void (SiparisOnaySayfasi::*eylem)());
    int gecerliSatir() const;
    void altBilgiYaz();
    void uyar();

    Database &mDb;
    const TProperties &mProps;
    const TProgramUser &mUser;
    QTimer &mZamanlayici;
    BelgeBaskisi mBaski;
    SorguListesiModeli *mModel;
    QTableView *mIzgara;
    QLabel *mAltBilgi;
    QCheckBox *mSes;
    QCheckBox *mMesaj;
    QCheckBox *mKilitliler;
    QSoundEffect *mSesEfekti;
    bool mYenileniyor = false;
};

} // namespace b2b
