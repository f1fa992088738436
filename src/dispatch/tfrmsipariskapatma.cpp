/*
 * Dialog that closes open ERP order lines. In SiparisCari mode, a SiparisSecimi bar chooses an
 * order or customer. In Marka mode, a brand field with a lookup and a branch box chooses a brand.
 * stoklariGetir fills mListe and the model together, and edits to the choice empty both. kapat
 * passes the selected rows of mListe, the branch and the decision flag to SiparisKapatma, then
 * clears the inputs. The company database in mSirket is opened on first need.
 */
#include "tfrmsipariskapatma.h"

#include "sevklisteleri.h"
#include "siparissecimi.h"
#include "sipariskapatma.h"

#include "core/messageservice.h"
#include "core/rehberkatalogu.h"
#include "core/tproperties.h"
#include "erp/netsis.h"
#include "ui/common/enterileilerle.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"
#include "ui/common/trehber.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Hidden columns keep their fields in the model without showing them in the grid.
QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    return {{.baslik = QStringLiteral("Belge Tarihi"), .alan = QStringLiteral("STHAR_TARIH"), .bicim = B::Tarih, .genislik = 85},
            {.baslik = QStringLiteral("Belge No"), .alan = QStringLiteral("FISNO"), .genislik = 125},
            {.baslik = QStringLiteral("Sipariş Türü"), .alan = QStringLiteral("SIPDURUM"), .genislik = 95},
            {.baslik = QStringLiteral("KN"), .alan = QStringLiteral("STRA_SIPKONT"), .bicim = B::Ham, .genislik = 30},
            {.baslik = QStringLiteral("Teslim Tarihi"), .alan = QStringLiteral("STHAR_TESTAR"), .bicim = B::Tarih, .genislik = 90},
            {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("STOK_KODU"), .genislik = 120},
            {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("STOK_ADI"), .genislik = 230},
            {.baslik = QStringLiteral("Miktar"), .alan = QStringLiteral("STHAR_GCMIK"), .bicim = B::Adet, .genislik = 60},
            {.baslik = QStringLiteral("Teslim Miktar"), .alan = QStringLiteral("TESLIMMIK"), .bicim = B::Adet, .genislik = 105},
            {.baslik = QStringLiteral("Kalan Miktar"), .alan = QStringLiteral("KALANMIK"), .bicim = B::Adet, .genislik = 100},
            {.baslik = QStringLiteral("Brüt Fiyat"), .alan = QStringLiteral("STHAR_BF"), .bicim = B::Tutar, .genislik = 85},
            {.baslik = QStringLiteral("Sıra"), .alan = QStringLiteral("INCKEYNO"), .bicim = B::Ham, .genislik = 55},
            {.baslik = QStringLiteral("Net Fiyat"), .alan = QStringLiteral("STHAR_NF"), .gizli = true},
            {.baslik = QStringLiteral("Depo"), .alan = QStringLiteral("DEPO_KODU"), .gizli = true},
            {.baslik = QStringLiteral("İşlem"), .alan = QStringLiteral("INC_KEY_NO"), .gizli = true},
            {.baslik = QStringLiteral("Cari Kod"), .alan = QStringLiteral("STHAR_ACIKLAMA"), .gizli = true}};
}

} // namespace

TfrmSiparisKapatma::TfrmSiparisKapatma(Tur tur, Database &merkez, const TProperties &props,
                                       const erp::NetsisIslemleri &netsis, QWidget *parent)
    : QDialog(parent)
    , mTur(tur)
    , mMerkez(merkez)
    , mNetsis(netsis)
    , mModel(new SorguListesiModeli(kolonlar(), this))
    , mIzgara(new QTableView)
{
    setObjectName(tur == Tur::Marka ? QStringLiteral("frmMarkaSiparisKapatma") : QStringLiteral("frmSiparisKapatma"));
    setWindowTitle(QStringLiteral("Sipariş Kapatma"));
    setModal(true);

    auto *duzen = new QVBoxLayout(this);
    // In Marka mode mSecim stays null, and otherwise mMarka and mMarkaSubesi stay null, so methods
    // branch on mTur before touching them. mMarkaSubesi must exist before markaCubugu runs,
    // because that bar adds it to its layout.
    if (tur == Tur::Marka) {
        mMarkaSubesi = new QComboBox;
        mMarkaSubesi->setObjectName(QStringLiteral("cmbSubeKodu"));
        mMarkaSubesi->addItems(SevkListeleri::subeler(mMerkez, props.IsCokluSube));
        duzen->addWidget(markaCubugu());
    } else {
        mSecim = new SiparisSecimi(mMerkez, props.IsCokluSube);
        // Here an order number is only checked; the customer box stays as typed.
        mSecim->setSiparisCarisiniYaz(false);
        connect(mSecim, &SiparisSecimi::getir, this, &TfrmSiparisKapatma::stoklariGetir);
        connect(mSecim, &SiparisSecimi::degisti, this, &TfrmSiparisKapatma::listeyiKapat);
        duzen->addWidget(mSecim);
    }
    listeIzgarasiKur(*mIzgara, QStringLiteral("grdStokView"), mModel, mModel->kolonlar());
    mIzgara->setSelectionMode(QAbstractItemView::ExtendedSelection);
    duzen->addWidget(mIzgara, 1);
    auto *kapat = new QPushButton(QStringLiteral("Siparişleri Kapat"));
    kapat->setObjectName(QStringLiteral("btnEvet"));
    connect(kapat, &QPushButton::clicked, this, &TfrmSiparisKapatma::kapat);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(kapat);
    duzen->addLayout(alt);
    resize(1250, 600);
    enterIleIlerle(*this);
}

QWidget *TfrmSiparisKapatma::markaCubugu()
{
    auto *cubuk = new QWidget;
    mMarka = new QLineEdit;
    mMarka->setObjectName(QStringLiteral("edtMarka"));
    mMarka->setMinimumWidth(160);
    mMarka->setMaximumWidth(260);
    // textEdited fires only for typing, not for setText, so the lookup handler below empties the
    // list itself after writing a chosen brand.
    connect(mMarka, &QLineEdit::editingFinished, this, &TfrmSiparisKapatma::markaKontrol);
    connect(mMarka, &QLineEdit::textEdited, this, &TfrmSiparisKapatma::listeyiKapat);
    auto *rehber = new QToolButton;
    rehber->setText(QStringLiteral("..."));
    connect(rehber, &QToolButton::clicked, this, [this] {
        QString secilen;
        // The lookup writes its choice into secilen. When it stays empty, the brand and list are
        // left as they were.
        TRehber::RehberCreate(mMerkez, TRehberListType::rbMarka, false, secilen, {}, this);
        if (!secilen.isEmpty()) {
            mMarka->setText(secilen);
            listeyiKapat();
        }
    });
    auto *getir = new QPushButton(QStringLiteral("Stokları Getir"));
    getir->setObjectName(QStringLiteral("btnStokGetir"));
    connect(getir, &QPushButton::clicked, this, &TfrmSiparisKapatma::stoklariGetir);
    auto *duzen = new QHBoxLayout(cubuk);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(new QLabel(QStringLiteral("Marka")));
    duzen->addWidget(mMarka);
    duzen->addWidget(rehber);
    duzen->addSpacing(8);
    duzen->addWidget(new QLabel(QStringLiteral("Şube Kodu")));
    duzen->addWidget(mMarkaSubesi);
    duzen->addWidget(getir);
    duzen->addStretch();
    return cubuk;
}

// Needs SiparisCari mode, because mSecim is used directly. With the flag on and no order number,
// stoklariGetir reads the IPTAL decisions from the central database.
void TfrmSiparisKapatma::cariIleAc(const QString &cariKodu)
{
    mSecim->setBakiyeIslemleri(true);
    mSecim->setCari(cariKodu);
    stoklariGetir();
}

void TfrmSiparisKapatma::markaKontrol()
{
    // An empty brand is allowed here. A brand that markaVar does not find pulls the focus back
    // into the field.
    if (!mMarka->text().trimmed().isEmpty() && !SevkListeleri::markaVar(mMerkez, mMarka->text().trimmed()))
        mMarka->setFocus();
}

void TfrmSiparisKapatma::listeyiKapat()
{
    mListe = RowSet();
    mModel->doldur(RowSet());
}

bool TfrmSiparisKapatma::sirketHazir()
{
    return mSirket.isOpen() || erp::sirketVeritabaniniAc(mSirket, mNetsis.hesap());
}

void TfrmSiparisKapatma::stoklariGetir()
{
    using SevkListeleri::Siralama;
    // The branch is the combo box text read as a number. The brand is passed in the form given by
    // the company database's karsilastirmaMetni.
    if (mTur == Tur::Marka) {
        const QString marka = mMarka->text().trimmed();
        if (marka.isEmpty()) {
            mMarka->setFocus();
            return;
        }
        if (!sirketHazir())
            return;
        mListe = SevkListeleri::markaSatirlari(mSirket, mMarkaSubesi->currentText().toInt(), mSirket.karsilastirmaMetni(marka));
    } else if (!mSecim->belgeNo().isEmpty()) {
        if (!sirketHazir())
            return;
        mListe = SevkListeleri::siparisSatirlari(mSirket, mSecim->subeKodu(), mSecim->belgeNo(), Siralama::BelgeSirasi);
    } else if (mSecim->cariKodu().isEmpty()) {
        mSecim->cariOdakla();
        return;
    } else if (mSecim->bakiyeIslemleri()) {
        mListe = SevkListeleri::bakiyeIslemSatirlari(mMerkez, mSecim->subeKodu(), mSecim->cariKodu(), QStringLiteral("IPTAL"));
    } else {
        if (!sirketHazir())
            return;
        mListe = SevkListeleri::cariSatirlari(mSirket, mSecim->subeKodu(), mSecim->cariKodu(), Siralama::BelgeSirasi);
    }
    mModel->doldur(mListe);
}

void TfrmSiparisKapatma::kapat()
{
    const bool marka = mTur == Tur::Marka;
    // An empty list sends focus to the field that must be filled first in the current mode.
    if (mListe.isEmpty()) {
        if (marka)
            mMarka->setFocus();
        else
            mSecim->belgeNoOdakla();
        return;
    }
    QList<int> secilenler;
    for (const QModelIndex &i : mIzgara->selectionModel()->selectedRows())
        secilenler << i.row();
    if (secilenler.isEmpty()) {
        MesajGoster(marka ? QStringLiteral("Kapatılacak satırları seçmelisiniz...")
                          : QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."),
                    MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Siparişler Kapatılacak. Eminmisiniz")))
        return;
    // The `!marka &&` short-circuit keeps the null mSecim of Marka mode from being read. The brand
    // closing never passes the decision flag.
    const int sube = marka ? mMarkaSubesi->currentText().toInt() : mSecim->subeKodu();
    if (!SiparisKapatma(mMerkez, mNetsis).kapat(mListe, secilenler, sube, !marka && mSecim->bakiyeIslemleri()))
        return;
    MesajGoster(QStringLiteral("Siparişler Kapatıldı"), MesajTuru::Olumlu);
    // After a successful close, the inputs are cleared and the balance box is unticked, so the
    // next load starts from a plain customer or order choice. On failure, everything stays as it
    // was.
    if (marka) {
        mMarka->clear();
    } else {
        mSecim->temizle();
        mSecim->setBakiyeIslemleri(false);
    }
    listeyiKapat();
}

} // namespace b2b
