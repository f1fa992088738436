#pragma once

#include "sepetislemleri.h"

#include "core/rehberkatalogu.h"
#include "core/sunucuayarlari.h"
#include "ui/common/kabuksayfasi.h"
#include "ui/common/kolongenislikleri.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;

namespace b2b {

class Database;
class KolonAnahtarlari;
class SepetModeli;
class TProgramUser;
class TProperties;
class UrunIpuclari;

/** What the basket page needs from the window around it. */
struct SepetBaglami
{
    Database &db;
    const TProperties &props;
    TProgramUser &user;
    /** The add-to-basket dialog for a line (origin "sepet"). */
    std::function<void(const QString &stokKodu)> miktarDegistir;
    /** The equivalents dialog of a group. */
    std::function<void(const QString &muadilKod)> muadilGoster;
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;
    /** Makes a customer current (MusteriYukle on terminal 1), as the customer selection does. */
    std::function<void(const QString &cariKodu)> musteriYukle;
    /** The customer lookups' restriction for a representative (PlasiyerCariKisit); none for others. */
    std::function<QList<SqlKosulu>()> plasiyerKisitlari;
};

/**
 * The basket page tabSepet: the current customer's basket lines with the server's prices and
 * totals, the mark boxes, deletes, quantity changes and moving lines to another customer.
 * Every change goes to the server at once and is followed by a reopening, which keeps the
 * current line where it still exists.
 */
class SepetSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT

public:
    explicit SepetSayfasi(SepetBaglami baglam, QWidget *parent = nullptr);
    ~SepetSayfasi() override;

    /** Reopens listing and totals; a failure is shown and leaves the page empty. */
    void ac();
    /** The scope switch: "Tüm Sepet" or "Kullanıcı Sepeti". */
    void setTumSepet(bool tumu);
    void tumunuIsaretle(bool onay);
    void satirSil();
    void miktarDegistir();
    void sepetiSil();
    /** "Listeden Ekle": a pasted or opened list of part numbers into the basket. */
    void listedenEkle();
    void stokKoduKopyala();
    void excelAktar();
    void cariDegistir();
    /** Whether the customer's whole basket has lines (the question on closing); errors answer no. */
    int urunSayisi();
    /** GetGridValues: the user's column switches, as read for the search grid, over the basket's columns. */
    void kolonAnahtarlariniUygula(const KolonAnahtarlari &anahtarlar);

    QTableView &izgara() const { return *mIzgara; }
    SepetModeli &model() const { return *mModel; }
    QString notMetni() const;
    void notuTemizle();
    bool tumSepet() const;
    /** The totals on the page: the server's, from the last opening. */
    const SepetToplamlari &toplamlar() const { return mToplamlar; }
    /** "Sipariş Gönder" (actHemenSiparis); the order area carries it out. */
    QAction &siparisEylemi() const { return *mSiparisGonder; }
    /** The shipping places of "Sevkiyat Yeri"; the first one is chosen. */
    void sevkYerleriniDoldur(const QList<SevkSubesi> &yerler);
    /** The chosen shipping place; an empty one when there is none. */
    SevkSubesi sevkYeri() const;

    void gosterildi() override;
    bool cariDegisti(bool gorunur) override;
    void ayarlariUygula(const AyarEtkileri &etkiler) override;
    void izinleriUygula(const CariYetkileri *yetkiler) override;
    /** The column widths are remembered for the next run. */
    void kapaniyor() override;
    /** Ctrl+M, Ctrl+B and Ctrl+N: a customer with an open basket (representatives and office staff). */
    QList<QAction *> kisayollar() override;

private:
    void olustur();
    QWidget *altPanel();
    QAction *menuEylemi(const QString &metin, const QString &ad, void (SepetSayfasi::*eylem)(),
                        const QKeySequence &tus = {});
    SepetKapsami kapsam() const;
    /** Runs a change; the page reopens afterwards even when it failed, and the failure goes on. */
    void degistir(const std::function<void()> &islem);
    void onayla(int anahtar, bool onay);
    void ciftTiklandi(const QModelIndex &index);
    void toplamlariYaz(const SepetToplamlari &t);
    void karsilanabilirYaz(const KarsilanabilirToplam &k);
    void altBilgiYaz();
    void acikSepetSec(TRehberListType tur, const QList<SqlKosulu> &kisit);
    int odakSatiri() const;
    void kolonlariGoster(const QHash<QString, bool> &gorunurluk);

    SepetBaglami mBaglam;
    std::unique_ptr<UrunIpuclari> mIpuclari;
    SepetModeli *mModel = nullptr;
    KolonGenislikleri mGenislikler{QStringLiteral("GridSepet")};
    QTableView *mIzgara = nullptr;
    QRadioButton *mKullaniciSepeti = nullptr;
    QRadioButton *mTumSepet = nullptr;
    QGroupBox *mTumuGrubu = nullptr;
    QCheckBox *mTumunuSec = nullptr;
    QLabel *mAltBilgi = nullptr;
    QTextEdit *mNot = nullptr;
    QLineEdit *mBrutTutar = nullptr;
    QLineEdit *mIskonto = nullptr;
    QLineEdit *mAraToplam = nullptr;
    QLineEdit *mKdv = nullptr;
    QLineEdit *mGenelToplam = nullptr;
    SepetToplamlari mToplamlar;
    QGroupBox *mKarsilanabilir = nullptr;
    QLineEdit *mKToplam = nullptr;
    QLineEdit *mKKdv = nullptr;
    QLineEdit *mKGenelToplam = nullptr;
    QPushButton *mSepetiSil = nullptr;
    QAction *mSiparisGonder = nullptr;
    QGroupBox *mSevkiyatYeri = nullptr;
    QButtonGroup *mSevkYerleri = nullptr;
    QList<SevkSubesi> mYerler;
    QMenu *mMenu = nullptr;
    QAction *mExcel = nullptr;
    QAction *mCariDegistir = nullptr;
    QList<QAction *> mKisayollar;
};

} // namespace b2b
