#include "tfrmlistemain.h"

#include "customer/hizlicaripaneli.h"
#include "customer/onlinemusterisayfasi.h"
#include "tdatalistemodul.h"
#include "customer/temsilcikutusu.h"
#include "login/tfrmgirisekrani.h"
#include "customer/tfrmmusteribilgi.h"
#include "login/tfrmuserpasswordchange.h"

#include "basket/siparisekleme.h"
#include "basket/tfrmsiparisekle.h"
#include "login/girisdenetimi.h"
#include "update/guncelleme.h"
#include "content/mesajlar.h"
#include "core/messageservice.h"
#include "login/programaktif.h"
#include "core/sunucuayarlari.h"
#include "update/surumkontrol.h"
#include "core/tproperties.h"
#include "basket/tstokbilgi.h"
#include "core/version.h"
#include "core/baglantibilgisi.h"
#include "db/dberror.h"
#include "db/query.h"
#include "search/aramapaneli.h"
#include "search/aramasayfasi.h"
#include "product/oemsayfasi.h"
#include "product/tfrmstokresim.h"
#include "ui/common/b2bapplication.h"
#include "content/bannerpaneli.h"
#include "content/footerbandi.h"
#include "ui/common/hatayakalayici.h"
#include "ui/common/modalwatcher.h"
#include "content/plasiyerbildirimsayfasi.h"
#include "ui/common/shelltheme.h"
#include "ui/common/tformarkaplan.h"
#include "content/tfrmbildirim.h"
#include "update/tfrmguncelleme.h"
#include "ui/common/tfrmpreloader.h"
#include "ui/common/trehber.h"
#include "content/yuruyenyazibandi.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <iterator>

namespace b2b {

namespace {

/** The status bar's panels: the first five show the current customer, the last PRG_BILGI. */
struct DurumPaneli
{
    const char16_t *ad;
    const char16_t *metin;
    int genislik;
};
constexpr DurumPaneli kDurumPanelleri[] = {
    {u"stKodu", u"Kodu : ", 160},
    {u"stUnvani", u"Ünvanı : ", 380},
    {u"stTerminalNo", u"Terminal No: ", 100},
    {u"stK1", u"K1 : ", 80},
    {u"stTel", u"Tel: ", 150},
    {u"stPrgBilgi", u"", 0},
};

/** The representative's customer restriction as lookup conditions (server-configured SQL). */
QList<SqlKosulu> plasiyerKisitlari(const TProgramUser &user)
{
    QList<SqlKosulu> kisitlar;
    for (const QString &kisit : user.PlasiyerCariKisit)
        kisitlar.append({kisit, {}});
    return kisitlar;
}

QTabWidget *sahipSayfaKontrolu(QWidget *icSayfa)
{
    // An inner page lies in the tab widget's stack.
    return qobject_cast<QTabWidget *>(icSayfa->parentWidget()->parentWidget());
}

bool icSayfaGorunur(QWidget *icSayfa)
{
    QTabWidget *pgc = sahipSayfaKontrolu(icSayfa);
    return pgc->isTabVisible(pgc->indexOf(icSayfa));
}

/** An inner page filled by one widget of its owner. */
void sayfayaYerlestir(QWidget *icSayfa, QWidget *icerik)
{
    auto *duzen = new QVBoxLayout(icSayfa);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(icerik);
}

void icSayfaGoster(QWidget *icSayfa, bool gorunur)
{
    QTabWidget *pgc = sahipSayfaKontrolu(icSayfa);
    pgc->setTabVisible(pgc->indexOf(icSayfa), gorunur);
}

} // namespace

TfrmListeMain::TfrmListeMain(TProperties &props, TDataListeModul &dataModul, TfrmPreloader &preloader,
                             TFormArkaplan &arkaplan, Giris giris, QWidget *parent)
    : QMainWindow(parent)
    , mProps(props)
    , mData(dataModul)
    , mPreloader(preloader)
    , mArkaplan(arkaplan)
    , mGiris(giris)
    , mKurulum(KurulumKimligi::oku(props))
{
    setObjectName(QStringLiteral("frmListeMain"));
    resize(1540, 845);
    ustBandiOlustur();
    sayfalariOlustur();
    altBolumleriOlustur();
    kisayollariOlustur();

    mTmrAktif = zamanlayici(QStringLiteral("tmrAktif"), 1);
    connect(mTmrAktif, &QTimer::timeout, this, &TfrmListeMain::tmrAktifTimer);
    mTmrReklam = zamanlayici(QStringLiteral("tmrReklam"), 405);
    mTmrReklam2 = zamanlayici(QStringLiteral("tmrReklam2"), 360);
    mTimerVersiyonKontrol = zamanlayici(QStringLiteral("TimerVersiyonKontrol"), 600);
    mTmrTakipListesi = zamanlayici(QStringLiteral("tmrTakipListesi"), 3600);
    mTmrSiparisOnay = zamanlayici(QStringLiteral("tmrSiparisOnay"), 60);
    mTimerPos = zamanlayici(QStringLiteral("TimerPos"), 65);
    mTmrYuruyenYazi = zamanlayici(QStringLiteral("tmrYuruyenYazi"), 30);
    connect(mTmrReklam, &QTimer::timeout, this, &TfrmListeMain::tmrReklamTimer);
    connect(mTmrReklam2, &QTimer::timeout, this, &TfrmListeMain::tmrReklam2Timer);
    connect(mTmrYuruyenYazi, &QTimer::timeout, this, &TfrmListeMain::tmrYuruyenYaziTimer);
    connect(mTimerVersiyonKontrol, &QTimer::timeout, this, &TfrmListeMain::TimerVersiyonKontrolTimer);

    // The wheel rule watches events of child widgets.
    qApp->installEventFilter(this);
    FormCreate();
}

TfrmListeMain::~TfrmListeMain()
{
    qApp->removeEventFilter(this);
    if (auto *uygulama = qobject_cast<B2bApplication *>(qApp))
        uygulama->setHataYakalayici(nullptr);
}

QTimer *TfrmListeMain::zamanlayici(const QString &ad, int saniye)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(ad);
    timer->setInterval(saniye * 1000);
    return timer;
}

QWidget *TfrmListeMain::sayfa(const QString &ad) const
{
    auto *widget = findChild<QWidget *>(ad);
    Q_ASSERT_X(widget, "TfrmListeMain::sayfa", qPrintable(ad));
    return widget;
}

QAction *TfrmListeMain::eylem(const QString &ad) const
{
    auto *action = findChild<QAction *>(ad);
    Q_ASSERT_X(action, "TfrmListeMain::eylem", qPrintable(ad));
    return action;
}

// ---------------------------------------------------------------------------------------
// Construction

void TfrmListeMain::ustBandiOlustur()
{
    auto *pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    pnlUst->setAttribute(Qt::WA_StyledBackground);
    auto *band = new QHBoxLayout(pnlUst);
    band->setContentsMargins(4, 2, 4, 2);
    band->setSpacing(0);

    auto *tbrMain = new QToolBar(QStringLiteral("tbrMain"), pnlUst);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setIconSize(QSize(24, 24));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    band->addWidget(tbrMain);
    band->addStretch();

    mAnaDugmeler = new QActionGroup(this);
    mAnaDugmeler->setExclusive(true);

    // The main toolbar: each button opens its page; a few do more on the way.
    const struct
    {
        const char16_t *dugme;
        const char16_t *eylem;
        const char16_t *metin;
        const char16_t *ikon;
        const char16_t *sayfa;
        bool gizli;
        void (TfrmListeMain::*tikla)();
    } anaDugmeler[] = {
        {u"btnArama", nullptr, u"Arama", u"system-search", u"tabArama", false, nullptr},
        {u"btnSepet", u"ackSepet", u"Sepet", u"emblem-package", u"tabSepet", false, nullptr},
        {u"btnSiparis", nullptr, u"Sipariş", u"document-new", u"tabSiparis", false, nullptr},
        {u"btnStok", nullptr, u"Stok", u"system-software-install", u"tabStok", false, nullptr},
        {u"btnKampanya", nullptr, u"Kampanya ve Duyurular", u"emblem-favorite", u"tabKampanya", true, nullptr},
        {u"btnFinans", nullptr, u"Finans", u"emblem-documents", u"tabFinans", false, &TfrmListeMain::btnFinansClick},
        // Caption and visibility come with the server settings.
        {u"btnTaccat", nullptr, u"", u"emblem-web", u"tabTeccat", true, nullptr},
        {u"btnKatalog", nullptr, u"Kataloglar", u"accessories-dictionary", u"tabKatalog", false, &TfrmListeMain::btnKatalogClick},
        {u"btnPlasiyer", nullptr, u"Plasiyer", u"system-users", u"tabPlasiyer", true, nullptr},
        {u"btnSatisDestek", nullptr, u"Satış Destek", u"emblem-system", u"tabSatisDestek", true, nullptr},
        {u"btnOemFiyatlar", nullptr, u"Oem Fiyatlar", u"web-browser", nullptr, true, &TfrmListeMain::btnOemFiyatlarClick},
        {u"btnSanalPos", nullptr, u"Sanal Pos", u"security-high", nullptr, true, &TfrmListeMain::btnSanalPosClick},
        {u"btnIade", nullptr, u"İade", u"edit-undo", u"TabIade", true, nullptr},
    };
    for (const auto &d : anaDugmeler) {
        QAction *action = dugmeEkle(tbrMain, d.dugme, d.eylem, d.metin, d.ikon);
        action->setCheckable(true);
        action->setVisible(!d.gizli);
        mAnaDugmeler->addAction(action);
        if (d.tikla) {
            connect(action, &QAction::triggered, this, d.tikla);
        } else {
            const QString sayfaAdi = QString::fromUtf16(d.sayfa);
            connect(action, &QAction::triggered, this, [this, action, sayfaAdi] { SayfaAc(action, sayfa(sayfaAdi)); });
        }
    }
    eylem(QStringLiteral("btnArama"))->setChecked(true);

    // Four small toolbars on the right, pictures only with the caption as hint, so that the
    // main toolbar keeps its room; their buttons do not take part in the radio group.
    const struct
    {
        int arac;
        const char16_t *dugme;
        const char16_t *eylem;
        const char16_t *metin;
        const char16_t *ikon;
        void (TfrmListeMain::*tikla)();
    } sagDugmeler[] = {
        {0, u"btnIstekSikayet", nullptr, u"İstek Öneri", u"mail-message-new", &TfrmListeMain::IstekOneri},
        {0, u"btnHelp", nullptr, u"Hakkında", u"help-about", &TfrmListeMain::Hakkinda},
        {0, u"btnRemoteDesktop", nullptr, u"Uzak Destek", u"preferences-desktop-remote-desktop", &TfrmListeMain::UzakDestek},
        {1, u"btnPasswordChange", nullptr, u"Şifre Değiştir", u"dialog-password", &TfrmListeMain::SifreDegistir},
        {1, u"btnTakipDenetle", nullptr, u"Takip Listesi Denetle", u"view-refresh", &TfrmListeMain::TakipDenetle},
        {1, u"RzToolButton1", nullptr, u"Kısayol Tuşları", u"preferences-desktop-keyboard-shortcuts", &TfrmListeMain::KisayolTuslari},
        {2, u"btnCariRehber", u"ackCariSecim", u"Cari Rehber", u"address-book-new", &TfrmListeMain::CariSecim},
        {2, u"btnMusteriBilgi", nullptr, u"Müşteri Bilgileri", u"user-info", &TfrmListeMain::MusteriBilgi},
        {3, u"btnVade", nullptr, u"Vade Hesapla", u"accessories-calculator", &TfrmListeMain::VadeHesapla},
    };
    const QString araclar[] = {QStringLiteral("tbrYardim"), QStringLiteral("tbrKullanici"),
                               QStringLiteral("tbrCari"), QStringLiteral("tbrVade")};
    QToolBar *sagAraclar[std::size(araclar)];
    for (std::size_t i = 0; i < std::size(araclar); ++i) {
        sagAraclar[i] = new QToolBar(araclar[i], pnlUst);
        sagAraclar[i]->setObjectName(araclar[i]);
        sagAraclar[i]->setIconSize(QSize(24, 24));
        sagAraclar[i]->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // A narrow window folds the main toolbar first; these stay whole.
        sagAraclar[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        band->addSpacing(6);
        band->addWidget(sagAraclar[i]);
    }
    for (const auto &d : sagDugmeler)
        connect(dugmeEkle(sagAraclar[d.arac], d.dugme, d.eylem, d.metin, d.ikon), &QAction::triggered, this, d.tikla);
    // The representative's card, filled once per run after the server settings.
    mGrpTemsilci = new TemsilciKutusu(pnlUst);
    mGrpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    mGrpTemsilci->hide();
    band->addSpacing(6);
    band->addWidget(mGrpTemsilci);
    eylem(QStringLiteral("btnVade"))->setToolTip(QStringLiteral("Ortalama Vade Hesabı"));
    // Customer selection waits until start-up knows the user is allowed to.
    QAction *cariSecim = eylem(QStringLiteral("ackCariSecim"));
    cariSecim->setEnabled(false);
    cariSecim->setVisible(false);
    eylem(QStringLiteral("btnMusteriBilgi"))->setVisible(false);

    // Name bar under the toolbars: customer, representative and the active-time clock.
    auto *pnlMusteriAdi = new QWidget(this);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    pnlMusteriAdi->setAttribute(Qt::WA_StyledBackground);
    auto *isimBandi = new QHBoxLayout(pnlMusteriAdi);
    isimBandi->setContentsMargins(10, 4, 10, 4);
    isimBandi->setSpacing(24);
    mLblMusteriAdi = new QLabel(pnlMusteriAdi);
    mLblMusteriAdi->setObjectName(QStringLiteral("lblMusteriAdi"));
    QFont kalin = mLblMusteriAdi->font();
    kalin.setBold(true);
    kalin.setPointSizeF(kalin.pointSizeF() * 1.25);
    mLblMusteriAdi->setFont(kalin);
    auto *lblPlasiyerAdi = new QLabel(pnlMusteriAdi);
    lblPlasiyerAdi->setObjectName(QStringLiteral("lblPlasiyerAdi"));
    mLblAktifSure = new QLabel(mAktifSure.toString(QStringLiteral("hh:mm:ss")), pnlMusteriAdi);
    mLblAktifSure->setObjectName(QStringLiteral("lblAktifSure"));
    mLblAktifSure->setToolTip(QStringLiteral("Aktif süre"));
    isimBandi->addWidget(mLblMusteriAdi);
    isimBandi->addWidget(lblPlasiyerAdi);
    isimBandi->addStretch();
    isimBandi->addWidget(mLblAktifSure);

    auto *merkez = new QWidget(this);
    auto *duzen = new QVBoxLayout(merkez);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(pnlUst);
    duzen->addWidget(pnlMusteriAdi);
    setCentralWidget(merkez);
}

QAction *TfrmListeMain::dugmeEkle(QToolBar *arac, const char16_t *dugme, const char16_t *eylemAdi,
                                  const char16_t *metin, const char16_t *ikon)
{
    // The action carries the action's name where the window has one, the button the button's.
    auto *action = new QAction(QIcon::fromTheme(QString::fromUtf16(ikon)), QString::fromUtf16(metin), this);
    action->setObjectName(QString::fromUtf16(eylemAdi ? eylemAdi : dugme));
    arac->addAction(action);
    arac->widgetForAction(action)->setObjectName(QString::fromUtf16(dugme));
    return action;
}

void TfrmListeMain::sayfalariOlustur()
{
    struct IcSayfa
    {
        const char16_t *ad;
        const char16_t *baslik;
        bool gizli = false;
    };
    struct Sayfa
    {
        const char16_t *ad;
        const char16_t *baslik;
        const char16_t *sayfaKontrolu;
        QList<IcSayfa> icSayfalar;
    };
    // Inner pages are empty until their areas fill them.
    const Sayfa sayfalar[] = {
        {u"tabArama", u"Arama", u"pgcArama",
         {{u"tabStokListesi", u"Stok Listesi"}, {u"tabOemNumaralari", u"OEM Numaraları"}}},
        {u"tabSepet", u"Sepet", nullptr, {}},
        {u"tabSiparis", u"Sipariş", u"pgcSiparis",
         {{u"tabOnaylanmamisSiparisler", u"Onaylanmamış Siparişler"},
          {u"tabOnaylanmisSiparisler", u"Onaylanmış Siparişler"},
          {u"tabTakipListesi", u"Takip Edilecek Stok Listesi"},
          {u"tabSiparisBakiyeleri", u"Sipariş Bakiyeleri"}}},
        {u"tabStok", u"Stok", u"pgcStok",
         {{u"tabBugunGirenler", u"Bugün Giren Ürünler"},
          {u"tabBugunCikanlar", u"Bugün Çıkanlar", true},
          {u"tabEnCokSatanlar", u"En Çok Satan Ürünler"},
          {u"tabMarkaSatisAnalizi", u"Marka Satış Analizi"},
          {u"tabAlinanUrunler", u"Alınan Ürünler"}}},
        {u"tabKampanya", u"Kampanya ve Duyurular", u"pgcKampanya",
         {{u"tabKampanyalar", u"   Kampanyalar  "}, {u"tabDuyurular", u"   Duyurular   "}}},
        {u"tabFinans", u"Finans", u"pgcFinans",
         {{u"tabCariHareket", u"Cari Hareket"},
          {u"tabYaslandirmaHesaplama", u"Yaşlandırma Hesaplama", true},
          {u"tabBeklemedekiEvrak", u"Beklemedeki Evrak Listesi"},
          {u"tabBaBs", u"BA / BS"},
          {u"tabBankaHesaplari", u"Banka Hesapları"},
          {u"tabKazanilanPuanlar", u"Kazanılan Puanlar", true}}},
        {u"tabTeccat", u"", nullptr, {}},
        {u"tabKatalog", u"Kataloglar", nullptr, {}},
        {u"tabPlasiyer", u"Plasiyer", u"pgcPlasiyer",
         {{u"tabPlasiyerSiparisAnaliz", u"Plasiyer Sipariş Analiz"},
          {u"tabPlasiyerBildirim", u"Plasiyer Bildirim Ekranı"},
          {u"tabTahsilatListesi", u"Tahsilat Listesi"},
          {u"tabHareketsizStok", u"Hareketsiz Stok"},
          {u"tabFiyatiDegisenler", u"Fiyatı Değişen Ürünler"},
          {u"tabMusteriSiparisBakiyeleri", u"Müşteri Sipariş Bakiyeleri"},
          {u"tabTakipListesiKontrol", u"Takip Listesi Kontrol"},
          {u"tabSanalPosRaporu", u"Sanal POS Raporu"},
          {u"tabPlasiyerPrim", u"Plasiyer Prim Hesabı"},
          {u"tabBolgeYaslandirma", u"Bölge Yaşlandırma Listesi"},
          {u"tabPlsMarkaSatisAnalizi", u"Marka Satış Analizi"},
          {u"tabTahsilatIadeAnalizi", u"Tahsilat ve İade Analizi"},
          {u"tabAramaSorgulama", u"Arama Sorgulama"},
          {u"tabOnlineMusteri", u"Online Müşteri"},
          {u"tabBekleyenIrsaliyeler", u"Bekleyen İrsaliyeler"}}},
        {u"tabSatisDestek", u"Satış Destek", u"pgcSatisDestek",
         {{u"tabSiparisOnay", u"Sipariş Onay"},
          {u"tabSiparisBakiyeIslemleri", u"Sipariş Bakiye İşlemleri"},
          {u"tabSevkeHazir", u"Sevke Hazır"},
          {u"tabSevkEdilemeyen", u"Sevk Edilemeyen"},
          {u"tabTumPlasiyerPrim", u"Tüm Plasiyer Prim Hesabı"},
          {u"tabKritikStok", u"Kritik Stok Raporu"},
          {u"tabSdMarkaSatisAnalizi", u"Marka Satiş Analizi"},
          {u"tabSdMarkaAlisAnalizi", u"Marka Alış Analizi"},
          {u"tabSdBaBs", u"BA - BS"},
          {u"tabIslemler", u"İşlemler"}}},
        {u"TabOemFiyatlar", u"Oem Fiyatlar", nullptr, {}},
        {u"tabOemWeb", u"Oem Fiyatlar", nullptr, {}},
        {u"tabSanalPOS", u"Sanal Pos", u"pgcSanalPos",
         {{u"tabSanalPosDuyuru", u"Sanal Pos Duyuru"},
          {u"tabSanalPosIslem", u"Sanal Pos İşlem"},
          {u"tabSanalPos2", u"Sanal Pos 2", true},
          {u"tabPosMakbuzlari", u"Pos Makbuzları"}}},
        {u"TabIade", u"İade", nullptr, {}},
    };

    mPgcWorkArea = new QTabWidget(this);
    mPgcWorkArea->setObjectName(QStringLiteral("pgcWorkArea"));
    mPgcWorkArea->setDocumentMode(true);
    // Only the toolbar switches the work pages.
    mPgcWorkArea->tabBar()->hide();
    for (const Sayfa &s : sayfalar) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromUtf16(s.ad));
        mPgcWorkArea->addTab(page, QString::fromUtf16(s.baslik));
        if (!s.sayfaKontrolu)
            continue;
        auto *pgc = new QTabWidget(page);
        pgc->setObjectName(QString::fromUtf16(s.sayfaKontrolu));
        auto *duzen = new QVBoxLayout(page);
        duzen->setContentsMargins(2, 2, 2, 2);
        duzen->addWidget(pgc);
        for (const IcSayfa &ic : s.icSayfalar) {
            auto *icSayfa = new QWidget;
            icSayfa->setObjectName(QString::fromUtf16(ic.ad));
            const int index = pgc->addTab(icSayfa, QString::fromUtf16(ic.baslik));
            pgc->setTabVisible(index, !ic.gizli);
        }
    }
    // The quick customer panel stands left of the basket; the basket's own grid comes beside it.
    mPnlCari = new HizliCariPaneli(mData.dbSirket(), mProps, mUser);
    mPnlCari->setObjectName(QStringLiteral("pnlCari"));
    mPnlCari->hide();
    connect(mPnlCari, &HizliCariPaneli::cariSecildi, this, &TfrmListeMain::hizliCariSecildi);
    auto *sepetDuzeni = new QHBoxLayout(sayfa(QStringLiteral("tabSepet")));
    sepetDuzeni->setContentsMargins(2, 2, 2, 2);
    sepetDuzeni->addWidget(mPnlCari);
    sepetDuzeni->addStretch();

    sayfayaYerlestir(sayfa(QStringLiteral("tabPlasiyerBildirim")), new PlasiyerBildirimSayfasi(mData.dbSirket()));

    // The banners at the top of the search page and the marquee above its results, both
    // shown when the server switches them on.
    auto *aramaDuzeni = qobject_cast<QVBoxLayout *>(sayfa(QStringLiteral("tabArama"))->layout());
    mBannerPaneli = new BannerPaneli([this] { return bannerBaglantisi(mProps); });
    mBannerPaneli->setObjectName(QStringLiteral("pnlBanner"));
    mBannerPaneli->hide();
    connect(mBannerPaneli, &BannerPaneli::aramaIstendi, this, &TfrmListeMain::BannerAramasi);
    connect(mBannerPaneli, &BannerPaneli::aramaKutulariTemizlensin, this, &TfrmListeMain::AramaKutulariniTemizle);
    aramaDuzeni->insertWidget(0, mBannerPaneli);
    mYuruyenYaziBandi = new YuruyenYaziBandi;
    mYuruyenYaziBandi->setObjectName(QStringLiteral("pnlYuruyenYazi"));
    mYuruyenYaziBandi->hide();
    aramaDuzeni->insertWidget(1, mYuruyenYaziBandi);
    aramaSayfasiniOlustur(*aramaDuzeni);

    sayfayaYerlestir(sayfa(QStringLiteral("tabOnlineMusteri")), new OnlineMusteriSayfasi(mData.dbSirket(), mProps, mUser));

    mPgcWorkArea->setCurrentWidget(sayfa(QStringLiteral("tabArama")));
    mOncekiSayfa = mPgcWorkArea->currentWidget();
    connect(mPgcWorkArea, &QTabWidget::currentChanged, this, &TfrmListeMain::pgcWorkAreaChange);
    centralWidget()->layout()->addWidget(mPgcWorkArea);
}

void TfrmListeMain::aramaSayfasiniOlustur(QVBoxLayout &aramaDuzeni)
{
    AramaBaglami baglam{
        .db = mData.dbSirket(),
        .props = mProps,
        .user = mUser,
        .etkiler = mAyarEtkileri,
        .sayfaGorunur = [this] { return mPgcWorkArea->currentWidget() == sayfa(QStringLiteral("tabArama")); },
        .sayfayiGoster = [this] { SayfaAc(eylem(QStringLiteral("btnArama")), sayfa(QStringLiteral("tabArama"))); },
        .baglantiKontrol = [this] { BaglantiKontrol(); },
        .beklemeGoster = [this] { mPreloader.goster(*this); },
        .beklemeGizle = [this] { mPreloader.hide(); },
        .aktifSure = [this] { return mAktifSure; },
        .loginId = [this] { return mBaglantiId.value_or(0); },
        .sepeteEkle = [this](const QString &stokKodu) { SiparisEkle(stokKodu, QStringLiteral("liste")); },
    };
    mAramaSayfasi = new AramaSayfasi(std::move(baglam));
    // The criteria stand above the inner pages "Stok Listesi" and "OEM Numaraları".
    aramaDuzeni.insertWidget(aramaDuzeni.count() - 1, &mAramaSayfasi->panel());
    sayfayaYerlestir(sayfa(QStringLiteral("tabStokListesi")), mAramaSayfasi);
    sayfayaYerlestir(sayfa(QStringLiteral("tabOemNumaralari")), &mAramaSayfasi->oemSayfasi());

    // The product being added to the basket; one for the whole run.
    mStokBilgi = std::make_unique<TStokBilgi>(mData.dbSirket(), mUser);
    mSiparisEkleme = std::make_unique<SiparisEkleme>(*mStokBilgi, mUser, mProps, [this](TStokBilgi &bilgi) {
        TfrmSiparisEkle dialog(mData.dbSirket(), bilgi, mUser, mProps, mAramaSayfasi->kolonDuzeni(), this);
        connect(&dialog, &TfrmSiparisEkle::resimIstendi, this, [this](const QString &kod, const QString &ad) {
            TfrmStokResim(mData.dbSirket(), kod, ad, nullptr, this).exec();
        });
        dialog.exec();
    });
}

void TfrmListeMain::altBolumleriOlustur()
{
    // Footer band for the footer banner; shown when the server settings switch it on.
    mFooter = new FooterBandi([this] { return bannerBaglantisi(mProps); }, this);
    mFooter->setObjectName(QStringLiteral("pnlFooter"));
    mFooter->hide();
    connect(mFooter, &FooterBandi::aramaIstendi, this, [this](const QString &aramaText, const QString &marka) {
        BannerAramasi(aramaText, marka);
        AramaKutulariniTemizle();
    });
    centralWidget()->layout()->addWidget(mFooter);

    auto *stBarMain = new QStatusBar(this);
    stBarMain->setObjectName(QStringLiteral("StBarMain"));
    for (const DurumPaneli &p : kDurumPanelleri) {
        auto *panel = new QLabel(QString::fromUtf16(p.metin), stBarMain);
        panel->setObjectName(QString::fromUtf16(p.ad));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (p.genislik > 0)
            panel->setFixedWidth(p.genislik);
        stBarMain->addWidget(panel, p.genislik > 0 ? 0 : 1);
    }
    setStatusBar(stBarMain);
}

void TfrmListeMain::kisayollariOlustur()
{
    // Keys of the window. A row without a handler gives its keys to the toolbar's action.
    const struct
    {
        const char16_t *eylem;
        const char16_t *metin;
        QList<QKeySequence> tuslar;
        const char16_t *tusMetni;
        bool plasiyer;
        void (TfrmListeMain::*tikla)();
    } kisayollar[] = {
        {u"actBul", u"Bul", {Qt::Key_Return, Qt::Key_Enter}, u"Enter", false, &TfrmListeMain::Bul},
        {u"actTemizle", u"Temizle", {Qt::Key_F3}, u"F3", false, &TfrmListeMain::Temizle},
        {u"ackFooter", u"Alt banner aç/kapat", {Qt::Key_F11}, u"F11", false, &TfrmListeMain::FooterAcKapa},
        {u"ackIskonto", u"Ürün bilgileri aç/kapat", {Qt::Key_F12}, u"F12", false, &TfrmListeMain::UrunBilgiPaneli},
        {u"ackHizliArama", u"Hızlı arama", {Qt::CTRL | Qt::Key_F}, u"Ctrl+F", false, &TfrmListeMain::HizliArama},
        {u"ackSepet", u"Sepet", {Qt::CTRL | Qt::Key_S}, u"Ctrl+S", false, nullptr},
        {u"ackResimGoster", u"Resim göster", {Qt::CTRL | Qt::Key_R}, u"Ctrl+R", false, &TfrmListeMain::ResimGoster},
        {u"ackHesapMakinesi", u"Hesap makinesi", {Qt::CTRL | Qt::Key_H}, u"Ctrl+H", false, &TfrmListeMain::HesapMakinesi},
        {u"ackSepetSecim", u"Plasiyer açık sepetleri", {Qt::CTRL | Qt::Key_M}, u"Ctrl+M", true, &TfrmListeMain::SepetSecim},
        {u"ackTumSepetSecim", u"Tüm açık sepetler", {Qt::CTRL | Qt::Key_N}, u"Ctrl+N", true, &TfrmListeMain::TumSepetSecim},
        {u"ackMusteriSepetSecim", u"Müşteri açık sepetleri", {Qt::CTRL | Qt::Key_B}, u"Ctrl+B", true, &TfrmListeMain::MusteriSepetSecim},
        {u"ackCariSecim", u"Cari seçimi", {Qt::CTRL | Qt::Key_F1, Qt::CTRL | Qt::Key_1}, u"Ctrl+F1 / Ctrl+1", true, nullptr},
        {u"btnMusteriBilgi", u"Müşteri bilgileri", {Qt::CTRL | Qt::Key_X}, u"Ctrl+X", true, nullptr},
    };
    for (const auto &k : kisayollar) {
        QAction *action = nullptr;
        if (k.tikla) {
            action = new QAction(QString::fromUtf16(k.metin), this);
            action->setObjectName(QString::fromUtf16(k.eylem));
            connect(action, &QAction::triggered, this, k.tikla);
            addAction(action);
        } else {
            action = eylem(QString::fromUtf16(k.eylem));
        }
        action->setShortcuts(k.tuslar);
        (k.plasiyer ? mPlasiyerTuslari : mGenelTuslar).append({QString::fromUtf16(k.tusMetni), QString::fromUtf16(k.metin)});
    }
    // Enter is the search's default button: it acts only inside the search page, so that
    // other pages' grids and editors keep their own Enter.
    QAction *bul = eylem(QStringLiteral("actBul"));
    removeAction(bul);
    bul->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    sayfa(QStringLiteral("tabArama"))->addAction(bul);
}

void TfrmListeMain::FormCreate()
{
    HataYakalayici::Baglam baglam;
    baglam.anaPencere = this;
    baglam.cariKodu = [this] { return mUser.CariKodu; };
    baglam.cariAdi = [this] { return mUser.Cariisim; };
    baglam.versiyon = programVersiyonu();
    baglam.beklemeyiKapat = [this] { mPreloader.hide(); };
    baglam.baglantiKontrol = [this] { BaglantiKontrol(); };
    baglam.programiBitir = [this] { programiBitir(); };
    mHataYakalayici = std::make_unique<HataYakalayici>(mProps, std::move(baglam));
    if (auto *uygulama = qobject_cast<B2bApplication *>(qApp))
        uygulama->setHataYakalayici(mHataYakalayici.get());
    connect(&mData.tmrKontrol(), &QTimer::timeout, this, &TfrmListeMain::tmrKontrolTimer);

    // Theme of this build's colours.
    ShellTheme::apply(*this, mProps);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            ActivePrg();
        else
            DeactivePrg();
    });
}

// ---------------------------------------------------------------------------------------
// Start-up

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (mGosterildi)
        return;
    mGosterildi = true;
    // After the window is on screen, so that modal windows of the start-up lie above it.
    QTimer::singleShot(0, this, &TfrmListeMain::FormShow);
}

bool TfrmListeMain::baslangicBitti()
{
    if (mDurum.GirisBasarili)
        return false;
    close();
    return true;
}

void TfrmListeMain::FormShow()
{
    GirisYap();
    if (baslangicBitti())
        return;
    if (mDurum.SifreDegistirmeZorunlu)
        ZorunluSifreDegisimi();
    SunucuMesajlariniYukle();
    SunucuAyarlariniYukle();
    CariSecimi();
    if (baslangicBitti())
        return;
    ProgramPasifKontrol();
    if (baslangicBitti())
        return;

    SayfalariHazirla();
    mTmrTakipListesi->start();
    IzgaraAyarlariniYukle();
    setWindowTitle(mProps.Company);

    FirmaAyarlariVeUyarilar();
    TarayiciOnbellekTemizle();
    KullaniciIzinleriVeKilitler();

    OzelYaslandirmaGoster();
    if (!mProps.TarvoHost)
        mData.tmrKontrol().start();
    BildirimSesiYukle();
    SurumKontrol();
    if (baslangicBitti())
        return;
    if (mProps.SiparisBakiyeGorunsun && AcikSiparisBakiyeSayisi() > 0)
        SayfaAc(eylem(QStringLiteral("btnSiparis")), sayfa(QStringLiteral("tabSiparis")),
                sayfa(QStringLiteral("tabSiparisBakiyeleri")));

    auto *modal = new ModalWatcher(this);
    connect(modal, &ModalWatcher::modalBegin, this, &TfrmListeMain::ModalBegin);
    connect(modal, &ModalWatcher::modalEnd, this, &TfrmListeMain::ModalEnd);

    mTmrReklam->start();
    mTmrReklam2->start();
    mTimerVersiyonKontrol->start();
}

void TfrmListeMain::GirisYap()
{
    if (mGiris == Giris::BaglantisizBasla) {
        mDurum.GirisBasarili = true;
        return;
    }
    GirisDenetimi denetim(mProps, mData.dbSirket(), mUser);
    TfrmGirisEkrani giris(mProps, denetim, mKurulum, mDurum, mPreloader, this);
    giris.setMusteriYukle([this](const QString &cariKodu) { MusteriYukle(cariKodu); });
    giris.setGuncelleme([this] {
        GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
        const std::optional<GuncellemeBilgisi> yeni = denetim.yeniSurumVar(programVersiyonu());
        if (!yeni)
            return false;
        GuncellemeSihirbazi(denetim, yeni);
        return true;
    });
    connect(&giris, &TfrmGirisEkrani::yardimIstendi, this, &TfrmListeMain::UzakDestek);
    giris.exec();
    if (mDurum.GirisBasarili)
        mBaglantiId = denetim.baglantiId();
}

void TfrmListeMain::programiBitir()
{
    mDurum.GirisBasarili = false;
    // Queued: the request may come from inside a close that is being handled.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------
// Closing

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    // A close requested again after the program already closed (start-up and a queued end).
    if (mKapandi) {
        event->accept();
        return;
    }
    event->ignore();
    try {
        if (!FormCloseQuery())
            return;
    } catch (const std::exception &e) {
        // A failing logout abandons the close; the error handler decides what follows (a
        // lost connection that cannot be restored ends the program from there).
        mHataYakalayici->yakala(this, e);
        return;
    }
    ProgramClose();
    mKapandi = true;
    event->accept();
}

bool TfrmListeMain::FormCloseQuery()
{
    if (!mDurum.GirisBasarili)
        return true;
    if (mProps.IsSepetSorgu && mSepetUrunSayisi && mSepetUrunSayisi() > 0) {
        if (!OnayAl(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz."))) {
            eylem(QStringLiteral("ackSepet"))->trigger();
            return false;
        }
    } else if (!OnayAl(QStringLiteral("Programdan çıkılacak eminmisiniz?."))) {
        return false;
    }
    CikisBildir();
    return true;
}

void TfrmListeMain::CikisBildir()
{
    Database &db = mData.dbSirket();
    if (!db.isOpen() || !mBaglantiId)
        return;
    Query(db, QStringLiteral("exec ap_Logout :ID")).bind(QStringLiteral("ID"), *mBaglantiId).exec();
}

void TfrmListeMain::ProgramClose()
{
    mData.tmrKontrol().stop();
    mData.TCPClient().kes();
    for (QTimer *timer : {mTmrTakipListesi, mTmrReklam, mTmrReklam2, mTmrSiparisOnay, mTmrYuruyenYazi,
                          mTimerPos})
        timer->stop();
    mBannerPaneli->durdur();
    mFooter->durdur();
    mData.dbSirket().close();
    mAramaSayfasi->genislikleriKaydet();
}

// ---------------------------------------------------------------------------------------
// Window events

void TfrmListeMain::ActivePrg()
{
    mDurum.PencereAktif = true;
    mTmrAktif->start();
}

void TfrmListeMain::DeactivePrg()
{
    mDurum.PencereAktif = false;
    mTmrAktif->stop();
}

void TfrmListeMain::tmrAktifTimer()
{
    mAktifSure = mAktifSure.addSecs(1);
    mLblAktifSure->setText(mAktifSure.toString(QStringLiteral("hh:mm:ss")));
}

void TfrmListeMain::ModalBegin()
{
    if (mProps.EkrarKarartma)
        mArkaplan.goster(*this);
}

void TfrmListeMain::ModalEnd()
{
    mArkaplan.hide();
}

bool TfrmListeMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return FormMouseWheel(watched, static_cast<QWheelEvent *>(event));
    return false;
}

bool TfrmListeMain::FormMouseWheel(QObject *watched, QWheelEvent *event)
{
    // The wheel goes to a view's viewport; only table views of this window scroll by steps.
    auto *viewport = qobject_cast<QWidget *>(watched);
    if (!viewport || viewport->window() != this)
        return false;
    auto *tablo = qobject_cast<QTableView *>(viewport->parentWidget());
    if (!tablo || tablo->viewport() != viewport)
        return false;
    const QPoint delta = event->angleDelta();
    // A sideways tilt is no vertical step.
    if (delta.y() == 0 && delta.x() != 0)
        return false;
    tablo->verticalScrollBar()->triggerAction(delta.y() <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                             : QAbstractSlider::SliderSingleStepSub);
    return true;
}

void TfrmListeMain::pgcWorkAreaChange()
{
    QWidget *gizlenen = mOncekiSayfa;
    QWidget *gosterilen = mPgcWorkArea->currentWidget();
    mOncekiSayfa = gosterilen;

    const QString gizlenenAdi = gizlenen ? gizlenen->objectName() : QString();
    if (gizlenenAdi == QLatin1String("tabSepet"))
        SepetDuzenlemesiniKaydet();
    else if (gizlenenAdi == QLatin1String("tabFinans"))
        CariHareketSifirla();

    const QString ad = gosterilen->objectName();
    if (ad == QLatin1String("tabArama")) {
        HizliAramaOdakla();
        if (mDurum.GirisBasarili)
            ProgramPasifKontrol();
    } else if (ad == QLatin1String("tabSepet")) {
        ProgramPasifKontrol();
        SepetiAc();
        if (PlasiyerMi())
            HizliCariPaneliYenile();
    } else if (ad == QLatin1String("tabStok")) {
        QWidget *ilkRapor = sayfa(QStringLiteral("tabBugunGirenler"));
        sahipSayfaKontrolu(ilkRapor)->setCurrentWidget(ilkRapor);
        StokRaporuYukle();
    }
}

// ---------------------------------------------------------------------------------------
// Page switches

void TfrmListeMain::SayfaAc(QAction *dugme, QWidget *sayfa, QWidget *icSayfa)
{
    dugme->setChecked(true);
    mPgcWorkArea->setCurrentWidget(sayfa);
    if (icSayfa)
        sahipSayfaKontrolu(icSayfa)->setCurrentWidget(icSayfa);
}

void TfrmListeMain::btnFinansClick()
{
    CariHareketSifirla();
    QWidget *cariHareket = sayfa(QStringLiteral("tabCariHareket"));
    SayfaAc(eylem(QStringLiteral("btnFinans")), sayfa(QStringLiteral("tabFinans")),
            icSayfaGorunur(cariHareket) ? cariHareket : sayfa(QStringLiteral("tabBankaHesaplari")));
}

void TfrmListeMain::btnKatalogClick()
{
    SayfaAc(eylem(QStringLiteral("btnKatalog")), sayfa(QStringLiteral("tabKatalog")));
    KatalogListesiYukle();
}

void TfrmListeMain::btnOemFiyatlarClick()
{
    QAction *dugme = eylem(QStringLiteral("btnOemFiyatlar"));
    if (!mProps.WebOem) {
        SayfaAc(dugme, sayfa(QStringLiteral("TabOemFiyatlar")));
        return;
    }
    SayfaAc(dugme, sayfa(QStringLiteral("tabOemWeb")));
    OemSayfasiYukle();
}

void TfrmListeMain::btnSanalPosClick()
{
    const bool islem = mProps.ozelFirma(QStringLiteral("SanalPosIslem"));
    SayfaAc(eylem(QStringLiteral("btnSanalPos")), sayfa(QStringLiteral("tabSanalPOS")),
            sayfa(islem ? QStringLiteral("tabSanalPosIslem") : QStringLiteral("tabPosMakbuzlari")));
}

void TfrmListeMain::HizliArama()
{
    eylem(QStringLiteral("btnArama"))->trigger();
    HizliAramaOdakla();
}

void TfrmListeMain::FooterAcKapa()
{
    if (mProps.FooterIsActive)
        mFooter->setVisible(!mFooter->isVisible());
}

void TfrmListeMain::KisayolTuslari()
{
    TfrmTusBilgisi(mGenelTuslar, PlasiyerMi() ? mPlasiyerTuslari : QList<TfrmTusBilgisi::Satir>(), this).exec();
}

void TfrmListeMain::Hakkinda()
{
    const QString ad = mProps.Company.isEmpty() ? QCoreApplication::applicationName() : mProps.Company;
    QMessageBox::about(this, QStringLiteral("Hakkında"),
                       QStringLiteral("%1\nB2B sipariş programı\nSürüm %2").arg(ad, programVersiyonu()));
}

// ---------------------------------------------------------------------------------------
// Start-up steps that later work fills, in the order FormShow runs them. A step that must
// end the program clears GirisBasarili.

void TfrmListeMain::ZorunluSifreDegisimi()
{
    TfrmUserPasswordChange(mData.dbSirket(), mUser, true, this).exec();
}

// The server's settings row; a failing column stops here and the error handler takes over,
// so the remaining start-up steps are left out.
void TfrmListeMain::SunucuAyarlariniYukle()
{
    if (!sunucuyaBagli())
        return;
    bool satirVar = false;
    try {
        satirVar = SunucuAyarlari(mData.dbSirket(), mProps, mAyarEtkileri);
    } catch (const std::exception &) {
        // What was read before the failing column still acts on the window.
        AyarEtkileriniUygula(mAyarEtkileri);
        throw;
    }
    if (satirVar)
        AyarEtkileriniUygula(mAyarEtkileri);
    KullaniciTipiEkleri();
    mGrpTemsilci->yukle(mData.dbSirket(), mUser.CariPlasiyerKodu);
}

void TfrmListeMain::AyarEtkileriniUygula(const AyarEtkileri &etkiler)
{
    QAction *teccat = eylem(QStringLiteral("btnTaccat"));
    teccat->setVisible(etkiler.ISKATALOG);
    teccat->setText(etkiler.KATALOG_NAME);
    findChild<QLabel *>(QStringLiteral("stPrgBilgi"))->setText(etkiler.PRG_BILGI);
    findChild<QWidget *>(QStringLiteral("pnlMusteriAdi"))->setVisible(etkiler.MUSTERIISIM);
    eylem(QStringLiteral("btnKampanya"))->setVisible(mProps.KampanyaSekmesi);
    eylem(QStringLiteral("btnIade"))->setVisible(etkiler.IADE_AKTIF);
    mFooter->setVisible(etkiler.ALTBANNER);
    if (etkiler.ALTBANNER)
        mFooter->baslat(mProps.BannerSure, mProps.FootherTekrar);
    mBannerPaneli->setVisible(etkiler.USTBANNER);
    if (etkiler.USTBANNER)
        mBannerPaneli->baslat(mProps.BannerSure, mProps.BannerLeftTekrar, mProps.BannerRightTekrar);
    mAramaSayfasi->ayarlariUygula();
    mYuruyenYaziBandi->setVisible(etkiler.YURUYENYAZI);
    if (etkiler.YURUYENYAZI) {
        const MesajAlicisi alici = MesajAlicisi::kullanici(mUser);
        mYuruyenYazi = std::make_unique<YuruyenYazi>(
            [this, alici] { return YuruyenYazilar(mData.dbSirket(), alici); }, mProps.YYaziTekrar, mProps.YaziHizi);
        mTmrYuruyenYazi->setInterval(YuruyenYazi::IlkAralik);
        mTmrYuruyenYazi->start();
    }
}

// What the user type adds whatever the settings row held.
void TfrmListeMain::KullaniciTipiEkleri()
{
    if (mUser.KullaniciTipi == 2) {
        eylem(QStringLiteral("btnSatisDestek"))->setVisible(true);
        if (mUser.SiparisMessage)
            mTmrSiparisOnay->start();
        if (mUser.PosMessage)
            mTimerPos->start();
    }
    if (PlasiyerMi()) {
        eylem(QStringLiteral("btnPlasiyer"))->setVisible(true);
        QAction *musteriBilgi = eylem(QStringLiteral("btnMusteriBilgi"));
        musteriBilgi->setEnabled(true);
        musteriBilgi->setVisible(true);
    }
}

void TfrmListeMain::CariSecimi()
{
    if (!sunucuyaBagli())
        return;
    QAction *cariSecim = eylem(QStringLiteral("ackCariSecim"));
    if (PlasiyerMi()) {
        cariSecim->setEnabled(true);
        cariSecim->setVisible(true);
        QString cariKodu;
        TRehber::RehberCreate(mData.dbSirket(), TRehberListType::rbCari, true, cariKodu, plasiyerKisitlari(mUser), this);
        // Without a customer the representative cannot work: the program ends.
        if (cariKodu.isEmpty() || !MusteriYukle(cariKodu))
            mDurum.GirisBasarili = false;
        return;
    }
    if (mProps.CokluCari) {
        Query bagli(mData.dbSirket(), QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"),
                    CommandTimeout::RunTime);
        bagli.bind(QStringLiteral("AYNIKOD"), mUser.AyniCari).exec();
        const bool birdenFazla = bagli.next() && bagli.sqlQuery().value(0).toInt() > 1;
        cariSecim->setEnabled(birdenFazla);
        cariSecim->setVisible(birdenFazla);
    }
}

void TfrmListeMain::ProgramPasifKontrol()
{
    if (sunucuyaBagli())
        ProgramAktifMi();
}

void TfrmListeMain::SayfalariHazirla()
{
    if (!sunucuyaBagli())
        return;
    PlasiyerListesiYukle();
    AppUserKontrol();
}
void TfrmListeMain::IzgaraAyarlariniYukle()
{
    if (sunucuyaBagli())
        mAramaSayfasi->baslangicYukle();
}
void TfrmListeMain::FirmaAyarlariVeUyarilar() // tenant columns; overdue, cheque and payment warnings come later
{
    mAramaSayfasi->FirmaGorunumu(this);
}
void TfrmListeMain::TarayiciOnbellekTemizle() {} // embedded browser cache, on a thread of its own
void TfrmListeMain::KullaniciIzinleriVeKilitler()
{
    if (!sunucuyaBagli())
        return;
    if (!PlasiyerMi()) {
        mYetkiler = YetkiYukle(mData.dbSirket(), mUser, mUser.CariKodu, mUser.TerninalNo);
        if (mYetkiler)
            YetkileriUygula(*mYetkiler);
        if (mProps.FaturaKilit && mUser.Durumu == QLatin1String("B"))
            MesajGoster(mProps.FaturaMesaj, MesajTuru::Dikkat);
        return;
    }
    mPnlCari->setVisible(mProps.SepetRehber_HizliCari);
    KilitMesaji();
}
bool TfrmListeMain::OzelYaslandirmaDolu() { return false; } // the customer's custom aging report has content
void TfrmListeMain::BildirimSesiYukle() {}       // notification sound for staff users
int TfrmListeMain::AcikSiparisBakiyeSayisi() { return 0; } // open order balances
bool TfrmListeMain::PlasiyerMi() const { return mUser.plasiyerMi(); }

// Page events filled by the pages' owners.
void TfrmListeMain::HizliAramaOdakla()
{
    mAramaSayfasi->hizliAramaOdakla();
}
void TfrmListeMain::SepetiAc() {}
void TfrmListeMain::HizliCariPaneliYenile()
{
    mPnlCari->yenile();
}
void TfrmListeMain::SepetDuzenlemesiniKaydet() {}
void TfrmListeMain::StokRaporuYukle() {}          // "Bugün Giren Ürünler"
void TfrmListeMain::CariHareketSifirla() {}       // clears the statement page, its totals and its loaded marker
bool TfrmListeMain::AramaKriteriDolu() const
{
    return mAramaSayfasi->kriterDolu();
}
void TfrmListeMain::BannerAramasi(const QString &aramaText, const QString &marka)
{
    mAramaSayfasi->bannerAramasi(aramaText, marka);
}
void TfrmListeMain::AramaKutulariniTemizle()
{
    mAramaSayfasi->aramaKutulariniTemizle();
}
void TfrmListeMain::VadeUyarilari() {}            // overdue warning, cheque and note warning
void TfrmListeMain::KatalogListesiYukle() {}
void TfrmListeMain::OemSayfasiYukle() {}

// ---------------------------------------------------------------------------------------
// Messages, marquee and version

void TfrmListeMain::SunucuMesajlariniYukle()
{
    if (!sunucuyaBagli())
        return;
    try {
        if (const std::optional<Mesaj> mesaj = GirisMesaji(mData.dbSirket(), MesajAlicisi::kullanici(mUser)))
            BildirimGoster(*mesaj);
    } catch (const std::exception &e) {
        MesajGoster(QStringLiteral("Hata : ") + hataMetni(e), MesajTuru::Dikkat);
    }
}

void TfrmListeMain::BildirimGoster(const Mesaj &mesaj)
{
    const MesajAlicisi alici = MesajAlicisi::kullanici(mUser);
    TfrmBildirim pencere(mesaj, mProps.MesajBaslik, mProps.Company,
                         [this, alici](const Mesaj &gosterilen) { GosterimKaydet(mData.dbSirket(), alici, gosterilen); },
                         this);
    pencere.exec();
}

void TfrmListeMain::periyodikMesaj(QTimer *zamanlayici, PeriyodikMesajOkuyucu oku)
{
    zamanlayici->stop();
    try {
        if (const std::optional<Mesaj> mesaj = oku(mData.dbSirket(), MesajAlicisi::kullanici(mUser)))
            BildirimGoster(*mesaj);
    } catch (const std::exception &) {
        // Periodic messages stay silent; the next tick asks again.
    }
    zamanlayici->start();
}

void TfrmListeMain::tmrReklamTimer()
{
    periyodikMesaj(mTmrReklam, &PeriyodikMesaj);
}

void TfrmListeMain::tmrReklam2Timer()
{
    periyodikMesaj(mTmrReklam2, &PeriyodikMesaj2);
}

void TfrmListeMain::tmrYuruyenYaziTimer()
{
    mTmrYuruyenYazi->stop();
    if (!mYuruyenYazi)
        return;
    const YuruyenYazi::Adim adim = mYuruyenYazi->tik();
    if (adim.gecikme)
        mYuruyenYaziBandi->setGecikme(*adim.gecikme);
    if (adim.yazi)
        mYuruyenYaziBandi->setYazi(*adim.yazi);
    if (adim.aralik > 0) {
        mTmrYuruyenYazi->setInterval(adim.aralik);
        mTmrYuruyenYazi->start();
    }
}

bool TfrmListeMain::GuncellemeSihirbazi(GuncellemeDenetimi &denetim, const std::optional<GuncellemeBilgisi> &bulunan)
{
    const QString program = QCoreApplication::applicationFilePath();
    TfrmGuncelleme sihirbaz(denetim, programVersiyonu(), program, [this, program] {
        if (ProgramiYenidenBaslat(program))
            programiBitir();
    }, bulunan, this);
    return sihirbaz.exec() == QDialog::Accepted;
}

void TfrmListeMain::SurumKontrol()
{
    if (!sunucuyaBagli() || !surumFarkli(mData.dbSirket(), programVersiyonu()))
        return;
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
    if (GuncellemeSihirbazi(denetim))
        return; // updated: the new copy takes over
    MesajGoster(QStringLiteral("Güncelleme başarısız.."), MesajTuru::Dikkat);
    mDurum.GirisBasarili = false;
}

void TfrmListeMain::TimerVersiyonKontrolTimer()
{
    mTimerVersiyonKontrol->stop();
    // A failing check (the error handler takes it) does not end the checking.
    auto devam = qScopeGuard([this] { mTimerVersiyonKontrol->start(); });
    if (!surumFarkli(mData.dbSirket(), programVersiyonu()))
        return;
    devam.dismiss();
    MesajGoster(QStringLiteral("Uygulamada yeni versiyon güncellemesi yapılacak.."), MesajTuru::Dikkat);
    GuncellemeDenetimi denetim(GuncellemeAyarlari::oku(mProps));
    GuncellemeSihirbazi(denetim);
    programiBitir();
}

bool TfrmListeMain::sunucuyaBagli() const
{
    return mGiris == Giris::Baglan;
}

// ---------------------------------------------------------------------------------------
// Login, connection health and the current customer

bool TfrmListeMain::MusteriYukle(const QString &cariKodu)
{
    if (!mUser.MusteriYukle(mData.dbSirket(), cariKodu))
        return false;
    mLblMusteriAdi->setText(mUser.Cariisim + mProps.EkBilgi);
    const QString degerler[] = {mUser.CariKodu, mUser.Cariisim, QString::number(mUser.TerninalNo), mUser.KosulKodu,
                                mUser.CariTel};
    for (std::size_t i = 0; i < std::size(degerler); ++i) {
        const DurumPaneli &p = kDurumPanelleri[i];
        findChild<QLabel *>(QString::fromUtf16(p.ad))->setText(QString::fromUtf16(p.metin) + degerler[i]);
    }

    if (mPgcWorkArea->currentWidget() == sayfa(QStringLiteral("tabSepet")))
        SepetiAc();
    else if (AramaKriteriDolu())
        Bul();
    else
        Temizle();
    return true;
}

bool TfrmListeMain::BaglantiKontrol()
{
    Database &db = mData.dbSirket();
    db.close();
    try {
        db.open(db.info());
    } catch (const std::exception &) {
        MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), MesajTuru::Dikkat);
        programiBitir();
        return false;
    }
    if (!mData.TCPClient().bagli())
        AppUserKontrol();
    return true;
}

void TfrmListeMain::ProgramAktifMi()
{
    const std::optional<QString> mesaj = ProgramPasifMesaji(mData.dbSirket(), mUser.KullaniciTipi);
    if (!mesaj)
        return;
    MesajGoster(*mesaj, MesajTuru::Dikkat);
    programiBitir();
}

// The one place the permissions act on the window. The column switches (pictures,
// equivalents, stock quantity) and the aging button wait in cariYetkileri() for the grids
// and pages that show them.
void TfrmListeMain::YetkileriUygula(const CariYetkileri &yetkiler)
{
    icSayfaGoster(sayfa(QStringLiteral("tabCariHareket")), yetkiler.HAREKET_GORME);
    icSayfaGoster(sayfa(QStringLiteral("tabSanalPosIslem")), yetkiler.POS_KULLANIM);
    eylem(QStringLiteral("btnSanalPos"))->setVisible(yetkiler.POS_KULLANIM);
    icSayfaGoster(sayfa(QStringLiteral("tabBeklemedekiEvrak")), yetkiler.BEKLEMEVRAK_GORME);
    icSayfaGoster(sayfa(QStringLiteral("tabEnCokSatanlar")), yetkiler.ENCOKSATAN_GORME);
    icSayfaGoster(sayfa(QStringLiteral("tabMarkaSatisAnalizi")), yetkiler.REPXPERT_GORME);
    mAramaSayfasi->cariYetkileriUygula(yetkiler);
}

void TfrmListeMain::KilitMesaji()
{
    if (mUser.Durumu == QLatin1String("B"))
        MesajGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), MesajTuru::Dikkat);
    else if (mUser.Durumu == QLatin1String("C"))
        MesajGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), MesajTuru::Dikkat);
}

void TfrmListeMain::AppUserKontrol()
{
    if (mProps.TarvoHost)
        return;
    try {
        // The registration line is the main connection's application name.
        mData.TCPClient().kaydol(mProps.ServisHost(), quint16(mProps.VarlikPortu()),
                                 mData.dbSirket().info().applicationName);
    } catch (const std::exception &) {
        // Presence is best effort: unreadable settings are tried again on the next tick.
    }
}

void TfrmListeMain::tmrKontrolTimer()
{
    if (mData.TCPClient().bagli())
        mData.TCPClient().pingGonder();
    else
        AppUserKontrol();
}

void TfrmListeMain::PlasiyerListesiYukle()
{
    Query q(mData.dbSirket(),
            QStringLiteral("SELECT PLASIYER_KODU,PLASIYER_KODU AS PLS1 FROM TB_CARISABIT WHERE COALESCE(PLASIYER_KODU,'') <> '' "
                           "GROUP BY (PLASIYER_KODU) ORDER BY (PLASIYER_KODU)"),
            CommandTimeout::RunTime);
    q.exec();
    mPlasiyerListesi.clear();
    while (q.next())
        mPlasiyerListesi.append(q.text(QStringLiteral("PLASIYER_KODU")));
}

void TfrmListeMain::hizliCariSecildi(const QString &cariKodu)
{
    MusteriYukle(cariKodu);
    CariHareketSifirla();
    KilitMesaji();
}

void TfrmListeMain::OzelYaslandirmaGoster()
{
    if (!mProps.OzelYaslandirma)
        return;
    QWidget *yaslandirma = sayfa(QStringLiteral("tabYaslandirmaHesaplama"));
    icSayfaGoster(yaslandirma, true);
    if (OzelYaslandirmaDolu())
        SayfaAc(eylem(QStringLiteral("btnFinans")), sayfa(QStringLiteral("tabFinans")), yaslandirma);
}

void TfrmListeMain::CariSecim()
{
    Temizle();
    if (!BaglantiKontrol())
        return;
    QString cariKodu;
    if (PlasiyerMi()) {
        TRehber::RehberCreate(mData.dbSirket(), TRehberListType::rbCari, false, cariKodu, plasiyerKisitlari(mUser), this);
        if (!cariKodu.isEmpty())
            MusteriYukle(cariKodu);
        // Cancelling keeps the customer, but the statement and the warnings start afresh.
        CariHareketSifirla();
        KilitMesaji();
        VadeUyarilari();
        OzelYaslandirmaGoster();
        return;
    }
    if (!mProps.CokluCari)
        return;
    const SqlKosulu ayniCari{QStringLiteral("AND AYNICARI <> '' AND AYNICARI =:AYNICARI"),
                             {{QStringLiteral("AYNICARI"), mUser.AyniCari}}};
    TRehber::RehberCreate(mData.dbSirket(), TRehberListType::rbMusteri, false, cariKodu, {ayniCari}, this);
    if (!cariKodu.isEmpty())
        MusteriYukle(cariKodu);
}

// Toolbar buttons and keys filled by their owners.
void TfrmListeMain::Bul()
{
    mAramaSayfasi->Bul();
}
void TfrmListeMain::Temizle()
{
    mAramaSayfasi->Temizle();
}
void TfrmListeMain::UrunBilgiPaneli()
{
    mAramaSayfasi->UrunBilgiPaneliAcKapa();
}
void TfrmListeMain::ResimGoster()
{
    mAramaSayfasi->resimGoster();
}

void TfrmListeMain::SiparisEkle(const QString &sStokkodu, const QString &sGonderimYeri)
{
    mSiparisEkleme->SiparisEkle(sStokkodu, sGonderimYeri);
}
void TfrmListeMain::HesapMakinesi() {}
void TfrmListeMain::SepetSecim() {}
void TfrmListeMain::TumSepetSecim() {}
void TfrmListeMain::MusteriSepetSecim() {}
void TfrmListeMain::MusteriBilgi()
{
    TfrmMusteriBilgi(mUser, this).exec();
}
void TfrmListeMain::IstekOneri() {}
void TfrmListeMain::UzakDestek() {}
void TfrmListeMain::SifreDegistir()
{
    TfrmUserPasswordChange(mData.dbSirket(), mUser, false, this).exec();
}
void TfrmListeMain::TakipDenetle() {}
void TfrmListeMain::VadeHesapla() {}

} // namespace b2b
