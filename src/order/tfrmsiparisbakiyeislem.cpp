/*
 * Fills a grid with one row per order-balance row. Each row holds nine read-only fields from
 * kKolonlar, then a decision combo, a hidden net amount and a note edit. Each field cell keeps the
 * raw value under Qt::UserRole beside its formatted text, and kaydet and tutariYaz read those raw
 * values rather than the text. Changing any row's decision recomputes the total of the rows marked
 * for shipping. kaydet gathers the rows with a decision into BakiyeKarari items and hands them to
 * BakiyeIslemleri::kaydet.
 */
#include "tfrmsiparisbakiyeislem.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "dispatch/bakiyeislemleri.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Longest note per row, enforced through each note edit's maximum length.
constexpr int kAciklamaUzunlugu = 200;

/** The list's fields in the window's columns; the decision and its note follow the quantity. */
struct Kolon
{
    const char16_t *baslik;
    const char16_t *alan;
    ListeBicimi bicim;
    int genislik;
};
// A field's position here is its grid column, and kaydet relies on that: it reads column 1 as the
// order number and column 2 as the stock code.
constexpr Kolon kKolonlar[] = {{u"Tarih", u"sthar_tarih", ListeBicimi::Tarih, 80},
                               {u"Sipariş No", u"FISNO", ListeBicimi::Metin, 125},
                               {u"Stok Kodu", u"STOK_KODU", ListeBicimi::Metin, 115},
                               {u"Stok Adı", u"stok_Adi", ListeBicimi::Metin, 200},
                               {u"Üretici Kodu", u"URETICI_KODU", ListeBicimi::Metin, 105},
                               {u"Marka", u"MARKA", ListeBicimi::Metin, 85},
                               {u"Durumu", u"stok_durum", ListeBicimi::Metin, 85},
                               {u"Bakiye", u"STOK_BAKIYE", ListeBicimi::Adet, 60},
                               {u"Kalan Miktar", u"kalanmik", ListeBicimi::Adet, 85}};
// These must match positions in kKolonlar: Bakiye is index 7 and Kalan Miktar index 8. The three
// extra columns follow at 9 to 11, so the grid has kAciklama + 1 = 12 columns.
constexpr int kBakiye = 7;
constexpr int kKalan = 8;
constexpr int kIslem = 9;
constexpr int kNetTutar = 10;
constexpr int kAciklama = 11;

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(Database &db, const TProgramUser &user, const SorguListesiModeli &bakiyeler,
                                               bool bakiyeGorunur, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
    , mIzgara(new QTableWidget(bakiyeler.rowCount(), kAciklama + 1))
    , mTutar(new QLabel)
{
    setObjectName(QStringLiteral("frmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    setModal(true);
    mIzgara->setObjectName(QStringLiteral("grdBakiyeIslem"));
    // No cell is edited in place; the decision and the note are cell widgets.
    mIzgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mIzgara->verticalHeader()->setDefaultSectionSize(kListeSatirYuksekligi + 4);
    mIzgara->verticalHeader()->hide();
    QStringList basliklar;
    for (const Kolon &k : kKolonlar)
        basliklar << QString::fromUtf16(k.baslik);
    basliklar << QStringLiteral("İşlem") << QStringLiteral("Net Tutar") << QStringLiteral("Açıklama");
    mIzgara->setHorizontalHeaderLabels(basliklar);

    for (int satir = 0; satir < bakiyeler.rowCount(); ++satir) {
        int sutun = 0;
        for (const Kolon &k : kKolonlar) {
            const QVariant deger = bakiyeler.deger(satir, QString::fromUtf16(k.alan));
            auto *oge = new QTableWidgetItem(listeMetni(k.bicim, deger));
            // The raw value, such as a date or a number, stays beside the formatted text for
            // kaydet to read.
            oge->setData(Qt::UserRole, deger);
            if (k.bicim == ListeBicimi::Adet)
                oge->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            mIzgara->setItem(satir, sutun, oge);
            mIzgara->setColumnWidth(sutun++, k.genislik);
        }
        auto *secim = new QComboBox;
        // The first, blank entry carries empty data. islem() returns that empty data, and kaydet
        // skips such a row as having no decision.
        secim->addItem(QString(), QString());
        secim->addItem(QStringLiteral("İptal Et"), QStringLiteral("IPTAL"));
        secim->addItem(QStringLiteral("Sevk Et"), QStringLiteral("SEVK"));
        // tutariYaz ignores the new index and sums over all rows again.
        connect(secim, &QComboBox::currentIndexChanged, this, &TfrmSiparisBakiyeIslem::tutariYaz);
        mIzgara->setCellWidget(satir, kIslem, secim);
        auto *tutar = new QTableWidgetItem;
        // NETTUTAR is kept only as data, in a column hidden below, and is used only for the
        // shipping total.
        tutar->setData(Qt::UserRole, bakiyeler.deger(satir, QStringLiteral("NETTUTAR")));
        mIzgara->setItem(satir, kNetTutar, tutar);
        auto *not_ = new QLineEdit;
        not_->setMaxLength(kAciklamaUzunlugu);
        mIzgara->setCellWidget(satir, kAciklama, not_);
    }
    mIzgara->setColumnWidth(kIslem, 90);
    mIzgara->setColumnWidth(kAciklama, 230);
    mIzgara->setColumnHidden(kNetTutar, true);
    mIzgara->setColumnHidden(kBakiye, !bakiyeGorunur);

    mTutar->setObjectName(QStringLiteral("lblSecilenTutar"));
    auto *kaydetDugmesi = new QPushButton(QStringLiteral("Kaydet"));
    kaydetDugmesi->setObjectName(QStringLiteral("btnSepeteEkle"));
    connect(kaydetDugmesi, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::kaydet);
    auto *iptal = new QPushButton(QStringLiteral("İptal"));
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    auto *alt = new QHBoxLayout;
    alt->addWidget(mTutar);
    alt->addStretch();
    alt->addWidget(kaydetDugmesi);
    alt->addWidget(iptal);
    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(mIzgara, 1);
    duzen->addLayout(alt);
    resize(1320, 520);
    tutariYaz();
}

QString TfrmSiparisBakiyeIslem::islem(int satir) const
{
    // Returns the combo's item data, not its label: "SEVK" for "Sevk Et", "IPTAL" for "İptal Et",
    // empty for the blank entry.
    return qobject_cast<QComboBox *>(mIzgara->cellWidget(satir, kIslem))->currentData().toString();
}

QString TfrmSiparisBakiyeIslem::aciklama(int satir) const
{
    return qobject_cast<QLineEdit *>(mIzgara->cellWidget(satir, kAciklama))->text();
}

void TfrmSiparisBakiyeIslem::setIslem(int satir, const QString &islem)
{
    auto *secim = qobject_cast<QComboBox *>(mIzgara->cellWidget(satir, kIslem));
    // A value not among the items makes findData return -1, which clears the selection. islem()
    // then returns empty, and the row counts as having no decision.
    secim->setCurrentIndex(secim->findData(islem));
}

void TfrmSiparisBakiyeIslem::setAciklama(int satir, const QString &aciklama)
{
    qobject_cast<QLineEdit *>(mIzgara->cellWidget(satir, kAciklama))->setText(aciklama);
}

void TfrmSiparisBakiyeIslem::tutariYaz()
{
    double toplam = 0;
    for (int satir = 0; satir < mIzgara->rowCount(); ++satir) {
        // Only rows set to ship count. Example: two "SEVK" rows with net amounts 100 and 250 and
        // one "IPTAL" row give 350.
        if (islem(satir) == QLatin1String("SEVK"))
            toplam += mIzgara->item(satir, kNetTutar)->data(Qt::UserRole).toDouble();
    }
    mTutar->setText(QStringLiteral("Seçilenlerin Tutarı : ") + sadeTutar(toplam));
}

void TfrmSiparisBakiyeIslem::kaydet()
{
    QList<BakiyeKarari> kararlar;
    for (int satir = 0; satir < mIzgara->rowCount(); ++satir) {
        if (islem(satir).isEmpty())
            continue;
        // Columns 2 and 1 hold the stock code and the order number. The raw UserRole values are
        // used so that display formatting does not reach the record.
        kararlar << BakiyeKarari{.stokKodu = mIzgara->item(satir, 2)->data(Qt::UserRole).toString(),
                                 .siparisNo = mIzgara->item(satir, 1)->data(Qt::UserRole).toString(),
                                 .kalanMiktar = mIzgara->item(satir, kKalan)->data(Qt::UserRole).toDouble(),
                                 .islem = islem(satir),
                                 .aciklama = aciklama(satir)};
    }
    // Rows without a decision are skipped, so this triggers when every combo is blank, and also
    // when the list has no rows.
    if (kararlar.isEmpty()) {
        MesajGoster(QStringLiteral("En az bir sipariş için işlem seçmelisiniz..."), MesajTuru::Dikkat);
        return;
    }
    // Only the first decision's note is required.
    if (kararlar.first().aciklama.trimmed().isEmpty()) {
        MesajGoster(QStringLiteral("Açıklama kısmını doldurmalısınız..."), MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")))
        return;
    // The customer code and the terminal number come from the user object; the dialog closes only
    // after this call returns.
    BakiyeIslemleri::kaydet(mDb, mUser.CariKodu, kararlar, mUser.TerninalNo);
    accept();
}

} // namespace b2b
