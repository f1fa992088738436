/*
 * Office page for open order-balance decisions. yenile fills a SorguListesiModeli from
 * BakiyeIslemleri::acikIslemler, and gosterildi calls yenile each time the page is shown.
 * islemleriKapat takes the hidden key of every listed row and closes them all at once. A
 * double-click opens the dispatch-note or closing window for that row's customer. Both actions
 * reload the list when they finish, so rows that are no longer open drop out of it.
 */
#include "bakiyeislemsayfasi.h"

#include "bakiyeislemleri.h"
#include "tfrmsiparisbirlestirme.h"
#include "tfrmsipariskapatma.h"

#include "core/messageservice.h"
#include "erp/netsis.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/modalwatcher.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The field names must match the result columns of ap_SiparisBakiyeIslemleri. The hidden
// inc_key_no column is what islemleriKapat reads back from the model.
QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    return {{.baslik = QStringLiteral("Cari Kod"), .alan = QStringLiteral("cari_kod"), .genislik = 100},
            {.baslik = QStringLiteral("Cari İsim"), .alan = QStringLiteral("cari_isim"), .genislik = 230},
            {.baslik = QStringLiteral("Tarih"), .alan = QStringLiteral("islem_tarih"), .bicim = B::Tarih, .genislik = 80},
            {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("stok_kodu"), .genislik = 120},
            {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("stok_adi"), .genislik = 230},
            {.baslik = QStringLiteral("Sipariş No"), .alan = QStringLiteral("siparis_no"), .genislik = 125},
            {.baslik = QStringLiteral("Kalan Miktar"), .alan = QStringLiteral("kalan_miktar"), .bicim = B::Adet, .genislik = 90},
            {.baslik = QStringLiteral("İşlem"), .alan = QStringLiteral("islem"), .genislik = 60},
            {.baslik = QStringLiteral("Not"), .alan = QStringLiteral("ACIKLAMA"), .genislik = 250},
            {.baslik = QStringLiteral("Anahtar"), .alan = QStringLiteral("inc_key_no"), .gizli = true}};
}

} // namespace

BakiyeIslemSayfasi::BakiyeIslemSayfasi(Database &db, const TProperties &props, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mProps(props)
    , mUser(user)
    , mBaski(this)
    , mModel(new SorguListesiModeli(kolonlar(), this))
    , mIzgara(new QTableView)
{
    setObjectName(QStringLiteral("BakiyeIslemSayfasi"));
    auto *kapat = new QPushButton(QStringLiteral("İşlemleri Kapat"));
    kapat->setObjectName(QStringLiteral("btnIslemKapat"));
    connect(kapat, &QPushButton::clicked, this, &BakiyeIslemSayfasi::islemleriKapat);
    auto *yenile = new QPushButton(QStringLiteral("Yenile"));
    yenile->setObjectName(QStringLiteral("btnBakiyeIslem"));
    connect(yenile, &QPushButton::clicked, this, &BakiyeIslemSayfasi::yenile);
    auto *ust = new QHBoxLayout;
    ust->addWidget(kapat);
    ust->addWidget(yenile);
    ust->addStretch();
    // The grid shows the model through the model's own column list, which is the list built by
    // kolonlar().
    listeIzgarasiKur(*mIzgara, QStringLiteral("grdSipBakiye"), mModel, mModel->kolonlar());
    connect(mIzgara, &QTableView::doubleClicked, this, &BakiyeIslemSayfasi::islemiAc);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mIzgara, 1);
}

void BakiyeIslemSayfasi::gosterildi()
{
    yenile();
}

void BakiyeIslemSayfasi::yenile()
{
    mModel->doldur(BakiyeIslemleri::acikIslemler(mDb));
}

void BakiyeIslemSayfasi::islemleriKapat()
{
    // If the list is empty or the user declines, the method returns before touching the database.
    if (mModel->rowCount() == 0 || !OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..")))
        return;
    QList<int> anahtarlar;
    // Every row in the model is closed, not only the selected ones.
    for (int i = 0; i < mModel->rowCount(); ++i)
        anahtarlar << mModel->deger(i, QStringLiteral("inc_key_no")).toInt();
    BakiyeIslemleri::kapat(mDb, anahtarlar);
    // The success message is shown only if kapat returned without throwing.
    MesajGoster(QStringLiteral("İşlemler tamamlandı.."), MesajTuru::Olumlu);
    yenile();
}

void BakiyeIslemSayfasi::islemiAc()
{
    // With no current cell the row is -1, so a double-click on an empty grid does nothing.
    const int satir = mIzgara->currentIndex().row();
    if (satir < 0)
        return;
    const QString cari = mModel->deger(satir, QStringLiteral("cari_kod")).toString();
    const QString islem = mModel->deger(satir, QStringLiteral("islem")).toString();
    {
        // The inner block makes sure the ERP handle and the Askiya object are destroyed before the
        // list is reloaded.
        const erp::NetsisIslemleri netsis(erp::erpHesabi(mDb, mProps, mUser), &mBaski);
        ModalWatcher::Askiya askiya;
        // Any decision other than "SEVK" opens the closing window of the SiparisCari kind.
        if (islem == QLatin1String("SEVK")) {
            TfrmSiparisBirlestirme pencere(mDb, mProps, netsis, window());
            pencere.cariIleAc(cari, true);
            pencere.exec();
        } else {
            TfrmSiparisKapatma pencere(TfrmSiparisKapatma::Tur::SiparisCari, mDb, mProps, netsis, window());
            pencere.cariIleAc(cari);
            pencere.exec();
        }
    }
    // The list is reloaded however the window was closed, because decisions may have been closed
    // inside it.
    yenile();
}

} // namespace b2b
