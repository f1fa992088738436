/*
 * Builds the office's approval page: a grid over SorguListesiModeli seen through
 * OnayListesiGorunumu, three buttons, three option boxes and a context menu. The shell's timer and
 * each showing call yenile, which reads the list again, keeps the current order selected by its
 * number and, when the user is away, alerts with a sound and the uyari signal. Opening, locking
 * and error dialogs work on the current row. The ERP transfer works on the selection, pauses the
 * timer and reads the list again at the end. Rows are read from the model by field name through
 * deger.
 */
#include "siparisonaysayfasi.h"

#include "siparisaktarimi.h"
#include "siparisonayi.h"
#include "tfrmhataaciklama.h"
#include "tfrmsipariskilit.h"
#include "tfrmsiparisdetay.h"

#include "core/messageservice.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "erp/netsis.h"
#include "ui/common/tfrmpreloader.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/modalwatcher.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSoundEffect>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace b2b {

namespace {

// The lock flag field; the code reads "E" as locked and "H" as open.
const QString kKilitli = QStringLiteral("kilitli");
// The transfer state field: "H" waiting, "E" transferred, "X" failed.
const QString kOnaylanmis = QStringLiteral("ONAYLANMIS");

QList<ListeKolonu> kolonlar()
{
    // The first column is hidden, so column 1, the order number, is where the current index is put
    // after a refresh; the Kilit column names KILIT_SEBEP as its tooltip field.
    return {
        {.baslik = QStringLiteral("Sebep"), .alan = QStringLiteral("KILIT_SEBEP"), .gizli = true},
        {.baslik = QStringLiteral("Sipariş No"), .alan = QStringLiteral("siparis_no"), .bicim = ListeBicimi::Ham, .genislik = 80},
        {.baslik = QStringLiteral("Sevkiyat Yeri"), .alan = QStringLiteral("SUBEADI"), .genislik = 100},
        {.baslik = QStringLiteral("Sipariş Tarihi"), .alan = QStringLiteral("tarih"), .bicim = ListeBicimi::TarihSaat, .genislik = 115},
        {.baslik = QStringLiteral("Bakiye Takip"), .alan = QStringLiteral("SEVKTIPI"), .genislik = 95},
        {.baslik = QStringLiteral("Sevk Firma"), .alan = QStringLiteral("SEVKFIRMA"), .genislik = 120},
        {.baslik = QStringLiteral("Kilit"), .alan = kKilitli, .genislik = 40, .ipucu = QStringLiteral("KILIT_SEBEP")},
        {.baslik = QStringLiteral("Cari Kodu"), .alan = QStringLiteral("cari_kodu"), .genislik = 95},
        {.baslik = QStringLiteral("Koşul Kodu"), .alan = QStringLiteral("KOSUL_KODU"), .genislik = 85},
        {.baslik = QStringLiteral("Kalem Adedi"), .alan = QStringLiteral("KALEMADEDI"), .bicim = ListeBicimi::Ham, .genislik = 90},
        {.baslik = QStringLiteral("Plasiyer Kodu"), .alan = QStringLiteral("PLASIYER_KODU"), .genislik = 100},
        {.baslik = QStringLiteral("Muhasebe Onay"), .alan = QStringLiteral("muhasebe_onay"), .genislik = 115},
        {.baslik = QStringLiteral("Cari İsim"), .alan = QStringLiteral("cari_isim"), .genislik = 220},
        {.baslik = QStringLiteral("İlçe"), .alan = QStringLiteral("ILCE"), .genislik = 90},
        {.baslik = QStringLiteral("İl"), .alan = QStringLiteral("IL"), .genislik = 80},
        {.baslik = QStringLiteral("Tutar"), .alan = QStringLiteral("genel_toplam"), .bicim = ListeBicimi::Tutar, .genislik = 95,
         .toplam = true},
        {.baslik = QStringLiteral("Siparis Not"), .alan = QStringLiteral("siparis_not"), .genislik = 180},
        {.baslik = QStringLiteral("Not ?"), .alan = QStringLiteral("IS_NOT"), .genislik = 45},
        {.baslik = QStringLiteral("İşlem Durumu"), .alan = kOnaylanmis, .genislik = 120},
        {.baslik = QStringLiteral("Bilgi"), .alan = QStringLiteral("YETKILI"), .genislik = 120}};
}

/** The list as office staff read it: a lock icon for a locked order, the transfer state in words. */
class OnayListesiGorunumu : public QIdentityProxyModel
{
public:
    // The proxy is parented to its source model, so it lives and dies with the model.
    explicit OnayListesiGorunumu(SorguListesiModeli *kaynak)
        : QIdentityProxyModel(kaynak)
        , mKaynak(kaynak)
        , mKilit(QStringLiteral(":/siparis/kilit.svg"))
    {
        setSourceModel(kaynak);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The column is found by the field it shows, so reordering kolonlar does not change which
        // cells get special drawing.
        const QString alan = mKaynak->kolonlar().at(index.column()).alan;
        if (alan == kKilitli) {
            // Only "E" draws the icon; any other value leaves the cell without one, and the cell
            // never shows text.
            const bool kilitli = mKaynak->deger(index.row(), kKilitli).toString() == QLatin1String("E");
            if (role == Qt::DisplayRole)
                return QString();
            if (role == Qt::DecorationRole)
                return kilitli ? mKilit : QVariant();
            // The reason shows for a locked order only.
            if (role == Qt::ToolTipRole && mKaynak->deger(index.row(), kKilitli).toString() == QLatin1String("H"))
                return QVariant();
        }
        // Only the display text is translated: other roles still carry the raw letter, and a
        // letter outside H, E and X is shown as it is.
        if (alan == kOnaylanmis && role == Qt::DisplayRole) {
            const QString durum = mKaynak->deger(index.row(), kOnaylanmis).toString();
            if (durum == QLatin1String("H"))
                return QStringLiteral("Beklemede");
            if (durum == QLatin1String("E"))
                return QStringLiteral("Aktarildi");
            if (durum == QLatin1String("X"))
                return QStringLiteral("Hata Aktarılamadı");
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    SorguListesiModeli *mKaynak;
    QIcon mKilit;
};

// Every option starts checked, so a new page plays sounds, shows messages and hides locked orders
// until the user unticks them.
QCheckBox *secim(const QString &metin, const QString &ad)
{
    auto *kutu = new QCheckBox(metin);
    kutu->setObjectName(ad);
    kutu->setChecked(true);
    return kutu;
}

} // namespace

SiparisOnaySayfasi::SiparisOnaySayfasi(Database &db, const TProperties &props, const TProgramUser &user, QTimer &zamanlayici,
                                       QWidget *parent)
    : QWidget(parent)
    , mDb(db)
    , mProps(props)
    , mUser(user)
    , mZamanlayici(zamanlayici)
    , mBaski(this)
    , mModel(new SorguListesiModeli(kolonlar(), this))
    , mIzgara(new QTableView)
    , mAltBilgi(new QLabel)
    , mSes(secim(QStringLiteral("Ses"), QStringLiteral("chkSes")))
    , mMesaj(secim(QStringLiteral("Mesaj"), QStringLiteral("chkMesaj")))
    , mKilitliler(secim(QStringLiteral("Kilitliler Gelmesin"), QStringLiteral("chkKilitliler")))
    , mSesEfekti(new QSoundEffect(this))
{
    setObjectName(QStringLiteral("SiparisOnaySayfasi"));
    mSesEfekti->setSource(QUrl(QStringLiteral("qrc:/siparis/siparis.wav")));

    auto *ac = new QPushButton(QStringLiteral("Sipariş Aç"));
    ac->setObjectName(QStringLiteral("btnSiparisAc"));
    connect(ac, &QPushButton::clicked, this, &SiparisOnaySayfasi::siparisAc);
    auto *yenile = new QPushButton(QStringLiteral("Yenile"));
    yenile->setObjectName(QStringLiteral("btnYenile"));
    connect(yenile, &QPushButton::clicked, this, &SiparisOnaySayfasi::yenile);
    auto *kilitle = new QPushButton(QStringLiteral("Kilitle / Aç"));
    kilitle->setObjectName(QStringLiteral("btnKilitle"));
    connect(kilitle, &QPushButton::clicked, this, &SiparisOnaySayfasi::kilitle);
    auto *ust = new QHBoxLayout;
    ust->addWidget(ac);
    ust->addWidget(yenile);
    ust->addWidget(kilitle);
    ust->addSpacing(20);
    ust->addWidget(mSes);
    ust->addWidget(mMesaj);
    ust->addWidget(mKilitliler);
    ust->addStretch();

    // The grid shows the proxy, not mModel; an identity proxy keeps the same row numbers, so the
    // view's rows index the model directly.
    listeIzgarasiKur(*mIzgara, QStringLiteral("grdSiparisOnay"), new OnayListesiGorunumu(mModel), mModel->kolonlar());
    mIzgara->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With ActionsContextMenu, the right-click menu is exactly the actions that menuEylemi adds
    // below.
    mIzgara->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(mIzgara, &QTableView::doubleClicked, this, &SiparisOnaySayfasi::siparisAc);
    menuEylemi(QStringLiteral("Hata  Göster"), QStringLiteral("HataGster1"), &SiparisOnaySayfasi::hataGoster);
    menuEylemi(QStringLiteral("Cari Kodu kopyala"), QStringLiteral("Cari1"), &SiparisOnaySayfasi::cariKoduKopyala);
    menuEylemi(QStringLiteral("Netsis'e Aktar ve Yazdır"), QStringLiteral("mmNetsisAktar"), &SiparisOnaySayfasi::netsisAktar);

    mAltBilgi->setObjectName(QStringLiteral("lblSiparisOnayAltBilgi"));
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mIzgara, 1);
    duzen->addWidget(mAltBilgi);
    altBilgiYaz();

    // From here on, every tick of the shell's timer refreshes this page, whether it is visible or
    // not.
    connect(&zamanlayici, &QTimer::timeout, this, &SiparisOnaySayfasi::yenile);
}

// Creates an action owned by the page, wires it to the given member and adds it to the grid's
// context menu.
QAction *SiparisOnaySayfasi::menuEylemi(const QString &metin, const QString &ad, void (SiparisOnaySayfasi::*eylem)())
{
    auto *a = new QAction(metin, this);
    a->setObjectName(ad);
    connect(a, &QAction::triggered, this, eylem);
    mIzgara->addAction(a);
    return a;
}

int SiparisOnaySayfasi::gecerliSatir() const
{
    const QModelIndex gecerli = mIzgara->currentIndex();
    // -1 when nothing is current; every caller stops on a negative row.
    return gecerli.isValid() ? gecerli.row() : -1;
}

void SiparisOnaySayfasi::yenile()
{
    // A slow answer is not overtaken: a tick that comes while a refresh runs (a dialog's own
    // event loop) is dropped.
    if (mYenileniyor)
        return;
    mYenileniyor = true;
    // Bitis clears the flag on every way out, the early return after a failed read included, so a
    // failure never blocks later refreshes.
    struct Bitis
    {
        bool &bayrak;
        ~Bitis() { bayrak = false; }
    } bitis{mYenileniyor};
    RowSet liste;
    try {
        liste = SiparisOnayi::bekleyenler(mDb, mKilitliler->isChecked());
    } catch (const DbError &) {
        // The list stays as it was; the next minute tries again.
        return;
    }
    // The current order's number is taken before doldur replaces the rows, since the old row index
    // would point at another order afterwards.
    const int eskiNo = gecerliSatir() >= 0 ? mModel->deger(gecerliSatir(), QStringLiteral("siparis_no")).toInt() : 0;
    mModel->doldur(std::move(liste));
    altBilgiYaz();
    // Defaults to the last row. If order 1205 was current and now sits at row 4 of 10, row 4 is
    // chosen; if it left the list, row 9. An empty list gives -1 and nothing is selected.
    int satir = mModel->rowCount() - 1;
    for (int i = 0; i < mModel->rowCount(); ++i) {
        if (mModel->deger(i, QStringLiteral("siparis_no")).toInt() == eskiNo)
            satir = i;
    }
    if (satir >= 0)
        mIzgara->setCurrentIndex(mIzgara->model()->index(satir, 1));
    // uyar runs after every successful read, not only when new orders arrive.
    uyar();
}

void SiparisOnaySayfasi::uyar()
{
    // Nobody needs telling while looking at the list.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive && isVisible())
        return;
    const int son = mModel->rowCount() - 1;
    if (son < 0)
        return;
    // The last row becomes current, so the returning user finds the order the alert names.
    mIzgara->setCurrentIndex(mIzgara->model()->index(son, 1));
    if (mSes->isChecked())
        mSesEfekti->play();
    // The message text joins the last row's customer code and name with a space; the count goes as
    // text, e.g. 7 rows give "7".
    if (mMesaj->isChecked())
        emit uyari(mModel->deger(son, QStringLiteral("cari_kodu")).toString() + QLatin1Char(' ')
                       + mModel->deger(son, QStringLiteral("cari_isim")).toString(),
                   QString::number(mModel->rowCount()));
}

void SiparisOnaySayfasi::altBilgiYaz()
{
    // The count is the number of rows, and the sum of genel_toplam is written in the amount
    // format; e.g. 3 rows show "Sipariş: 3" followed by their summed total.
    mAltBilgi->setText(QStringLiteral("Sipariş: %1    Toplam: %2")
                           .arg(mModel->rowCount())
                           .arg(listeMetni(ListeBicimi::Tutar, mModel->toplam(QStringLiteral("genel_toplam")))));
}

void SiparisOnaySayfasi::siparisAc()
{
    const int satir = gecerliSatir();
    if (satir < 0)
        return;
    // Anything other than "H", an empty value included, is treated as locked.
    if (mModel->deger(satir, kKilitli).toString() != QLatin1String("H")) {
        MesajGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), MesajTuru::Uyari);
        return;
    }
    {
        // The window fills the screen: nothing is dimmed behind it or its own dialogs.
        ModalWatcher::Askiya askiya;
        // The ERP account is looked up each time an order opens, and printing goes to mBaski.
        const erp::NetsisIslemleri netsis(erp::erpHesabi(mDb, mProps, mUser), &mBaski);
        TFrmSiparisDetay pencere(mDb, mProps, netsis, mModel->deger(satir, QStringLiteral("siparis_no")).toInt(), window());
        pencere.setWindowState(Qt::WindowMaximized);
        pencere.exec();
    }
    // The block above ends first, so the detail window and the ERP session are gone before the
    // list is read again.
    yenile();
}

void SiparisOnaySayfasi::kilitle()
{
    const int satir = gecerliSatir();
    if (satir < 0)
        return;
    // The dialog is told the current lock state and description, so it can offer locking or
    // unlocking.
    TfrmSiparisKilit dialog(mDb, mModel->deger(satir, QStringLiteral("siparis_no")).toInt(),
                            mModel->deger(satir, kKilitli).toString() == QLatin1String("E"),
                            mModel->deger(satir, QStringLiteral("KILIT_ACIKLAMA")).toString(), window());
    // Only an accepted dialog can have changed the lock, so only then is the list read again.
    if (dialog.exec() == QDialog::Accepted)
        yenile();
}

void SiparisOnaySayfasi::hataGoster()
{
    const int satir = gecerliSatir();
    // Only failed transfers ("X") have an error to show; other rows do nothing.
    if (satir < 0 || mModel->deger(satir, kOnaylanmis).toString() != QLatin1String("X"))
        return;
    TfrmHataAciklama(mDb, mModel->deger(satir, QStringLiteral("siparis_no")).toInt(),
                     mModel->deger(satir, QStringLiteral("HATAACK")).toString(), window())
        .exec();
}

void SiparisOnaySayfasi::cariKoduKopyala()
{
    const int satir = gecerliSatir();
    if (satir >= 0)
        QApplication::clipboard()->setText(mModel->deger(satir, QStringLiteral("cari_kodu")).toString());
}

void SiparisOnaySayfasi::netsisAktar()
{
    // The list stands still while it is worked on; afterwards it is read again and the alerts
    // resume as they were, also when the run stops at an error or is not confirmed.
    const bool uyariAcik = mZamanlayici.isActive();
    mZamanlayici.stop();
    // Devam restarts the timer on every way out, the early returns for an empty selection or a
    // refusal included.
    struct Devam
    {
        SiparisOnaySayfasi &sayfa;
        bool uyariAcik;
        ~Devam()
        {
            if (uyariAcik)
                sayfa.mZamanlayici.start();
        }
    } devam{*this, uyariAcik};

    QList<std::pair<int, bool>> secilenler;
    // Each selected row is captured up front as its order number and whether it was open, because
    // the refresh at the end replaces the rows.
    for (const QModelIndex &i : mIzgara->selectionModel()->selectedRows())
        secilenler.append({mModel->deger(i.row(), QStringLiteral("siparis_no")).toInt(),
                           mModel->deger(i.row(), kKilitli).toString() == QLatin1String("H")});
    if (secilenler.isEmpty()) {
        MesajGoster(QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz..."), MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz")))
        return;

    TfrmPreloader bekleme(window());
    bekleme.goster(*window());
    // Declared after devam, so it is destroyed first: the preloader hides and the list is read
    // again while the timer is still stopped, then devam restarts it.
    struct Bitis
    {
        SiparisOnaySayfasi &sayfa;
        QWidget &bekleme;
        ~Bitis()
        {
            bekleme.hide();
            sayfa.yenile();
        }
    } bitis{*this, bekleme};
    const erp::NetsisIslemleri netsis(erp::erpHesabi(mDb, mProps, mUser), &mBaski);
    SiparisAktarimi aktarim(mDb, mProps, netsis);
    // Locked orders are skipped. An order whose ERP could not be opened ends the whole run; any
    // other result goes on to the next order.
    for (const auto &[siparisNo, acik] : secilenler) {
        if (!acik)
            continue;
        AktarimIstegi istek;
        istek.siparisNo = siparisNo;
        istek.numaraCek = true;
        // Each order is dated today, uses the series from the properties and is printed.
        istek.seri = mProps.SeriNo;
        istek.tarih = QDate::currentDate();
        istek.yazdir = true;
        if (aktarim.aktar(istek) == AktarimSonucu::ErpAcilamadi)
            return;
    }
}

void SiparisOnaySayfasi::gosterildi()
{
    // Showing the page reads the list at once instead of waiting for the next tick.
    yenile();
}

} // namespace b2b
