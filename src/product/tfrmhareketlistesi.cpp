/*
 * Base window for a product's movement lists. It builds the selection rows (code, previous code
 * with its toggle, year, name) and hides the currency columns when the settings ask. It sends each
 * query through the virtual hareketleriOku with the chosen code, the year's company data and the
 * user's CariPlasiyerKodu. ac runs the first query, so a subclass calls it once its own widgets
 * are ready, as TfrmCariStokHareket does. A double-click opens the row's details, for
 * representatives only.
 */
#include "tfrmhareketlistesi.h"

#include "tfrmstokhareketdetay.h"
#include "ui/common/pencereparcalari.h"

#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Columns already hidden stay hidden. Field names match without regard to letter case.
QList<ListeKolonu> dovizleriGizle(QList<ListeKolonu> kolonlar, bool gizle)
{
    static const QStringList dovizAlanlari = {QStringLiteral("KDVLI"), QStringLiteral("STHAR_DOVTIP"),
                                              QStringLiteral("STHAR_DOVFIAT")};
    if (gizle) {
        for (ListeKolonu &kolon : kolonlar)
            kolon.gizli = kolon.gizli || dovizAlanlari.contains(kolon.alan, Qt::CaseInsensitive);
    }
    return kolonlar;
}

// The drop shadow marks which code box, current or previous, the query uses. Passing false removes
// the effect.
void golgele(QLineEdit *kutu, bool golge)
{
    if (!golge) {
        kutu->setGraphicsEffect(nullptr);
        return;
    }
    auto *efekt = new QGraphicsDropShadowEffect(kutu);
    efekt->setBlurRadius(6);
    efekt->setOffset(3, 3);
    kutu->setGraphicsEffect(efekt);
}

} // namespace

TfrmHareketListesi::TfrmHareketListesi(Database &db, const TProgramUser &user, const QString &stokKodu,
                                       const QString &stokAdi, const QString &baslik, QList<ListeKolonu> kolonlar,
                                       const HareketAyarlari &ayarlar, QWidget *parent)
    : TfrmSorguListesi(baslik, dovizleriGizle(std::move(kolonlar), ayarlar.dovizKolonlariGizli), QString(), parent)
    , mDb(db)
    , mUser(user)
    , mAyarlar(ayarlar)
    , mStokKodu(stokKodu)
    , mSecimler(new QGridLayout)
    , mEdtStokKodu(saltOkunurAlan(QStringLiteral("edtStokKodu"), stokKodu, this))
    , mEdtOncekiKod(saltOkunurAlan(QStringLiteral("edtOncekiKod"), QString(), this))
    , mBtnOncekiKod(new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this))
    , mCmbYil(new QComboBox(this))
{
    zeminRengiVer(*this, mAyarlar.zemin);

    mBtnOncekiKod->setObjectName(QStringLiteral("btnOncekiKod"));
    mBtnOncekiKod->setCheckable(true);
    // With auto-default off, pressing Enter in the window does not toggle the previous-code
    // button.
    mBtnOncekiKod->setAutoDefault(false);
    mCmbYil->setObjectName(QStringLiteral("cmbYil"));
    mCmbYil->setMinimumWidth(80);

    mSecimler->addWidget(new QLabel(QStringLiteral("Stok Kodu"), this), 0, 0);
    mSecimler->addWidget(mEdtStokKodu, 0, 1);
    mSecimler->addWidget(new QLabel(QStringLiteral("Önceki Kodu"), this), 0, 2);
    mSecimler->addWidget(mEdtOncekiKod, 0, 3);
    mSecimler->addWidget(mBtnOncekiKod, 0, 4);
    mSecimler->addWidget(new QLabel(QStringLiteral("Yıl"), this), 0, 5);
    mSecimler->addWidget(mCmbYil, 0, 6);
    mSecimler->addWidget(new QLabel(QStringLiteral("Stok Adı"), this), 1, 0);
    mSecimler->addWidget(saltOkunurAlan(QStringLiteral("edtStokAdi"), stokAdi, this), 1, 1, 1, 6);
    mSecimler->setColumnStretch(1, 1);
    mSecimler->setColumnStretch(3, 1);
    ustBant().addLayout(mSecimler);

    connect(mBtnOncekiKod, &QPushButton::toggled, this, &TfrmHareketListesi::oncekiKodDegisti);
    connect(mCmbYil, &QComboBox::activated, this, &TfrmHareketListesi::sorgula);
    connect(&tablo(), &QTableView::doubleClicked, this, &TfrmHareketListesi::detayGoster);
}

void TfrmHareketListesi::ac()
{
    for (const HareketYili &yil : HareketSorgulari::yillar(mDb))
        mCmbYil->addItem(yil.yil, yil.sirket);
    // The first year is selected, or none when the server returns no years.
    mCmbYil->setCurrentIndex(mCmbYil->count() > 0 ? 0 : -1);

    mOncekiKod = HareketSorgulari::oncekiKod(mDb, mStokKodu);
    mEdtOncekiKod->setText(mOncekiKod);
    // Without a previous code the toggle is disabled, and querying by it is impossible.
    mBtnOncekiKod->setEnabled(!mOncekiKod.isEmpty());
    golgele(mEdtStokKodu, true);

    sorgula();
}

void TfrmHareketListesi::sorgula()
{
    // The code is the previous one only while the toggle is on and a previous code exists.
    // Otherwise it is the product's own code.
    doldur(hareketleriOku({mOncekiKodla ? mOncekiKod : mStokKodu, mCmbYil->currentData(), mUser.CariPlasiyerKodu}));
}

void TfrmHareketListesi::oncekiKodDegisti(bool oncekiKodla)
{
    // The guard keeps a query off an empty previous code even if the toggle is set on.
    mOncekiKodla = oncekiKodla && !mOncekiKod.isEmpty();
    golgele(mEdtStokKodu, !mOncekiKodla);
    golgele(mEdtOncekiKod, mOncekiKodla);
    sorgula();
}

void TfrmHareketListesi::detayGoster(const QModelIndex &index)
{
    // Invalid indexes are ignored, and only representative users get the detail dialog.
    if (!index.isValid() || !mUser.plasiyerMi())
        return;
    // The modal dialog shows the clicked row of the same model and uses the same background colour
    // as this window.
    TfrmStokHareketDetay detay(model(), index.row(), mAyarlar.zemin, this);
    detay.exec();
}

} // namespace b2b
