#pragma once

#include "aramagecmisi.h"
#include "product/aramakolonlari.h"
#include "product/kolonanahtarlari.h"
#include "ui/common/kabuksayfasi.h"

#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>


namespace b2b {

class AramaIzgarasi;
class AramaMenusu;
class AramaPaneli;
class AramaSonucModeli;
class Database;
class LejantSeridi;
class OemSayfasi;
class TProgramUser;
class TProperties;
class UrunBilgiPaneli;
class UrunIpuclari;
struct AyarEtkileri;
struct CariYetkileri;
struct FirmaProfili;

/** What the search page needs from the window around it. */
struct AramaBaglami
{
    Database &db;
    TProperties &props;
    TProgramUser &user;
    const AyarEtkileri &etkiler;
    std::function<bool()> sayfaGorunur;
    /** Shows the search page and presses the toolbar button "Arama". */
    std::function<void()> sayfayiGoster;
    /** BaglantiKontrol: false when the connection is lost for good and the program ends. */
    std::function<bool()> baglantiKontrol;
    std::function<void()> beklemeGoster;
    std::function<void()> beklemeGizle;
    std::function<QTime()> aktifSure;
    std::function<int()> loginId;
    /** The add-to-basket dialog for a product of the result (origin "liste"). */
    std::function<void(const QString &stokKodu)> sepeteEkle;
    /** "Takip Listesine Ekle" for a product of the result. */
    std::function<void(const QString &stokKodu, const QString &stokAdi)> takibeEkle;
    /** "Cari Bazında Sipariş Bakiyelerini Göster": the current customer's open order lines. */
    std::function<void()> cariSiparisBakiyeleri;
};

/**
 * The product search: the criteria panel (placed by the window above the inner pages) and
 * the "Stok Listesi" page with the legend, the result grid and the product-information panel.
 * It runs the search, clears, walks the history and switches between list and catalogue view.
 * It is the default work of the main window: a customer change repeats or clears it unless
 * the page on screen takes the change itself.
 */
class AramaSayfasi : public QWidget, public KabukSayfasi
{
    Q_OBJECT
public:
    explicit AramaSayfasi(AramaBaglami baglam, QWidget *parent = nullptr);
    ~AramaSayfasi() override;

    AramaPaneli &panel() const { return *mPanel; }
    AramaIzgarasi &izgara() const { return *mIzgara; }
    UrunBilgiPaneli &bilgiPaneli() const { return *mBilgiPaneli; }
    const KolonDuzeni &kolonDuzeni() const { return mDuzen; }
    const QString &listeProseduru() const { return mListeProseduru; }

    /** Server settings that shape the page: catalogue view and the information panel at start. */
    void ayarlariUygula();
    /** Start: captions from the settings, the pickers, then the user's column switches. */
    void baslangicYukle();
    /** GetGridValues: the user's switches onto the grid and the information panel. */
    void GetGridValues();
    /** The tenant's layout profile, once, after the switches; kok is the main window. */
    void FirmaGorunumu(QWidget *kok);
    /** A customer's permissions over the picture, equivalents and first balance columns. */
    void cariYetkileriUygula(const CariYetkileri &yetkiler);
    void genislikleriKaydet() const;

    void Bul();
    void Temizle();
    /** "<": the previous remembered search back into the panel. */
    void Onceki();
    void GorunumDegistir();
    void FirsatUrunleri();
    /** Any criterion set (vrtkontrol). */
    bool kriterDolu() const;
    /** A banner's search link: quick text and supplier, then Bul. */
    void bannerAramasi(const QString &metin, const QString &marka);
    void aramaKutulariniTemizle();
    void UrunBilgiPaneliAcKapa();
    void hizliAramaOdakla();
    /** "Alan Ayarları": the user's column switches dialog. */
    void KolonAyarlari();
    /** Ctrl+R: the pictures of the focused row. */
    void resimGoster();
    /** The equivalents dialog of a group (the basket's equivalents column). */
    void muadilPenceresi(const QString &muadilKod);
    /** The inner page "OEM Numaraları", which the window places beside this one. */
    OemSayfasi &oemSayfasi() const { return *mOemSayfasi; }
    /** The label "Tedarikçi": the supplier list, then a search when a supplier is set. */
    void TedarikciListesi();

    void gosterildi() override;
    bool cariDegisti(bool gorunur) override;
    void cariSecimiBasliyor() override { Temizle(); }
    void ayarlariUygula(const AyarEtkileri &) override;
    void kullaniciAyarlariniYukle() override;
    void firmaGorunumuUygula(QWidget &anaPencere) override;
    void izinleriUygula(const CariYetkileri *yetkiler) override;
    void kapaniyor() override;
    /** Enter (on the search's work page only), F3, F12, Ctrl+F and Ctrl+R. */
    QList<QAction *> kisayollar() override;

signals:
    /** GetGridValues read the user's switches; they drive the basket's columns as well. */
    void kolonAnahtarlariOkundu(const KolonAnahtarlari &anahtarlar);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void olustur();
    void katalogGorunumu(bool katalog);
    void stokListesiniOneGetir();
    /** Each showing of the OEM page reads the focused row's numbers. */
    void oemSayfasiGosterildi();
    void aramaKaydiYaz(const struct AramaKriterleri &kriterler, int satirSayisi);
    /** After a first page with an estimated total: the exact count, then the log row. */
    void kesinSayiyaGec(const AramaKriterleri &kriterler, int aramaNo, int tahmin);
    void satirDegisti();
    QAction *kisayol(const QString &ad, const QString &metin, const QList<QKeySequence> &tuslar,
                     void (AramaSayfasi::*eylem)());
    void hizliArama();

    AramaBaglami mBaglam;
    std::unique_ptr<UrunIpuclari> mIpuclari;
    AramaSonucModeli *mModel = nullptr;
    AramaPaneli *mPanel = nullptr;
    LejantSeridi *mLejant = nullptr;
    AramaIzgarasi *mIzgara = nullptr;
    UrunBilgiPaneli *mBilgiPaneli = nullptr;
    AramaMenusu *mMenu = nullptr;
    OemSayfasi *mOemSayfasi = nullptr;
    KolonDuzeni mDuzen;
    AramaGecmisi mGecmis;
    QString mListeProseduru = QStringLiteral("ap_Liste");
    bool mKatalog = false;
    QList<QAction *> mKisayollar;
    /** Off while a result opens, so that opening reads the information text once. */
    bool mSatirIzleniyor = true;
    /** Counts the results shown, so that a late exact count knows whether its result still is. */
    int mAramaNo = 0;
};

} // namespace b2b
