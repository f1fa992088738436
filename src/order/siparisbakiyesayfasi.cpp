/*
 * Shows the current customer's open order lines between two dates in a summed grid. Its pop-up
 * actions export the rows, add a product to the follow list or move a line into the basket. The
 * shell drives it through gosterildi, cariDegisti and kullaniciAyarlariniYukle, and each path
 * reads the lines again through getir or sets the decisions button. TfrmMusteriSiparisCari reuses
 * the column list without the detail columns and reads every date.
 */
#include "siparisbakiyesayfasi.h"

#include "siparisbakiyeleri.h"
#include "tfrmsiparisbakiyeislem.h"

#include "basket/sepetkaydi.h"
#include "basket/tfrmtakiplistesiekle.h"
#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "ui/common/excelaktar.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The same field name identifies the column and is read as the equivalents count, so ciftTiklandi
// depends on the two matching.
const QString kMuadil = QStringLiteral("muadil");

ListeKolonu miktarKolonu(const QString &baslik, const QString &alan)
{
    // Quantity columns are shown as counts and summed in the total row.
    return {.baslik = baslik, .alan = alan, .bicim = ListeBicimi::Adet, .genislik = 125, .toplam = true};
}

/** The page's columns; the customer window leaves out the order number and the product's details. */
QList<ListeKolonu> kolonlar(bool tumu)
{
    QList<ListeKolonu> liste;
    // The order number column comes first only in the full list.
    if (tumu)
        liste << ListeKolonu{.baslik = QStringLiteral("Sipariş No"), .alan = QStringLiteral("FISNO"), .genislik = 135};
    liste << ListeKolonu{.baslik = QStringLiteral("Tarihi"), .alan = QStringLiteral("sthar_tarih"), .bicim = ListeBicimi::Tarih,
                         .genislik = 80}
          << ListeKolonu{.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("STOK_KODU"), .genislik = 120}
          << ListeKolonu{.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("stok_Adi"), .genislik = 240};
    // STOK_BAKIYE stays in the model even while hidden; siparisIslemleri passes on whether it is
    // shown.
    if (tumu)
        liste << ListeKolonu{.baslik = QStringLiteral("Üretici Kodu"), .alan = QStringLiteral("URETICI_KODU"), .genislik = 110}
              << ListeKolonu{.baslik = QStringLiteral("Marka"), .alan = QStringLiteral("MARKA"), .genislik = 90}
              << ListeKolonu{.baslik = QStringLiteral("Muadil"), .alan = kMuadil, .bicim = ListeBicimi::Ham, .genislik = 50}
              << ListeKolonu{.baslik = QStringLiteral("Stok Durumu"), .alan = QStringLiteral("STOK_DURUM"), .genislik = 95}
              << ListeKolonu{.baslik = QStringLiteral("Bakiye"), .alan = QStringLiteral("STOK_BAKIYE"), .gizli = true};
    liste << miktarKolonu(QStringLiteral("Sipariş Miktarı"), QStringLiteral("STHAR_GCMIK"))
          << miktarKolonu(QStringLiteral("Gönderilen Miktar"), QStringLiteral("TESLIMMIK"))
          << miktarKolonu(QStringLiteral("Kalan Miktar"), QStringLiteral("KALANMIK"));
    return liste;
}

QDateEdit *tarihKutusu(const QString &ad, const QDate &tarih)
{
    // The box starts on the given day and opens a calendar on click.
    auto *kutu = new QDateEdit(tarih);
    kutu->setObjectName(ad);
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

} // namespace

// The model always gets the full column list. Both date boxes default from today's date at
// construction.
SiparisBakiyeSayfasi::SiparisBakiyeSayfasi(Database &db, const TProgramUser &user,
                                           std::function<void(const QString &)> muadilGoster, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mUser(user)
    , mMuadilGoster(std::move(muadilGoster))
    , mModel(new SorguListesiModeli(kolonlar(true), this))
    , mIzgara(new QTableView)
    , mBaslangic(tarihKutusu(QStringLiteral("dtBaslangic"), SiparisBakiyeleri::varsayilanBaslangic(QDate::currentDate())))
    , mBitis(tarihKutusu(QStringLiteral("dtBitis"), SiparisBakiyeleri::varsayilanBitis(QDate::currentDate())))
    , mSiparisIslem(new QPushButton(QStringLiteral("Sipariş İşlemleri")))
{
    setObjectName(QStringLiteral("SiparisBakiyeSayfasi"));
    auto *getirDugmesi = new QPushButton(QStringLiteral("Getir"));
    getirDugmesi->setObjectName(QStringLiteral("btnSiparisGetir"));
    connect(getirDugmesi, &QPushButton::clicked, this, &SiparisBakiyeSayfasi::getir);
    auto *ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi")));
    ust->addWidget(mBaslangic);
    ust->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi")));
    ust->addWidget(mBitis);
    ust->addWidget(getirDugmesi);
    mSiparisIslem->setObjectName(QStringLiteral("btnSiparisIslem"));
    // Stays hidden until kullaniciAyarlariniYukle finds a representative.
    mSiparisIslem->setVisible(false);
    connect(mSiparisIslem, &QPushButton::clicked, this, &SiparisBakiyeSayfasi::siparisIslemleri);
    ust->addWidget(mSiparisIslem);
    ust->addStretch();

    listeIzgarasiKur(*mIzgara, QStringLiteral("grdSiparisBakiye"), mModel, mModel->kolonlar());
    // With this policy, the actions added to the grid below become its pop-up menu.
    mIzgara->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *excel = new QAction(QStringLiteral("Excel'e Aktar"), this);
    excel->setObjectName(QStringLiteral("mmSiparisBakiyeExcel"));
    connect(excel, &QAction::triggered, this, [this] { ExcelAktar(*mIzgara, this); });
    auto *takip = new QAction(QStringLiteral("Takip Listesine Ekle"), this);
    takip->setObjectName(QStringLiteral("mmSiparisBakiyeTakip"));
    connect(takip, &QAction::triggered, this, &SiparisBakiyeSayfasi::takipListesineEkle);
    auto *sepet = new QAction(QStringLiteral("Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"), this);
    sepet->setObjectName(QStringLiteral("SepeteekleSipariptalKayddaoluturur1"));
    connect(sepet, &QAction::triggered, this, &SiparisBakiyeSayfasi::sepeteEkle);
    mIzgara->addActions({excel, takip, sepet});
    connect(mIzgara, &QTableView::doubleClicked, this, &SiparisBakiyeSayfasi::ciftTiklandi);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mIzgara, 1);
}

void SiparisBakiyeSayfasi::getir()
{
    // Without a current customer the grid keeps whatever rows it already shows.
    if (mUser.CariKodu.isEmpty())
        return;
    mModel->doldur(SiparisBakiyeleri::oku(mDb, mUser.CariKodu, mBaslangic->date(), mBitis->date()));
}

void SiparisBakiyeSayfasi::kullaniciAyarlariniYukle()
{
    // Representatives record decisions for their customers.
    mSiparisIslem->setVisible(mUser.plasiyerMi());
}

void SiparisBakiyeSayfasi::gosterildi()
{
    getir();
}

// Reads only while the page is visible and reports whether it did.
bool SiparisBakiyeSayfasi::cariDegisti(bool gorunur)
{
    if (gorunur)
        getir();
    return gorunur;
}

void SiparisBakiyeSayfasi::ciftTiklandi(const QModelIndex &index)
{
    // Only a double-click on the Muadil column counts. A line with a count of 0 opens nothing.
    if (!index.isValid() || mModel->kolonlar().at(index.column()).alan != kMuadil)
        return;
    if (mModel->deger(index.row(), kMuadil).toInt() > 0)
        mMuadilGoster(mModel->deger(index.row(), QStringLiteral("MUADIL_KOD")).toString());
}

void SiparisBakiyeSayfasi::siparisIslemleri()
{
    // With no lines listed, the decisions dialog is not opened.
    if (mModel->rowCount() == 0)
        return;
    const bool bakiyeGorunur = !mIzgara->isColumnHidden(mModel->sutun(QStringLiteral("STOK_BAKIYE")));
    // Modal, and parented to the top-level window.
    TfrmSiparisBakiyeIslem(mDb, mUser, *mModel, bakiyeGorunur, window()).exec();
}

void SiparisBakiyeSayfasi::sepeteEkle()
{
    const QModelIndex gecerli = mIzgara->currentIndex();
    if (!gecerli.isValid())
        return;
    const QString stokKodu = mModel->deger(gecerli.row(), QStringLiteral("STOK_KODU")).toString();
    const double kalan = mModel->deger(gecerli.row(), QStringLiteral("KALANMIK")).toDouble();
    const QString zatenVar = QStringLiteral("Bu ürün daha önce sepete eklenmiş..");
    // Checking here lets the warning come before the confirmation. sepeteAl checks again inside
    // its transaction and gives the same warning when it refuses.
    if (SepetKaydi::bul(mDb, mUser.CariKodu, stokKodu)) {
        MesajGoster(zatenVar, MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")))
        return;
    // The line's FISNO is passed as the order number for the cancel record.
    if (!SiparisBakiyeleri::sepeteAl(mDb, mUser, stokKodu, mModel->deger(gecerli.row(), QStringLiteral("FISNO")).toString(), kalan)) {
        MesajGoster(zatenVar, MesajTuru::Dikkat);
        return;
    }
    MesajGoster(QStringLiteral("Sipariş Bakiyesi %1 Kodlu stok %2 adet olarak eklendi").arg(stokKodu, QString::number(kalan)),
                MesajTuru::Olumlu);
}

void SiparisBakiyeSayfasi::takipListesineEkle()
{
    const QModelIndex gecerli = mIzgara->currentIndex();
    if (!gecerli.isValid())
        return;
    // Passes the current line's product code and name to the follow-list dialog.
    TfrmTakipListesiEkle(mDb, mUser, mModel->deger(gecerli.row(), QStringLiteral("STOK_KODU")).toString(),
                         mModel->deger(gecerli.row(), QStringLiteral("stok_Adi")).toString(), window())
        .exec();
}

// Reads with no dates, so every open line of the customer is listed, in the shorter column set.
TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(Database &db, const QString &cariKodu, QWidget *parent)
    : TfrmSorguListesi(QStringLiteral("Müşteri bazında sipariş bakiyeleri"), kolonlar(false), QStringLiteral("Tamam"), parent)
{
    setObjectName(QStringLiteral("frmMusteriSiparisCari"));
    doldur(SiparisBakiyeleri::oku(db, cariKodu));
    resize(820, 480);
}

} // namespace b2b
