/*
 * Dialog that turns selected ERP sales-order lines into one dispatch note. The SiparisSecimi bar
 * emits getir to load lines and degisti to drop a list that no longer matches the choice.
 * stoklariGetir fills mListe and the model from the same RowSet, so grid row numbers index mListe
 * directly, and selection changes keep a running net total. irsaliyeOlustur validates, builds an
 * IrsaliyeIstegi for IrsaliyeOlusturucu, optionally prints, and resets the window. mSirket, the
 * company database, is opened on first need and then reused.
 */
#include "tfrmsiparisbirlestirme.h"

#include "siparissecimi.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "ui/common/enterileilerle.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/pencereparcalari.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Required length of a typed dispatch-note number. irsaliyeOlustur accepts the field only when it
// is empty or, after trimming, exactly this long, and the field's maximum length is set to the
// same value.
constexpr int kBelgeNoUzunlugu = 15;

// Each grid column is bound to a RowSet field by .alan. Hidden columns stay in the model but are
// not shown. secimDegisti reads NETTUTAR from mListe by field name, so reordering columns does not
// change the total.
QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    QList<ListeKolonu> k = {
        {.baslik = QStringLiteral("Belge Tarihi"), .alan = QStringLiteral("STHAR_TARIH"), .bicim = B::Tarih, .genislik = 80},
        {.baslik = QStringLiteral("Belge No"), .alan = QStringLiteral("FISNO"), .genislik = 125},
        {.baslik = QStringLiteral("KN"), .alan = QStringLiteral("STRA_SIPKONT"), .bicim = B::Ham, .genislik = 30},
        {.baslik = QStringLiteral("Teslim Tarihi"), .alan = QStringLiteral("STHAR_TESTAR"), .bicim = B::Tarih, .genislik = 90},
        {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("STOK_KODU"), .genislik = 110},
        {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("STOK_ADI"), .genislik = 200},
        {.baslik = QStringLiteral("Miktar"), .alan = QStringLiteral("STHAR_GCMIK"), .bicim = B::Adet, .genislik = 55},
        {.baslik = QStringLiteral("Teslim Miktar"), .alan = QStringLiteral("TESLIMMIK"), .bicim = B::Adet, .genislik = 95},
        {.baslik = QStringLiteral("Kalan Miktar"), .alan = QStringLiteral("KALANMIK"), .bicim = B::Adet, .genislik = 90},
        {.baslik = QStringLiteral("Stok Bakiye"), .alan = QStringLiteral("BAKIYE"), .bicim = B::Adet, .genislik = 85},
        {.baslik = QStringLiteral("Kesilecek Miktar"), .alan = QStringLiteral("KESILECEKMIK"), .bicim = B::Adet, .genislik = 115},
        {.baslik = QStringLiteral("Brüt Fiyat"), .alan = QStringLiteral("STHAR_BF"), .bicim = B::Tutar, .genislik = 80},
        {.baslik = QStringLiteral("Sıra"), .alan = QStringLiteral("INCKEYNO"), .bicim = B::Ham, .genislik = 50},
        {.baslik = QStringLiteral("Tes.Cari Kodu"), .alan = QStringLiteral("STHAR_CARIKOD"), .genislik = 100},
        {.baslik = QStringLiteral("Koşul Kodu"), .alan = QStringLiteral("KOSULKODU"), .genislik = 70},
        {.baslik = QStringLiteral("Açıklama"), .alan = QStringLiteral("ACIKLAMA"), .genislik = 80}};
    k << ListeKolonu{.baslik = QStringLiteral("İsk 1"), .alan = QStringLiteral("STHAR_SATISK1"), .bicim = B::Adet, .genislik = 45}
      << ListeKolonu{.baslik = QStringLiteral("İsk 2"), .alan = QStringLiteral("STHAR_SATISK2"), .bicim = B::Adet, .genislik = 45};
    for (int i = 3; i <= 6; ++i)
        k << ListeKolonu{.baslik = QStringLiteral("İsk %1").arg(i), .alan = QStringLiteral("STRA_SATISK%1").arg(i), .bicim = B::Adet,
                         .genislik = 45};
    k << ListeKolonu{.baslik = QStringLiteral("Net Fiyat"), .alan = QStringLiteral("STHAR_NF"), .gizli = true}
      << ListeKolonu{.baslik = QStringLiteral("Depo"), .alan = QStringLiteral("DEPO_KODU"), .gizli = true}
      << ListeKolonu{.baslik = QStringLiteral("İşlem"), .alan = QStringLiteral("INC_KEY_NO"), .gizli = true}
      << ListeKolonu{.baslik = QStringLiteral("Net Tutar"), .alan = QStringLiteral("NETTUTAR"), .gizli = true}
      << ListeKolonu{.baslik = QStringLiteral("Ek Alan1"), .alan = QStringLiteral("EKALAN1"), .genislik = 100}
      << ListeKolonu{.baslik = QStringLiteral("Vade Tarih"), .alan = QStringLiteral("VADE_TARIHI"), .bicim = B::Tarih, .genislik = 75}
      << ListeKolonu{.baslik = QStringLiteral("Vade Gün"), .alan = QStringLiteral("STHAR_ODEGUN"), .bicim = B::Ham, .genislik = 60};
    return k;
}

} // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis,
                                               QWidget *parent)
    : QDialog(parent)
    , mMerkez(merkez)
    , mProps(props)
    , mNetsis(netsis)
    , mSecim(new SiparisSecimi(merkez, props.IsCokluSube))
    , mModel(new SorguListesiModeli(kolonlar(), this))
    , mIzgara(new QTableView)
    , mSeriNo(adliKutu(QStringLiteral("edtSeriNo"), 30))
    , mIrsaliyeNo(adliKutu(QStringLiteral("edtIrsaliyeNo")))
    , mTarih(new QDateEdit(QDate::currentDate()))
    , mBasim(new QCheckBox(QStringLiteral("Basım")))
    , mSecilenTutar(new QLabel(QStringLiteral("Seçilenlerin Tutarı :")))
{
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    setModal(true);

    // getir reloads the list. degisti empties it while the order number or customer is being
    // edited, so lines of the previous choice cannot become a note for the new one.
    connect(mSecim, &SiparisSecimi::getir, this, &TfrmSiparisBirlestirme::stoklariGetir);
    connect(mSecim, &SiparisSecimi::degisti, this, &TfrmSiparisBirlestirme::listeyiKapat);

    listeIzgarasiKur(*mIzgara, QStringLiteral("grdStokView"), mModel, mModel->kolonlar());
    mIzgara->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mIzgara->setAlternatingRowColors(true);
    // The list's own colours: alternate rows light lilac, the selection navy with white text.
    mIzgara->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: rgb(204, 204, 255); "
                                          "selection-background-color: navy; selection-color: white; }"));
    connect(mIzgara->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmSiparisBirlestirme::secimDegisti);

    mSeriNo->setMaxLength(1);
    mSeriNo->setFixedWidth(40);
    mSeriNo->setText(mProps.SeriNo.left(1));
    mIrsaliyeNo->setMaxLength(kBelgeNoUzunlugu);
    mTarih->setObjectName(QStringLiteral("dtIrsTarih"));
    mTarih->setCalendarPopup(true);
    mTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    mBasim->setObjectName(QStringLiteral("chkBasim"));
    mBasim->setChecked(mProps.IsPrintCheck);
    mSecilenTutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    auto *olustur = new QPushButton(QStringLiteral("İrsaliye Oluştur"));
    olustur->setObjectName(QStringLiteral("btnEvet"));
    connect(olustur, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::irsaliyeOlustur);
    auto *alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Seri")));
    alt->addWidget(mSeriNo);
    alt->addWidget(new QLabel(QStringLiteral("İrsaliye No")));
    alt->addWidget(mIrsaliyeNo);
    alt->addWidget(new QLabel(QStringLiteral("Tarih")));
    alt->addWidget(mTarih);
    alt->addWidget(mBasim);
    alt->addSpacing(20);
    alt->addWidget(mSecilenTutar);
    alt->addStretch();
    alt->addWidget(olustur);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(mSecim);
    duzen->addWidget(mIzgara, 1);
    duzen->addLayout(alt);
    resize(1300, 650);
    enterIleIlerle(*this);
}

// Both selection values are set before stoklariGetir runs, so the first load already uses them.
// With the flag on and no order number, the lines come from the central database's SEVK decisions.
void TfrmSiparisBirlestirme::cariIleAc(const QString &cariKodu, bool bakiyeIslemleri)
{
    mSecim->setBakiyeIslemleri(bakiyeIslemleri);
    mSecim->setCari(cariKodu);
    stoklariGetir();
}

// mListe and the model are emptied together because selected grid rows are used as indexes into
// mListe. secimDegisti is called explicitly so the total label follows the empty list.
void TfrmSiparisBirlestirme::listeyiKapat()
{
    mListe = RowSet();
    mModel->doldur(RowSet());
    secimDegisti();
}

// Opens mSirket with the ERP account only when it is not already open. On false, callers return
// without changing the list or creating anything.
bool TfrmSiparisBirlestirme::sirketHazir()
{
    return mSirket.isOpen() || erp::sirketVeritabaniniAc(mSirket, mNetsis.hesap());
}

void TfrmSiparisBirlestirme::stoklariGetir()
{
    const int sube = mSecim->subeKodu();
    const QString belgeNo = mSecim->belgeNo();
    const QString cari = mSecim->cariKodu();
    // Neither an order number nor a customer is given, so there is nothing to load and focus goes
    // to the customer box.
    if (belgeNo.isEmpty() && cari.isEmpty()) {
        mSecim->cariOdakla();
        return;
    }
    // The balance list comes from the central database and needs no company connection. Otherwise
    // the company database must be reachable, and an order number wins over the customer. Example:
    // no order, customer C01, balance off gives cariSatirlari for C01. If the connection fails,
    // mListe and the grid keep their previous contents.
    if (mSecim->bakiyeIslemleri() && belgeNo.isEmpty())
        mListe = SevkListeleri::bakiyeIslemSatirlari(mMerkez, sube, cari, QStringLiteral("SEVK"));
    else if (!sirketHazir())
        return;
    else
        mListe = belgeNo.isEmpty() ? SevkListeleri::cariSatirlari(mSirket, sube, cari)
                                   : SevkListeleri::siparisSatirlari(mSirket, sube, belgeNo);
    mModel->doldur(mListe);
    secimDegisti();
}

QList<int> TfrmSiparisBirlestirme::secilenler() const
{
    // In the order the user picked them.
    QList<int> satirlar;
    // selectedRows reports only rows whose every column is selected. Their model row numbers are
    // valid mListe indexes because both were filled from the same RowSet.
    for (const QModelIndex &i : mIzgara->selectionModel()->selectedRows())
        satirlar << i.row();
    return satirlar;
}

void TfrmSiparisBirlestirme::secimDegisti()
{
    // Sums the NETTUTAR of each selected row. For rows of 120.50 and 79.50, the label shows the
    // sadeTutar form of 200.
    double toplam = 0;
    for (int satir : secilenler())
        toplam += mListe.value(satir, QStringLiteral("NETTUTAR")).toDouble();
    mSecilenTutar->setText(QStringLiteral("Seçilenlerin Tutarı : ") + sadeTutar(toplam));
}

void TfrmSiparisBirlestirme::irsaliyeOlustur()
{
    // Each check stops at the first problem, in this order: a loaded list, a customer, a valid
    // number length, a selection, something deliverable, and the user's confirmation.
    if (mListe.isEmpty()) {
        mSecim->belgeNoOdakla();
        return;
    }
    if (mSecim->cariKodu().isEmpty()) {
        mSecim->cariOdakla();
        return;
    }
    const QString no = mIrsaliyeNo->text().trimmed();
    // An empty number is allowed. A typed one of, say, 14 characters is rejected by focusing the
    // field, with no message.
    if (!no.isEmpty() && no.size() != kBelgeNoUzunlugu) {
        mIrsaliyeNo->setFocus();
        return;
    }
    const QList<int> secili = secilenler();
    if (secili.isEmpty()) {
        MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), MesajTuru::Dikkat);
        return;
    }
    if (IrsaliyeOlusturucu::teslimEdilecek(mListe, secili) <= 0) {
        MesajGoster(QStringLiteral("Teslim edilecek stok bulunamadı......"), MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş irsaliyeleştirilecek. Eminmisiniz")))
        return;

    // Whatever happens, the window is ready for the next note afterwards.
    struct Bitis
    {
        TfrmSiparisBirlestirme &pencere;
        ~Bitis() { pencere.sifirla(); }
    } bitis{*this};
    IrsaliyeIstegi istek;
    istek.cariKodu = mSecim->cariKodu();
    istek.subeKodu = mSecim->subeKodu();
    istek.belgeNo = no;
    istek.numaraCek = mProps.SeriOtomatik;
    istek.seri = mSeriNo->text();
    istek.tarih = mTarih->date();
    istek.liste = mListe;
    istek.secilenler = secili;
    istek.bakiyeIslemleri = mSecim->bakiyeIslemleri();
    // The first listed row's order gives the note its extra texts.
    if (sirketHazir())
        istek.ekAciklamalar = SevkListeleri::ekAciklamalar(mSirket, mListe.text(0, QStringLiteral("FATIRS_NO")),
                                                           mListe.text(0, QStringLiteral("CARI_KODU")));
    IrsaliyeOlusturucu olusturucu(mMerkez, mProps, mNetsis);
    if (!olusturucu.olustur(istek))
        return;
    MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), MesajTuru::Olumlu);
    if (!mBasim->isChecked())
        return;
    // Without IrsaliyeOzelBasim, the creator prints the note from the request. With it, a control
    // sheet is read from the company database for the note number and customer and is sent to the
    // ERP printer, if there is one.
    if (!mProps.IrsaliyeOzelBasim) {
        olusturucu.yazdir(istek);
        return;
    }
    if (!sirketHazir())
        return;
    const auto fis = SevkListeleri::kontrolFisi(mSirket, istek.belgeNo, istek.cariKodu, mNetsis.hesap().programKullanicisi);
    if (!fis) {
        MesajGoster(QStringLiteral("Sipariş bulunamadı tekrar kontrol ediniz..."), MesajTuru::Dikkat);
        return;
    }
    try {
        if (mNetsis.yazici() != nullptr)
            mNetsis.yazici()->yazdir(*fis);
    } catch (const erp::ErpHatasi &e) {
        // The new error's text starts with the print-failure message and keeps the original error
        // message.
        throw erp::ErpHatasi(QStringLiteral("Irsaliye Basılamadı. Hata mesaji: %1").arg(e.mesaj()));
    }
}

// The series and Basım keep their values for the next note. Only the number, the date (back to
// today), the list and the order/customer choice are reset.
void TfrmSiparisBirlestirme::sifirla()
{
    mIrsaliyeNo->clear();
    mTarih->setDate(QDate::currentDate());
    listeyiKapat();
    mSecim->temizle();
}

} // namespace b2b
