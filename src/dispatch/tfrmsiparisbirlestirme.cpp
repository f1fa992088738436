#include "tfrmsiparisbirlestirme.h"

#include "core/messageservice.h"
#include "core/rehberkatalogu.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"
#include "ui/common/trehber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

constexpr int kBelgeNoUzunlugu = 15;

QList<ListeKolonu> kolonlar()
{
    using B = ListeBicimi;
    QList<ListeKolonu> k = {
        {.baslik = QStringLiteral("Belge Tarihi"), .alan = QStringLiteral("STHAR_TARIH"), .bicim = B::Tarih, .genislik = 80},
        {.baslik = QStringLiteral("Belge No"), .alan = QStringLiteral("FISNO"), .genislik = 115},
        {.baslik = QStringLiteral("KN"), .alan = QStringLiteral("STRA_SIPKONT"), .bicim = B::Ham, .genislik = 30},
        {.baslik = QStringLiteral("Teslim Tarihi"), .alan = QStringLiteral("STHAR_TESTAR"), .bicim = B::Tarih, .genislik = 80},
        {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("STOK_KODU"), .genislik = 110},
        {.baslik = QStringLiteral("Stok Adı"), .alan = QStringLiteral("STOK_ADI"), .genislik = 200},
        {.baslik = QStringLiteral("Miktar"), .alan = QStringLiteral("STHAR_GCMIK"), .bicim = B::Adet, .genislik = 55},
        {.baslik = QStringLiteral("Teslim Miktar"), .alan = QStringLiteral("TESLIMMIK"), .bicim = B::Adet, .genislik = 80},
        {.baslik = QStringLiteral("Kalan Miktar"), .alan = QStringLiteral("KALANMIK"), .bicim = B::Adet, .genislik = 75},
        {.baslik = QStringLiteral("Stok Bakiye"), .alan = QStringLiteral("BAKIYE"), .bicim = B::Adet, .genislik = 70},
        {.baslik = QStringLiteral("Kesilecek Miktar"), .alan = QStringLiteral("KESILECEKMIK"), .bicim = B::Adet, .genislik = 95},
        {.baslik = QStringLiteral("Brüt Fiyat"), .alan = QStringLiteral("STHAR_BF"), .bicim = B::Tutar, .genislik = 80},
        {.baslik = QStringLiteral("Sıra"), .alan = QStringLiteral("INCKEYNO"), .bicim = B::Ham, .genislik = 50},
        {.baslik = QStringLiteral("Tes.Cari Kodu"), .alan = QStringLiteral("STHAR_CARIKOD"), .genislik = 90},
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

QLineEdit *kutu(const QString &ad, int genislik = 140)
{
    auto *e = new QLineEdit;
    e->setObjectName(ad);
    e->setMinimumWidth(genislik);
    return e;
}

} // namespace

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(Database &merkez, const TProperties &props, const erp::NetsisIslemleri &netsis,
                                               QWidget *parent)
    : QDialog(parent)
    , mMerkez(merkez)
    , mProps(props)
    , mNetsis(netsis)
    , mBelgeNo(kutu(QStringLiteral("edtBelgeNo")))
    , mCariKodu(kutu(QStringLiteral("edtCariKodu")))
    , mSube(new QComboBox)
    , mBakiyeIslem(new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir")))
    , mModel(new SorguListesiModeli(kolonlar(), this))
    , mIzgara(new QTableView)
    , mSeriNo(kutu(QStringLiteral("edtSeriNo"), 30))
    , mIrsaliyeNo(kutu(QStringLiteral("edtIrsaliyeNo")))
    , mTarih(new QDateEdit(QDate::currentDate()))
    , mBasim(new QCheckBox(QStringLiteral("Basım")))
    , mSecilenTutar(new QLabel(QStringLiteral("Seçilenlerin Tutarı :")))
{
    setObjectName(QStringLiteral("frmSiparisBirlestirme"));
    setWindowTitle(QStringLiteral("Sipariş Birleştirme"));
    setModal(true);

    const auto rehberDugmesi = [this](QLineEdit *hedef, TRehberListType tur) {
        auto *d = new QToolButton;
        d->setText(QStringLiteral("..."));
        connect(d, &QToolButton::clicked, this, [this, hedef, tur] {
            QString secilen;
            TRehber::RehberCreate(mMerkez, tur, false, secilen, {}, this);
            if (!secilen.isEmpty()) {
                hedef->setText(secilen);
                listeyiKapat();
                hedef->setFocus();
                emit hedef->editingFinished();
            }
        });
        return d;
    };
    mSube->setObjectName(QStringLiteral("cmbSubeKodu"));
    mSube->addItems(SevkListeleri::subeler(mMerkez, mProps.IsCokluSube));
    mBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    auto *getir = new QPushButton(QStringLiteral("Stokları Getir"));
    getir->setObjectName(QStringLiteral("btnStokGetir"));
    connect(getir, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::stoklariGetir);
    connect(mBelgeNo, &QLineEdit::editingFinished, this, &TfrmSiparisBirlestirme::belgeNoKontrol);
    connect(mCariKodu, &QLineEdit::editingFinished, this, &TfrmSiparisBirlestirme::cariKoduKontrol);
    connect(mBelgeNo, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::listeyiKapat);
    connect(mCariKodu, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::listeyiKapat);

    auto *ust = new QGridLayout;
    ust->addWidget(new QLabel(QStringLiteral("Sipariş No")), 0, 0);
    ust->addWidget(mBelgeNo, 0, 1);
    ust->addWidget(rehberDugmesi(mBelgeNo, TRehberListType::rbMusteriSiparis), 0, 2);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu")), 0, 3);
    ust->addWidget(mCariKodu, 0, 4);
    ust->addWidget(rehberDugmesi(mCariKodu, TRehberListType::rbCari), 0, 5);
    ust->addWidget(new QLabel(QStringLiteral("Şube Kodu")), 0, 6);
    ust->addWidget(mSube, 0, 7);
    ust->addWidget(mBakiyeIslem, 0, 8);
    ust->addWidget(getir, 0, 9);
    ust->setColumnStretch(10, 1);

    listeIzgarasiKur(*mIzgara, QStringLiteral("grdStokView"), mModel, mModel->kolonlar());
    mIzgara->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mIzgara->setAlternatingRowColors(true);
    // The list's own colours: alternate rows light lilac, the selection navy with white text.
    mIzgara->setStyleSheet(QStringLiteral("QTableView { alternate-background-color: rgb(204, 204, 255); "
                                          "selection-background-color: navy; selection-color: white; }"));
    connect(mIzgara->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmSiparisBirlestirme::secimDegisti);

    mSeriNo->setMaxLength(1);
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
    duzen->addLayout(ust);
    duzen->addWidget(mIzgara, 1);
    duzen->addLayout(alt);
    resize(1300, 650);
}

void TfrmSiparisBirlestirme::cariIleAc(const QString &cariKodu, bool bakiyeIslemleri)
{
    mCariKodu->setText(cariKodu);
    mBakiyeIslem->setChecked(bakiyeIslemleri);
    cariKoduKontrol();
    stoklariGetir();
}

void TfrmSiparisBirlestirme::belgeNoKontrol()
{
    const QString no = mBelgeNo->text().trimmed();
    if (no.isEmpty())
        return;
    const QString cari = SevkListeleri::siparisCarisi(mMerkez, no);
    if (cari.isEmpty()) {
        mBelgeNo->setFocus();
        return;
    }
    mCariKodu->setText(cari);
    mCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::cariKoduKontrol()
{
    const QString cari = mCariKodu->text().trimmed();
    if (!cari.isEmpty() && !SevkListeleri::cariKarti(mMerkez, cari))
        mCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::listeyiKapat()
{
    mListe = RowSet();
    mModel->doldur(RowSet());
    secimDegisti();
}

bool TfrmSiparisBirlestirme::sirketHazir()
{
    return mSirket.isOpen() || erp::sirketVeritabaniniAc(mSirket, mNetsis.hesap());
}

void TfrmSiparisBirlestirme::stoklariGetir()
{
    const int sube = mSube->currentText().toInt();
    const QString belgeNo = mBelgeNo->text().trimmed();
    const QString cari = mCariKodu->text().trimmed();
    if (belgeNo.isEmpty() && cari.isEmpty()) {
        mCariKodu->setFocus();
        return;
    }
    if (mBakiyeIslem->isChecked() && belgeNo.isEmpty())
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
    for (const QModelIndex &i : mIzgara->selectionModel()->selectedRows())
        satirlar << i.row();
    return satirlar;
}

void TfrmSiparisBirlestirme::secimDegisti()
{
    double toplam = 0;
    for (int satir : secilenler())
        toplam += mListe.value(satir, QStringLiteral("NETTUTAR")).toDouble();
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    mSecilenTutar->setText(QStringLiteral("Seçilenlerin Tutarı : ") + yerel.toString(toplam, 'f', 2));
}

void TfrmSiparisBirlestirme::irsaliyeOlustur()
{
    if (mListe.isEmpty()) {
        mBelgeNo->setFocus();
        return;
    }
    if (mCariKodu->text().trimmed().isEmpty()) {
        mCariKodu->setFocus();
        return;
    }
    const QString no = mIrsaliyeNo->text().trimmed();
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
    istek.cariKodu = mCariKodu->text().trimmed();
    istek.subeKodu = mSube->currentText().toInt();
    istek.belgeNo = no;
    istek.numaraCek = mProps.SeriOtomatik;
    istek.seri = mSeriNo->text();
    istek.tarih = mTarih->date();
    istek.liste = mListe;
    istek.secilenler = secili;
    istek.bakiyeIslemleri = mBakiyeIslem->isChecked();
    // The first listed row's order gives the note its extra texts.
    if (sirketHazir())
        istek.ekAciklamalar = SevkListeleri::ekAciklamalar(mSirket, mListe.text(0, QStringLiteral("FATIRS_NO")),
                                                           mListe.text(0, QStringLiteral("CARI_KODU")));
    IrsaliyeOlusturucu olusturucu(mMerkez, mProps, mNetsis);
    if (!olusturucu.olustur(istek))
        return;
    MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."), MesajTuru::Olumlu);
    if (mBasim->isChecked())
        olusturucu.yazdir(istek);
}

void TfrmSiparisBirlestirme::sifirla()
{
    mBelgeNo->clear();
    mCariKodu->clear();
    mIrsaliyeNo->clear();
    mTarih->setDate(QDate::currentDate());
    listeyiKapat();
    mCariKodu->setFocus();
}

} // namespace b2b
