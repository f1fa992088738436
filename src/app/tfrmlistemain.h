#pragma once

#include "tfrmtusbilgisi.h"

#include "core/baslangicsirasi.h"
#include "core/cariyetkileri.h"
#include "core/kurulumkimligi.h"
#include "core/programstate.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"

#include <QHash>
#include <QMainWindow>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QTimer;
class QToolBar;
class QWheelEvent;

namespace b2b {

class AlanKayitlari;
class CalismaAlani;
class Database;
class HataYakalayici;
class TDataListeModul;
class TFormArkaplan;
class TProperties;
class TemsilciKutusu;
class TfrmPreloader;

/**
 * The main window shell: the toolbars whose radio buttons switch the work pages, the work
 * area the areas fill, the customer name bar and the status bar. Start-up and close follow
 * BaslangicSirasi and KapanisSirasi; each step here does its work or hands it to the
 * registered parts of the areas.
 */
class TfrmListeMain : public QMainWindow, private AnaPencereAdimlari
{
    Q_OBJECT
public:
    TfrmListeMain(TProperties &props, TDataListeModul &dataModul, TfrmPreloader &preloader,
                  TFormArkaplan &arkaplan, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    /** Start-up ran to its end: the periodic work runs. */
    bool baslangicBitti() const { return mBaslangicBitti; }
    ProgramState &durum() { return mDurum; }
    const ProgramState &durum() const { return mDurum; }
    TProgramUser &user() { return mUser; }
    const TProgramUser &user() const { return mUser; }
    TProperties &props() { return mProps; }
    Database &db();
    /** The program-wide error handler; the application object hands it what escapes an event. */
    HataYakalayici &hataYakalayici() { return *mHataYakalayici; }
    CalismaAlani &calismaAlani() { return *mAlan; }
    /** The hourly follow-list check's timer; the shell starts and stops it with the session. */
    QTimer &takipListesiZamanlayicisi() { return *mTmrTakipListesi; }
    /** The approval list's one-minute refresh, started for office users who want order alerts. */
    QTimer &siparisOnayZamanlayicisi() { return *mTmrSiparisOnay; }
    /** The toolbar button "Takip Listesi Denetle": the follow-list check at once. */
    QAction &takipDenetleEylemi() const { return *eylem(QStringLiteral("btnTakipDenetle")); }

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
    /** The connection identifier that login returned; the search log and the logout send it. */
    int baglantiId() const { return mBaglantiId.value_or(0); }
    void setBaglantiId(int id) { mBaglantiId = id; }
    /** Time the program has been the active application. */
    QTime aktifSure() const { return mAktifSure; }
    void beklemeGoster();
    void beklemeGizle();
    /** Ends the program after the close that is being handled, without the close question. */
    void programiBitir();
    /** A customer chosen in the quick customer panel. */
    void hizliCariSecildi(const QString &cariKodu);
    /** A band across the bottom of the window, above the status bar. */
    void altBantEkle(QWidget *bant);

    /** The basket's product count for the close question; until one is given the basket is empty. */
    void setSepetUrunSayisi(std::function<int()> sayac) { mSepetUrunSayisi = std::move(sayac); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction
    void ustBandiOlustur();
    QAction *dugmeEkle(QToolBar *arac, const char16_t *dugme, const char16_t *eylemAdi, const char16_t *metin,
                       const char16_t *ikon);
    void kisayollariOlustur();
    void durumCubugunuOlustur();
    void hataYakalayiciyiKur();
    QAction *eylem(const QString &ad) const;
    QWidget *sayfa(const QString &ad) const;

    // Start-up steps, in the order BaslangicSirasi runs them
    void girisYap() override;
    void zorunluSifreDegisimi() override;
    void sunucuMesajlariniYukle() override;
    void sunucuAyarlariniYukle() override;
    void cariSecimi() override;
    void programPasifKontrol() override;
    void sayfalariHazirla() override;
    void izgaraAyarlariniYukle() override;
    void firmaAyarlari() override;
    void kullaniciIzinleriVeKilitler() override;
    void ozelYaslandirmaGoster() override;
    void varlikDenetiminiBaslat() override;
    void surumKontrol() override;
    void periyodikIsleriBaslat() override;
    void baslangictanCik() override;

    // Close steps
    int sepetUrunSayisi() override;
    void sepetiGoster() override;
    void cikisBildir() override;
    void isleriDurdur() override;
    void baglantiyiKapat() override;

    // Window events
    void tmrAktifTimer();
    bool FormMouseWheel(QObject *watched, QWheelEvent *event);
    void sayfaDegisti(QWidget *gosterilen);

    // Toolbar buttons
    void btnFinansClick();
    void btnOemFiyatlarClick();
    void btnSanalPosClick();
    void KisayolTuslari();
    void Hakkinda();
    void CariSecim();
    void MusteriBilgi();
    void SifreDegistir();

    // Login, connection health and the current customer
    void ProgramAktifMi();
    void YetkileriUygula(const CariYetkileri &yetkiler);
    void KilitMesaji();
    void AppUserKontrol();
    void tmrKontrolTimer();
    void AyarEtkileriniUygula(const AyarEtkileri &etkiler);
    void KullaniciTipiEkleri();

    TProperties &mProps;
    TDataListeModul &mData;
    TfrmPreloader &mPreloader;
    TFormArkaplan &mArkaplan;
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
    bool mBaslangicBitti = false;
    bool mKapandi = false;

    CalismaAlani *mAlan = nullptr;
    std::unique_ptr<AlanKayitlari> mAlanlar;
    TemsilciKutusu *mGrpTemsilci = nullptr;
    QLabel *mLblMusteriAdi = nullptr;
    QActionGroup *mAnaDugmeler = nullptr;
    /** The toolbar button of each work page it opens. */
    QHash<QString, QAction *> mSayfaDugmeleri;
    QLabel *mLblAktifSure = nullptr;
    QList<TfrmTusBilgisi::Satir> mGenelTuslar;
    QList<TfrmTusBilgisi::Satir> mPlasiyerTuslari;

    QTime mAktifSure{0, 0};
    QTimer *mTmrAktif = nullptr;
    // Timers of the follow list, the approval and payment notices; their pages start them.
    QTimer *mTmrTakipListesi = nullptr;
    QTimer *mTmrSiparisOnay = nullptr;
    QTimer *mTimerPos = nullptr;
};

} // namespace b2b
