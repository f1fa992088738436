#pragma once

#include "ui/common/kabuksayfasi.h"
#include "ui/common/tfrmsorgulistesi.h"

#include <QWidget>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

namespace b2b {

class Database;
class SorguListesiModeli;
class TProgramUser;

/**
 * "Sipariş Bakiyeleri": the current customer's ERP order lines still to be delivered, between
 * two days; "Getir" reads them again. A line's equivalents open by double-click on "Muadil"; a
 * line's product goes onto the follow list, back into the basket (cancelling its balance) or
 * the lines into Excel from the pop-up; representatives record ship or cancel decisions.
 */
class SiparisBakiyeSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    SiparisBakiyeSayfasi(Database &db, const TProgramUser &user, std::function<void(const QString &muadilKod)> muadilGoster,
                         QWidget *parent = nullptr);

    /** "Getir": nothing before a customer is current. */
    void getir();
    /** "Sipariş İşlemleri" (representatives): decisions about the listed lines. */
    void siparisIslemleri();
    /** "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": the current line back into the basket. */
    void sepeteEkle();
    QTableView &izgara() const { return *mIzgara; }
    SorguListesiModeli &model() const { return *mModel; }
    QDateEdit &baslangic() const { return *mBaslangic; }
    QDateEdit &bitis() const { return *mBitis; }

    void gosterildi() override;
    bool cariDegisti(bool gorunur) override;
    void kullaniciAyarlariniYukle() override;

private:
    void ciftTiklandi(const QModelIndex &index);
    void takipListesineEkle();

    Database &mDb;
    const TProgramUser &mUser;
    std::function<void(const QString &)> mMuadilGoster;
    SorguListesiModeli *mModel;
    QTableView *mIzgara;
    QDateEdit *mBaslangic;
    QDateEdit *mBitis;
    QPushButton *mSiparisIslem;
};

/**
 * "Müşteri bazında sipariş bakiyeleri": every open ERP order line of a customer, whatever its
 * date, with the sums of the three quantities.
 */
class TfrmMusteriSiparisCari : public TfrmSorguListesi
{
    Q_OBJECT

public:
    TfrmMusteriSiparisCari(Database &db, const QString &cariKodu, QWidget *parent = nullptr);
};

} // namespace b2b
