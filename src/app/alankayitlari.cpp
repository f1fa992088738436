/*
 * Builds every area of the main window once, placing each page on the work area by page name and
 * wiring pages to each other and to the window through callbacks and signals. The constructor runs
 * the area builders in a fixed order because later ones use members set by earlier ones. Search
 * connects to mIcerik, the basket connects to a signal of mArama, and the order area hands mSepet
 * on. The lambdas capture the window by reference and this, so they hold only while both live.
 */
#include "alankayitlari.h"

#include "calismaalani.h"
#include "tfrmlistemain.h"

#include "basket/sepetsayfasi.h"
#include "basket/siparisekleme.h"
#include "basket/takipdenetimi.h"
#include "basket/takiplistesisayfasi.h"
#include "basket/tfrmtakiplistesiekle.h"
#include "basket/tfrmsiparisekle.h"
#include "basket/tstokbilgi.h"
#include "content/bannerpaneli.h"
#include "content/footerbandi.h"
#include "content/icerikalani.h"
#include "content/yuruyenyazibandi.h"
#include "content/plasiyerbildirimsayfasi.h"
#include "content/popupmessage.h"
#include "customer/carisorgulari.h"
#include "customer/hizlicaripaneli.h"
#include "customer/onlinemusterisayfasi.h"
#include "dispatch/bakiyeislemsayfasi.h"
#include "dispatch/tfrmsiparisbirlestirme.h"
#include "dispatch/tfrmsipariskapatma.h"
#include "erp/belgebaskisi.h"
#include "erp/netsis.h"
#include "order/plasiyerbakiyesayfasi.h"
#include "order/siparisbakiyesayfasi.h"
#include "order/siparisgonderici.h"
#include "order/siparisonaysayfasi.h"
#include "order/siparistakipsayfasi.h"
#include "product/oemsayfasi.h"
#include "product/tfrmstokresim.h"
#include "search/aramapaneli.h"
#include "search/aramasayfasi.h"
#include "ui/common/dugmesayfasi.h"
#include "ui/common/modalwatcher.h"
#include "update/surumdenetimi.h"

#include <QAction>

namespace b2b {

AlanKayitlari::AlanKayitlari(TfrmListeMain &pencere)
{
    // The content first: the banners and the marquee stand above the search criteria.
    icerikAlani(pencere);
    // Must follow icerikAlani, since it connects mIcerik's signals, and precede sepetAlani, which
    // connects to mArama and calls it from the basket's callbacks.
    aramaAlani(pencere);
    // Runs before sepetAlani so the customer panel is inserted into tabSepet's row first.
    cariAlani(pencere);
    // Sets mSepet, which siparisAlani then passes to the order sender by reference.
    sepetAlani(pencere);
    siparisAlani(pencere);
    sevkAlani(pencere);
    // The update checker receives a callback that ends the program through the window. It is
    // registered without a page, so it receives events but no shown or hidden calls.
    mSurum = new SurumDenetimi(pencere.db(), pencere.props(), [&pencere] { pencere.programiBitir(); }, &pencere);
    pencere.calismaAlani().olaylariEkle(mSurum);
}

AlanKayitlari::~AlanKayitlari() = default;

void AlanKayitlari::icerikAlani(TfrmListeMain &pencere)
{
    CalismaAlani &alan = pencere.calismaAlani();
    // The banner panel, marquee and footer are parts of this one object, so they are placed
    // separately while the object registers once below.
    mIcerik = new IcerikAlani(pencere.db(), pencere.props(), pencere.user(), &pencere);
    // tabArama holds an inner page control, so each insertion lands just above it. Banner, then
    // marquee, then the search panel end up stacked top-down in that order.
    alan.ekle(QStringLiteral("tabArama"), &mIcerik->bannerPaneli());
    alan.ekle(QStringLiteral("tabArama"), &mIcerik->yuruyenYaziBandi());
    pencere.altBantEkle(&mIcerik->footer());
    alan.olaylariEkle(mIcerik);
    // No olaylar is given, so this page receives no events from the work area.
    alan.ekle(QStringLiteral("tabPlasiyerBildirim"), new PlasiyerBildirimSayfasi(pencere.db()));
}

void AlanKayitlari::aramaAlani(TfrmListeMain &pencere)
{
    CalismaAlani &alan = pencere.calismaAlani();
    // mStokBilgi must exist before mSiparisEkleme, which keeps a reference to it. Members are
    // destroyed in reverse declaration order, so mSiparisEkleme goes first.
    mStokBilgi = std::make_unique<TStokBilgi>(pencere.db(), pencere.user());
    mSiparisEkleme = std::make_unique<SiparisEkleme>(*mStokBilgi, pencere.user(), pencere.props(), [this, &pencere](TStokBilgi &bilgi) {
        // mArama is assigned further down. The lambda reads it when it runs, not when it is built.
        TfrmSiparisEkle dialog(pencere.db(), bilgi, pencere.user(), pencere.props(), mArama->kolonDuzeni(), &pencere);
        // The dialog is the connection's context, so the picture request ends with the dialog.
        QObject::connect(&dialog, &TfrmSiparisEkle::resimIstendi, &dialog, [&pencere](const QString &kod, const QString &ad) {
            TfrmStokResim(pencere.db(), kod, ad, nullptr, &pencere).exec();
        });
        dialog.exec();
    });

    // Both visibility lambdas compare the work area's current page with this captured tabArama
    // widget.
    QWidget *aramaSayfasi = alan.sayfa(QStringLiteral("tabArama"));
    mArama = new AramaSayfasi(AramaBaglami{
        .db = pencere.db(),
        .props = pencere.props(),
        .user = pencere.user(),
        .etkiler = pencere.ayarEtkileri(),
        .sayfaGorunur = [&alan, aramaSayfasi] { return alan.currentWidget() == aramaSayfasi; },
        .sayfayiGoster = [&alan, aramaSayfasi] { alan.setCurrentWidget(aramaSayfasi); },
        .baglantiKontrol = [&pencere] { return pencere.BaglantiKontrol(); },
        .beklemeGoster = [&pencere] { pencere.beklemeGoster(); },
        .beklemeGizle = [&pencere] { pencere.beklemeGizle(); },
        .aktifSure = [&pencere] { return pencere.aktifSure(); },
        .loginId = [&pencere] { return pencere.baglantiId(); },
        .sepeteEkle = [this](const QString &stokKodu) { mSiparisEkleme->SiparisEkle(stokKodu, QStringLiteral("liste")); },
        .takibeEkle =
            [&pencere](const QString &stokKodu, const QString &stokAdi) {
                TfrmTakipListesiEkle(pencere.db(), pencere.user(), stokKodu, stokAdi, &pencere).exec();
            },
        .cariSiparisBakiyeleri = [&pencere] { TfrmMusteriSiparisCari(pencere.db(), pencere.user().CariKodu, &pencere).exec(); },
    });
    // The criteria stand above the inner pages "Stok Listesi" and "OEM Numaraları".
    alan.ekle(QStringLiteral("tabArama"), &mArama->panel());
    // Placed on an inner page, but its events are tied to the work page tabArama. calismaSayfasi
    // walks up the parents to find it, so it is told when tabArama comes and goes.
    alan.ekle(QStringLiteral("tabStokListesi"), mArama, mArama);
    alan.ekle(QStringLiteral("tabOemNumaralari"), &mArama->oemSayfasi());

    // Banner clicks and clear requests from the content area are carried out by the search page.
    QObject::connect(mIcerik, &IcerikAlani::aramaIstendi, mArama, &AramaSayfasi::bannerAramasi);
    QObject::connect(mIcerik, &IcerikAlani::aramaKutulariTemizlensin, mArama, &AramaSayfasi::aramaKutulariniTemizle);
}

void AlanKayitlari::cariAlani(TfrmListeMain &pencere)
{
    CalismaAlani &alan = pencere.calismaAlani();
    // The quick customer panel stands left of the basket.
    auto *hizliCari = new HizliCariPaneli(pencere.db(), pencere.props(), pencere.user());
    // Starts hidden. Only the object name identifies it to code outside this function.
    hizliCari->setObjectName(QStringLiteral("pnlCari"));
    hizliCari->hide();
    // A customer picked here goes to the window, which handles the change.
    QObject::connect(hizliCari, &HizliCariPaneli::cariSecildi, &pencere, &TfrmListeMain::hizliCariSecildi);
    // tabSepet has no inner pages, so the panel goes before the closing stretch.
    alan.ekle(QStringLiteral("tabSepet"), hizliCari, hizliCari);
    alan.ekle(QStringLiteral("tabOnlineMusteri"), new OnlineMusteriSayfasi(pencere.db(), pencere.props(), pencere.user()));
}

void AlanKayitlari::sepetAlani(TfrmListeMain &pencere)
{
    CalismaAlani &alan = pencere.calismaAlani();
    auto *sepet = mSepet = new SepetSayfasi(SepetBaglami{
        .db = pencere.db(),
        .props = pencere.props(),
        .user = pencere.user(),
        .miktarDegistir = [this](const QString &stokKodu) { mSiparisEkleme->SiparisEkle(stokKodu, QStringLiteral("sepet")); },
        .muadilGoster = [this](const QString &muadilKod) { mArama->muadilPenceresi(muadilKod); },
        .resimGoster = [&pencere](const QString &kod,
                                  const QString &ad) { TfrmStokResim(pencere.db(), kod, ad, nullptr, &pencere).exec(); },
        .musteriYukle = [&pencere](const QString &cariKodu) { pencere.MusteriYukle(cariKodu); },
        .plasiyerKisitlari = [&pencere] { return CariSorgulari::plasiyerKisitlari(pencere.user()); },
    });
    alan.ekle(QStringLiteral("tabSepet"), sepet, sepet);
    // Column keys the search page reads are applied to the basket's columns as well.
    QObject::connect(mArama, &AramaSayfasi::kolonAnahtarlariOkundu, sepet, &SepetSayfasi::kolonAnahtarlariniUygula);
    // The window asks the basket for its product count through this callback rather than holding
    // the page.
    pencere.setSepetUrunSayisi([sepet] { return sepet->urunSayisi(); });
    // The customer follow list can add its rows to the basket. The control list below gets no such
    // callback and receives no events.
    auto *takip = new TakipListesiSayfasi(TakipListesiSayfasi::Tur::Musteri, pencere.db(), pencere.user(), [this](const QString &kod) {
        mSiparisEkleme->SiparisEkle(kod, QStringLiteral("liste"));
    });
    alan.ekle(QStringLiteral("tabTakipListesi"), takip, takip);
    alan.ekle(QStringLiteral("tabTakipListesiKontrol"),
              new TakipListesiSayfasi(TakipListesiSayfasi::Tur::Kontrol, pencere.db(), pencere.user()));
    // Runs on the window's follow-list timer. The window's check action also starts a check at any
    // time.
    auto *denetim = new TakipDenetimi(pencere.db(), pencere.user(), pencere.takipListesiZamanlayicisi(), &pencere);
    QObject::connect(&pencere.takipDenetleEylemi(), &QAction::triggered, denetim, &TakipDenetimi::denetle);
    // A basket on screen shows what the arrivals window put into it.
    QObject::connect(denetim, &TakipDenetimi::sepetDegisebilir, sepet, [sepet] {
        if (sepet->isVisible())
            sepet->ac();
    });
    // Registered without a page, so it receives every event but never gosterildi or gizlendi.
    alan.olaylariEkle(denetim);
}

void AlanKayitlari::siparisAlani(TfrmListeMain &pencere)
{
    CalismaAlani &alan = pencere.calismaAlani();
    // The two tracking pages differ only in the status they show, each on its own inner page.
    for (const auto &[sayfa, durum] : {std::pair{QStringLiteral("tabOnaylanmamisSiparisler"), SiparisDurumu::Onaylanmamis},
                                       std::pair{QStringLiteral("tabOnaylanmisSiparisler"), SiparisDurumu::Onaylanmis}}) {
        auto *takip = new SiparisTakipSayfasi(durum, pencere.db(), pencere.user());
        alan.ekle(sayfa, takip, takip);
    }
    auto *bakiyeler = new SiparisBakiyeSayfasi(pencere.db(), pencere.user(),
                                               [this](const QString &muadilKod) { mArama->muadilPenceresi(muadilKod); });
    alan.ekle(QStringLiteral("tabSiparisBakiyeleri"), bakiyeler, bakiyeler);
    auto *plasiyerBakiyeleri = new PlasiyerBakiyeSayfasi(pencere.db(), pencere.user());
    alan.ekle(QStringLiteral("tabMusteriSiparisBakiyeleri"), plasiyerBakiyeleri, plasiyerBakiyeleri);
    new SiparisGonderici(*mSepet, pencere.db(), pencere.props(), pencere.user());
    auto *onay = new SiparisOnaySayfasi(pencere.db(), pencere.props(), pencere.user(), pencere.siparisOnayZamanlayicisi());
    // The page is the connection's context, so warnings stop with it. Each warning opens its own
    // message window.
    QObject::connect(onay, &SiparisOnaySayfasi::uyari, onay,
                     [](const QString &metin, const QString &sayi) { (new PopupMessage(metin, sayi))->goster(); });
    alan.ekle(QStringLiteral("tabSiparisOnay"), onay, onay);
}

void AlanKayitlari::sevkAlani(TfrmListeMain &pencere)
{
    // The office's ERP windows, each modal with the user's ERP account and a printer.
    const auto erpPenceresi = [&pencere](const std::function<void(const erp::NetsisIslemleri &)> &ac) {
        return [&pencere, ac] {
            BelgeBaskisi baski(&pencere);
            // The ERP account is looked up on every press, not once when the button is made.
            const erp::NetsisIslemleri netsis(erp::erpHesabi(pencere.db(), pencere.props(), pencere.user()), &baski);
            ModalWatcher::Askiya askiya;
            ac(netsis);
        };
    };
    auto *bakiyeIslemleri = new BakiyeIslemSayfasi(pencere.db(), pencere.props(), pencere.user());
    pencere.calismaAlani().ekle(QStringLiteral("tabSiparisBakiyeIslemleri"), bakiyeIslemleri, bakiyeIslemleri);
    auto *islemler = new DugmeSayfasi;
    pencere.calismaAlani().ekle(QStringLiteral("tabIslemler"), islemler, islemler);
    islemler->dugmeEkle(QStringLiteral("Sipariş İrsaliyeleştirme"), QStringLiteral("btnSiparisIrsaliye"),
                        erpPenceresi([&pencere](const erp::NetsisIslemleri &netsis) {
                            TfrmSiparisBirlestirme(pencere.db(), pencere.props(), netsis, &pencere).exec();
                        }));
    // The two close buttons differ only in caption, name and closing kind.
    for (const auto &[metin, ad, tur] :
         {std::tuple{QStringLiteral("Sipariş Kapatma"), QStringLiteral("btnSiparisKapatma"), TfrmSiparisKapatma::Tur::SiparisCari},
          std::tuple{QStringLiteral("Marka Bazında Sipariş Kapatma"), QStringLiteral("btnMarkaSiparisKapatma"),
                     TfrmSiparisKapatma::Tur::Marka}}) {
        // tur is captured by value because the loop's binding ends before any press.
        islemler->dugmeEkle(metin, ad, erpPenceresi([&pencere, tur](const erp::NetsisIslemleri &netsis) {
                                TfrmSiparisKapatma(tur, pencere.db(), pencere.props(), netsis, &pencere).exec();
                            }));
    }
}

} // namespace b2b
