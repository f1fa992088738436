/*
 * Runs the product search page: it owns the criteria panel, the legend, the result grid with its
 * model and the product info panel, and wires the panel's signals and the keyboard actions to its
 * slots. Bul is the main path: it checks permission and criteria, builds the parameters, opens the
 * model with the list or catalogue procedure, moves the focus, writes the search log and adds the
 * search to the history. The search number mAramaNo increases with each search and Clear. The
 * deferred exact-count step uses it to tell whether its result is still the one shown.
 * mSatirIzleniyor keeps the info panel from reading rows while the model is being opened.
 */
#include "aramasayfasi.h"

#include "aramaizgarasi.h"
#include "aramakaydi.h"
#include "aramakriterleri.h"
#include "aramamenusu.h"
#include "aramametinleri.h"
#include "aramapaneli.h"
#include "aramaparametreleri.h"
#include "aramasonucmodeli.h"
#include "firmagorunumu.h"
#include "firmagorunumuuygula.h"
#include "product/gostergeler.h"
#include "product/lejantseridi.h"
#include "product/oemsayfasi.h"
#include "tfrmkolonayar.h"
#include "product/tfrmtedarikcilistesi.h"
#include "secimlisteleri.h"
#include "urunbilgipaneli.h"

#include "core/messageservice.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "ui/common/shelltheme.h"

#include <QAction>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace b2b {

namespace {

// Procedure used in list view; kKatalog is used in catalogue view. katalogGorunumu switches
// between them.
constexpr auto kListe = "ap_Liste";
/** Tenants whose "call us" stock state reads "2 Güne Tedarik", in the picker and the legend. */
const QString kIkiGuneTedarik = QStringLiteral("StokDurumuIkiGuneTedarik");
constexpr auto kKatalog = "ap_ListeNew";

/** Enables "Bul" and hides the wait window however the search ends. */
class AramaSonu
{
public:
    // Disables Bul for the lifetime of the guard. The destructor re-enables it and calls the hide
    // function on every exit from Bul, including early returns before the wait window was shown,
    // and exceptions.
    AramaSonu(AramaPaneli &panel, const std::function<void()> &beklemeGizle)
        : mPanel(panel)
        , mBeklemeGizle(beklemeGizle)
    {
        mPanel.setBulEtkin(false);
    }
    ~AramaSonu()
    {
        mPanel.setBulEtkin(true);
        mBeklemeGizle();
    }

private:
    AramaPaneli &mPanel;
    const std::function<void()> &mBeklemeGizle;
};

} // namespace

// The context is moved in and supplies the database, user, properties and the window callbacks
// used throughout.
AramaSayfasi::AramaSayfasi(AramaBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , mBaglam(std::move(baglam))
{
    setObjectName(QStringLiteral("pnlStokListesi"));
    olustur();
}

AramaSayfasi::~AramaSayfasi() = default;

void AramaSayfasi::olustur()
{
    mPanel = new AramaPaneli(mBaglam.db);
    mLejant = new LejantSeridi;
    // The hints share the legend's current "call us" text. FirmaGorunumu replaces it on both when
    // a tenant changes the wording.
    mIpuclari = std::make_unique<UrunIpuclari>(mBaglam.db, mBaglam.user, mBaglam.props, Izgara::Arama,
                                               mLejant->arayinizMetni());
    mModel = new AramaSonucModeli(mBaglam.db, *mIpuclari, mBaglam.props, mBaglam.etkiler, this);
    mIzgara = new AramaIzgarasi(*mModel, mBaglam.props);
    mBilgiPaneli = new UrunBilgiPaneli;
    mBilgiPaneli->hide();

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    duzen->addWidget(mLejant);
    duzen->addWidget(mIzgara, 1);
    duzen->addWidget(mBilgiPaneli);

    // The design layout first, then the widths this workstation remembers.
    mIzgara->uygula(mDuzen);
    // Widths are stored per company branch, and genislikleriKaydet writes them back under the same
    // key.
    mIzgara->genislikleriYukle(mBaglam.props.CompanyBr());

    connect(mPanel, &AramaPaneli::bulIstendi, this, &AramaSayfasi::Bul);
    connect(mPanel, &AramaPaneli::temizleIstendi, this, &AramaSayfasi::Temizle);
    connect(mPanel, &AramaPaneli::oncekiIstendi, this, &AramaSayfasi::Onceki);
    connect(mPanel, &AramaPaneli::gorunumIstendi, this, &AramaSayfasi::GorunumDegistir);
    connect(mPanel, &AramaPaneli::firsatIstendi, this, &AramaSayfasi::FirsatUrunleri);
    connect(mIzgara, &AramaIzgarasi::gecerliSatirDegisti, this, &AramaSayfasi::satirDegisti);

    mMenu = new AramaMenusu(*this, mBaglam);
    connect(mPanel, &AramaPaneli::tedarikciListesiIstendi, this, &AramaSayfasi::TedarikciListesi);

    // Enter on the OEM page adds the focused product of the result, as on the grid.
    mOemSayfasi = new OemSayfasi(mBaglam.db);
    // Filtering the OEM grid lets Enter there add to the cart before the page's Enter shortcut can
    // take it.
    mOemSayfasi->izgara().installEventFilter(this);
    connect(mOemSayfasi, &OemSayfasi::gosterildi, this, &AramaSayfasi::oemSayfasiGosterildi);

    // Enter is the search's default button: it acts only on the search's own work page, so
    // that other pages' grids and editors keep their own Enter.
    kisayol(QStringLiteral("actBul"), QStringLiteral("Bul"), {Qt::Key_Return, Qt::Key_Enter}, &AramaSayfasi::Bul)
        ->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    kisayol(QStringLiteral("actTemizle"), QStringLiteral("Temizle"), {Qt::Key_F3}, &AramaSayfasi::Temizle);
    kisayol(QStringLiteral("ackIskonto"), QStringLiteral("Ürün bilgileri aç/kapat"), {Qt::Key_F12},
            &AramaSayfasi::UrunBilgiPaneliAcKapa);
    kisayol(QStringLiteral("ackHizliArama"), QStringLiteral("Hızlı arama"), {Qt::CTRL | Qt::Key_F},
            &AramaSayfasi::hizliArama);
    kisayol(QStringLiteral("ackResimGoster"), QStringLiteral("Resim göster"), {Qt::CTRL | Qt::Key_R},
            &AramaSayfasi::resimGoster);
}

// The action is parented to this page and collected in mKisayollar, not added to any widget here;
// kisayollar hands the list out.
QAction *AramaSayfasi::kisayol(const QString &ad, const QString &metin, const QList<QKeySequence> &tuslar,
                               void (AramaSayfasi::*eylem)())
{
    auto *action = new QAction(metin, this);
    action->setObjectName(ad);
    action->setShortcuts(tuslar);
    connect(action, &QAction::triggered, this, eylem);
    mKisayollar.append(action);
    return action;
}

QList<QAction *> AramaSayfasi::kisayollar()
{
    return mKisayollar;
}

void AramaSayfasi::hizliArama()
{
    mBaglam.sayfayiGoster();
    hizliAramaOdakla();
}

void AramaSayfasi::gosterildi()
{
    hizliAramaOdakla();
}

// A change of account reruns the search when criteria are set and otherwise clears the page; the
// result is always true.
bool AramaSayfasi::cariDegisti(bool)
{
    if (kriterDolu())
        Bul();
    else
        Temizle();
    return true;
}

void AramaSayfasi::ayarlariUygula(const AyarEtkileri &)
{
    ayarlariUygula();
}

void AramaSayfasi::kullaniciAyarlariniYukle()
{
    baslangicYukle();
}

void AramaSayfasi::firmaGorunumuUygula(QWidget &anaPencere)
{
    FirmaGorunumu(&anaPencere);
}

void AramaSayfasi::izinleriUygula(const CariYetkileri *yetkiler)
{
    if (yetkiler)
        cariYetkileriUygula(*yetkiler);
}

void AramaSayfasi::kapaniyor()
{
    genislikleriKaydet();
}

// The catalogue setting can only switch catalogue view on; the info panel follows FIYATSEKMESI
// both ways.
void AramaSayfasi::ayarlariUygula()
{
    const AyarEtkileri &etkiler = mBaglam.etkiler;
    if (etkiler.KATALOG_GORUNUM)
        katalogGorunumu(true);
    mBilgiPaneli->setVisible(etkiler.FIYATSEKMESI);
}

// Captions and the legend are set up first and the pickers filled next. The column keys from the
// database come last, and applying them reapplies the grid layout.
void AramaSayfasi::baslangicYukle()
{
    const TProperties &props = mBaglam.props;
    KolonBasliklari(mDuzen, props);
    mBilgiPaneli->setIskontoBasliklari(props);
    mLejant->setMuadilVarYok(props.MuadilVarYok);
    mLejant->setKampanyaRengi(ShellTheme::fromBgr(props.P_GridKmpColor));
    if (props.DovizVisible)
        mLejant->setDovizKurlari(DovizKuru(mBaglam.db, props.EuroID), DovizKuru(mBaglam.db, props.DolarID));
    mPanel->secimleriYukle();
    mMenu->kullaniciyaGore();
    GetGridValues();
}

// Column visibility from the database overrides the design layout and is pushed to the grid at
// once. Listeners get the same keys through the signal.
void AramaSayfasi::GetGridValues()
{
    const KolonAnahtarlari anahtarlar = KolonAnahtarlari::oku(mBaglam.db, mBaglam.user);
    anahtarlar.uygula(mDuzen, mBaglam.props);
    mIzgara->uygula(mDuzen);
    mBilgiPaneli->setIskontoGorunurlugu(anahtarlar.bilgiPaneli().iskonto);
    emit kolonAnahtarlariOkundu(anahtarlar);
}

// The "2 Güne Tedarik" wording applies even when the branch has no layout profile. The profile set
// is built once, on the first call.
void AramaSayfasi::FirmaGorunumu(QWidget *kok)
{
    if (mBaglam.props.ozelFirma(kIkiGuneTedarik)) {
        const QString metin = QStringLiteral("2 Güne Tedarik");
        mPanel->setAraniyorAciklamasi(metin);
        mLejant->setArayinizMetni(metin);
        mIpuclari->setArayinizMetni(metin);
    }
    static const b2b::FirmaGorunumu gorunumler;
    const FirmaProfili *profil = gorunumler.profil(mBaglam.props.CompanyBr());
    if (!profil)
        return;
    profil->uygula(mDuzen, mBaglam.user);
    // A name the window lacks is a mistake in the configuration: the rest still applies.
    const QStringList bulunmayan = uygula(kok, *profil, mBaglam.user);
    if (!bulunmayan.isEmpty())
        qWarning("layout profile %s: no such item: %s", qPrintable(mBaglam.props.CompanyBr()),
                 qPrintable(bulunmayan.join(QStringLiteral(", "))));
    // The grid is refreshed after the profile changed mDuzen, and the hints take the legend's
    // text, which the profile may have reworded.
    mIzgara->uygula(mDuzen);
    mIpuclari->setArayinizMetni(mLejant->arayinizMetni());
    if (profil->altKategori2Yukle)
        mPanel->altKategori2Yukle();
}

void AramaSayfasi::cariYetkileriUygula(const CariYetkileri &yetkiler)
{
    CariYetkileriUygula(mDuzen, yetkiler);
    mIzgara->uygula(mDuzen);
    mMenu->yetkileriUygula(yetkiler);
}

void AramaSayfasi::resimGoster()
{
    mMenu->resimGoster();
}

void AramaSayfasi::muadilPenceresi(const QString &muadilKod)
{
    mMenu->muadilPenceresi(muadilKod);
}

// With no rows, or no current row, the OEM page is cleared instead of showing a stale product.
void AramaSayfasi::oemSayfasiGosterildi()
{
    const int satir = mIzgara->model().rowCount() > 0 ? mIzgara->gecerliSatir() : -1;
    if (satir < 0) {
        mOemSayfasi->temizle();
        return;
    }
    const AramaSonucModeli &model = mIzgara->model();
    mOemSayfasi->goster(model.deger(satir, QStringLiteral("STOK_KODU")).toString(),
                        model.deger(satir, QStringLiteral("STOK_ADI")).toString());
}

void AramaSayfasi::TedarikciListesi()
{
    // Chosen, cancelled or not even loaded: a supplier in the box is searched for, and a
    // failed load goes on to the program's handler afterwards.
    std::exception_ptr yuklemeHatasi;
    try {
        // Both loading the suppliers and the dialog sit inside the try block, so a DbError from
        // either is held until the search below has run.
        TfrmTedarikciListesi dialog(SecimListeleri::tedarikciler(mBaglam.db), window());
        if (dialog.exec() == QDialog::Accepted)
            mPanel->setMarka(dialog.secilenMarka());
    } catch (const DbError &) {
        yuklemeHatasi = std::current_exception();
    }
    if (!mPanel->kriterler().marka.isEmpty())
        Bul();
    if (yuklemeHatasi)
        std::rethrow_exception(yuklemeHatasi);
}

bool AramaSayfasi::eventFilter(QObject *nesne, QEvent *olay)
{
    // ShortcutOverride is accepted so that the Enter shortcut of Bul does not fire. Only the
    // KeyPress that follows adds the product, and both events are consumed.
    if (nesne == &mOemSayfasi->izgara()
        && (olay->type() == QEvent::ShortcutOverride || olay->type() == QEvent::KeyPress)) {
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            olay->accept();
            if (olay->type() == QEvent::KeyPress)
                mMenu->sepeteEkle();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void AramaSayfasi::genislikleriKaydet() const
{
    mIzgara->genislikleriKaydet(mBaglam.props.CompanyBr());
}

void AramaSayfasi::Bul()
{
    // The permission check comes before the guard, so a refused search does not touch the button
    // or the wait window.
    if (!aramaYetkisiVar(mBaglam.user)) {
        MesajGoster(kAramaYetkisiYok, MesajTuru::Uyari);
        return;
    }
    const AramaSonu son(*mPanel, mBaglam.beklemeGizle);
    mGecmis.sifirla();
    if (!mBaglam.sayfaGorunur()) {
        mBaglam.sayfayiGoster();
        mPanel->hizliAramaOdakla();
    }
    stokListesiniOneGetir();

    const AramaKriterleri kriterler = mPanel->kriterler();
    const QList<AramaParametresi> parametreler =
        aramaParametreleri(kriterler, mBaglam.user, KiraciKurallari::firmaIcin(mBaglam.props));
    // A connection that cannot be restored ends the program: the search stops here.
    if (!mBaglam.props.TarvoHost() && !mBaglam.baglantiKontrol())
        return;
    if (!kriterler.vrtkontrol()) {
        MesajGoster(AramaKriterleri::kKriterYok, MesajTuru::Uyari);
        return;
    }

    mBaglam.beklemeGoster();
    // Opening resets the model and may move the current row. Until it finishes, satirDegisti
    // returns early, and the flag is restored before any error is rethrown.
    mSatirIzleniyor = false;
    // A new number makes any pending exact-count step from an earlier search log its estimate
    // instead.
    ++mAramaNo;
    try {
        mModel->ac(mListeProseduru, parametreler);
    } catch (...) {
        mSatirIzleniyor = true;
        throw;
    }
    mSatirIzleniyor = true;
    const int satirSayisi = mModel->sonuc().toplam();
    // A result with no rows clears the info panel and returns focus to quick search. The warning
    // is shown only when sonucYokMesaji finds a reason.
    if (satirSayisi == 0) {
        mBilgiPaneli->temizle();
        const QString mesaj = sonucYokMesaji(kriterler);
        if (!mesaj.isEmpty())
            MesajGoster(mesaj, MesajTuru::Uyari);
        mPanel->hizliAramaOdakla();
    } else {
        mIzgara->tablo().setFocus();
        satirDegisti();
    }
    if (mModel->sonuc().tahmini()) {
        // The first page shows with the estimate; the exact count follows once it is painted.
        QTimer::singleShot(0, this, [this, kriterler, aramaNo = mAramaNo, tahmin = satirSayisi] {
            kesinSayiyaGec(kriterler, aramaNo, tahmin);
        });
    } else {
        aramaKaydiYaz(kriterler, satirSayisi);
    }
    // Searches for a substitute are not stored in the history.
    if (kriterler.muadil.isEmpty())
        mGecmis.ekle(GecmisKaydi::kriterlerden(kriterler));
}

// Every search writes one log entry: the exact count when it can be had, otherwise the estimate.
// For example, search 5 shows an estimate of 500, then Clear raises mAramaNo to 6 before the timer
// fires, so 500 is logged.
void AramaSayfasi::kesinSayiyaGec(const AramaKriterleri &kriterler, int aramaNo, int tahmin)
{
    // A later search or Clear replaced the result meanwhile: the log keeps the figure shown.
    if (aramaNo != mAramaNo) {
        aramaKaydiYaz(kriterler, tahmin);
        return;
    }
    try {
        mModel->toplamiKesinlestir();
    } catch (...) {
        aramaKaydiYaz(kriterler, tahmin);
        throw;
    }
    aramaKaydiYaz(kriterler, mModel->sonuc().toplam());
}

// Walks up to the first QTabWidget ancestor and makes this page's direct parent its current tab.
void AramaSayfasi::stokListesiniOneGetir()
{
    // The inner page holding this one ("Stok Listesi") comes before the OEM-number page.
    for (QWidget *ust = parentWidget(); ust; ust = ust->parentWidget()) {
        if (auto *icSayfalar = qobject_cast<QTabWidget *>(ust)) {
            icSayfalar->setCurrentWidget(parentWidget());
            return;
        }
    }
}

void AramaSayfasi::aramaKaydiYaz(const AramaKriterleri &kriterler, int satirSayisi)
{
    AramaKaydi::olustur(kriterler, mBaglam.user, satirSayisi, mBaglam.aktifSure(), mBaglam.loginId()).yaz(mBaglam.db);
}

void AramaSayfasi::Temizle()
{
    mPanel->temizle();
    // Raising the number also makes a pending exact-count step log its estimate, since the result
    // it belonged to is closed here.
    ++mAramaNo;
    mModel->kapat();
    mBilgiPaneli->temizle();
    mBaglam.sayfayiGoster();
    mPanel->hizliAramaOdakla();
    mGecmis.sifirla();
}

void AramaSayfasi::Onceki()
{
    mPanel->gecmistenYaz(mGecmis.onceki());
}

void AramaSayfasi::GorunumDegistir()
{
    if (!kriterDolu()) {
        MesajGoster(AramaKriterleri::kKriterYok, MesajTuru::Uyari);
        return;
    }
    // The view is switched first, so that Bul already uses the other procedure and the button
    // shows the view it will switch back to.
    katalogGorunumu(!mKatalog);
    Bul();
}

void AramaSayfasi::katalogGorunumu(bool katalog)
{
    mKatalog = katalog;
    mIzgara->setKatalogGorunumu(katalog);
    mPanel->setGorunumMetni(katalog ? QStringLiteral("Liste Görünüm") : QStringLiteral("Katalog Görünüm"));
    mListeProseduru = QLatin1String(katalog ? kKatalog : kListe);
}

void AramaSayfasi::FirsatUrunleri()
{
    Temizle();
    // The group code "E" goes out as the opportunity filter through the tenant rules in
    // aramaParametreleri. Temizle runs first, so no other criteria narrow the result.
    mPanel->setGrupKodu(QStringLiteral("E"));
    // A failed search must not leave later searches restricted to the opportunity products.
    const auto bosalt = qScopeGuard([this] { mPanel->setGrupKodu(QString()); });
    Bul();
}

bool AramaSayfasi::kriterDolu() const
{
    return mPanel->kriterler().vrtkontrol();
}

// An unknown supplier name leaves the supplier picker blank, and the search still runs on the
// text.
void AramaSayfasi::bannerAramasi(const QString &metin, const QString &marka)
{
    mPanel->setHizliArama(metin);
    mPanel->setMarka(marka);
    Bul();
}

void AramaSayfasi::aramaKutulariniTemizle()
{
    mPanel->setHizliArama(QString());
    mPanel->setMarka(QString());
}

// The panel is toggled before satirDegisti, because satirDegisti fills it only while it is
// visible.
void AramaSayfasi::UrunBilgiPaneliAcKapa()
{
    mBilgiPaneli->setVisible(mBilgiPaneli->isHidden());
    satirDegisti();
}

void AramaSayfasi::hizliAramaOdakla()
{
    mPanel->hizliAramaOdakla();
}

// Returns early while a search is opening, when no row is current, or while the panel is hidden.
// The row's fields are read through the model on demand.
void AramaSayfasi::satirDegisti()
{
    const int satir = mIzgara->gecerliSatir();
    if (!mSatirIzleniyor || satir < 0 || mBilgiPaneli->isHidden())
        return;
    mBilgiPaneli->satirGoster([this, satir](const QString &alan) { return mModel->deger(satir, alan); });
    mBilgiPaneli->bilgiOku(mBaglam.db, mModel->deger(satir, QStringLiteral("STOK_KODU")).toString());
}

void AramaSayfasi::KolonAyarlari()
{
    TfrmKolonAyar dialog(mBaglam.db, mBaglam.user, mBaglam.props, window());
    // A saved column setup reloads the column keys at once, while the dialog is still open.
    connect(&dialog, &TfrmKolonAyar::kaydedildi, this, &AramaSayfasi::GetGridValues);
    dialog.exec();
}

} // namespace b2b
