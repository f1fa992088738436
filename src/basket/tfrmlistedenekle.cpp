/*
 * A modal dialog that turns a pasted, typed or file-loaded product list into basket lines.
 * listeAyristir parses the text, and ListedenSiparis::hazirla matches it against the server into
 * mKalemler. A preview table shows the result, and its rows stay index-aligned with mKalemler.
 * Edits to the quantity, the product choice or the Al check flow back through satiriOku, and
 * toplamiYaz updates the total. sepeteEkle writes the accepted lines with
 * ListedenSiparis::sepeteYaz, shows a report of added and skipped lines, then closes the dialog.
 */
#include "tfrmlistedenekle.h"

#include "listedosyasi.h"

#include "core/messageservice.h"
#include "core/tprogramuser.h"
#include "db/dberror.h"
#include "ui/common/excelaktar.h"
#include "ui/common/listeizgarasi.h"
#include "ui/common/sorgulistesimodeli.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Preview column indices in display order. SutunSayisi is the count (12) and must match the header
// labels and the width array in the constructor.
enum Sutun { Satir, Kod, Urun, UrunAdi, DurumS, StokDurumu, NetFiyat, Miktar, Tutar, Sepette, Not, Al, SutunSayisi };

using Durum = ListeKalemi::Durum;

// Status text for each match result; a value outside the switch gives an empty cell.
QString durumMetni(Durum d)
{
    switch (d) {
    case Durum::Bulundu:
        return QStringLiteral("Bulundu");
    case Durum::Coklu:
        return QStringLiteral("Birden çok ürün: seçiniz");
    case Durum::Yok:
        return QStringLiteral("Bulunamadı");
    case Durum::Pasif:
        return QStringLiteral("Satışta değil");
    case Durum::MiktarGecersiz:
        return QStringLiteral("Miktar hatalı");
    }
    return {};
}

// Every preview cell starts read-only and selectable, and editable or checkable flags are added
// per cell afterwards. sagda right-aligns numbers.
QTableWidgetItem *oge(const QString &metin, bool sagda = false)
{
    auto *o = new QTableWidgetItem(metin);
    o->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (sagda)
        o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return o;
}

/** The candidates a line of several products offers, on its product cell. */
constexpr int kAdaylarRolu = Qt::UserRole;

/**
 * The preview's editors, made only while a cell is edited: thousands of lines keep no
 * widget per line. A quantity is a whole number; a product is one of the line's candidates.
 */
class OnizlemeDuzenleyicisi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &secenek, const QModelIndex &hucre) const override
    {
        // The first entry is empty, so a line of several products can be left without a choice.
        // satiriOku then stores an empty product code, and the line gets no amount.
        if (hucre.column() == Urun) {
            auto *secim = new QComboBox(parent);
            secim->addItem(QString());
            secim->addItems(hucre.data(kAdaylarRolu).toStringList());
            return secim;
        }
        if (hucre.column() == Miktar) {
            // The range starts at 1, so an edited quantity never reaches 0. onizlemeyiDoldur
            // likewise raises a stored quantity below 1 to 1.
            auto *miktar = new QSpinBox(parent);
            miktar->setRange(1, kListeEnBuyukMiktar);
            miktar->setAlignment(Qt::AlignRight);
            return miktar;
        }
        // Other columns fall back to the default editor, though oge's flags keep them from being
        // edited at all.
        return QStyledItemDelegate::createEditor(parent, secenek, hucre);
    }
};

} // namespace

TfrmListedenEkle::TfrmListedenEkle(Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent)
    , mDb(db)
    , mUser(user)
    , mMetin(new QPlainTextEdit)
    , mOnizleme(new QTableWidget(0, SutunSayisi))
    , mSepettekiIcin(new QComboBox)
    , mToplam(new QLabel)
{
    setObjectName(QStringLiteral("frmListedenEkle"));
    setWindowTitle(QStringLiteral("Listeden Ekle"));
    setModal(true);

    mMetin->setObjectName(QStringLiteral("txtListe"));
    mMetin->setPlaceholderText(QStringLiteral("Her satıra bir ürün: kod ve miktar (sekme, noktalı virgül, virgül ya da "
                                              "boşlukla ayrılmış). Excel'den kopyalayıp Ctrl+V ile yapıştırabilirsiniz."));
    mMetin->setMaximumHeight(140);
    auto *dosya = new QPushButton(QStringLiteral("Dosya Aç..."));
    dosya->setObjectName(QStringLiteral("btnDosyaAc"));
    connect(dosya, &QPushButton::clicked, this, &TfrmListedenEkle::dosyaAc);
    auto *kontrol = new QPushButton(QStringLiteral("Kontrol Et"));
    kontrol->setObjectName(QStringLiteral("btnKontrol"));
    connect(kontrol, &QPushButton::clicked, this, &TfrmListedenEkle::kontrolEt);
    auto *metinDugmeleri = new QVBoxLayout;
    metinDugmeleri->addWidget(dosya);
    metinDugmeleri->addWidget(kontrol);
    metinDugmeleri->addStretch();
    auto *ust = new QHBoxLayout;
    ust->addWidget(mMetin, 1);
    ust->addLayout(metinDugmeleri);

    mOnizleme->setObjectName(QStringLiteral("grdOnizleme"));
    mOnizleme->setHorizontalHeaderLabels({QStringLiteral("Satır"), QStringLiteral("Kod"), QStringLiteral("Ürün"),
                                          QStringLiteral("Ürün Adı"), QStringLiteral("Durum"), QStringLiteral("Stok Durumu"),
                                          QStringLiteral("Net Fiyat"), QStringLiteral("Miktar"), QStringLiteral("Tutar"),
                                          QStringLiteral("Sepette"), QStringLiteral("Not"), QStringLiteral("Al")});
    mOnizleme->verticalHeader()->hide();
    mOnizleme->verticalHeader()->setDefaultSectionSize(kListeSatirYuksekligi + 6);
    // Only the quantity and a line's product choice are editable cells.
    mOnizleme->setEditTriggers(QAbstractItemView::AllEditTriggers);
    mOnizleme->setItemDelegate(new OnizlemeDuzenleyicisi(mOnizleme));
    // Widths in Sutun order; the array size ties them to SutunSayisi.
    const int genislikler[SutunSayisi] = {45, 130, 150, 220, 160, 85, 90, 80, 95, 65, 230, 35};
    for (int i = 0; i < SutunSayisi; ++i)
        mOnizleme->setColumnWidth(i, genislikler[i]);
    connect(mOnizleme, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *o) {
        // Only the three user-editable columns react. satiriOku itself writes the Tutar cell,
        // which raises itemChanged again; this test stops it there, so the handler does not
        // recurse.
        if (o->column() == Al || o->column() == Urun || o->column() == Miktar) {
            satiriOku(o->row());
            toplamiYaz();
        }
    });

    mSepettekiIcin->setObjectName(QStringLiteral("cmbSepettekiIcin"));
    // sepeteEkle maps index 0 to SepettekiIcin::Ekle and index 1 to Degistir, so the item order
    // matters.
    mSepettekiIcin->addItem(QStringLiteral("Sepettekinin üzerine ekle"));
    mSepettekiIcin->addItem(QStringLiteral("Sepettekini değiştir"));
    mToplam->setObjectName(QStringLiteral("lblToplam"));
    auto *ekle = new QPushButton(QStringLiteral("Sepete Ekle"));
    ekle->setObjectName(QStringLiteral("btnSepeteEkle"));
    ekle->setDefault(true);
    connect(ekle, &QPushButton::clicked, this, &TfrmListedenEkle::sepeteEkle);
    auto *kapat = new QPushButton(QStringLiteral("Kapat"));
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    auto *alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Sepette olan ürünler:")));
    alt->addWidget(mSepettekiIcin);
    alt->addSpacing(20);
    alt->addWidget(mToplam);
    alt->addStretch();
    alt->addWidget(ekle);
    alt->addWidget(kapat);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(mOnizleme, 1);
    duzen->addLayout(alt);
    resize(1450, 640);
    // Shows the zero total before any list is checked.
    toplamiYaz();
}

void TfrmListedenEkle::keyPressEvent(QKeyEvent *olay)
{
    // Ctrl+V anywhere in the window pastes the list and checks it.
    if (olay->matches(QKeySequence::Paste) && !mMetin->hasFocus()) {
        // While the text box has focus, Ctrl+V pastes into it as usual and nothing is checked
        // until "Kontrol Et". Elsewhere, the clipboard replaces the whole text.
        metniKontrolEt(QApplication::clipboard()->text());
        return;
    }
    QDialog::keyPressEvent(olay);
}

void TfrmListedenEkle::metniKontrolEt(const QString &metin)
{
    // The box is overwritten first because kontrolEt reads only the box.
    mMetin->setPlainText(metin);
    kontrolEt();
}

void TfrmListedenEkle::dosyaAc()
{
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Liste Dosyası"), QString(),
                                                     QStringLiteral("Listeler (*.xlsx *.xls *.csv *.txt);;Tüm dosyalar (*)"));
    if (!yol.isEmpty())
        dosyayiAc(yol);
}

void TfrmListedenEkle::dosyayiAc(const QString &yol)
{
    QString hata;
    const QString metin = listeDosyasiMetni(yol, hata);
    // On a read error, the text and the preview are left as they were.
    if (!hata.isEmpty()) {
        MesajGoster(hata, MesajTuru::Dikkat);
        return;
    }
    metniKontrolEt(metin);
}

void TfrmListedenEkle::kontrolEt()
{
    const AyrilmisListe liste = listeAyristir(mMetin->toPlainText());
    if (!liste.hata.isEmpty()) {
        // A parse error empties the lines and the preview, so an earlier list's preview cannot be
        // sent to the basket after the warning.
        mKalemler.clear();
        onizlemeyiDoldur();
        MesajGoster(liste.hata, MesajTuru::Dikkat);
        return;
    }
    std::unique_ptr<QProgressDialog> ilerleme = ilerlemePenceresi(int(liste.satirlar.size()));
    ListedenSiparis::Ilerleme bildir;
    // Without a window, bildir stays empty and hazirla gets no progress callback, so short lists
    // run without processEvents.
    if (ilerleme) {
        bildir = [&ilerleme](int biten, int toplam) {
            ilerleme->setLabelText(QStringLiteral("Liste eşleştiriliyor: %1 / %2 satır").arg(biten).arg(toplam));
            ilerleme->setValue(biten);
            // Between batches the İptal button is heard.
            QCoreApplication::processEvents();
            // Returning false after İptal tells hazirla to stop; an empty optional is then treated
            // as cancelled below.
            return !ilerleme->wasCanceled();
        };
    }
    const std::optional<QList<ListeKalemi>> kalemler = ListedenSiparis::hazirla(mDb, mUser.CariKodu, liste, bildir);
    // The window closes before the preview is rebuilt. A cancelled match leaves an empty preview,
    // not a partial one.
    ilerleme.reset();
    mKalemler = kalemler.value_or(QList<ListeKalemi>());
    onizlemeyiDoldur();
    if (!kalemler)
        MesajGoster(QStringLiteral("Eşleştirme iptal edildi; sepete bir şey eklenmedi."), MesajTuru::Dikkat);
}

std::unique_ptr<QProgressDialog> TfrmListedenEkle::ilerlemePenceresi(int satirSayisi)
{
    // A list of one batch is matched before a window could be read.
    if (satirSayisi <= ListedenSiparis::kEslestirmeParcasi)
        return {};
    auto ilerleme = std::make_unique<QProgressDialog>(this);
    ilerleme->setObjectName(QStringLiteral("frmEslestirmeIlerlemesi"));
    ilerleme->setWindowTitle(windowTitle());
    ilerleme->setCancelButtonText(QStringLiteral("İptal"));
    ilerleme->setRange(0, satirSayisi);
    // Window modality blocks this dialog and its parents while matching runs, so the list cannot
    // be edited mid-match.
    ilerleme->setWindowModality(Qt::WindowModal);
    // The dialog is closed by its owner; a reset at the end would forget an İptal.
    ilerleme->setAutoReset(false);
    ilerleme->setAutoClose(false);
    ilerleme->setMinimumWidth(360);
    ilerleme->show();
    return ilerleme;
}

void TfrmListedenEkle::onizlemeyiDoldur()
{
    // Blocking signals while cells are created stops itemChanged from running satiriOku on
    // half-built rows. satiriOku is called once per row explicitly instead.
    const QSignalBlocker sus(mOnizleme);
    mOnizleme->setRowCount(int(mKalemler.size()));
    for (int r = 0; r < mKalemler.size(); ++r) {
        const ListeKalemi &k = mKalemler.at(r);
        mOnizleme->setItem(r, Satir, oge(QString::number(k.satirNo), true));
        mOnizleme->setItem(r, Kod, oge(k.kod));
        auto *urun = oge(k.stokKodu);
        // Only an ambiguous line gets an editable product cell, which carries its candidates for
        // the combo box.
        if (k.durum == Durum::Coklu) {
            urun->setFlags(urun->flags() | Qt::ItemIsEditable);
            urun->setData(kAdaylarRolu, k.adaylar);
            urun->setToolTip(QStringLiteral("Ürünü seçmek için tıklayınız."));
        }
        mOnizleme->setItem(r, Urun, urun);
        mOnizleme->setItem(r, UrunAdi, oge(k.stokAdi));
        mOnizleme->setItem(r, DurumS, oge(durumMetni(k.durum)));
        mOnizleme->setItem(r, StokDurumu, oge(k.stokDurum));
        mOnizleme->setItem(r, NetFiyat, oge(k.stokKodu.isEmpty() ? QString() : listeMetni(ListeBicimi::Tutar, k.netFiyat), true));
        auto *miktar = oge(QString(), true);
        // A takeable line shows its quantity as an editable number of at least 1. Any other line
        // shows the requested quantity as plain text when it was above 0.
        if (k.alinabilir()) {
            miktar->setFlags(miktar->flags() | Qt::ItemIsEditable);
            miktar->setData(Qt::EditRole, std::max(1, k.miktar));
            miktar->setToolTip(QStringLiteral("Miktarı değiştirmek için tıklayınız."));
        } else if (k.istenen > 0) {
            miktar->setText(QString::number(k.istenen));
        }
        mOnizleme->setItem(r, Miktar, miktar);
        mOnizleme->setItem(r, Tutar, oge(QString(), true));
        mOnizleme->setItem(r, Sepette, oge(k.sepette ? listeMetni(ListeBicimi::Adet, *k.sepette) : QString(), true));
        mOnizleme->setItem(r, Not, oge(k.aciklama));
        auto *al = oge(QString());
        if (k.alinabilir()) {
            // Takeable lines start ticked. The Al cell of other lines has no check box, so
            // satiriOku leaves their kabul untouched.
            al->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            al->setCheckState(Qt::Checked);
        }
        mOnizleme->setItem(r, Al, al);
        // Lines that cannot be taken are tinted on every cell. The invalid QColor leaves takeable
        // rows with the default background.
        const QColor renk = k.alinabilir() ? QColor() : QColor(255, 214, 214);
        for (int s = 0; s < SutunSayisi; ++s) {
            if (renk.isValid())
                mOnizleme->item(r, s)->setBackground(renk);
        }
        satiriOku(r);
    }
    toplamiYaz();
}

void TfrmListedenEkle::satiriOku(int satir)
{
    // Row indexes outside mKalemler are ignored.
    if (satir < 0 || satir >= mKalemler.size())
        return;
    ListeKalemi &k = mKalemler[satir];
    // The chosen candidate replaces the line's product code, so the line is sent with whatever the
    // cell shows, including an empty choice.
    if (QTableWidgetItem *urun = mOnizleme->item(satir, Urun); urun && k.durum == Durum::Coklu)
        k.stokKodu = urun->text();
    if (QTableWidgetItem *miktar = mOnizleme->item(satir, Miktar); miktar && k.alinabilir())
        k.miktar = miktar->data(Qt::EditRole).toInt();
    if (QTableWidgetItem *al = mOnizleme->item(satir, Al); al && (al->flags() & Qt::ItemIsUserCheckable))
        k.kabul = al->checkState() == Qt::Checked;
    // The amount is shown only for a takeable line with a product and a positive net price;
    // otherwise the cell is cleared.
    if (QTableWidgetItem *tutar = mOnizleme->item(satir, Tutar))
        tutar->setText(k.alinabilir() && !k.stokKodu.isEmpty() && k.netFiyat > 0
                           ? listeMetni(ListeBicimi::Tutar, k.tutar())
                           : QString());
}

void TfrmListedenEkle::toplamiYaz()
{
    int adet = 0;
    double toplam = 0;
    for (const ListeKalemi &k : mKalemler) {
        // Counts and sums only the lines eklenecek accepts. sepeteEkle reuses this label in its
        // question, so it must stay current.
        if (k.eklenecek()) {
            ++adet;
            toplam += k.tutar();
        }
    }
    mToplam->setText(QStringLiteral("Eklenecek: %1 satır, %2 TL").arg(adet).arg(listeMetni(ListeBicimi::Tutar, toplam)));
}

void TfrmListedenEkle::sepeteEkle()
{
    const bool eklenecekVar = std::any_of(mKalemler.cbegin(), mKalemler.cend(), [](const ListeKalemi &k) {
        return k.eklenecek();
    });
    // With nothing to add, no question is asked and the dialog stays open.
    if (!eklenecekVar) {
        MesajGoster(QStringLiteral("Sepete eklenecek satır yok."), MesajTuru::Dikkat);
        return;
    }
    if (!OnayAl(mToplam->text() + QStringLiteral(". Sepete eklensin mi?")))
        return;
    const auto secim = mSepettekiIcin->currentIndex() == 0 ? ListedenSiparis::SepettekiIcin::Ekle
                                                            : ListedenSiparis::SepettekiIcin::Degistir;
    try {
        // mRapor keeps the added and skipped lines for raporuGoster.
        mRapor = ListedenSiparis::sepeteYaz(mDb, mUser, mKalemler, secim);
    } catch (const DbError &e) {
        // On a database error the dialog stays open with the lines as they were, so the user can
        // try again. Other exceptions are not caught here.
        MesajGoster(QStringLiteral("Liste sepete eklenemedi, sepet değişmedi: ") + e.cumle(), MesajTuru::Uyari);
        return;
    }
    // The report runs modally before accept, so the dialog closes only after the user dismisses
    // it.
    raporuGoster();
    accept();
}

void TfrmListedenEkle::raporuGoster()
{
    QDialog pencere(this);
    pencere.setObjectName(QStringLiteral("frmListeRaporu"));
    pencere.setWindowTitle(QStringLiteral("Listeden Ekle: Sonuç"));
    // One row per entry: the added lines first, then the skipped ones, each with its result word
    // and the line's text.
    auto *tablo = new QTableWidget(int(mRapor.eklenen.size() + mRapor.atlanan.size()), 2, &pencere);
    tablo->setObjectName(QStringLiteral("grdRapor"));
    tablo->setHorizontalHeaderLabels({QStringLiteral("Sonuç"), QStringLiteral("Satır")});
    tablo->verticalHeader()->hide();
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->setColumnWidth(0, 90);
    tablo->horizontalHeader()->setStretchLastSection(true);
    int r = 0;
    for (const auto &[sonuc, satirlar] : {std::pair{QStringLiteral("Eklendi"), mRapor.eklenen},
                                         std::pair{QStringLiteral("Atlandı"), mRapor.atlanan}}) {
        for (const QString &s : satirlar) {
            tablo->setItem(r, 0, new QTableWidgetItem(sonuc));
            tablo->setItem(r++, 1, new QTableWidgetItem(s));
        }
    }
    auto *excel = new QPushButton(QStringLiteral("Excel'e Aktar"));
    // The export works on the report table as shown, with the report window as its parent.
    connect(excel, &QPushButton::clicked, &pencere, [tablo, &pencere] { ExcelAktar(*tablo, &pencere); });
    auto *tamam = new QPushButton(QStringLiteral("Tamam"));
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, &pencere, &QDialog::accept);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addWidget(excel);
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    auto *duzen = new QVBoxLayout(&pencere);
    duzen->addWidget(tablo, 1);
    duzen->addLayout(dugmeler);
    pencere.resize(700, 420);
    pencere.exec();
}

} // namespace b2b
