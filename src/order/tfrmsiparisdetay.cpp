/*
 * Shows one order by its number: header, finance and total fields, the line grid and a Netsis
 * transfer form, all filled from SiparisDetayi calls in ac. The read-only fields are found again
 * by object name through alan(). So the names created by baslikGrubu, finansGrubu and altToplamlar
 * must match the ones written by baslikYaz, bakiyeYaz and sinifYaz. Editing or deleting a line
 * reloads the header, lines and class through yenidenOku. A confirmed approval, transfer or
 * deletion closes the dialog with accept, except a transfer whose ERP could not be opened.
 */
#include "tfrmsiparisdetay.h"

#include "siparisaktarimi.h"
#include "siparisdetayi.h"
#include "tfrmsepetstokguncel.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "db/procedurecall.h"
#include "dispatch/tfrmsiparisbirlestirme.h"
#include "erp/netsis.h"
#include "finance/vadekontrolu.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/pencereparcalari.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

/** The ERP's document numbers have exactly this many characters. */
constexpr int kBelgeNoUzunlugu = 15;
// Longest reply text the transfer form accepts; it is passed on as istek.yanit.
constexpr int kCevapUzunlugu = 280;

/** Designated tenants may not delete an order here. */
const QString kSiparisSilGizliFirmalar = QStringLiteral("SiparisSilGizli");

// 21 columns: nine fixed ones, three general discounts, six line discounts, then net price, net
// total and stock balance.
QList<ListeKolonu> kalemKolonlari()
{
    QList<ListeKolonu> kolonlar = {
        {.baslik = QStringLiteral("Sira"), .alan = QStringLiteral("SIRA"), .bicim = ListeBicimi::Ham, .genislik = 40},
        {.baslik = QStringLiteral("Stok Kodu"), .alan = QStringLiteral("stok_kodu"), .genislik = 120},
        {.baslik = QStringLiteral("Ürün Adı"), .alan = QStringLiteral("stok_adi"), .genislik = 240},
        {.baslik = QStringLiteral("Not"), .alan = QStringLiteral("sp_not"), .genislik = 100},
        {.baslik = QStringLiteral("Marka"), .alan = QStringLiteral("marka"), .genislik = 90},
        {.baslik = QStringLiteral("Üretici Kodu"), .alan = QStringLiteral("URETICI_KODU"), .genislik = 110},
        {.baslik = QStringLiteral("Raf Kodu"), .alan = QStringLiteral("RAF_KODU"), .genislik = 70},
        {.baslik = QStringLiteral("Brüt Fiyatı"), .alan = QStringLiteral("brutfiyat"), .bicim = ListeBicimi::Tutar, .genislik = 85},
        {.baslik = QStringLiteral("Miktar"), .alan = QStringLiteral("miktar"), .bicim = ListeBicimi::Adet, .genislik = 55}};
    // Example: i = 2 gives the header "Genel 2 %" on the field genel_isk2.
    for (int i = 1; i <= 3; ++i)
        kolonlar << ListeKolonu{.baslik = QStringLiteral("Genel %1 %").arg(i), .alan = QStringLiteral("genel_isk%1").arg(i),
                                .bicim = ListeBicimi::Adet, .genislik = 72};
    for (int i = 1; i <= 6; ++i)
        kolonlar << ListeKolonu{.baslik = QStringLiteral("İsk%1 %").arg(i), .alan = QStringLiteral("isk%1").arg(i),
                                .bicim = ListeBicimi::Adet, .genislik = 50};
    kolonlar << ListeKolonu{.baslik = QStringLiteral("Net Fiyat"), .alan = QStringLiteral("netfiyat"), .bicim = ListeBicimi::Fiyat,
                            .genislik = 85}
             << ListeKolonu{.baslik = QStringLiteral("Net Toplam"), .alan = QStringLiteral("nettoplam"), .bicim = ListeBicimi::Tutar,
                            .genislik = 90}
             << ListeKolonu{.baslik = QStringLiteral("Stok Bakiye"), .alan = QStringLiteral("stok_bakiye"), .bicim = ListeBicimi::Adet,
                            .genislik = 75};
    return kolonlar;
}

/** A line with a fourth discount stands out in light red. */
class KalemGorunumu : public QIdentityProxyModel
{
public:
    // The proxy is a child of the source model, so it is deleted with it.
    explicit KalemGorunumu(SorguListesiModeli *kaynak)
        : QIdentityProxyModel(kaynak)
        , mKaynak(kaynak)
    {
        setSourceModel(kaynak);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The test reads the source by row number, which an identity proxy keeps equal to its own.
        // So every cell of such a row turns red, and all other roles and rows pass through
        // unchanged.
        if (role == Qt::BackgroundRole && mKaynak->deger(index.row(), QStringLiteral("isk4")).toDouble() > 0)
            return QColor(255, 138, 138);
        return QIdentityProxyModel::data(index, role);
    }

private:
    SorguListesiModeli *mKaynak;
};

} // namespace

TFrmSiparisDetay::TFrmSiparisDetay(Database &db, const TProperties &props, const erp::NetsisIslemleri &netsis, int siparisNo,
                                   QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mProps(props)
    , mNetsis(netsis)
    , mSiparisNo(siparisNo)
    , mKalemModeli(new SorguListesiModeli(kalemKolonlari(), this))
    , mKalemler(new QTableView)
    , mKalemToplamlari(new QLabel)
    , mSil(new QPushButton(QStringLiteral("Siparişi Sil")))
    , mMuhasebeOnay(new QPushButton(QStringLiteral("Muhasebe Onay")))
    , mSeriNo(new QLineEdit(props.SeriNo.left(1)))
    , mBelgeNo(new QLineEdit)
    , mTarih(new QDateEdit(QDate::currentDate()))
    , mPlasiyer(new QComboBox)
    , mBasim(new QCheckBox(QStringLiteral("Basım")))
    , mCevap(new QLineEdit)
{
    setObjectName(QStringLiteral("FrmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    setModal(true);

    // The grid shows the red-marking proxy, while rows are still read from mKalemModeli by row
    // number.
    listeIzgarasiKur(*mKalemler, QStringLiteral("grdSiparisDetay"), new KalemGorunumu(mKalemModeli), mKalemModeli->kolonlar());
    // With ActionsContextMenu, the right-click menu lists the grid's own actions, here only "Satir
    // Sil".
    mKalemler->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *satirSil = new QAction(QStringLiteral("Satir Sil"), this);
    satirSil->setObjectName(QStringLiteral("mnSatirSil"));
    connect(satirSil, &QAction::triggered, this, &TFrmSiparisDetay::satirSil);
    mKalemler->addAction(satirSil);
    connect(mKalemler, &QTableView::doubleClicked, this, &TFrmSiparisDetay::satirDegistir);
    mKalemToplamlari->setObjectName(QStringLiteral("lblKalemToplamlari"));

    mSil->setObjectName(QStringLiteral("btnSiparisSil"));
    connect(mSil, &QPushButton::clicked, this, &TFrmSiparisDetay::siparisiSil);
    mMuhasebeOnay->setObjectName(QStringLiteral("btnMuhasebeOnay"));
    connect(mMuhasebeOnay, &QPushButton::clicked, this, &TFrmSiparisDetay::muhasebeOnayla);

    auto *ust = new QHBoxLayout;
    ust->addWidget(baslikGrubu(), 3);
    ust->addWidget(finansGrubu(), 1);
    auto *alt = new QHBoxLayout;
    alt->addWidget(altToplamlar());
    auto *dugmeler = new QVBoxLayout;
    dugmeler->addWidget(mSil);
    dugmeler->addWidget(mMuhasebeOnay);
    dugmeler->addStretch();
    alt->addLayout(dugmeler);
    alt->addStretch(1);
    alt->addWidget(aktarimGrubu(), 2);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mKalemler, 1);
    duzen->addWidget(mKalemToplamlari);
    duzen->addLayout(alt);
    resize(1280, 760);
    // Called last, because ac writes into fields that the group builders above have just created.
    // Called earlier, alan() would find no field.
    ac();
}

QLineEdit *TFrmSiparisDetay::alan(const QString &ad)
{
    // findChild returns null for an unknown name, so every name passed here must have been created
    // by a group builder.
    return findChild<QLineEdit *>(QStringLiteral("edt") + ad);
}

QWidget *TFrmSiparisDetay::baslikGrubu()
{
    auto *grup = new QGroupBox(QStringLiteral("Sipariş Bilgileri"));
    auto *izgara = new QGridLayout(grup);
    const std::pair<const char16_t *, const char16_t *> alanlar[] = {
        {u"Sipariş No", u"siparis_no"}, {u"Cari Kodu", u"cari_kodu"}, {u"Cari İsim", u"cari_isim"},
        {u"Tarih", u"tarih"},           {u"Plasiyer", u"plasiyermi"}, {u"Plasiyer Kodu", u"plasiyer_kodu"},
        {u"Not:", u"siparis_not"},      {u"Sevkiyat Tipi", u"SEVKTIPI"}, {u"Sevk", u"SEVKFIRMA"},
        {u"Şube / Depo ", u"SubeDepo"}, {u"Firma", u"Firma"}};
    // Two columns of fields, so that the lines keep the room.
    constexpr int kSatir = 6;
    int i = 0;
    for (const auto &[baslik, ad] : alanlar) {
        // With 11 fields and kSatir = 6, entries 0–5 fill columns 0–1 and entries 6–10 fill
        // columns 2–3. For example, i = 7, "Sevkiyat Tipi", lands in row 1, columns 2 and 3.
        const int sutun = i / kSatir * 2;
        izgara->addWidget(new QLabel(QString::fromUtf16(baslik)), i % kSatir, sutun);
        izgara->addWidget(saltOkunurAlan(QStringLiteral("edt") + QString::fromUtf16(ad), {}, grup), i % kSatir, sutun + 1);
        ++i;
    }
    izgara->setColumnStretch(1, 1);
    // Only the value columns stretch, the right one twice as much as the left.
    izgara->setColumnStretch(3, 2);
    return grup;
}

QWidget *TFrmSiparisDetay::finansGrubu()
{
    auto *grup = new QGroupBox(QStringLiteral("Finans"));
    auto *form = new QFormLayout(grup);
    // The label text is also the object name, so alan("Borç") finds the first box.
    for (const char16_t *ad : {u"Borç", u"Alacak", u"Bakiye", u"PUAN"}) {
        QLineEdit *kutu = saltOkunurAlan(QStringLiteral("edt") + QString::fromUtf16(ad), {}, grup);
        kutu->setAlignment(Qt::AlignRight);
        form->addRow(QString::fromUtf16(ad), kutu);
    }
    return grup;
}

QWidget *TFrmSiparisDetay::altToplamlar()
{
    auto *grup = new QGroupBox(QStringLiteral("Alt Toplamlar"));
    auto *form = new QFormLayout(grup);
    const std::pair<const char16_t *, const char16_t *> alanlar[] = {{u"Brüt Tutar", u"brut_toplam"},
                                                                     {u"İskonto", u"iskonto"},
                                                                     {u"Ara Toplam", u"aratoplam"},
                                                                     {u"KDV", u"kdv"},
                                                                     {u"Genel Toplam", u"genel_toplam"}};
    for (const auto &[baslik, ad] : alanlar) {
        QLineEdit *kutu = saltOkunurAlan(QStringLiteral("edt") + QString::fromUtf16(ad), {}, grup);
        kutu->setAlignment(Qt::AlignRight);
        kutu->setMinimumWidth(120);
        form->addRow(QString::fromUtf16(baslik), kutu);
    }
    return grup;
}

QWidget *TFrmSiparisDetay::aktarimGrubu()
{
    auto *grup = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"));
    mSeriNo->setObjectName(QStringLiteral("edtSeriNo"));
    mSeriNo->setMaxLength(1);
    mSeriNo->setFixedWidth(40);
    mBelgeNo->setObjectName(QStringLiteral("edtSiparisNo"));
    mBelgeNo->setMaxLength(kBelgeNoUzunlugu);
    // With SeriOtomatik an empty document number is allowed, and netsiseAktar sends numaraCek with
    // the blank number.
    mBelgeNo->setPlaceholderText(mProps.SeriOtomatik ? QStringLiteral("boş: seriden sıradaki numara") : QString());
    mTarih->setObjectName(QStringLiteral("dtSipTarih"));
    mTarih->setCalendarPopup(true);
    mTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    mPlasiyer->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    mBasim->setObjectName(QStringLiteral("chkBasim"));
    mBasim->setChecked(mProps.IsPrintCheck);
    mCevap->setObjectName(QStringLiteral("edtCevap"));
    mCevap->setMaxLength(kCevapUzunlugu);
    auto *aktar = new QPushButton(QStringLiteral("Netsis'e Aktar"));
    aktar->setObjectName(QStringLiteral("btnNetsisAktar"));
    auto *eylem = new QAction(QStringLiteral("Netsis'e Aktar"), this);
    eylem->setObjectName(QStringLiteral("actTicari"));
    connect(eylem, &QAction::triggered, this, &TFrmSiparisDetay::netsiseAktar);
    // The button only triggers the actTicari action, so clicking and triggering the action both
    // run netsiseAktar.
    connect(aktar, &QPushButton::clicked, eylem, &QAction::trigger);

    auto *form = new QGridLayout(grup);
    form->addWidget(new QLabel(QStringLiteral("Seri")), 0, 0);
    form->addWidget(mSeriNo, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Sipariş No")), 0, 2);
    form->addWidget(mBelgeNo, 0, 3);
    form->addWidget(new QLabel(QStringLiteral("Tarih")), 1, 0);
    form->addWidget(mTarih, 1, 1, 1, 2);
    form->addWidget(mBasim, 1, 3);
    auto *plasiyerBasligi = new QLabel(QStringLiteral("Plasiyer"));
    form->addWidget(plasiyerBasligi, 2, 0);
    form->addWidget(mPlasiyer, 2, 1, 1, 3);
    form->addWidget(new QLabel(QStringLiteral("Cevap")), 3, 0);
    form->addWidget(mCevap, 3, 1, 1, 3);
    form->addWidget(aktar, 4, 3, Qt::AlignRight);
    form->setColumnStretch(3, 1);
    // The salesperson row always exists but is shown only with IsPlasiyerChange. The same flag
    // decides whether ac fills the list and whether netsiseAktar reads it.
    plasiyerBasligi->setVisible(mProps.IsPlasiyerChange);
    mPlasiyer->setVisible(mProps.IsPlasiyerChange);
    return grup;
}

void TFrmSiparisDetay::ac()
{
    try {
        // The header comes first because baslikYaz sets mKayitCariKodu, which bakiyeYaz needs.
        baslikYaz();
        kalemleriOku();
        // An order without lines stops here. Balance, class and salesperson stay empty, and the
        // button visibility below is left as built.
        if (mKalemModeli->rowCount() == 0)
            return;
        bakiyeYaz();
        sinifYaz();
        if (mProps.IsPlasiyerChange)
            plasiyerleriDoldur();
    } catch (const DbError &e) {
        // A database error ends the loading with a message; the fields keep what was filled so
        // far.
        MesajGoster(QStringLiteral("Sipariş Açılamadı : ") + e.text(), MesajTuru::Uyari);
        return;
    }
    mSil->setVisible(!mProps.ozelFirma(kSiparisSilGizliFirmalar));
    mMuhasebeOnay->setVisible(mProps.MuhasebeOnay);
}

void TFrmSiparisDetay::plasiyerleriDoldur()
{
    ProcedureCall cagri(mDb, QStringLiteral("ap_GetPlasiyer"));
    Query &liste = cagri.exec().rows();
    // The blank first entry has no data, so choosing it makes netsiseAktar send an empty
    // salesperson.
    mPlasiyer->addItem(QString());
    while (liste.next())
        mPlasiyer->addItem(liste.text(QStringLiteral("PLASIYER_KODU")) + QStringLiteral(" - ") + liste.text(QStringLiteral("PLASIYER_ACIKLAMA")),
                           liste.text(QStringLiteral("PLASIYER_KODU")));
}

void TFrmSiparisDetay::baslikYaz()
{
    const RowSet b = SiparisDetayi::baslik(mDb, mSiparisNo);
    const auto metin = [&b](const char *ad) { return b.text(0, QString::fromLatin1(ad)); };
    // Stored for bakiyeYaz and for the overdue total in muhasebeOnayla.
    mKayitCariKodu = metin("kayit_carikodu");
    // Only an order without it can get the accounting approval.
    mMuhasebeOnay->setEnabled(metin("muhasebe_onay") == QLatin1String("H"));
    for (const char *ad : {"siparis_no", "cari_kodu", "cari_isim", "plasiyermi", "plasiyer_kodu", "siparis_not", "SEVKTIPI", "SEVKFIRMA"})
        alan(QString::fromLatin1(ad))->setText(metin(ad));
    // The date is formatted as a date-time rather than copied as text.
    alan(QStringLiteral("tarih"))->setText(listeMetni(ListeBicimi::TarihSaat, b.value(0, QStringLiteral("tarih"))));
    // Without a header row the field stays blank instead of showing a lone " / ".
    alan(QStringLiteral("SubeDepo"))->setText(b.isEmpty() ? QString() : metin("SUBE_KODU") + QStringLiteral(" / ") + metin("DEPO_KODU"));
    // The parts are joined with single spaces; trimmed drops the blanks that empty leading or
    // trailing parts leave at the ends.
    alan(QStringLiteral("Firma"))->setText(QStringList{metin("ADRES1"), metin("ILCE"), metin("IL")}.join(QLatin1Char(' ')).trimmed());
    for (const char *ad : {"brut_toplam", "iskonto", "aratoplam", "kdv", "genel_toplam"})
        alan(QString::fromLatin1(ad))->setText(listeMetni(ListeBicimi::Tutar, b.value(0, QString::fromLatin1(ad))));
}

void TFrmSiparisDetay::kalemleriOku()
{
    // Remembered so that the same line stays current after a reload.
    const int onceki = mKalemler->currentIndex().row();
    mKalemModeli->doldur(SiparisDetayi::kalemler(mDb, mSiparisNo));
    mKalemToplamlari->setText(QStringLiteral("Tutar: %1    İskontolu Tutar: %2    KDV: %3")
                                  .arg(listeMetni(ListeBicimi::Tutar, mKalemModeli->toplam(QStringLiteral("tutar"))),
                                       listeMetni(ListeBicimi::Tutar, mKalemModeli->toplam(QStringLiteral("iskonto_yapilmis_tutar"))),
                                       listeMetni(ListeBicimi::Tutar, mKalemModeli->toplam(QStringLiteral("kdv_tutar")))));
    // The old row is clamped into the new range. For example, row 7 with 5 lines left gives row 4,
    // and no previous row (-1) gives row 0. Column 1 is the stock code.
    if (mKalemModeli->rowCount() > 0)
        mKalemler->setCurrentIndex(mKalemler->model()->index(std::clamp(onceki, 0, mKalemModeli->rowCount() - 1), 1));
}

void TFrmSiparisDetay::bakiyeYaz()
{
    const CariBakiyesi bakiye = SiparisDetayi::bakiye(mDb, mKayitCariKodu);
    alan(QStringLiteral("Borç"))->setText(listeMetni(ListeBicimi::Tutar, bakiye.borc));
    alan(QStringLiteral("Alacak"))->setText(listeMetni(ListeBicimi::Tutar, bakiye.alacak));
    // The balance is computed by CariBakiyesi::bakiye() rather than read from a field.
    alan(QStringLiteral("Bakiye"))->setText(listeMetni(ListeBicimi::Tutar, bakiye.bakiye()));
}

void TFrmSiparisDetay::sinifYaz()
{
    alan(QStringLiteral("PUAN"))->setText(SiparisDetayi::karSinifi(mDb, mSiparisNo));
}

void TFrmSiparisDetay::satirDegistir()
{
    const int satir = mKalemler->currentIndex().row();
    // Line edits need SiparisDegisim; a double-click with no current line does nothing.
    if (!mProps.SiparisDegisim || satir < 0)
        return;
    const auto deger = [this, satir](const QString &ad) { return mKalemModeli->deger(satir, ad); };
    // Copies the current row's fields into a SiparisKalemi; the carton count comes from br1_payda.
    SiparisKalemi kalem{.inckeyno = deger(QStringLiteral("inckeyno")).toInt(),
                        .stokKodu = deger(QStringLiteral("stok_kodu")).toString(),
                        .stokAdi = deger(QStringLiteral("stok_adi")).toString(),
                        .brutFiyat = deger(QStringLiteral("brutfiyat")).toDouble(),
                        .stokBakiye = deger(QStringLiteral("stok_bakiye")).toDouble(),
                        .koliAdedi = deger(QStringLiteral("br1_payda")).toDouble(),
                        .miktar = deger(QStringLiteral("miktar")).toDouble()};
    for (std::size_t i = 0; i < kalem.iskontolar.size(); ++i)
        kalem.iskontolar[i] = deger(QStringLiteral("isk%1").arg(i + 1)).toDouble();
    // The discounts are locked by SiparisIskontoDegistiremesin. The reload below runs whether the
    // editor was confirmed or cancelled.
    TfrmSepetStokGuncel(mDb, kalem, mProps.SiparisIskontoDegistiremesin, this).exec();
    yenidenOku();
}

void TFrmSiparisDetay::yenidenOku()
{
    // The customer's account does not change with the order's lines.
    baslikYaz();
    kalemleriOku();
    sinifYaz();
}

void TFrmSiparisDetay::satirSil()
{
    const int satir = mKalemler->currentIndex().row();
    if (satir < 0 || !OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    // The window shows the server's lines and totals afterwards, also when the delete failed.
    try {
        // The line is addressed by its inckeyno, not by its grid row.
        SiparisDetayi::kalemSil(mDb, mKalemModeli->deger(satir, QStringLiteral("inckeyno")).toInt());
    } catch (...) {
        yenidenOku();
        // The error still propagates after the reload.
        throw;
    }
    yenidenOku();
}

void TFrmSiparisDetay::muhasebeOnayla()
{
    // The button's enabled state is the approval flag set by baslikYaz, so an order that is
    // already approved is left alone.
    if (!mMuhasebeOnay->isEnabled())
        return;
    // Until the aging report comes, its total: the customer's overdue debt.
    if (mProps.Yaslandirma)
        MesajGoster(QStringLiteral("Borç Yaşlandırma: vadesi geçmiş borç ")
                        + listeMetni(ListeBicimi::Tutar, VadesiGecmisBorc(mDb, mKayitCariKodu, mProps.Vade_GecmisGun))
                        + QStringLiteral(" TL"),
                    MesajTuru::Dikkat);
    if (!OnayAl(QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")))
        return;
    // Written only after the user says yes; accept then closes the dialog.
    SiparisDetayi::muhasebeOnayi(mDb, mSiparisNo);
    accept();
}

void TFrmSiparisDetay::netsiseAktar()
{
    // With accounting approval in use, a button that is still enabled means the order is not yet
    // approved, so the transfer waits.
    if (mProps.MuhasebeOnay && mMuhasebeOnay->isEnabled()) {
        MesajGoster(QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz...."), MesajTuru::Dikkat);
        return;
    }
    if (mKalemModeli->rowCount() == 0) {
        MesajGoster(QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı"), MesajTuru::Dikkat);
        return;
    }
    const QString belgeNo = mBelgeNo->text().trimmed();
    // The number must be blank or exactly 15 characters. For example, "ABC" only puts the focus
    // back on the field, with no message.
    if (!belgeNo.isEmpty() && belgeNo.size() != kBelgeNoUzunlugu) {
        mBelgeNo->setFocus();
        return;
    }
    // An empty customer code means the header could not be read.
    if (alan(QStringLiteral("cari_kodu"))->text().isEmpty()) {
        MesajGoster(QStringLiteral("Sipariş Üst Bilgileri Bulunamadı"), MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz"))) {
        // Declining closes the dialog with accept rather than leaving it open.
        accept();
        return;
    }
    AktarimIstegi istek;
    istek.siparisNo = mSiparisNo;
    istek.belgeNo = belgeNo;
    istek.numaraCek = mProps.SeriOtomatik;
    istek.seri = mSeriNo->text();
    istek.tarih = mTarih->date();
    istek.yanit = mCevap->text();
    // Only the salesperson code, which is the item data, is sent; the blank entry gives an empty
    // string.
    istek.secilenPlasiyer = mProps.IsPlasiyerChange ? mPlasiyer->currentData().toString() : QString();
    istek.yazdir = mBasim->isChecked();
    AktarimSonucu sonuc;
    try {
        sonuc = SiparisAktarimi(mDb, mProps, mNetsis).aktar(istek);
    } catch (...) {
        // The field shows istek.belgeNo as it stands after the call, whether the transfer
        // succeeded or threw.
        mBelgeNo->setText(istek.belgeNo);
        throw;
    }
    mBelgeNo->setText(istek.belgeNo);
    switch (sonuc) {
    case AktarimSonucu::Aktarildi:
        MesajGoster(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı..."), MesajTuru::Olumlu);
        // Only after a successful transfer, and only with IsIrsaliye, the merge window opens on
        // this order's customer.
        if (mProps.IsIrsaliye && OnayAl(QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?"))) {
            TfrmSiparisBirlestirme birlestirme(mDb, mProps, mNetsis, this);
            birlestirme.cariIleAc(alan(QStringLiteral("cari_kodu"))->text(), false);
            birlestirme.exec();
        }
        break;
    case AktarimSonucu::Beklemiyor:
        MesajGoster(QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız.."), MesajTuru::Dikkat);
        break;
    case AktarimSonucu::Kilitli:
        MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), MesajTuru::Uyari);
        break;
    case AktarimSonucu::ErpAcilamadi:
        // Told already; the window stays for another try.
        return;
    }
    // Reached for the other three outcomes: transferred, not waiting and locked.
    accept();
}

void TFrmSiparisDetay::siparisiSil()
{
    if (!OnayAl(QStringLiteral("Sipariş Silinecek Eminmisiniz")))
        return;
    // A confirmed deletion closes the dialog.
    SiparisDetayi::sil(mDb, mSiparisNo);
    accept();
}

} // namespace b2b
