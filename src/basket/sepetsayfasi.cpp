/*
 * Builds the basket page: the scope choice, the mark-all box and the shipping place choice above
 * the SepetModeli grid, and notes, totals, available totals and actions below it. ac is the single
 * reload. It reads the basket in the scope of the radio buttons, refills the model, footer and
 * totals, and returns the cursor to the same line. Every change goes through degistir, which calls
 * ac afterwards even when the change throws. The host passes settings in and has widths saved
 * through ayarlariUygula, kolonAnahtarlariniUygula, izinleriUygula, gosterildi, cariDegisti and
 * kapaniyor. These use widgets that olustur creates in the constructor.
 */
#include "sepetsayfasi.h"

#include "sepetkolonlari.h"
#include "sepetmodeli.h"
#include "tfrmlistedenekle.h"
#include "tfrmsepetcaridegistirme.h"

#include "core/messageservice.h"
#include "core/sunucuayarlari.h"
#include "core/tprogramuser.h"
#include "core/tproperties.h"
#include "db/dberror.h"
#include "product/gostergeler.h"
#include "product/kolonanahtarlari.h"
#include "ui/common/excelaktar.h"
#include "ui/common/hucrecizici.h"
#include "ui/common/shelltheme.h"
#include "ui/common/trehber.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace b2b {

namespace {

/** Designated tenants: no "Tüm Sepeti Sil" and no mark-all, but the basket's "Excel'e Aktar". */
const QString kSepetExcelFirmalari = QStringLiteral("SepetExcelAktar");
// The most note characters kept, enforced by the note box in altPanel.
constexpr int kNotUzunlugu = 280;
/** The caption of the search legend's label for "3ARA", which the first location's hint repeats. */
const QString kArayiniz = QStringLiteral("Arayınız..");

// Returns the box so the caller can keep it and fill it with tutarYaz.
QLineEdit *toplamKutusu(QFormLayout *form, const QString &baslik, const QString &ad)
{
    auto *kutu = new QLineEdit;
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight);
    kutu->setMinimumWidth(110);
    form->addRow(baslik, kutu);
    return kutu;
}

void tutarYaz(QLineEdit *kutu, double tutar)
{
    // Two decimals with the user's locale. These boxes are read-only and only written here.
    kutu->setText(QLocale().toString(tutar, 'f', 2));
}

/** The grid's columns are named by their result fields, also in the remembered widths. */
QStringList kolonAdlari(const SepetModeli &model)
{
    // Saved widths are keyed by field name, not caption, so a caption changed in the settings
    // keeps its width.
    QStringList adlar;
    for (const ListeKolonu &kolon : model.kolonlar())
        adlar << kolon.alan;
    return adlar;
}

} // namespace

SepetSayfasi::SepetSayfasi(SepetBaglami baglam, QWidget *parent)
    : QWidget(parent)
    , mBaglam(std::move(baglam))
{
    setObjectName(QStringLiteral("SepetSayfasi"));
    // The page takes the work page's width; the quick customer panel beside it keeps its own.
    QSizePolicy politika(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // 255 is the largest stretch factor QSizePolicy takes.
    politika.setHorizontalStretch(255);
    setSizePolicy(politika);
    olustur();
}

SepetSayfasi::~SepetSayfasi() = default;

void SepetSayfasi::olustur()
{
    auto *duzen = new QVBoxLayout(this);

    auto *ust = new QHBoxLayout;
    auto *rdoSepet = new QGroupBox;
    rdoSepet->setObjectName(QStringLiteral("rdoSepet"));
    auto *secim = new QHBoxLayout(rdoSepet);
    mKullaniciSepeti = new QRadioButton(QStringLiteral("Kullanıcı Sepeti"));
    mKullaniciSepeti->setObjectName(QStringLiteral("rdoKullaniciSepeti"));
    mTumSepet = new QRadioButton(QStringLiteral("Tüm Sepet"));
    mTumSepet->setObjectName(QStringLiteral("rdoTumSepet"));
    // "Tüm Sepet" starts checked, matching SepetKapsami's default tumu.
    mTumSepet->setChecked(true);
    secim->addWidget(mKullaniciSepeti);
    secim->addWidget(mTumSepet);
    // Only mTumSepet's toggled is connected. The two buttons share a box and are exclusive, so
    // each switch toggles it exactly once and ac runs once.
    connect(mTumSepet, &QRadioButton::toggled, this, [this] { ac(); });
    mTumuGrubu = new QGroupBox;
    mTumuGrubu->setObjectName(QStringLiteral("grbTumu"));
    auto *tumu = new QHBoxLayout(mTumuGrubu);
    mTumunuSec = new QCheckBox(QStringLiteral("Tümünü Seç"));
    mTumunuSec->setObjectName(QStringLiteral("chkSepetOnay"));
    mTumunuSec->setChecked(true);
    tumu->addWidget(mTumunuSec);
    // Connected to clicked rather than toggled, so setting the box from code does not mark lines
    // on the server.
    connect(mTumunuSec, &QCheckBox::clicked, this, &SepetSayfasi::tumunuIsaretle);
    mSevkiyatYeri = new QGroupBox(QStringLiteral("Sevkiyat Yeri"));
    mSevkiyatYeri->setObjectName(QStringLiteral("rdoSevkiyatYeri"));
    // The box's layout starts empty; sevkYerleriniDoldur fills it through layout().
    new QHBoxLayout(mSevkiyatYeri);
    mSevkiyatYeri->hide();
    mSevkYerleri = new QButtonGroup(this);
    ust->addWidget(rdoSepet);
    ust->addWidget(mTumuGrubu);
    ust->addWidget(mSevkiyatYeri);
    ust->addStretch();
    duzen->addLayout(ust);

    // The hint provider must exist before the model, which holds a reference to it. unique_ptr
    // keeps it alive as long as the page.
    mIpuclari = std::make_unique<UrunIpuclari>(mBaglam.db, mBaglam.user, mBaglam.props, Izgara::Sepet, kArayiniz);
    mModel = new SepetModeli(mBaglam.props, *mIpuclari, this);
    // A click on a mark box reaches onayla, which writes the mark and reloads.
    connect(mModel, &SepetModeli::onayIstendi, this, &SepetSayfasi::onayla);
    // Found while painting: told once the painting is over.
    connect(mModel, &SepetModeli::stilHatasi, this, [](const QString &metin) { MesajGoster(metin, MesajTuru::Uyari); },
            Qt::QueuedConnection);
    mIzgara = new QTableView;
    mIzgara->setObjectName(QStringLiteral("GridSepet"));
    mIzgara->setModel(mModel);
    mIzgara->setItemDelegate(new HucreCizici(mIzgara));
    mIzgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    mIzgara->setSelectionMode(QAbstractItemView::SingleSelection);
    mIzgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mIzgara->verticalHeader()->setDefaultSectionSize(22);
    mIzgara->horizontalHeader()->setHighlightSections(false);
    mIzgara->setContextMenuPolicy(Qt::CustomContextMenu);
    ShellTheme::izgaraStili(*mIzgara, mBaglam.props);
    // The design's widths, then those this workstation remembers.
    for (const ListeKolonu &kolon : mModel->kolonlar())
        mGenislikler.tasarim(kolon.alan, kolon.genislik);
    // Design widths are set first, then yukle overrides them with those saved under CompanyBr.
    mGenislikler.yukle(mBaglam.props.CompanyBr(), kolonAdlari(*mModel));
    for (int i = 0; i < mModel->columnCount(); ++i) {
        const ListeKolonu &kolon = mModel->kolonlar().at(i);
        mIzgara->setColumnWidth(i, mGenislikler.genislik(kolon.alan));
        // Each column starts hidden according to kolon.gizli. Later switch and permission maps
        // change only the fields they name.
        mIzgara->setColumnHidden(i, kolon.gizli);
    }
    // Each resize is recorded by field name, and kapaniyor saves the result.
    connect(mIzgara->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int sutun, int, int yeni) { mGenislikler.degisti(mModel->kolonlar().at(sutun).alan, yeni); });
    connect(mIzgara, &QTableView::doubleClicked, this, &SepetSayfasi::ciftTiklandi);
    duzen->addWidget(mIzgara, 1);
    mAltBilgi = new QLabel;
    mAltBilgi->setObjectName(QStringLiteral("lblSepetAltBilgi"));
    duzen->addWidget(mAltBilgi);

    mMenu = new QMenu(this);
    menuEylemi(QStringLiteral("Satır Sil"), QStringLiteral("SattrSil1"), &SepetSayfasi::satirSil);
    menuEylemi(QStringLiteral("Miktar Değiştir"), QStringLiteral("MiktarDeitir1"), &SepetSayfasi::miktarDegistir);
    // Excel export starts hidden; izinleriUygula decides whether it shows.
    mExcel = menuEylemi(QStringLiteral("Excel'e Aktar"), QStringLiteral("mnItemSepet_Excel"), &SepetSayfasi::excelAktar);
    mExcel->setVisible(false);
    // menuEylemi adds this action to the grid, so Ctrl+C copies the stock code only while the grid
    // has focus.
    menuEylemi(QStringLiteral("Stok Kodu Kopyala"), QStringLiteral("StokKoduKopyala"), &SepetSayfasi::stokKoduKopyala,
               QKeySequence(Qt::CTRL | Qt::Key_C));
    mCariDegistir = menuEylemi(QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"),
                               QStringLiteral("mmSeciliurunleriFarkliCariyeaktar"), &SepetSayfasi::cariDegistir);
    // Moving lines to another customer starts hidden; izinleriUygula shows it for representatives.
    mCariDegistir->setVisible(false);
    connect(mIzgara, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &yer) { mMenu->popup(mIzgara->viewport()->mapToGlobal(yer)); });

    duzen->addWidget(altPanel());
    // Designated tenants lose the whole-basket delete and the mark-all box. altPanel must run
    // first, because it creates mSepetiSil.
    const bool ozel = mBaglam.props.ozelFirma(kSepetExcelFirmalari);
    mSepetiSil->setVisible(!ozel);
    mTumuGrubu->setVisible(!ozel);

    // Shortcut actions are only created and collected in mKisayollar, which kisayollar returns.
    const auto kisayol = [this](const QString &ad, QKeyCombination tus, TRehberListType tur, bool yalnizOfis) {
        auto *eylem = new QAction(this);
        eylem->setObjectName(ad);
        eylem->setShortcut(QKeySequence(tus));
        connect(eylem, &QAction::triggered, this, [this, tur, yalnizOfis] {
            // The shortcuts do nothing for a user who is not a representative. The all-baskets
            // shortcut also needs KullaniciTipi 2.
            if (!mBaglam.user.plasiyerMi() || (yalnizOfis && mBaglam.user.KullaniciTipi != 2))
                return;
            QList<SqlKosulu> kisit;
            // The representative's list is limited to his own code, the customer list to the
            // context's representative limits, and the all-baskets list is unrestricted.
            if (tur == TRehberListType::rbPlsAcikSepet)
                kisit = {{QStringLiteral("and plasiyer_kodu=:PLASIYERKODU"),
                          {{QStringLiteral("PLASIYERKODU"), mBaglam.user.KullaniciKodu}}}};
            else if (tur == TRehberListType::rbMusteriAcikSepet)
                kisit = mBaglam.plasiyerKisitlari();
            acikSepetSec(tur, kisit);
        });
        mKisayollar << eylem;
    };
    kisayol(QStringLiteral("ackSepetSecim"), Qt::CTRL | Qt::Key_M, TRehberListType::rbPlsAcikSepet, false);
    kisayol(QStringLiteral("ackMusteriSepetSecim"), Qt::CTRL | Qt::Key_B, TRehberListType::rbMusteriAcikSepet, false);
    kisayol(QStringLiteral("ackTumSepetSecim"), Qt::CTRL | Qt::Key_N, TRehberListType::rbTumAcikSepet, true);
}

QWidget *SepetSayfasi::altPanel()
{
    auto *panel = new QWidget;
    auto *alt = new QHBoxLayout(panel);
    alt->setContentsMargins(0, 0, 0, 0);

    auto *notlar = new QGroupBox(QStringLiteral("Notlar"));
    auto *notDuzeni = new QVBoxLayout(notlar);
    mNot = new QTextEdit;
    mNot->setObjectName(QStringLiteral("edtNot"));
    mNot->setAcceptRichText(false);
    mNot->setMaximumHeight(120);
    // The order takes at most 280 characters of note.
    connect(mNot, &QTextEdit::textChanged, this, [this] {
        const QString metin = mNot->toPlainText();
        // Pasting 300 characters keeps the first 280 and moves the cursor to the end. setPlainText
        // fires textChanged again, but by then the text is short enough and nothing more changes.
        if (metin.size() > kNotUzunlugu) {
            mNot->setPlainText(metin.left(kNotUzunlugu));
            mNot->moveCursor(QTextCursor::End);
        }
    });
    notDuzeni->addWidget(mNot);
    alt->addWidget(notlar, 2);

    auto *toplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"));
    auto *form = new QFormLayout(toplamlar);
    mBrutTutar = toplamKutusu(form, QStringLiteral("Brüt Tutar"), QStringLiteral("numBrutTutar"));
    mIskonto = toplamKutusu(form, QStringLiteral("İskonto"), QStringLiteral("numIskonto"));
    mAraToplam = toplamKutusu(form, QStringLiteral("Ara Toplam"), QStringLiteral("numAraToplam"));
    mKdv = toplamKutusu(form, QStringLiteral("KDV"), QStringLiteral("numKDV"));
    mGenelToplam = toplamKutusu(form, QStringLiteral("Genel Toplam"), QStringLiteral("numGenelToplam"));
    alt->addWidget(toplamlar, 1);

    mKarsilanabilir = new QGroupBox(QStringLiteral("Karşılanabilir Toplamlar"));
    mKarsilanabilir->setObjectName(QStringLiteral("grpKarsilanabilirToplamlar"));
    auto *kForm = new QFormLayout(mKarsilanabilir);
    mKToplam = toplamKutusu(kForm, QStringLiteral("Toplam"), QStringLiteral("numKToplam"));
    mKKdv = toplamKutusu(kForm, QStringLiteral("KDV"), QStringLiteral("numKKdv"));
    mKGenelToplam = toplamKutusu(kForm, QStringLiteral("Genel Toplam"), QStringLiteral("numKGenelToplam"));
    // Stays hidden until ayarlariUygula turns on SEPET_KARSILANABILIR. ac fetches these totals
    // only while the box shows.
    mKarsilanabilir->hide();
    alt->addWidget(mKarsilanabilir, 1);

    auto *islem = new QGroupBox(QStringLiteral("İşlem"));
    auto *islemDuzeni = new QVBoxLayout(islem);
    mSepetiSil = new QPushButton(QStringLiteral("Tüm Sepeti Sil"));
    mSepetiSil->setObjectName(QStringLiteral("btnSepetSil"));
    connect(mSepetiSil, &QPushButton::clicked, this, &SepetSayfasi::sepetiSil);
    // The button only triggers this action, so anything connected to mSiparisGonder runs from
    // either.
    mSiparisGonder = new QAction(QStringLiteral("Sipariş Gönder"), this);
    mSiparisGonder->setObjectName(QStringLiteral("actHemenSiparis"));
    auto *gonder = new QPushButton(mSiparisGonder->text());
    gonder->setObjectName(QStringLiteral("btnSiparisGonder"));
    gonder->setMinimumHeight(36);
    connect(gonder, &QPushButton::clicked, mSiparisGonder, &QAction::trigger);
    auto *listeden = new QPushButton(QStringLiteral("Listeden Ekle"));
    listeden->setObjectName(QStringLiteral("btnListedenEkle"));
    connect(listeden, &QPushButton::clicked, this, &SepetSayfasi::listedenEkle);
    islemDuzeni->addWidget(gonder);
    islemDuzeni->addWidget(listeden);
    islemDuzeni->addWidget(mSepetiSil);
    islemDuzeni->addStretch();
    alt->addWidget(islem);
    return panel;
}

QAction *SepetSayfasi::menuEylemi(const QString &metin, const QString &ad, void (SepetSayfasi::*eylem)(),
                                  const QKeySequence &tus)
{
    QAction *a = mMenu->addAction(metin);
    a->setObjectName(ad);
    // The shortcut works only within the grid and its children. Actions without a shortcut live
    // only in the context menu.
    if (!tus.isEmpty()) {
        a->setShortcut(tus);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        mIzgara->addAction(a);
    }
    connect(a, &QAction::triggered, this, eylem);
    return a;
}

void SepetSayfasi::listedenEkle()
{
    // With no customer chosen there is no basket to add to.
    if (mBaglam.user.CariKodu.isEmpty())
        return;
    TfrmListedenEkle pencere(mBaglam.db, mBaglam.user, window());
    // The page reloads only when the dialog was accepted.
    if (pencere.exec() == QDialog::Accepted)
        ac();
}

SepetKapsami SepetSayfasi::kapsam() const
{
    // The scope follows the radio buttons at the moment of each call.
    return SepetKapsami::kullanicidan(mBaglam.user, mTumSepet->isChecked());
}

int SepetSayfasi::odakSatiri() const
{
    const QModelIndex odak = mIzgara->currentIndex();
    // Returns -1 when no cell is current; callers test for this before touching the model.
    return odak.isValid() ? odak.row() : -1;
}

void SepetSayfasi::ac()
{
    // Row, key and column are taken before the model is refilled, because doldur replaces the
    // rows.
    const int eskiSatir = odakSatiri();
    const int eskiAnahtar = mModel->anahtar(eskiSatir);
    const int eskiSutun = std::max(0, mIzgara->currentIndex().column());
    SepetDurumu durum;
    try {
        // On DbError the grid, footer and totals are emptied before the message shows, so old
        // figures never sit beside a failed reading.
        durum = SepetIslemleri::ac(mBaglam.db, kapsam());
    } catch (const DbError &e) {
        // Nothing that is not the server's stays on the page.
        mModel->doldur({});
        toplamlariYaz({});
        altBilgiYaz();
        MesajGoster(QStringLiteral("Hata : ") + e.text(), MesajTuru::Uyari);
        return;
    }
    mModel->doldur(std::move(durum.satirlar));
    altBilgiYaz();
    // An empty basket shows zero totals and skips the cursor and available totals.
    if (mModel->rowCount() == 0) {
        toplamlariYaz({});
        return;
    }
    // The line that was current, or the one that took its place.
    int satir = mModel->satirBul(eskiAnahtar);
    // Suppose the cursor was on row 5 and that line is gone, leaving 3 rows. satirBul finds no
    // key, and the clamp puts the cursor on row 2. With no earlier cursor, -1 clamps to 0.
    if (satir < 0)
        satir = std::clamp(eskiSatir, 0, mModel->rowCount() - 1);
    mIzgara->setCurrentIndex(mModel->index(satir, eskiSutun));
    // A second call reads the available totals. If it fails, only those boxes are zeroed and the
    // grid stays.
    if (!mKarsilanabilir->isHidden()) {
        try {
            karsilanabilirYaz(SepetIslemleri::karsilanabilir(mBaglam.db, kapsam()));
        } catch (const DbError &e) {
            karsilanabilirYaz({});
            MesajGoster(QStringLiteral("Hata : ") + e.text(), MesajTuru::Uyari);
        }
    }
    // Totals are written last, and mToplamlar keeps what is shown.
    toplamlariYaz(durum.toplamlar);
}

void SepetSayfasi::toplamlariYaz(const SepetToplamlari &t)
{
    tutarYaz(mBrutTutar, t.brutTutar);
    tutarYaz(mIskonto, t.toplamIsk);
    // Ara toplam is gross minus total discount: 1000 - 150 = 850. Adding KDV of 170 gives a Genel
    // toplam of 1020.
    tutarYaz(mAraToplam, t.araToplam());
    tutarYaz(mKdv, t.kdv);
    tutarYaz(mGenelToplam, t.genelToplam());
    mToplamlar = t;
}

void SepetSayfasi::karsilanabilirYaz(const KarsilanabilirToplam &k)
{
    tutarYaz(mKToplam, k.toplam);
    tutarYaz(mKKdv, k.kdv);
    tutarYaz(mKGenelToplam, k.genelToplam());
}

void SepetSayfasi::altBilgiYaz()
{
    // Shows the record count and the summed miktar with no decimals.
    mAltBilgi->setText(QStringLiteral("Kayıt: %1    T.Miktar: %2")
                           .arg(mModel->rowCount())
                           .arg(QLocale().toString(mModel->toplam(QStringLiteral("miktar")), 'f', 0)));
}

// Checking the other button toggles mTumSepet and reloads. Checking the button already checked
// changes nothing and does not reload.
void SepetSayfasi::setTumSepet(bool tumu)
{
    (tumu ? mTumSepet : mKullaniciSepeti)->setChecked(true);
}

void SepetSayfasi::degistir(const std::function<void()> &islem)
{
    // The destructor of this local calls ac when degistir returns or when islem throws. The page
    // refreshes after every change, even a failed one, and the exception still reaches the caller.
    struct Yeniden
    {
        SepetSayfasi *sayfa;
        ~Yeniden() { sayfa->ac(); }
    } yeniden{this};
    islem();
}

void SepetSayfasi::onayla(int anahtar, bool onay)
{
    degistir([&] { SepetIslemleri::isaretle(mBaglam.db, anahtar, onay); });
}

void SepetSayfasi::tumunuIsaretle(bool onay)
{
    // The caption follows the box's new state; with an empty grid, only the caption changes.
    mTumunuSec->setText(onay ? QStringLiteral("Tümünü Seç") : QStringLiteral("Tümünü Boşalt"));
    if (mModel->rowCount() == 0)
        return;
    degistir([&] { SepetIslemleri::tumunuIsaretle(mBaglam.db, kapsam(), onay); });
}

void SepetSayfasi::satirSil()
{
    const int satir = odakSatiri();
    // Nothing happens without a current row or without the user's confirmation.
    if (satir < 0 || !OnayAl(QStringLiteral("Satır silinecek eminmisiniz...")))
        return;
    // The key is read from the row noted before the question, and the line is then deleted by that
    // key.
    degistir([&] { SepetIslemleri::satirSil(mBaglam.db, mModel->anahtar(satir)); });
}

void SepetSayfasi::sepetiSil()
{
    if (mModel->rowCount() == 0 || !OnayAl(QStringLiteral("Sepet silinecektir,Eminmisiniz?")))
        return;
    degistir([&] { SepetIslemleri::sepetiSil(mBaglam.db, kapsam()); });
}

void SepetSayfasi::miktarDegistir()
{
    const int satir = odakSatiri();
    if (satir < 0)
        return;
    // The host's miktarDegistir gets the stock code, and the page reloads afterwards.
    degistir([&] { mBaglam.miktarDegistir(mModel->deger(satir, QStringLiteral("stok_kodu")).toString()); });
}

void SepetSayfasi::stokKoduKopyala()
{
    const int satir = odakSatiri();
    if (satir >= 0)
        QApplication::clipboard()->setText(mModel->deger(satir, QStringLiteral("stok_kodu")).toString());
}

void SepetSayfasi::excelAktar()
{
    ExcelAktar(*mIzgara, this);
}

void SepetSayfasi::cariDegistir()
{
    if (mModel->rowCount() == 0)
        return;
    // The dialog gets the scope at the moment it opens. The page reloads when the dialog closes,
    // whatever the result.
    TfrmSepetCariDegistirme dialog(mBaglam.db, mBaglam.user, kapsam(), mBaglam.plasiyerKisitlari(), this);
    degistir([&] { dialog.exec(); });
}

void SepetSayfasi::ciftTiklandi(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const int satir = index.row();
    const QString alan = mModel->kolonlar().at(index.column()).alan;
    // The equivalents open only for a value above 0, and the page reloads afterwards. The picture
    // opens only for the value 1, without a reload.
    if (alan == QLatin1String("muadil")) {
        if (mModel->deger(satir, alan).toInt() > 0)
            degistir([&] { mBaglam.muadilGoster(mModel->deger(satir, QStringLiteral("muadil_kod")).toString()); });
        return;
    }
    if (alan == QLatin1String("IMG")) {
        if (mModel->deger(satir, alan).toInt() == 1)
            mBaglam.resimGoster(mModel->deger(satir, QStringLiteral("stok_kodu")).toString(),
                                mModel->deger(satir, QStringLiteral("STOK_ADI")).toString());
        return;
    }
    // Every other column except the mark box opens the quantity change, so a double-click on the
    // mark only toggles it.
    if (alan != QLatin1String("sp_onay"))
        miktarDegistir();
}

void SepetSayfasi::acikSepetSec(TRehberListType tur, const QList<SqlKosulu> &kisit)
{
    QString cariKodu;
    // RehberCreate writes the chosen code into cariKodu. It stays empty when nothing is chosen,
    // and then nothing loads.
    TRehber::RehberCreate(mBaglam.db, tur, false, cariKodu, kisit, window());
    if (!cariKodu.isEmpty())
        mBaglam.musteriYukle(cariKodu);
}

int SepetSayfasi::urunSayisi()
{
    try {
        // Counts the lines of the whole basket, whatever scope the radio buttons show, through a
        // full ap_Sepet reading. A database error counts as 0.
        return SepetIslemleri::ac(mBaglam.db, SepetKapsami::kullanicidan(mBaglam.user, true)).satirlar.size();
    } catch (const DbError &) {
        return 0;
    }
}

QString SepetSayfasi::notMetni() const
{
    return mNot->toPlainText();
}

void SepetSayfasi::notuTemizle()
{
    mNot->clear();
}

bool SepetSayfasi::tumSepet() const
{
    return mTumSepet->isChecked();
}

void SepetSayfasi::sevkYerleriniDoldur(const QList<SevkSubesi> &yerler)
{
    // Deleting a button also takes it out of the group and out of the box's layout.
    for (QAbstractButton *dugme : mSevkYerleri->buttons())
        delete dugme;
    mYerler = yerler;
    for (int i = 0; i < yerler.size(); ++i) {
        auto *dugme = new QRadioButton(yerler.at(i).caption);
        // The first place starts chosen. The button id is the index into mYerler, which sevkYeri
        // uses to map the choice back.
        dugme->setChecked(i == 0);
        mSevkYerleri->addButton(dugme, i);
        mSevkiyatYeri->layout()->addWidget(dugme);
    }
}

SevkSubesi SepetSayfasi::sevkYeri() const
{
    const int secilen = mSevkYerleri->checkedId();
    // With no places there is no checked button, and the result is an empty SevkSubesi.
    return secilen >= 0 ? mYerler.at(secilen) : SevkSubesi{};
}

void SepetSayfasi::gosterildi()
{
    ac();
}

bool SepetSayfasi::cariDegisti(bool gorunur)
{
    // Reloads only while the page is visible, and returns the flag unchanged.
    if (gorunur)
        ac();
    return gorunur;
}

void SepetSayfasi::ayarlariUygula(const AyarEtkileri &etkiler)
{
    // The available-totals box follows SEPET_KARSILANABILIR; ac reads those totals only while the
    // box shows.
    mKarsilanabilir->setVisible(etkiler.SEPET_KARSILANABILIR);
    // The order takes its branch and warehouse from here also when the choice is not shown.
    sevkYerleriniDoldur(SevkSubeleri(mBaglam.db, mBaglam.props.IsCokluSube));
    // The choice is shown only with IsCokluSube, though the places are filled in either case.
    mSevkiyatYeri->setVisible(mBaglam.props.IsCokluSube);
    SepetRenkleri renkler;
    renkler.kampanya = ShellTheme::fromBgr(mBaglam.props.P_GridKmpColor);
    // Row colours given in the settings are converted with ShellTheme::fromBgr. Unset ones stay
    // invalid, and rows of that style keep the default background.
    const std::array<std::optional<quint32>, 3> ayarlar = {etkiler.RENK1, etkiler.RENK2, etkiler.RENK3};
    for (int i = 0; i < 3; ++i) {
        if (ayarlar[i])
            renkler.renk[i] = ShellTheme::fromBgr(*ayarlar[i]);
    }
    // The model only stores the colours; they take effect when cells are next painted.
    mModel->setRenkler(renkler);
}

void SepetSayfasi::kolonAnahtarlariniUygula(const KolonAnahtarlari &anahtarlar)
{
    // The number of stock locations comes from props.StokDurum.
    kolonlariGoster(sepetKolonGorunurlugu(anahtarlar, mBaglam.props.StokDurum));
}

void SepetSayfasi::kolonlariGoster(const QHash<QString, bool> &gorunurluk)
{
    // Only the fields in the map change, each found by its result field.
    for (auto it = gorunurluk.cbegin(); it != gorunurluk.cend(); ++it)
        mIzgara->setColumnHidden(mModel->sutun(it.key()), !it.value());
}

void SepetSayfasi::kapaniyor()
{
    // Saves widths under the same CompanyBr key and field names that olustur loaded them with.
    mGenislikler.kaydet(mBaglam.props.CompanyBr(), kolonAdlari(*mModel));
}

void SepetSayfasi::izinleriUygula(const CariYetkileri *yetkiler)
{
    // With null permissions, the picture, equivalents and first balance columns keep their
    // visibility. The representative settings below apply in every case.
    if (yetkiler)
        kolonlariGoster(sepetYetkiGorunurlugu(*yetkiler));
    const bool plasiyer = mBaglam.user.plasiyerMi();
    // The pocket discount column shows only for representatives.
    mIzgara->setColumnHidden(mModel->sutun(QStringLiteral("cep_isk")), !plasiyer);
    mCariDegistir->setVisible(plasiyer);
    // Excel export shows for designated tenants and for users with KullaniciTipi 2.
    mExcel->setVisible(mBaglam.props.ozelFirma(kSepetExcelFirmalari) || mBaglam.user.KullaniciTipi == 2);
}

QList<QAction *> SepetSayfasi::kisayollar()
{
    return mKisayollar;
}

} // namespace b2b
