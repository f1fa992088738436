#pragma once

#include "core/programstate.h"
#include "tfrmtusbilgisi.h"

#include "core/cariyetkileri.h"
#include "update/guncelleme.h"
#include "core/kurulumkimligi.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"

#include <QMainWindow>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QTabWidget;
class QTimer;
class QToolBar;
class QVBoxLayout;
class QWheelEvent;

namespace b2b {

class AramaSayfasi;
class BannerPaneli;
class SiparisEkleme;
class TStokBilgi;
class Database;
class FooterBandi;
class HataYakalayici;
class YuruyenYazi;
class YuruyenYaziBandi;
struct Mesaj;
struct MesajAlicisi;
class HizliCariPaneli;
class TDataListeModul;
class TFormArkaplan;
class TemsilciKutusu;
class TProperties;
class TfrmPreloader;

/**
 * The main window shell: a toolbar whose radio buttons switch among full-window work pages,
 * the customer name bar, the status bar and the footer band; the start-up sequence at the
 * first showing and the close sequence. The pages' contents belong to their own areas;
 * the steps and page events they fill are the private hooks below.
 */
class TfrmListeMain : public QMainWindow
{
    Q_OBJECT
public:
    /** What the first showing does for login. */
    enum class Giris {
        Baglan,          ///< the login window opens the main connection; without a login the program ends
        BaglantisizBasla ///< continue as logged in without a server; its steps are left out (shell tests)
    };

    TfrmListeMain(TProperties &props, TDataListeModul &dataModul, TfrmPreloader &preloader,
                  TFormArkaplan &arkaplan, Giris giris = Giris::Baglan, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    ProgramState &durum() { return mDurum; }
    const ProgramState &durum() const { return mDurum; }
    TProgramUser &user() { return mUser; }
    const TProgramUser &user() const { return mUser; }
    /** The program-wide error handler; the application object hands it what escapes an event. */
    HataYakalayici &hataYakalayici() { return *mHataYakalayici; }

    /**
     * MusteriYukle: makes the customer current, shows it and refreshes the visible work;
     * false (and nothing changed) when the server does not know the code.
     */
    bool MusteriYukle(const QString &cariKodu);
    /**
     * BaglantiKontrol: closes and reopens the main connection. On failure the program ends
     * after its message and the result is false.
     */
    bool BaglantiKontrol();
    /** The customer permissions of a customer login, once loaded; grids read their column switches. */
    const std::optional<CariYetkileri> &cariYetkileri() const { return mYetkiler; }
    /** The settings row's effects on pages that are built later (search grid, basket, payments). */
    const AyarEtkileri &ayarEtkileri() const { return mAyarEtkileri; }
    /** Representative codes for the representative choice lists of the reports. */
    const QStringList &plasiyerListesi() const { return mPlasiyerListesi; }

    /** The connection identifier that login returned; the logout statement sends it. */
    void setBaglantiId(int id) { mBaglantiId = id; }
    /** The basket's product count for the close question; until one is given the basket is empty. */
    void setSepetUrunSayisi(std::function<int()> sayac) { mSepetUrunSayisi = std::move(sayac); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction
    void FormCreate();
    void ustBandiOlustur();
    QAction *dugmeEkle(QToolBar *arac, const char16_t *dugme, const char16_t *eylemAdi, const char16_t *metin,
                       const char16_t *ikon);
    void sayfalariOlustur();
    void aramaSayfasiniOlustur(QVBoxLayout &aramaDuzeni);
    void kisayollariOlustur();
    void altBolumleriOlustur();
    QTimer *zamanlayici(const QString &ad, int saniye);
    QWidget *sayfa(const QString &ad) const;
    QAction *eylem(const QString &ad) const;

    // Start-up and close
    void FormShow();
    bool baslangicBitti();
    void GirisYap();
    void programiBitir();
    bool FormCloseQuery();
    void CikisBildir();
    void ProgramClose();

    // Window events
    void ActivePrg();
    void DeactivePrg();
    void tmrAktifTimer();
    void ModalBegin();
    void ModalEnd();
    bool FormMouseWheel(QObject *watched, QWheelEvent *event);
    void pgcWorkAreaChange();

    // Page switches
    void SayfaAc(QAction *dugme, QWidget *sayfa, QWidget *icSayfa = nullptr);
    void btnFinansClick();
    void btnKatalogClick();
    void btnOemFiyatlarClick();
    void btnSanalPosClick();
    void HizliArama();
    void FooterAcKapa();
    void KisayolTuslari();
    void Hakkinda();

    // Start-up steps filled by later work, in the order they run
    void ZorunluSifreDegisimi();
    void SunucuMesajlariniYukle();
    void SunucuAyarlariniYukle();
    void CariSecimi();
    void ProgramPasifKontrol();
    void SayfalariHazirla();
    void IzgaraAyarlariniYukle();
    void FirmaAyarlariVeUyarilar();
    void TarayiciOnbellekTemizle();
    void KullaniciIzinleriVeKilitler();
    bool OzelYaslandirmaDolu();
    void BildirimSesiYukle();
    void SurumKontrol();
    int AcikSiparisBakiyeSayisi();
    bool PlasiyerMi() const;

    // Login, connection health and the current customer
    void ProgramAktifMi();
    void YetkileriUygula(const CariYetkileri &yetkiler);
    void KilitMesaji();
    void AppUserKontrol();
    void tmrKontrolTimer();
    void PlasiyerListesiYukle();
    void hizliCariSecildi(const QString &cariKodu);
    void OzelYaslandirmaGoster();
    void AyarEtkileriniUygula(const AyarEtkileri &etkiler);

    // Messages, marquee and version
    using PeriyodikMesajOkuyucu = std::optional<Mesaj> (*)(Database &, const MesajAlicisi &);
    void BildirimGoster(const Mesaj &mesaj);
    void periyodikMesaj(QTimer *zamanlayici, PeriyodikMesajOkuyucu oku);
    void tmrReklamTimer();
    void tmrReklam2Timer();
    void tmrYuruyenYaziTimer();
    /** True when the update was installed and the new copy started. */
    bool GuncellemeSihirbazi(GuncellemeDenetimi &denetim, const std::optional<GuncellemeBilgisi> &bulunan = std::nullopt);
    void TimerVersiyonKontrolTimer();
    void KullaniciTipiEkleri();
    /** False in shell tests, which start without a server: steps that read it are left out. */
    bool sunucuyaBagli() const;

    // Page events filled by the pages' owners
    void HizliAramaOdakla();
    void SepetiAc();
    void HizliCariPaneliYenile();
    void SepetDuzenlemesiniKaydet();
    void StokRaporuYukle();
    void CariHareketSifirla();
    bool AramaKriteriDolu() const;
    void BannerAramasi(const QString &aramaText, const QString &marka);
    void AramaKutulariniTemizle();
    void VadeUyarilari();
    void KatalogListesiYukle();
    void OemSayfasiYukle();

    // Toolbar buttons and keys filled by their owners
    void Bul();
    void Temizle();
    void UrunBilgiPaneli();
    void ResimGoster();
    /** The add-to-basket entry: the product checks, then the dialog; origin "liste" or "sepet". */
    void SiparisEkle(const QString &sStokkodu, const QString &sGonderimYeri);
    void HesapMakinesi();
    void SepetSecim();
    void TumSepetSecim();
    void MusteriSepetSecim();
    void CariSecim();
    void MusteriBilgi();
    void IstekOneri();
    void UzakDestek();
    void SifreDegistir();
    void TakipDenetle();
    void VadeHesapla();

    TProperties &mProps;
    TDataListeModul &mData;
    TfrmPreloader &mPreloader;
    TFormArkaplan &mArkaplan;
    const Giris mGiris;
    const KurulumKimligi mKurulum;
    TProgramUser mUser;
    std::optional<CariYetkileri> mYetkiler;
    QStringList mPlasiyerListesi;
    AyarEtkileri mAyarEtkileri;
    std::unique_ptr<HataYakalayici> mHataYakalayici;
    ProgramState mDurum;
    std::optional<int> mBaglantiId;
    std::function<int()> mSepetUrunSayisi;
    bool mGosterildi = false;
    bool mKapandi = false;

    QTabWidget *mPgcWorkArea = nullptr;
    HizliCariPaneli *mPnlCari = nullptr;
    TemsilciKutusu *mGrpTemsilci = nullptr;
    QLabel *mLblMusteriAdi = nullptr;
    YuruyenYaziBandi *mYuruyenYaziBandi = nullptr;
    std::unique_ptr<YuruyenYazi> mYuruyenYazi;
    QWidget *mOncekiSayfa = nullptr;
    QActionGroup *mAnaDugmeler = nullptr;
    QLabel *mLblAktifSure = nullptr;
    BannerPaneli *mBannerPaneli = nullptr;
    AramaSayfasi *mAramaSayfasi = nullptr;
    std::unique_ptr<TStokBilgi> mStokBilgi;
    std::unique_ptr<SiparisEkleme> mSiparisEkleme;
    FooterBandi *mFooter = nullptr;
    QList<TfrmTusBilgisi::Satir> mGenelTuslar;
    QList<TfrmTusBilgisi::Satir> mPlasiyerTuslari;

    QTime mAktifSure{0, 0};
    QTimer *mTmrAktif = nullptr;
    QTimer *mTmrReklam = nullptr;
    QTimer *mTmrReklam2 = nullptr;
    QTimer *mTimerVersiyonKontrol = nullptr;
    QTimer *mTmrTakipListesi = nullptr;
    QTimer *mTmrSiparisOnay = nullptr;
    QTimer *mTimerPos = nullptr;
    QTimer *mTmrYuruyenYazi = nullptr;
};

} // namespace b2b
