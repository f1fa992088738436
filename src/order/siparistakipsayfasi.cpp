/*
 * Shows one customer's orders in one approval state above the lines of the current order. Both
 * lists are read once on each opening. The lines grid makes no query per order; it filters all the
 * tab's lines through SiparisKalemleri by the current order's number. A context action on either
 * grid copies the current order back into the basket.
 */
#include "siparistakipsayfasi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

const QString kSiparisNo = QStringLiteral("siparis_no");

QList<ListeKolonu> siparisKolonlari(SiparisDurumu durum)
{
    QList<ListeKolonu> kolonlar = {
        {.baslik = QStringLiteral("Siparis No"), .alan = kSiparisNo, .bicim = ListeBicimi::Ham, .genislik = 80},
        {.baslik = QStringLiteral("Tarih"), .alan = QStringLiteral("tarih"), .bicim = ListeBicimi::TarihSaat, .genislik = 120},
        {.baslik = QStringLiteral("Genel Toplam"), .alan = QStringLiteral("genel_toplam"), .bicim = ListeBicimi::Tutar,
         .genislik = 100},
        {.baslik = QStringLiteral("Mesaj"), .alan = QStringLiteral("siparis_not"), .genislik = 300}};
    // Only approved orders get the ERP number, approver, transferrer, transfer date and reply
    // columns.
    if (durum == SiparisDurumu::Onaylanmis) {
        kolonlar << ListeKolonu{.baslik = QStringLiteral("Entegre No"), .alan = QStringLiteral("entegre_no"), .genislik = 130}
                 << ListeKolonu{.baslik = QStringLiteral("Onaylayan"), .alan = QStringLiteral("onaylayan")}
                 << ListeKolonu{.baslik = QStringLiteral("Aktaran"), .alan = QStringLiteral("AKTARAN")}
                 << ListeKolonu{.baslik = QStringLiteral("Aktarım Tarihi"), .alan = QStringLiteral("onay_tarih"),
                                .bicim = ListeBicimi::TarihSaat, .genislik = 120}
                 << ListeKolonu{.baslik = QStringLiteral("Yanıt"), .alan = QStringLiteral("siparis_yanit"), .genislik = 220};
    }
    return kolonlar;
}

QList<ListeKolonu> kalemKolonlari(SiparisDurumu durum)
{
    QList<ListeKolonu> kolonlar = {
        {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("stok_kodu"), .genislik = 130},
        {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("stok_adi"), .genislik = 260},
        {.baslik = QStringLiteral("Üretici Kodu"), .alan = QStringLiteral("URETICI_KODU"), .genislik = 120},
        {.baslik = QStringLiteral("Miktar"), .alan = QStringLiteral("miktar"), .bicim = ListeBicimi::Adet, .genislik = 60},
        {.baslik = QStringLiteral("Net Fiyat"), .alan = QStringLiteral("net_fiat"), .bicim = ListeBicimi::Tutar, .genislik = 90},
        {.baslik = QStringLiteral("Net Tutar"), .alan = QStringLiteral("nettutar"), .bicim = ListeBicimi::Tutar, .genislik = 90},
        {.baslik = QStringLiteral("Kdv Dahil Net Tutar "), .alan = QStringLiteral("kdvnettutar"), .bicim = ListeBicimi::Tutar,
         .genislik = 130}};
    // Only approved lines show who saved and who sent them.
    if (durum == SiparisDurumu::Onaylanmis) {
        kolonlar << ListeKolonu{.baslik = QStringLiteral("Kaydeden"), .alan = QStringLiteral("KAYIT_ID"), .genislik = 100}
                 << ListeKolonu{.baslik = QStringLiteral("Gönderen"), .alan = QStringLiteral("GONDEREN_ID"), .genislik = 100};
    }
    return kolonlar;
}

/** The lines of one order out of all the tab's lines. */
class SiparisKalemleri : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setSiparis(int siparisNo)
    {
        mSiparisNo = siparisNo;
        // Re-running the filter is enough: all lines are already loaded, so switching orders makes
        // no query.
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &) const override
    {
        // The source is the SorguListesiModeli set in the constructor, which this cast relies on.
        const auto *kalemler = static_cast<const SorguListesiModeli *>(sourceModel());
        // Order number 0 stands for "no order", so with nothing current the lines grid is empty.
        return mSiparisNo != 0 && kalemler->deger(satir, kSiparisNo).toInt() == mSiparisNo;
    }

private:
    int mSiparisNo = 0;
};

QTableView *izgara(QAbstractItemModel *model, const QList<ListeKolonu> &kolonlar, const QString &ad)
{
    auto *tablo = new QTableView;
    listeIzgarasiKur(*tablo, ad, model, kolonlar);
    tablo->verticalHeader()->hide();
    tablo->setContextMenuPolicy(Qt::ActionsContextMenu);
    return tablo;
}

} // namespace

SiparisTakipSayfasi::SiparisTakipSayfasi(SiparisDurumu durum, Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , mDurum(durum)
    , mDb(db)
    , mUser(user)
    , mSiparisler(new SorguListesiModeli(siparisKolonlari(durum), this))
    , mKalemler(new SorguListesiModeli(kalemKolonlari(durum), this))
    , mSiparisKalemleri(new SiparisKalemleri(this))
{
    setObjectName(durum == SiparisDurumu::Onaylanmis ? QStringLiteral("OnaylanmisSiparisler")
                                                      : QStringLiteral("OnaylanmamisSiparisler"));
    // The filter needs its source before the grid is built on it.
    mSiparisKalemleri->setSourceModel(mKalemler);
    // izgara sets each grid's model first, so the selection model connected below is the one the
    // grid keeps.
    mSiparisIzgarasi = izgara(mSiparisler, siparisKolonlari(durum), QStringLiteral("grdSiparis"));
    mKalemIzgarasi = izgara(mSiparisKalemleri, kalemKolonlari(durum), QStringLiteral("grdSiparisDetay"));

    // One item on both grids; "mmOncekiSiparis" as the menu is named.
    auto *tekrar = new QAction(QStringLiteral("Sipariş içeriğini sepete ekle"), this);
    tekrar->setObjectName(QStringLiteral("mmOncekiSiparis"));
    connect(tekrar, &QAction::triggered, this, &SiparisTakipSayfasi::sepeteEkle);
    // The same action sits on both grids, so it acts on the current order whichever grid is
    // right-clicked.
    mSiparisIzgarasi->addAction(tekrar);
    mKalemIzgarasi->addAction(tekrar);
    connect(mSiparisIzgarasi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SiparisTakipSayfasi::siparisDegisti);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(mSiparisIzgarasi, 3);
    auto *baslik = new QLabel(QStringLiteral("Stok Bilgileri"));
    baslik->setStyleSheet(QStringLiteral("font-weight: bold;"));
    duzen->addWidget(baslik);
    duzen->addWidget(mKalemIzgarasi, 2);
}

void SiparisTakipSayfasi::ac()
{
    // Without a customer on the user, nothing is read and the grids keep what they had.
    if (mUser.CariKodu.isEmpty())
        return;
    RowSet siparisler = SiparisTakibi::siparisler(mDb, mUser.CariKodu, mDurum);
    // The lines only when there are orders to show them under.
    RowSet kalemler = siparisler.isEmpty() ? RowSet() : SiparisTakibi::kalemler(mDb, mUser.CariKodu, mDurum);
    // The lines are filled before the orders, so when the first order becomes current its lines
    // are already there to filter.
    mKalemler->doldur(std::move(kalemler));
    mSiparisler->doldur(std::move(siparisler));
    // Making the first order current fires currentRowChanged, which filters the lines.
    if (mSiparisler->rowCount() > 0)
        mSiparisIzgarasi->setCurrentIndex(mSiparisler->index(0, 0));
    // Also needed for an empty list, where no row becomes current and the filter must fall back to
    // order 0.
    siparisDegisti();
}

int SiparisTakipSayfasi::gecerliSiparis() const
{
    const QModelIndex gecerli = mSiparisIzgarasi->currentIndex();
    // 0 when no row is current, matching the filter's "no order".
    return gecerli.isValid() ? mSiparisler->deger(gecerli.row(), kSiparisNo).toInt() : 0;
}

void SiparisTakipSayfasi::siparisDegisti()
{
    static_cast<SiparisKalemleri *>(mSiparisKalemleri)->setSiparis(gecerliSiparis());
}

void SiparisTakipSayfasi::sepeteEkle()
{
    const int siparisNo = gecerliSiparis();
    // Nothing happens without a current order or when the user declines.
    if (siparisNo == 0 || !OnayAl(QStringLiteral("Siparişin içeriğini sepete tekrar eklensin mi?")))
        return;
    // With 5 lines added and 2 skipped, the warning names both numbers; with 0 skipped, the plain
    // message shows whatever was added.
    const SepeteEklenen sonuc = SiparisTakibi::sepeteEkle(mDb, siparisNo);
    // Products taken off sale since the order are not "all the lines".
    if (sonuc.atlanan == 0)
        MesajGoster(QStringLiteral("Siparişin tüm kalemleri sepete eklendi"));
    else
        MesajGoster(QStringLiteral("Siparişin %1 kalemi sepete eklendi; satıştan kalkan %2 ürün eklenmedi.")
                        .arg(sonuc.eklenen)
                        .arg(sonuc.atlanan),
                    MesajTuru::Dikkat);
}

bool SiparisTakipSayfasi::cariDegisti(bool gorunur)
{
    // Reloads only when the caller says the tab is showing and the widget really is visible; the
    // return value tells whether it did.
    if (!gorunur || !isVisible())
        return false;
    ac();
    return true;
}

void SiparisTakipSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each showing reads both lists again, so switching back to the tab brings fresh data.
    ac();
}

} // namespace b2b
