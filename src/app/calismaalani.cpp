/*
 * Builds the main window's work area as a tab widget whose pages come from a fixed table. Each
 * page is either a plain page with a row layout closed by a stretch, or a page holding an inner
 * tab widget of inner pages. Areas place widgets by page name with ekle and register parts that
 * take events. Each record keeps the part with its work page, or null when it has no place. Page
 * changes, customer changes and shortcut placement all walk these records in registration order.
 */
#include "calismaalani.h"

#include "ui/common/kabuksayfasi.h"

#include <QAction>
#include <QBoxLayout>
#include <QTabBar>

namespace b2b {

namespace {

struct IcSayfa
{
    const char16_t *ad;
    const char16_t *baslik;
    // A hidden inner page keeps its tab and widget; only the tab is not shown, and icSayfaGoster
    // can bring it back.
    bool gizli = false;
};

struct Sayfa
{
    const char16_t *ad;
    const char16_t *baslik;
    // Null means the page has no inner page control and gets a plain row layout instead.
    const char16_t *sayfaKontrolu;
    QList<IcSayfa> icSayfalar;
};

/** The work pages and their inner pages; the areas fill them. */
const QList<Sayfa> &sayfaTablosu()
{
    // A function-local static, built once on first call. Every name must be unique, since pages
    // are found by object name.
    static const QList<Sayfa> sayfalar = {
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
    return sayfalar;
}

} // namespace

CalismaAlani::CalismaAlani(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("pgcWorkArea"));
    setDocumentMode(true);
    // Only the toolbar switches the work pages.
    tabBar()->hide();
    for (const Sayfa &s : sayfaTablosu()) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromUtf16(s.ad));
        addTab(page, QString::fromUtf16(s.baslik));
        // A plain page ends in a stretch so widgets inserted before it gather on the left.
        if (!s.sayfaKontrolu) {
            auto *duzen = new QHBoxLayout(page);
            duzen->setContentsMargins(2, 2, 2, 2);
            duzen->addStretch();
            continue;
        }
        auto *pgc = new QTabWidget(page);
        pgc->setObjectName(QString::fromUtf16(s.sayfaKontrolu));
        auto *duzen = new QVBoxLayout(page);
        duzen->setContentsMargins(2, 2, 2, 2);
        duzen->addWidget(pgc);
        for (const IcSayfa &ic : s.icSayfalar) {
            auto *icSayfa = new QWidget;
            icSayfa->setObjectName(QString::fromUtf16(ic.ad));
            auto *icDuzen = new QVBoxLayout(icSayfa);
            icDuzen->setContentsMargins(0, 0, 0, 0);
            // Inner pages get an empty column layout for ekle to fill.
            const int index = pgc->addTab(icSayfa, QString::fromUtf16(ic.baslik));
            pgc->setTabVisible(index, !ic.gizli);
        }
    }
    // Set only after all tabs are added. Adding the first tab already changes the current page,
    // and connecting afterwards keeps degisti from seeing that change. The first real change then
    // reports this page as hidden.
    mOncekiSayfa = currentWidget();
    connect(this, &QTabWidget::currentChanged, this, &CalismaAlani::degisti);
}

void CalismaAlani::ekle(const QString &yer, QWidget *icerik, KabukSayfasi *olaylar)
{
    QWidget *hedef = sayfa(yer);
    auto *duzen = qobject_cast<QBoxLayout *>(hedef->layout());
    // Only work pages are tabs of this widget, so a negative index means hedef is an inner page.
    if (indexOf(hedef) < 0) {
        duzen->addWidget(icerik); // an inner page
    } else if (auto *pgc = hedef->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Inserting at the inner control's index puts each new widget just above it, after earlier
        // ones. Banner at 0 moves the control to 1; marquee then goes in at 1, above it.
        duzen->insertWidget(duzen->indexOf(pgc), icerik);
    } else {
        // On a plain page holding only the stretch, count is 1, so the customer panel goes in at
        // 0. The basket later goes in at 1, to its right.
        duzen->insertWidget(duzen->count() - 1, icerik); // before the closing stretch
    }
    if (olaylar)
        mKayitlar.append({olaylar, calismaSayfasi(hedef)});
}

void CalismaAlani::olaylariEkle(KabukSayfasi *olaylar)
{
    mKayitlar.append({olaylar, nullptr});
}

void CalismaAlani::herBirine(const std::function<void(KabukSayfasi &)> &olay) const
{
    for (const Kayit &kayit : mKayitlar)
        olay(*kayit.olaylar);
}

// Every part on the current page is called even after one has taken the change, since the call
// comes before the || in the assignment.
void CalismaAlani::cariDegisti() const
{
    bool alindi = false;
    for (const Kayit &kayit : mKayitlar) {
        if (kayit.calismaSayfasi && kayit.calismaSayfasi == currentWidget())
            alindi = kayit.olaylar->cariDegisti(true) || alindi;
    }
    // When a part on the current page took the change, parts elsewhere hear nothing.
    if (alindi)
        return;
    for (const Kayit &kayit : mKayitlar) {
        if (!kayit.calismaSayfasi || kayit.calismaSayfasi != currentWidget())
            kayit.olaylar->cariDegisti(false);
    }
}

QList<QAction *> CalismaAlani::kisayollariYerlestir(QWidget *pencere) const
{
    QList<QAction *> hepsi;
    for (const Kayit &kayit : mKayitlar) {
        for (QAction *action : kayit.olaylar->kisayollar()) {
            // A part without a page always puts its actions on the window, even with a page-only
            // context.
            const bool sayfada = kayit.calismaSayfasi && action->shortcutContext() == Qt::WidgetWithChildrenShortcut;
            (sayfada ? kayit.calismaSayfasi : pencere)->addAction(action);
            hepsi.append(action);
        }
    }
    return hepsi;
}

QWidget *CalismaAlani::sayfa(const QString &ad) const
{
    // findChild searches recursively, so inner pages are found as well as work pages.
    auto *widget = findChild<QWidget *>(ad);
    Q_ASSERT_X(widget, "CalismaAlani::sayfa", qPrintable(ad));
    return widget;
}

void CalismaAlani::sayfaAc(QAction *dugme, QWidget *sayfa, QWidget *icSayfa)
{
    dugme->setChecked(true);
    setCurrentWidget(sayfa);
    if (icSayfa)
        sahipSayfaKontrolu(icSayfa)->setCurrentWidget(icSayfa);
}

// Only valid for inner pages. QTabWidget keeps its pages in an inner stack, so the owning control
// is the grandparent, not the parent.
QTabWidget *CalismaAlani::sahipSayfaKontrolu(QWidget *icSayfa)
{
    // An inner page lies in the tab widget's stack.
    return qobject_cast<QTabWidget *>(icSayfa->parentWidget()->parentWidget());
}

bool CalismaAlani::icSayfaGorunur(QWidget *icSayfa)
{
    QTabWidget *pgc = sahipSayfaKontrolu(icSayfa);
    return pgc->isTabVisible(pgc->indexOf(icSayfa));
}

void CalismaAlani::icSayfaGoster(QWidget *icSayfa, bool gorunur)
{
    QTabWidget *pgc = sahipSayfaKontrolu(icSayfa);
    pgc->setTabVisible(pgc->indexOf(icSayfa), gorunur);
}

QWidget *CalismaAlani::calismaSayfasi(QWidget *yer) const
{
    // Stops at the first ancestor that is one of this widget's tabs. Returns null when none is.
    while (yer && indexOf(yer) < 0)
        yer = yer->parentWidget();
    return yer;
}

void CalismaAlani::degisti()
{
    QWidget *gizlenen = mOncekiSayfa;
    QWidget *gosterilen = currentWidget();
    // Updated before the parts are called, so the next change reports the page now shown.
    mOncekiSayfa = gosterilen;
    // Hidden parts are told first, then shown ones, then listeners through sayfaDegisti.
    for (const Kayit &kayit : std::as_const(mKayitlar)) {
        if (kayit.calismaSayfasi && kayit.calismaSayfasi == gizlenen)
            kayit.olaylar->gizlendi();
    }
    for (const Kayit &kayit : std::as_const(mKayitlar)) {
        if (kayit.calismaSayfasi && kayit.calismaSayfasi == gosterilen)
            kayit.olaylar->gosterildi();
    }
    emit sayfaDegisti(gizlenen, gosterilen);
}

} // namespace b2b
