/*
 * Builds the pop-up menu of the search grid and routes each row command to a detail dialog or to a
 * new search on the page. Actions are made through eylem, which names each one, connects its slot
 * and, when it has a key, attaches it to the grid as a widget shortcut. Enter and double clicks
 * arrive through AramaIzgarasi's signals. Row commands take the focused row from satir and read
 * fields by name from the model. Equivalent and complementary searches set a one-off panel value,
 * run the page's search and clear the value again.
 */
#include "aramamenusu.h"

#include "aramaizgarasi.h"
#include "aramapaneli.h"
#include "aramasayfasi.h"
#include "aramasonucmodeli.h"
#include "satireylemi.h"
#include "product/tfrmcaristokhareket.h"
#include "basket/tfrmmuadil.h"
#include "product/tfrmmusterisiparisbakiye.h"
#include "product/tfrmstokhareket.h"
#include "product/tfrmstokresim.h"
#include "product/tfrmstoksepetlistesi.h"
#include "product/tfrmtamamlayici.h"

#include "core/cariyetkileri.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "ui/common/excelaktar.h"
#include "ui/common/shelltheme.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>

namespace b2b {

namespace {

/** Tenants whose movement lists leave out the VAT-included and currency prices. */
const QString kDovizKolonlariGizli = QStringLiteral("StokHareketDovizKolonlariGizli");

// The user type compared with KullaniciTipi; only this type sees "Excel'e Aktar".
constexpr int kOfisPersoneli = 2;

// Maps a grid column's component name to the kind of column double-clicked; every other name is
// Diger.
TiklananKolon kolonTuru(const QString &kolonAdi)
{
    if (kolonAdi == QLatin1String("grdAramaViewResim"))
        return TiklananKolon::Resim;
    if (kolonAdi == QLatin1String("grdAramaViewmuadil"))
        return TiklananKolon::Muadil;
    if (kolonAdi == QLatin1String("grdAramaViewtamamlayici"))
        return TiklananKolon::Tamamlayici;
    return TiklananKolon::Diger;
}

} // namespace

AramaMenusu::AramaMenusu(AramaSayfasi &sayfa, const AramaBaglami &baglam)
    : QObject(&sayfa)
    , mSayfa(sayfa)
    , mBaglam(baglam)
    , mMenu(new QMenu(&sayfa))
{
    mMenu->setObjectName(QStringLiteral("pmArama"));
    // Passes no slot, so eylem does not connect the action; it is connected directly to the page's
    // KolonAyarlari instead.
    connect(eylem(QStringLiteral("Alan Ayarları"), "mnAlanAyarlari", nullptr), &QAction::triggered, &mSayfa,
            &AramaSayfasi::KolonAyarlari);
    // Ctrl+R belongs to the main window, which calls resimGoster; the menu only names the key,
    // as a second shortcut on the same key would leave both ambiguous.
    eylem(QStringLiteral("Resim Göster\tCtrl+R"), "mnResimGoster", &AramaMenusu::resimGoster);
    mMuadiller = eylem(QStringLiteral("Muadillerini Göster"), "mnMuadiller", &AramaMenusu::muadilleriGoster,
                       QKeySequence(Qt::CTRL | Qt::Key_D));
    mExcelAktar = eylem(QStringLiteral("Excel'e Aktar"), "mnExcelAktar", &AramaMenusu::excelAktar);
    eylem(QStringLiteral("Cari Bazda Stok Hareket"), "mnCariStokHareket", &AramaMenusu::cariStokHareket,
          QKeySequence(Qt::CTRL | Qt::Key_W));
    mStokHareket = eylem(QStringLiteral("Stok Hareket"), "mnStokHareket", &AramaMenusu::stokHareket,
                         QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Starts hidden. Its visibility is also passed to the equivalents dialog, in muadilPenceresi.
    mStokHareket->setVisible(false);
    eylem(QStringLiteral("Stok Kodu Kopyala"), "mnStokKoduKopyala", &AramaMenusu::kopyala,
          QKeySequence(Qt::CTRL | Qt::Key_C));
    eylem(QStringLiteral("Takip Listesine Ekle"), "akipListesineEkle1", &AramaMenusu::takipListesineEkle);
    // The three sales-representative actions are kept together so kullaniciyaGore can show or hide
    // them as one.
    mPlasiyerEylemleri = {eylem(QStringLiteral("Stok Bazında Sipariş Bakiyelerini Göster"), "mnStokSiparisBakiyeleri",
                                &AramaMenusu::siparisBakiyeleri),
                          eylem(QStringLiteral("Cari Bazında Sipariş Bakiyelerini Göster"), "mmSiparisBakiyeCari",
                                &AramaMenusu::cariSiparisBakiyeleri),
                          eylem(QStringLiteral("Ürün Sepet Müşteri Listesi"), "mnUrunSepetListesi",
                                &AramaMenusu::sepetListesi)};
    kullaniciyaGore();

    QTableView &tablo = mSayfa.izgara().tablo();
    tablo.setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in viewport coordinates, so it is mapped to global coordinates for
    // popup.
    connect(&tablo, &QWidget::customContextMenuRequested, this,
            [this, &tablo](const QPoint &nokta) { mMenu->popup(tablo.viewport()->mapToGlobal(nokta)); });
    connect(&mSayfa.izgara(), &AramaIzgarasi::enterBasildi, this, &AramaMenusu::sepeteEkle);
    connect(&mSayfa.izgara(), &AramaIzgarasi::ciftTiklandi, this, &AramaMenusu::ciftTiklandi);
}

QAction *AramaMenusu::eylem(const QString &metin, const char *ad, void (AramaMenusu::*tikla)(),
                            const QKeySequence &tus)
{
    QAction *a = mMenu->addAction(metin);
    a->setObjectName(QLatin1String(ad));
    // A null member pointer means the caller connects the action itself.
    if (tikla)
        connect(a, &QAction::triggered, this, tikla);
    if (!tus.isEmpty()) {
        // The keys work while the grid has the focus.
        a->setShortcut(tus);
        // A widget-context shortcut fires only for a widget it is added to while that widget has
        // the focus, hence addAction on the table.
        a->setShortcutContext(Qt::WidgetShortcut);
        mSayfa.izgara().tablo().addAction(a);
    }
    return a;
}

void AramaMenusu::kullaniciyaGore()
{
    mExcelAktar->setVisible(mBaglam.user.KullaniciTipi == kOfisPersoneli);
    for (QAction *a : mPlasiyerEylemleri)
        a->setVisible(mBaglam.user.plasiyerMi());
}

void AramaMenusu::yetkileriUygula(const CariYetkileri &yetkiler)
{
    // A hidden action takes no key either.
    mMuadiller->setVisible(yetkiler.MUADIL_GOSTER);
}

int AramaMenusu::satir() const
{
    const AramaSonucModeli &model = mSayfa.izgara().model();
    // An empty model yields -1 even when the table still reports a current index.
    return model.rowCount() > 0 ? mSayfa.izgara().gecerliSatir() : -1;
}

QString AramaMenusu::alan(int satir, const QString &ad) const
{
    return mSayfa.izgara().model().deger(satir, ad).toString();
}

HareketAyarlari AramaMenusu::hareketAyarlari() const
{
    // Form colour from the BGR setting, plus whether this tenant hides the currency columns in
    // movement lists.
    return {ShellTheme::fromBgr(mBaglam.props.P_FormColor), mBaglam.props.ozelFirma(kDovizKolonlariGizli)};
}

void AramaMenusu::sepeteEkle()
{
    const int s = satir();
    if (s >= 0)
        mBaglam.sepeteEkle(alan(s, QStringLiteral("STOK_KODU")));
}

void AramaMenusu::ciftTiklandi(int satir, const QString &kolonAdi)
{
    const AramaSonucModeli &model = mSayfa.izgara().model();
    // The row facts the double-click rule needs: a picture flag (IMG equal to 1), the equivalent
    // and complementary counts, and the stock balance. ciftTiklamaEylemi chooses the action from
    // these, the column kind and YoksaMuadilGoster.
    const SatirOzeti ozet{model.deger(satir, QStringLiteral("IMG")).toInt() == 1,
                          model.deger(satir, QStringLiteral("MUADIL")).toInt(),
                          model.deger(satir, QStringLiteral("TAMAMLAYICI")).toInt(),
                          model.deger(satir, QStringLiteral("STOK_BAKIYE")).toDouble()};
    switch (ciftTiklamaEylemi(kolonTuru(kolonAdi), ozet, mBaglam.props.YoksaMuadilGoster)) {
    case SatirEylemi::Resim:
        // Opened with paging, so the picture dialog can move through the result's rows.
        resimAc(alan(satir, QStringLiteral("STOK_KODU")), alan(satir, QStringLiteral("STOK_ADI")), true);
        break;
    case SatirEylemi::Muadil:
        muadilleriAc(satir);
        break;
    case SatirEylemi::MuadilPenceresi:
        muadilPenceresi(satir);
        break;
    case SatirEylemi::Tamamlayici:
        tamamlayicilariAc(satir);
        break;
    case SatirEylemi::SepeteEkle:
        mBaglam.sepeteEkle(alan(satir, QStringLiteral("STOK_KODU")));
        break;
    case SatirEylemi::Yok:
        break;
    }
}

void AramaMenusu::muadilleriAc(int satir)
{
    // With MuadilUygulama set, equivalents open in their own dialog instead of replacing the
    // result.
    if (mBaglam.props.MuadilUygulama) {
        muadilPenceresi(satir);
        return;
    }
    // The group in the main grid: logged, but not remembered as a search. It is read before
    // the result it comes from is cleared.
    const QString muadilKod = alan(satir, QStringLiteral("MUADIL_KOD"));
    mSayfa.Temizle();
    mSayfa.panel().setMuadil(muadilKod);
    // The guard clears the equivalent group when the scope ends, after Bul returns or throws, so
    // the next search does not inherit it.
    const auto bosalt = qScopeGuard([this] { mSayfa.panel().setMuadil(QString()); });
    mSayfa.Bul();
}

void AramaMenusu::takipListesineEkle()
{
    const int s = satir();
    if (s >= 0)
        mBaglam.takibeEkle(alan(s, QStringLiteral("STOK_KODU")), alan(s, QStringLiteral("STOK_ADI")));
}

void AramaMenusu::muadilPenceresi(int satir)
{
    muadilPenceresi(alan(satir, QStringLiteral("MUADIL_KOD")));
}

void AramaMenusu::muadilPenceresi(const QString &muadilKod)
{
    // The dialog gets the page's column layout and shows the stock movement command only if it is
    // visible here.
    TfrmMuadil dialog(mBaglam.db, mBaglam.user, mSayfa.kolonDuzeni(), hareketAyarlari(), mStokHareket->isVisible(),
                      muadilKod, mSayfa.window());
    connect(&dialog, &TfrmMuadil::resimIstendi, this,
            [this](const QString &kod, const QString &ad) { resimAc(kod, ad, false); });
    dialog.exec();
}

void AramaMenusu::muadilleriGoster()
{
    const int s = satir();
    // Does nothing for a row with no equivalents.
    if (s >= 0 && mSayfa.izgara().model().deger(s, QStringLiteral("MUADIL")).toInt() > 0)
        muadilleriAc(s);
}

void AramaMenusu::tamamlayicilariAc(int satir)
{
    TfrmTamamlayici dialog(mBaglam.db, alan(satir, QStringLiteral("STOK_KODU")), mSayfa.window());
    // A cancelled dialog leaves the current result as it is.
    if (dialog.exec() != QDialog::Accepted)
        return;
    mSayfa.Temizle();
    // The chosen list becomes a one-off panel value for this search only, cleared by the guard as
    // in muadilleriAc.
    mSayfa.panel().setTamamlayici(dialog.liste());
    const auto bosalt = qScopeGuard([this] { mSayfa.panel().setTamamlayici(QString()); });
    mSayfa.Bul();
}

void AramaMenusu::resimGoster()
{
    const int s = satir();
    if (s >= 0)
        resimAc(alan(s, QStringLiteral("STOK_KODU")), alan(s, QStringLiteral("STOK_ADI")), true);
}

void AramaMenusu::resimAc(const QString &stokKodu, const QString &stokAdi, bool sayfala)
{
    const AramaSonucModeli &model = mSayfa.izgara().model();
    // The pager reads fields through the model by row and name. It is a local object, so the
    // pointer handed to the dialog stays valid only for the exec below.
    IzgaraSayfalayici sayfalayici(mSayfa.izgara().tablo(),
                                  [&model](int satir, const QString &ad) { return model.deger(satir, ad); });
    TfrmStokResim dialog(mBaglam.db, stokKodu, stokAdi, sayfala ? &sayfalayici : nullptr, mSayfa.window());
    dialog.exec();
}

void AramaMenusu::excelAktar()
{
    // The whole result, not only the rows the grid has fetched so far.
    mSayfa.izgara().model().hepsiniYukle();
    ExcelAktar(mSayfa.izgara().tablo(), mSayfa.window());
}

void AramaMenusu::cariStokHareket()
{
    const int s = satir();
    if (s >= 0)
        TfrmCariStokHareket(mBaglam.db, mBaglam.user, alan(s, QStringLiteral("STOK_KODU")),
                            alan(s, QStringLiteral("STOK_ADI")), hareketAyarlari(), mSayfa.window())
            .exec();
}

void AramaMenusu::stokHareket()
{
    const int s = satir();
    if (s >= 0)
        TfrmStokHareket(mBaglam.db, mBaglam.user, alan(s, QStringLiteral("STOK_KODU")),
                        alan(s, QStringLiteral("STOK_ADI")), hareketAyarlari(), mSayfa.window())
            .exec();
}

void AramaMenusu::kopyala()
{
    const QModelIndex hucre = mSayfa.izgara().tablo().currentIndex();
    // Copies the display text of whichever cell is current, not a fixed column.
    if (satir() >= 0 && hucre.isValid())
        QApplication::clipboard()->setText(hucre.data().toString());
}

void AramaMenusu::siparisBakiyeleri()
{
    const int s = satir();
    if (s >= 0)
        TfrmMusteriSiparisBakiye(mBaglam.db, alan(s, QStringLiteral("STOK_KODU")), mSayfa.window()).exec();
}

void AramaMenusu::cariSiparisBakiyeleri()
{
    // Needs no row; the context carries out the whole command.
    mBaglam.cariSiparisBakiyeleri();
}

void AramaMenusu::sepetListesi()
{
    const int s = satir();
    if (s >= 0)
        TfrmStokSepetListesi(mBaglam.db, alan(s, QStringLiteral("STOK_KODU")), mSayfa.window()).exec();
}

} // namespace b2b
