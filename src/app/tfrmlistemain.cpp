/*
 * Builds and runs the program's main window: the constructor lays out the top band of toolbars,
 * the customer name bar, the work area and the status bar, then creates the timers, the page
 * registrations, the shortcuts and the error handler. The first show queues BaslangicSirasi, which
 * calls the start-up step overrides in turn, and closeEvent hands the close to KapanisSirasi,
 * which calls the close steps. mDurum carries the login and active flags between these steps and
 * the timers, and mUser holds the current user and customer. MusteriYukle is the one path that
 * changes the shown customer: it updates the name bar and the customer panels of the status bar,
 * then tells the work area. A mouse wheel over any table view in this window is turned into
 * single-row scrolling by an application-wide event filter.
 */
#include "tfrmlistemain.h"

#include "alankayitlari.h"
#include "calismaalani.h"
#include "tdatalistemodul.h"

#include "content/icerikalani.h"
#include "core/messageservice.h"
#include "core/timeutil.h"
#include "core/tproperties.h"
#include "core/version.h"
#include "customer/carisorgulari.h"
#include "customer/temsilcikutusu.h"
#include "customer/tfrmmusteribilgi.h"
#include "db/dberror.h"
#include "finance/vadekontrolu.h"
#include "login/girisdenetimi.h"
#include "login/programaktif.h"
#include "login/tfrmgirisekrani.h"
#include "login/tfrmuserpasswordchange.h"
#include "ui/common/b2bapplication.h"
#include "ui/common/hatayakalayici.h"
#include "ui/common/kabuksayfasi.h"
#include "ui/common/modalwatcher.h"
#include "ui/common/shelltheme.h"
#include "ui/common/tformarkaplan.h"
#include "ui/common/tfrmpreloader.h"
#include "ui/common/trehber.h"
#include "update/surumdenetimi.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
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
    // Object name of the panel's QLabel; MusteriYukle and AyarEtkileriniUygula find the labels by
    // this name.
    const char16_t *ad;
    // Fixed caption; MusteriYukle writes it again in front of each new value.
    const char16_t *metin;
    // Fixed width in pixels; 0 leaves the width free and gives the panel stretch 1, so it takes
    // the rest of the bar.
    int genislik;
};
// MusteriYukle pairs its five values with these entries by index, so the customer panels must stay
// first and in the same order as its array; for example index 3, "stK1", receives KosulKodu.
constexpr DurumPaneli kDurumPanelleri[] = {
    {u"stKodu", u"Kodu : ", 160},
    {u"stUnvani", u"Ünvanı : ", 380},
    {u"stTerminalNo", u"Terminal No: ", 100},
    {u"stK1", u"K1 : ", 80},
    {u"stTel", u"Tel: ", 150},
    {u"stPrgBilgi", u"", 0},
};

} // namespace

TfrmListeMain::TfrmListeMain(TProperties &props, TDataListeModul &dataModul, TfrmPreloader &preloader,
                             TFormArkaplan &arkaplan, QWidget *parent)
    : QMainWindow(parent)
    , mProps(props)
    , mData(dataModul)
    , mPreloader(preloader)
    , mArkaplan(arkaplan)
    , mKurulum(KurulumKimligi::oku(props))
{
    // The object name lets other code find this window by name.
    setObjectName(QStringLiteral("frmListeMain"));
    resize(1540, 845);
    ustBandiOlustur();
    // The work area is added to the central widget's layout after ustBandiOlustur has built that
    // widget, so it sits below the two bands.
    mAlan = new CalismaAlani(this);
    // Only the page being shown is passed on; the page being left is not used here.
    connect(mAlan, &CalismaAlani::sayfaDegisti, this,
            [this](QWidget *, QWidget *gosterilen) { sayfaDegisti(gosterilen); });
    centralWidget()->layout()->addWidget(mAlan);
    durumCubugunuOlustur();
    // The timers come before the areas, which connect to them.
    mTmrAktif = adliZamanlayici(this, QStringLiteral("tmrAktif"), 1);
    // Each timeout adds one second to the active-time clock; the applicationStateChanged handler
    // below starts and stops this timer.
    connect(mTmrAktif, &QTimer::timeout, this, &TfrmListeMain::tmrAktifTimer);
    mTmrTakipListesi = adliZamanlayici(this, QStringLiteral("tmrTakipListesi"), 3600);
    mTmrSiparisOnay = adliZamanlayici(this, QStringLiteral("tmrSiparisOnay"), 60);
    mTimerPos = adliZamanlayici(this, QStringLiteral("TimerPos"), 65);
    // AlanKayitlari gets the whole window and is created only after the work area and the timers
    // exist.
    mAlanlar = std::make_unique<AlanKayitlari>(*this);
    // Needs both the work area (for its own shortcuts) and the toolbar actions, so it must come
    // after ustBandiOlustur and the work area.
    kisayollariOlustur();

    // The wheel rule watches events of child widgets.
    qApp->installEventFilter(this);
    // Registers the handler with the application object, which the destructor undoes.
    hataYakalayiciyiKur();
    // The presence timer belongs to the data module; it is connected here but started only in
    // varlikDenetiminiBaslat.
    connect(&mData.tmrKontrol(), &QTimer::timeout, this, &TfrmListeMain::tmrKontrolTimer);
    // Theme of this build's colours.
    ShellTheme::apply(*this, mProps);
    // The active-time clock counts only while the program is the active application; leaving it
    // stops the one-second timer and coming back restarts it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // mDurum.PencereAktif keeps the same active flag for the rest of the program.
        mDurum.PencereAktif = state == Qt::ApplicationActive;
        if (mDurum.PencereAktif)
            mTmrAktif->start();
        else
            mTmrAktif->stop();
    });
}

// The handler and the filter are unregistered before the members are destroyed, so the application
// object never keeps a pointer to the freed error handler.
TfrmListeMain::~TfrmListeMain()
{
    qApp->removeEventFilter(this);
    if (auto *uygulama = qobject_cast<B2bApplication *>(qApp))
        uygulama->setHataYakalayici(nullptr);
}

Database &TfrmListeMain::db()
{
    // Every step in this window reads and writes through this one main connection.
    return mData.dbSirket();
}

QWidget *TfrmListeMain::sayfa(const QString &ad) const
{
    // Pages are looked up by object name in the work area each time.
    return mAlan->sayfa(ad);
}

QAction *TfrmListeMain::eylem(const QString &ad) const
{
    // A debug build stops here with the missing name in the message; callers dereference the
    // result without a check.
    auto *action = findChild<QAction *>(ad);
    Q_ASSERT_X(action, "TfrmListeMain::eylem", qPrintable(ad));
    return action;
}

void TfrmListeMain::beklemeGoster()
{
    // The preloader places itself over this window.
    mPreloader.goster(*this);
}

void TfrmListeMain::beklemeGizle()
{
    mPreloader.hide();
}

void TfrmListeMain::altBantEkle(QWidget *bant)
{
    // Appends to the central widget's vertical layout, so a band lands below the work area and
    // below any band added earlier.
    centralWidget()->layout()->addWidget(bant);
}

// ---------------------------------------------------------------------------------------
// Construction

void TfrmListeMain::ustBandiOlustur()
{
    auto *pnlUst = new QWidget(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    // Lets a style sheet paint the background of this plain widget.
    pnlUst->setAttribute(Qt::WA_StyledBackground);
    auto *band = new QHBoxLayout(pnlUst);
    band->setContentsMargins(4, 2, 4, 2);
    band->setSpacing(0);

    auto *tbrMain = new QToolBar(QStringLiteral("tbrMain"), pnlUst);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setIconSize(QSize(24, 24));
    tbrMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    band->addWidget(tbrMain);
    // The stretch pushes the small toolbars and the representative card to the right edge.
    band->addStretch();

    // Exclusive: checking one main button unchecks the previous one, so the main buttons act like
    // tabs.
    mAnaDugmeler = new QActionGroup(this);
    mAnaDugmeler->setExclusive(true);

    // The main toolbar: each button opens its page; a few do more on the way.
    const struct
    {
        // Object name of the tool button widget.
        const char16_t *dugme;
        // Object name of the action when it differs from the button's; nullptr uses the button
        // name for both.
        const char16_t *eylem;
        const char16_t *metin;
        const char16_t *ikon;
        // Object name of the page the button opens; nullptr when the button's own handler picks
        // the page.
        const char16_t *sayfa;
        // Hidden at start; the settings row, the user type or the permissions show it later.
        bool gizli;
        // Own handler that replaces the default page opening.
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
        {u"btnKatalog", nullptr, u"Kataloglar", u"accessories-dictionary", u"tabKatalog", false, nullptr},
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
        // Only buttons with a page enter this map, so sayfaDegisti can press the right button when
        // an area opens a page by itself.
        if (d.sayfa)
            mSayfaDugmeleri.insert(QString::fromUtf16(d.sayfa), action);
        if (d.tikla) {
            // A button with a handler is wired only to that handler; btnFinans therefore opens its
            // page through btnFinansClick, not the generic lambda.
            connect(action, &QAction::triggered, this, d.tikla);
        } else {
            const QString sayfaAdi = QString::fromUtf16(d.sayfa);
            // The page name is copied into the lambda because the table is gone after this method;
            // the page itself is looked up on every click.
            connect(action, &QAction::triggered, this, [this, action, sayfaAdi] { mAlan->sayfaAc(action, sayfa(sayfaAdi)); });
        }
    }
    // The search button starts pressed.
    eylem(QStringLiteral("btnArama"))->setChecked(true);

    // Three small toolbars on the right, pictures only with the caption as hint, so that the
    // main toolbar keeps its room; their buttons do not take part in the radio group.
    const struct
    {
        // Index into sagAraclar: 0 help, 1 user, 2 customer.
        int arac;
        const char16_t *dugme;
        const char16_t *eylem;
        const char16_t *metin;
        const char16_t *ikon;
        void (TfrmListeMain::*tikla)();
    } sagDugmeler[] = {
        {0, u"btnHelp", nullptr, u"Hakkında", u"help-about", &TfrmListeMain::Hakkinda},
        {1, u"btnPasswordChange", nullptr, u"Şifre Değiştir", u"dialog-password", &TfrmListeMain::SifreDegistir},
        // The follow-list area connects it to its check.
        {1, u"btnTakipDenetle", nullptr, u"Takip Listesi Denetle", u"appointment-soon", nullptr},
        {1, u"RzToolButton1", nullptr, u"Kısayol Tuşları", u"preferences-desktop-keyboard-shortcuts", &TfrmListeMain::KisayolTuslari},
        {2, u"btnCariRehber", u"ackCariSecim", u"Cari Rehber", u"address-book-new", &TfrmListeMain::CariSecim},
        {2, u"btnMusteriBilgi", nullptr, u"Müşteri Bilgileri", u"user-info", &TfrmListeMain::MusteriBilgi},
    };
    const QString araclar[] = {QStringLiteral("tbrYardim"), QStringLiteral("tbrKullanici"), QStringLiteral("tbrCari")};
    // Sized from araclar so the arac indices of the table match the toolbars.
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
    // These actions are neither checkable nor in mAnaDugmeler, so clicking them leaves the pressed
    // main button as it is.
    for (const auto &d : sagDugmeler) {
        QAction *action = dugmeEkle(sagAraclar[d.arac], d.dugme, d.eylem, d.metin, d.ikon);
        // An entry without a handler (btnTakipDenetle) is wired elsewhere through
        // takipDenetleEylemi.
        if (d.tikla)
            connect(action, &QAction::triggered, this, d.tikla);
    }
    // The representative's card, filled once per run after the server settings.
    mGrpTemsilci = new TemsilciKutusu(pnlUst);
    mGrpTemsilci->setObjectName(QStringLiteral("grpTemsilci"));
    // Stays hidden until it is loaded.
    mGrpTemsilci->hide();
    band->addSpacing(6);
    band->addWidget(mGrpTemsilci);
    // Customer selection waits until start-up knows the user is allowed to.
    QAction *cariSecim = eylem(QStringLiteral("ackCariSecim"));
    cariSecim->setEnabled(false);
    cariSecim->setVisible(false);
    // Only KullaniciTipiEkleri shows it again, for representatives.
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
    // The customer name is drawn 25 % larger; a 10 pt font becomes 12.5 pt.
    kalin.setPointSizeF(kalin.pointSizeF() * 1.25);
    mLblMusteriAdi->setFont(kalin);
    auto *lblPlasiyerAdi = new QLabel(pnlMusteriAdi);
    lblPlasiyerAdi->setObjectName(QStringLiteral("lblPlasiyerAdi"));
    // mAktifSure starts at 0:00, so the label first reads 00:00:00.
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
    // The vertical layout of merkez is the one that the work area and altBantEkle later append to.
    setCentralWidget(merkez);
}

QAction *TfrmListeMain::dugmeEkle(QToolBar *arac, const char16_t *dugme, const char16_t *eylemAdi,
                                  const char16_t *metin, const char16_t *ikon)
{
    // The action carries the action's name where the window has one, the button the button's.
    auto *action = new QAction(QIcon::fromTheme(QString::fromUtf16(ikon)), QString::fromUtf16(metin), this);
    // For example the basket entry gives an action named "ackSepet" on a button named "btnSepet",
    // and eylem("ackSepet") finds that action.
    action->setObjectName(QString::fromUtf16(eylemAdi ? eylemAdi : dugme));
    arac->addAction(action);
    // The toolbar made a tool button for the action; naming it lets style sheets and lookups reach
    // the button separately from the action.
    arac->widgetForAction(action)->setObjectName(QString::fromUtf16(dugme));
    return action;
}

void TfrmListeMain::durumCubugunuOlustur()
{
    auto *stBarMain = new QStatusBar(this);
    stBarMain->setObjectName(QStringLiteral("StBarMain"));
    for (const DurumPaneli &p : kDurumPanelleri) {
        auto *panel = new QLabel(QString::fromUtf16(p.metin), stBarMain);
        panel->setObjectName(QString::fromUtf16(p.ad));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Only panels with a width get a fixed size; stPrgBilgi is left free.
        if (p.genislik > 0)
            panel->setFixedWidth(p.genislik);
        // Stretch 1 for the free panel makes it fill what the five fixed panels leave.
        stBarMain->addWidget(panel, p.genislik > 0 ? 0 : 1);
    }
    setStatusBar(stBarMain);
}

void TfrmListeMain::kisayollariOlustur()
{
    // The window's own keys; the pages bring theirs.
    const struct
    {
        const char16_t *eylem;
        const char16_t *metin;
        // ackCariSecim carries two key sequences; either one triggers it.
        QList<QKeySequence> tuslar;
        // The text shown in the key list, written by hand because an action can hold more than one
        // sequence.
        const char16_t *tusMetni;
        // Keys that only representatives have; KisayolTuslari lists them only for a
        // representative.
        bool plasiyer;
    } kisayollar[] = {
        {u"ackSepet", u"Sepet", {Qt::CTRL | Qt::Key_S}, u"Ctrl+S", false},
        {u"ackCariSecim", u"Cari seçimi", {Qt::CTRL | Qt::Key_F1, Qt::CTRL | Qt::Key_1}, u"Ctrl+F1 / Ctrl+1", true},
        {u"btnMusteriBilgi", u"Müşteri bilgileri", {Qt::CTRL | Qt::Key_X}, u"Ctrl+X", true},
    };
    // The work area's shortcuts come first in the general list, their keys in the platform's
    // native text.
    for (QAction *action : mAlan->kisayollariYerlestir(this))
        mGenelTuslar.append({action->shortcut().toString(QKeySequence::NativeText), action->text()});
    for (const auto &k : kisayollar) {
        // Overwrites whatever shortcuts the action had with the table's keys.
        eylem(QString::fromUtf16(k.eylem))->setShortcuts(k.tuslar);
        (k.plasiyer ? mPlasiyerTuslari : mGenelTuslar).append({QString::fromUtf16(k.tusMetni), QString::fromUtf16(k.metin)});
    }
}

void TfrmListeMain::hataYakalayiciyiKur()
{
    HataYakalayici::Baglam baglam;
    baglam.anaPencere = this;
    // Both lambdas read mUser when an error is reported, so the report names the customer current
    // at that moment, not at set-up.
    baglam.cariKodu = [this] { return mUser.CariKodu; };
    baglam.cariAdi = [this] { return mUser.Cariisim; };
    baglam.versiyon = programVersiyonu();
    baglam.beklemeyiKapat = [this] { beklemeGizle(); };
    baglam.baglantiKontrol = [this] { BaglantiKontrol(); };
    baglam.programiBitir = [this] { programiBitir(); };
    mHataYakalayici = std::make_unique<HataYakalayici>(mProps, std::move(baglam));
    // When qApp is not a B2bApplication the handler is built but not registered with the
    // application.
    if (auto *uygulama = qobject_cast<B2bApplication *>(qApp))
        uygulama->setHataYakalayici(mHataYakalayici.get());
}

// ---------------------------------------------------------------------------------------
// Start-up

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // showEvent runs on every show; the flag makes the start-up sequence run once per window.
    if (mGosterildi)
        return;
    mGosterildi = true;
    // After the window is on screen, so that modal windows of the start-up lie above it.
    QTimer::singleShot(0, this, [this] { BaslangicSirasi::calistir(*this, mDurum); });
}

void TfrmListeMain::girisYap()
{
    // The login check is local; only its connection identifier is kept, and only after a
    // successful login.
    GirisDenetimi denetim(mProps, db(), mUser);
    TfrmGirisEkrani giris(mProps, denetim, mKurulum, mDurum, mPreloader, this);
    // The login screen loads the customer through this window, so the name bar and status panels
    // are filled at login.
    giris.setMusteriYukle([this](const QString &cariKodu) { return MusteriYukle(cariKodu); });
    giris.setGuncelleme([this] { return mAlanlar->surum().giristeGuncelle(); });
    // Blocks until the login screen closes; its result arrives through mDurum.GirisBasarili.
    giris.exec();
    if (mDurum.GirisBasarili)
        mBaglantiId = denetim.baglantiId();
}

void TfrmListeMain::zorunluSifreDegisimi()
{
    // A forced change uses the same dialog as the toolbar, with true where the button passes
    // false.
    if (mDurum.SifreDegistirmeZorunlu)
        TfrmUserPasswordChange(db(), mUser, true, this).exec();
}

void TfrmListeMain::sunucuMesajlariniYukle()
{
    mAlanlar->icerik().girisMesajiGoster();
}

// The server's settings row; a failing column stops here and the error handler takes over,
// so the remaining start-up steps are left out.
void TfrmListeMain::sunucuAyarlariniYukle()
{
    bool satirVar = false;
    try {
        // Fills mAyarEtkileri and reports whether the server had a settings row.
        satirVar = SunucuAyarlari(db(), mProps, mAyarEtkileri);
    } catch (const std::exception &) {
        // What was read before the failing column still acts on the window.
        AyarEtkileriniUygula(mAyarEtkileri);
        throw;
    }
    // Without a row the effects are not applied, so the hidden buttons and panels stay as the
    // constructor built them.
    if (satirVar)
        AyarEtkileriniUygula(mAyarEtkileri);
    // The user type's additions apply whether or not the row existed.
    KullaniciTipiEkleri();
    // The representative card loads with the current user's representative code.
    mGrpTemsilci->yukle(db(), mUser.CariPlasiyerKodu);
}

void TfrmListeMain::AyarEtkileriniUygula(const AyarEtkileri &etkiler)
{
    QAction *teccat = eylem(QStringLiteral("btnTaccat"));
    // The catalogue button has an empty caption in the toolbar table; both its visibility and its
    // caption come from the row.
    teccat->setVisible(etkiler.ISKATALOG);
    teccat->setText(etkiler.KATALOG_NAME);
    findChild<QLabel *>(QStringLiteral("stPrgBilgi"))->setText(etkiler.PRG_BILGI);
    findChild<QWidget *>(QStringLiteral("pnlMusteriAdi"))->setVisible(etkiler.MUSTERIISIM);
    // The campaign button follows the local properties, not the settings row.
    eylem(QStringLiteral("btnKampanya"))->setVisible(mProps.KampanyaSekmesi);
    eylem(QStringLiteral("btnIade"))->setVisible(etkiler.IADE_AKTIF);
    // Every page gets the same effects, so pages keep their own rules for them.
    mAlan->herBirine([&etkiler](KabukSayfasi &s) { s.ayarlariUygula(etkiler); });
}

// What the user type adds whatever the settings row held.
void TfrmListeMain::KullaniciTipiEkleri()
{
    // For user type 2 the sales-support button shows, and the approval and payment timers start
    // only when the user wants those notices.
    if (mUser.KullaniciTipi == 2) {
        eylem(QStringLiteral("btnSatisDestek"))->setVisible(true);
        if (mUser.SiparisMessage)
            mTmrSiparisOnay->start();
        if (mUser.PosMessage)
            mTimerPos->start();
    }
    // Representatives get their page button and the customer information button, both hidden until
    // now.
    if (mUser.plasiyerMi()) {
        eylem(QStringLiteral("btnPlasiyer"))->setVisible(true);
        QAction *musteriBilgi = eylem(QStringLiteral("btnMusteriBilgi"));
        musteriBilgi->setEnabled(true);
        musteriBilgi->setVisible(true);
    }
}

void TfrmListeMain::cariSecimi()
{
    QAction *cariSecim = eylem(QStringLiteral("ackCariSecim"));
    if (mUser.plasiyerMi()) {
        // A representative must pick a customer at start-up, so the selection is opened at once.
        cariSecim->setEnabled(true);
        cariSecim->setVisible(true);
        QString cariKodu;
        TRehber::RehberCreate(db(), TRehberListType::rbCari, true, cariKodu, CariSorgulari::plasiyerKisitlari(mUser), this);
        // Without a customer the representative cannot work: the program ends.
        if (cariKodu.isEmpty() || !MusteriYukle(cariKodu))
            mDurum.GirisBasarili = false;
        return;
    }
    // With several accounts allowed, the selection button appears only when more than one account
    // is linked; a count of 1 keeps it hidden and disabled.
    if (mProps.CokluCari) {
        const bool birdenFazla = CariSorgulari::bagliHesapSayisi(db(), mUser.AyniCari) > 1;
        cariSecim->setEnabled(birdenFazla);
        cariSecim->setVisible(birdenFazla);
    }
}

void TfrmListeMain::programPasifKontrol()
{
    ProgramAktifMi();
}

void TfrmListeMain::sayfalariHazirla()
{
    // The representative codes are loaded once per run for the report choice lists.
    mPlasiyerListesi = CariSorgulari::plasiyerKodlari(db());
    // The first presence registration of the session.
    AppUserKontrol();
    // The follow-list check starts only once the pages are ready.
    mTmrTakipListesi->start();
}

void TfrmListeMain::izgaraAyarlariniYukle()
{
    mAlan->herBirine([](KabukSayfasi &s) { s.kullaniciAyarlariniYukle(); });
    // The company name becomes the window title.
    setWindowTitle(mProps.Company);
}

void TfrmListeMain::firmaAyarlari()
{
    mAlan->herBirine([this](KabukSayfasi &s) { s.firmaGorunumuUygula(*this); });
    // The due-date check runs for the customer current after login and selection.
    VadeKontrol(db(), mProps, mUser.CariKodu);
}

void TfrmListeMain::kullaniciIzinleriVeKilitler()
{
    if (!mUser.plasiyerMi()) {
        // Permissions are read for the current customer and terminal; an empty result leaves the
        // pages as they are.
        mYetkiler = YetkiYukle(db(), mUser, mUser.CariKodu, mUser.TerninalNo);
        if (mYetkiler)
            YetkileriUygula(*mYetkiler);
        // The invoice lock message shows only with the lock switched on and a user status of "B".
        if (mProps.FaturaKilit && mUser.Durumu == QLatin1String("B"))
            MesajGoster(mProps.FaturaMesaj, MesajTuru::Dikkat);
        return;
    }
    // Representatives have no customer permissions; each page gets nullptr.
    mAlan->herBirine([](KabukSayfasi &s) { s.izinleriUygula(nullptr); });
    KilitMesaji();
}

void TfrmListeMain::ozelYaslandirmaGoster()
{
    if (mProps.OzelYaslandirma)
        CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabYaslandirmaHesaplama")), true);
}

void TfrmListeMain::varlikDenetiminiBaslat()
{
    // Presence runs only when the database is not hosted; the same check guards AppUserKontrol.
    if (!mProps.TarvoHost())
        mData.tmrKontrol().start();
}

void TfrmListeMain::surumKontrol()
{
    // A failed update ends start-up through the cleared login flag.
    if (!mAlanlar->surum().baslangictaGuncelle())
        mDurum.GirisBasarili = false;
}

void TfrmListeMain::periyodikIsleriBaslat()
{
    auto *modal = new ModalWatcher(this);
    // Each modal window dims the background when the setting asks for it; its end always hides the
    // background.
    connect(modal, &ModalWatcher::modalBegin, this, [this] {
        if (mProps.EkrarKarartma)
            mArkaplan.goster(*this);
    });
    connect(modal, &ModalWatcher::modalEnd, &mArkaplan, &QWidget::hide);
    mAlan->herBirine([](KabukSayfasi &s) { s.baslangicTamamlandi(); });
    // Set last, after every page has heard that start-up is complete.
    mBaslangicBitti = true;
}

void TfrmListeMain::baslangictanCik()
{
    close();
}

void TfrmListeMain::programiBitir()
{
    // The flag is cleared before the close, so the close sequence runs with the session marked as
    // ended.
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
    // Ignored by default, so every early return below keeps the window open.
    event->ignore();
    try {
        if (!KapanisSirasi::kapatilabilir(*this, mDurum, mProps))
            return;
    } catch (const std::exception &e) {
        // A failing logout abandons the close; the error handler decides what follows (a
        // lost connection that cannot be restored ends the program from there).
        mHataYakalayici->yakala(this, e);
        return;
    }
    // mKapandi is set only after the close steps, so a later close request, such as a queued
    // programiBitir, is accepted without running them again.
    KapanisSirasi::kapat(*this);
    mKapandi = true;
    event->accept();
}

int TfrmListeMain::sepetUrunSayisi()
{
    // Returns 0 until the basket has given its counter.
    return mSepetUrunSayisi ? mSepetUrunSayisi() : 0;
}

void TfrmListeMain::sepetiGoster()
{
    // Goes through the basket button's own lambda, so the basket opens exactly as on a click.
    eylem(QStringLiteral("ackSepet"))->trigger();
}

void TfrmListeMain::cikisBildir()
{
    // Sent only with an open connection and a login identifier; without a successful login there
    // is none.
    if (db().isOpen() && mBaglantiId)
        b2b::cikisBildir(db(), *mBaglantiId);
}

void TfrmListeMain::isleriDurdur()
{
    // Presence stops before the client disconnects, so the timer cannot register it again.
    mData.tmrKontrol().stop();
    mData.TCPClient().kes();
    for (QTimer *timer : {mTmrTakipListesi, mTmrSiparisOnay, mTimerPos})
        timer->stop();
    // tmrAktif is not among these; it stops with the application state.
    mAlan->herBirine([](KabukSayfasi &s) { s.kapaniyor(); });
}

void TfrmListeMain::baglantiyiKapat()
{
    db().close();
}

// ---------------------------------------------------------------------------------------
// Window events

void TfrmListeMain::tmrAktifTimer()
{
    // QTime wraps at midnight: 23:59:59 plus one second reads 00:00:00.
    mAktifSure = mAktifSure.addSecs(1);
    mLblAktifSure->setText(mAktifSure.toString(QStringLiteral("hh:mm:ss")));
}

bool TfrmListeMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only wheel events are examined; every other event passes through untouched.
    if (event->type() == QEvent::Wheel)
        return FormMouseWheel(watched, static_cast<QWheelEvent *>(event));
    return false;
}

bool TfrmListeMain::FormMouseWheel(QObject *watched, QWheelEvent *event)
{
    // The wheel goes to a view's viewport; only table views of this window scroll by steps.
    auto *viewport = qobject_cast<QWidget *>(watched);
    // A watched object that is not a widget, or belongs to a dialog or another window, keeps the
    // normal wheel handling.
    if (!viewport || viewport->window() != this)
        return false;
    auto *tablo = qobject_cast<QTableView *>(viewport->parentWidget());
    // The wheel must land on the table's own viewport, not on a header or another child.
    if (!tablo || tablo->viewport() != viewport)
        return false;
    const QPoint delta = event->angleDelta();
    // A sideways tilt is no vertical step.
    if (delta.y() == 0 && delta.x() != 0)
        return false;
    // A notch toward the user gives y = -120 and moves one row down; +120 moves one row up; y = 0
    // with x = 0 also counts as down.
    tablo->verticalScrollBar()->triggerAction(delta.y() <= 0 ? QAbstractSlider::SliderSingleStepAdd
                                                             : QAbstractSlider::SliderSingleStepSub);
    // Consuming the event stops the view's own scrolling, which would move several rows per notch.
    return true;
}

// The pages heard of the change already; what remains is the window's own.
void TfrmListeMain::sayfaDegisti(QWidget *gosterilen)
{
    const QString ad = gosterilen->objectName();
    // A page opened by its area presses its own button.
    if (QAction *dugme = mSayfaDugmeleri.value(ad))
        dugme->setChecked(true);
    // Returning to search checks the program's status only after a successful login.
    if (ad == QLatin1String("tabArama")) {
        if (mDurum.GirisBasarili)
            ProgramAktifMi();
    } else if (ad == QLatin1String("tabSepet")) {
        ProgramAktifMi();
    } else if (ad == QLatin1String("tabStok")) {
        // The stock page always opens on the "today's arrivals" report, whichever inner page was
        // shown before.
        QWidget *ilkRapor = sayfa(QStringLiteral("tabBugunGirenler"));
        CalismaAlani::sahipSayfaKontrolu(ilkRapor)->setCurrentWidget(ilkRapor);
    }
}

// ---------------------------------------------------------------------------------------
// Toolbar buttons

void TfrmListeMain::btnFinansClick()
{
    QWidget *cariHareket = sayfa(QStringLiteral("tabCariHareket"));
    // Finance opens on account movements when that inner page is visible for the user, otherwise
    // on bank accounts.
    mAlan->sayfaAc(eylem(QStringLiteral("btnFinans")), sayfa(QStringLiteral("tabFinans")),
                   CalismaAlani::icSayfaGorunur(cariHareket) ? cariHareket : sayfa(QStringLiteral("tabBankaHesaplari")));
}

void TfrmListeMain::btnOemFiyatlarClick()
{
    // The web variant or the local price page, chosen by WebOem.
    mAlan->sayfaAc(eylem(QStringLiteral("btnOemFiyatlar")),
                   sayfa(mProps.WebOem ? QStringLiteral("tabOemWeb") : QStringLiteral("TabOemFiyatlar")));
}

void TfrmListeMain::btnSanalPosClick()
{
    // A company switch picks the transactions page or the receipts page as the first inner page.
    const bool islem = mProps.ozelFirma(QStringLiteral("SanalPosIslem"));
    mAlan->sayfaAc(eylem(QStringLiteral("btnSanalPos")), sayfa(QStringLiteral("tabSanalPOS")),
                   sayfa(islem ? QStringLiteral("tabSanalPosIslem") : QStringLiteral("tabPosMakbuzlari")));
}

void TfrmListeMain::KisayolTuslari()
{
    // Non-representatives get an empty list in place of the representative keys.
    TfrmTusBilgisi(mGenelTuslar, mUser.plasiyerMi() ? mPlasiyerTuslari : QList<TfrmTusBilgisi::Satir>(), this).exec();
}

void TfrmListeMain::Hakkinda()
{
    // Falls back to the application's name when no company name is set.
    const QString ad = mProps.Company.isEmpty() ? QCoreApplication::applicationName() : mProps.Company;
    QMessageBox::about(this, QStringLiteral("Hakkında"),
                       QStringLiteral("%1\nB2B sipariş programı\nSürüm %2").arg(ad, programVersiyonu()));
}

void TfrmListeMain::CariSecim()
{
    // Pages hear that a selection begins before the connection check, even when that check then
    // ends the program.
    mAlan->herBirine([](KabukSayfasi &s) { s.cariSecimiBasliyor(); });
    // On false BaglantiKontrol has already shown its message and ended the program.
    if (!BaglantiKontrol())
        return;
    QString cariKodu;
    if (mUser.plasiyerMi()) {
        TRehber::RehberCreate(db(), TRehberListType::rbCari, false, cariKodu, CariSorgulari::plasiyerKisitlari(mUser), this);
        if (!cariKodu.isEmpty())
            MusteriYukle(cariKodu);
        // Cancelling keeps the customer, but the warnings come again.
        KilitMesaji();
        VadeKontrol(db(), mProps, mUser.CariKodu);
        ozelYaslandirmaGoster();
        return;
    }
    // Without several accounts allowed, a customer login cannot change its account.
    if (!mProps.CokluCari)
        return;
    // The search is limited to accounts linked to the user.
    TRehber::RehberCreate(db(), TRehberListType::rbMusteri, false, cariKodu, {CariSorgulari::bagliHesapKisiti(mUser)}, this);
    if (!cariKodu.isEmpty())
        MusteriYukle(cariKodu);
}

void TfrmListeMain::MusteriBilgi()
{
    TfrmMusteriBilgi(mUser, this).exec();
}

void TfrmListeMain::SifreDegistir()
{
    TfrmUserPasswordChange(db(), mUser, false, this).exec();
}

// ---------------------------------------------------------------------------------------
// Login, connection health and the current customer

bool TfrmListeMain::MusteriYukle(const QString &cariKodu)
{
    // On false the labels and pages are left as they are here.
    if (!mUser.MusteriYukle(db(), cariKodu))
        return false;
    // EkBilgi is appended to every customer name.
    mLblMusteriAdi->setText(mUser.Cariisim + mProps.EkBilgi);
    // Order matches kDurumPanelleri; for a code of "120.01" the first panel reads "Kodu : 120.01".
    const QString degerler[] = {mUser.CariKodu, mUser.Cariisim, QString::number(mUser.TerninalNo), mUser.KosulKodu,
                                mUser.CariTel};
    for (std::size_t i = 0; i < std::size(degerler); ++i) {
        const DurumPaneli &p = kDurumPanelleri[i];
        findChild<QLabel *>(QString::fromUtf16(p.ad))->setText(QString::fromUtf16(p.metin) + degerler[i]);
    }
    // The work area hears of the change only after the window shows the new customer.
    mAlan->cariDegisti();
    return true;
}

bool TfrmListeMain::BaglantiKontrol()
{
    // A failed renewal ends the program after its warning.
    if (!baglantiyiYenile(db())) {
        MesajGoster(kBaglantiKoptuMesaji, MesajTuru::Dikkat);
        programiBitir();
        return false;
    }
    // A lost presence connection is registered again on the same call.
    if (!mData.TCPClient().bagli())
        AppUserKontrol();
    return true;
}

void TfrmListeMain::ProgramAktifMi()
{
    // An empty result means the program is active for this user type; a message means it is not
    // and the program ends.
    const std::optional<QString> mesaj = ProgramPasifMesaji(db(), mUser.KullaniciTipi);
    if (!mesaj)
        return;
    MesajGoster(*mesaj, MesajTuru::Dikkat);
    programiBitir();
}

// The one place the permissions act on the window; the pages apply theirs.
void TfrmListeMain::YetkileriUygula(const CariYetkileri &yetkiler)
{
    CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabCariHareket")), yetkiler.HAREKET_GORME);
    CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabSanalPosIslem")), yetkiler.POS_KULLANIM);
    // The virtual-POS button follows the same permission as its transactions page.
    eylem(QStringLiteral("btnSanalPos"))->setVisible(yetkiler.POS_KULLANIM);
    CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabBeklemedekiEvrak")), yetkiler.BEKLEMEVRAK_GORME);
    CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabEnCokSatanlar")), yetkiler.ENCOKSATAN_GORME);
    CalismaAlani::icSayfaGoster(sayfa(QStringLiteral("tabMarkaSatisAnalizi")), yetkiler.REPXPERT_GORME);
    // The window's own pages are set first; each page then applies the permissions itself.
    mAlan->herBirine([&yetkiler](KabukSayfasi &s) { s.izinleriUygula(&yetkiler); });
}

void TfrmListeMain::KilitMesaji()
{
    const QString mesaj = CariSorgulari::kilitMesaji(mUser);
    // An empty message means no lock to report.
    if (!mesaj.isEmpty())
        MesajGoster(mesaj, MesajTuru::Dikkat);
}

void TfrmListeMain::AppUserKontrol()
{
    // Hosted databases take no presence registration.
    if (mProps.TarvoHost())
        return;
    try {
        // The registration line is the main connection's application name.
        mData.TCPClient().kaydol(mProps.ServisHost(), quint16(mProps.VarlikPortu()), db().info().applicationName);
    } catch (const std::exception &) {
        // Presence is best effort: unreadable settings are tried again on the next tick.
    }
}

void TfrmListeMain::tmrKontrolTimer()
{
    // Runs every 60 seconds: a ping while connected, otherwise a new registration.
    if (mData.TCPClient().bagli())
        mData.TCPClient().pingGonder();
    else
        AppUserKontrol();
}

void TfrmListeMain::hizliCariSecildi(const QString &cariKodu)
{
    // The result is not checked; the lock and due-date warnings run for whichever customer is
    // current afterwards.
    MusteriYukle(cariKodu);
    KilitMesaji();
    VadeKontrol(db(), mProps, mUser.CariKodu);
}

} // namespace b2b
