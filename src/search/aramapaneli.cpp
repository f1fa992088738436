/*
 * Builds the search criteria panel as a two-row grid of captions over editors, fills its pickers
 * from the database and keeps the cascades between them. The main category fills sub-category 1,
 * and the vehicle make fills the models; both run through currentIndexChanged handlers connected
 * in olustur. kriterler reads every editor into an AramaKriterleri, and gecmistenYaz writes a
 * remembered search back. temizle and the loaders block signals while they reset or refill a
 * picker, so the cascades do not query again. Button clicks and a click on the supplier caption
 * are passed on as signals.
 */
#include "aramapaneli.h"

#include "aramagecmisi.h"
#include "secimlisteleri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace b2b {

namespace {

// One stock-state picker item: deger is stored as the item's data and aciklama is shown as its
// text.
struct DurumOgesi
{
    const char16_t *deger;
    const char16_t *aciklama;
};
// The stock-state filter's fixed items; the seventh ("S6") is worded per tenant.
constexpr DurumOgesi kDurumlar[] = {
    {u" ", u""},
    {u"S1", u"Var"},
    {u"S2", u"Kritik"},
    {u"S3", u"Tedarik Sürecinde"},
    {u"S4", u"Sipariş İle"},
    {u"S5", u"Yok"},
    {u"S6", u"Arayınız"},
    {u"S7", u"Mal Kabul Aşamasında"},
    {u"S8", u"Fabrikada var"},
};
// Position of {"S6", "Arayınız"} in kDurumlar, counting the blank first item as 0;
// setAraniyorAciklamasi renames this item.
constexpr int kAraniyorIndex = 6;

// Sets the Qt object name and returns the same pointer, so a widget can be created, named and
// stored in one expression. The names are what findChild and tenant layouts look widgets up by.
template<typename T>
T *adli(T *nesne, const char *ad)
{
    nesne->setObjectName(QLatin1String(ad));
    return nesne;
}

QLabel *etiket(const QString &metin, const char *ad)
{
    auto *l = adli(new QLabel(metin), ad);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

// Shows up to 25 items in the drop-down before it scrolls.
QComboBox *secimKutusu(const char *ad, int genislik)
{
    auto *k = adli(new QComboBox, ad);
    k->setMinimumWidth(genislik);
    k->setMaxVisibleItems(25);
    return k;
}

} // namespace

// Only the reference to db is kept, so the database must outlive the panel. All child widgets are
// created here, but the pickers stay empty until secimleriYukle runs.
AramaPaneli::AramaPaneli(Database &db, QWidget *parent)
    : QWidget(parent)
    , mDb(db)
{
    setObjectName(QStringLiteral("pnlSearchNew"));
    olustur();
}

void AramaPaneli::olustur()
{
    mEdtHizliArama = adli(new QLineEdit, "edtHizliArama");
    mEdtHizliArama->setMinimumWidth(220);
    mEdtHizliArama->setClearButtonEnabled(true);
    mEdtHizliArama->installEventFilter(this);
    // Upper-cased as typed, with the Turkish dotted and dotless i.
    connect(mEdtHizliArama, &QLineEdit::textEdited, this, [this](const QString &metin) {
        // Upper-casing under the Turkish locale maps i to İ and ı to I. When the text is already
        // upper-case, nothing is written back.
        const QString buyuk = QLocale(QLocale::Turkish).toUpper(metin);
        if (buyuk == metin)
            return;
        // setText moves the cursor to the end, so the old position is restored and clamped to the
        // new length in case upper-casing changed the length. setText does not emit textEdited, so
        // this handler is not re-entered.
        const int imlec = mEdtHizliArama->cursorPosition();
        mEdtHizliArama->setText(buyuk);
        mEdtHizliArama->setCursorPosition(std::min(imlec, int(buyuk.size())));
    });

    mCmbMarka = secimKutusu("cmbMarka", 140);
    mCmbAracMarka = secimKutusu("cmbAracMarka", 120);
    mCmbModel = secimKutusu("cmbModel", 150);
    mCmbAna = secimKutusu("cmbAna", 160);
    mCmbAlt1 = secimKutusu("cmbAlt1", 160);
    mCmbAlt2 = secimKutusu("cmbAlt2", 130);
    mCmbDurum = secimKutusu("cmbDurum", 130);
    // The text of each item is the description and the item data is the code, e.g. item 1 shows
    // "Var" and holds "S1". The index is then set to -1 so that no state is chosen at start.
    for (const DurumOgesi &o : kDurumlar)
        mCmbDurum->addItem(QString::fromUtf16(o.aciklama), QString::fromUtf16(o.deger));
    mCmbDurum->setCurrentIndex(-1);
    // A blank item with data " " at index 0; the categories loaded later are appended after it,
    // which is why aramaParametreleri treats index 0 as unset.
    mCmbAna->addItem(QString(), QStringLiteral(" "));
    mCmbAna->setCurrentIndex(-1);
    connect(mCmbAna, &QComboBox::currentIndexChanged, this, &AramaPaneli::anaKategoriDegisti);
    connect(mCmbAracMarka, &QComboBox::currentIndexChanged, this, &AramaPaneli::aracMarkaDegisti);

    mChkKmp = adli(new QCheckBox(QStringLiteral("Kampanya")), "chkKmp");
    mChkYeni = adli(new QCheckBox(QStringLiteral("Yeni Ürün")), "chkYeni");
    mChkLDYedek = adli(new QCheckBox, "chkLDYedek");
    mChkLDYedek->hide();
    mEdtMuadil = adli(new QLineEdit, "edtMuadil");
    mEdtMuadil->hide();
    mEdtTamamlayici = adli(new QLineEdit, "edtTamamlayici");
    mEdtTamamlayici->hide();
    mEdtOrjinalKodu = adli(new QLineEdit, "edtOrjinalKodu");
    mEdtGrupKodu = adli(new QLineEdit, "edtGrupKodu");

    auto *lblTedarikci = etiket(QStringLiteral("Tedarikçi"), "lblTedarikci");
    lblTedarikci->setToolTip(QStringLiteral("Tüm Liste için Tıklayınız"));
    lblTedarikci->setCursor(Qt::PointingHandCursor);
    lblTedarikci->setStyleSheet(QStringLiteral("font-weight: bold; color: #1c4f9c; text-decoration: underline;"));
    // The panel filters the label's mouse events itself, because QLabel has no clicked signal.
    lblTedarikci->installEventFilter(this);

    mBtnBul = adli(new QPushButton(QStringLiteral("Bul")), "btnBul");
    mBtnBul->setIcon(QIcon::fromTheme(QStringLiteral("system-search")));
    mBtnBul->setDefault(true);
    mBtnBul->setMinimumWidth(80);
    auto *btnTemizle = adli(new QPushButton(QStringLiteral("Temizle")), "btnTemizle");
    btnTemizle->setIcon(QIcon::fromTheme(QStringLiteral("edit-clear")));
    btnTemizle->setToolTip(QStringLiteral("F3"));
    auto *btnOnceki = adli(new QPushButton(QStringLiteral("<")), "btnOnceki");
    btnOnceki->setToolTip(QStringLiteral("Önceki Aramalar"));
    btnOnceki->setFixedWidth(32);
    mBtnGorunum = adli(new QPushButton(QStringLiteral("Katalog Görünüm")), "btnGorunum");
    mBtnGorunum->hide();
    auto *btnFirsat = adli(new QPushButton(QStringLiteral("FIRSAT ÜRÜNLERİNİ GETİR")), "btnFirsat");
    btnFirsat->hide();
    connect(mBtnBul, &QPushButton::clicked, this, &AramaPaneli::bulIstendi);
    connect(btnTemizle, &QPushButton::clicked, this, &AramaPaneli::temizleIstendi);
    connect(btnOnceki, &QPushButton::clicked, this, &AramaPaneli::oncekiIstendi);
    connect(mBtnGorunum, &QPushButton::clicked, this, &AramaPaneli::gorunumIstendi);
    connect(btnFirsat, &QPushButton::clicked, this, &AramaPaneli::firsatIstendi);

    // Captions above their editors, left to right; tenant layouts hide, rename or widen them by name.
    auto *duzen = new QGridLayout(this);
    duzen->setContentsMargins(6, 4, 6, 4);
    duzen->setHorizontalSpacing(8);
    duzen->setVerticalSpacing(2);
    const struct
    {
        QLabel *etiket;
        QWidget *editor;
    } sutunlar[] = {
        {etiket(QStringLiteral("Hızlı Arama"), "lblHizliArama"), mEdtHizliArama},
        {lblTedarikci, mCmbMarka},
        {etiket(QStringLiteral("Araç Marka"), "lblAracMarka"), mCmbAracMarka},
        {etiket(QStringLiteral("Araç Model"), "lblAracModel"), mCmbModel},
        {etiket(QStringLiteral("Ürün Ana Kategori"), "lblAnaKategori"), mCmbAna},
        {etiket(QStringLiteral("Ürün Alt Kategori"), "lblAltKategori"), mCmbAlt1},
        {etiket(QStringLiteral("Alt Ürün Grubu 2"), "lblAltGrup2"), mCmbAlt2},
        {etiket(QStringLiteral("Stok Durumu"), "lblStokDurumu"), mCmbDurum},
        {etiket(QStringLiteral("Orjinal Kodu"), "lblOrjinalKodu"), mEdtOrjinalKodu},
        {etiket(QStringLiteral("Grup Kodu"), "lblGrupKodu"), mEdtGrupKodu},
    };
    // Fills columns 0 to 9 with caption over editor, e.g. "Stok Durumu" sits at row 0, column 7.
    // sutun ends at 10, where the check boxes and buttons continue.
    int sutun = 0;
    for (const auto &s : sutunlar) {
        duzen->addWidget(s.etiket, 0, sutun);
        duzen->addWidget(s.editor, 1, sutun);
        ++sutun;
    }
    // Sub-group 2 and the code editors show only where a tenant layout shows them.
    for (const char *gizli : {"lblAltGrup2", "cmbAlt2", "lblOrjinalKodu", "edtOrjinalKodu", "lblGrupKodu", "edtGrupKodu"})
        findChild<QWidget *>(QLatin1String(gizli))->hide();
    // Resulting columns: Kampanya over Yeni Ürün in 10, the hidden LD box in 11, the buttons in
    // row 1 of column 12, and the stretch in 13 pushes everything to the left.
    duzen->addWidget(mChkKmp, 0, sutun);
    duzen->addWidget(mChkYeni, 1, sutun++);
    duzen->addWidget(mChkLDYedek, 1, sutun++);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(4);
    for (QPushButton *d : {mBtnBul, btnTemizle, btnOnceki, mBtnGorunum, btnFirsat})
        dugmeler->addWidget(d);
    duzen->addLayout(dugmeler, 1, sutun++);
    duzen->setColumnStretch(sutun, 1);
    // Row 2 holds the two hidden editors. They are filled by setMuadil and setTamamlayici and read
    // by kriterler.
    duzen->addWidget(mEdtMuadil, 2, 0);
    duzen->addWidget(mEdtTamamlayici, 2, 1);
}

// Both handled cases return true, so the line edit does not run its own double-click word
// selection and the label does not see the release.
bool AramaPaneli::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mEdtHizliArama && event->type() == QEvent::MouseButtonDblClick) {
        mEdtHizliArama->selectAll();
        return true;
    }
    if (watched->objectName() == QLatin1String("lblTedarikci") && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit tedarikciListesiIstendi();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns an empty ResimliSecim when nothing is chosen (index -1); otherwise it returns the index,
// the item data as text and the shown text, in that order.
ResimliSecim AramaPaneli::resimliSecim(const QComboBox *kutu)
{
    const int i = kutu->currentIndex();
    if (i < 0)
        return {};
    return {i, kutu->itemData(i).toString(), kutu->itemText(i)};
}

// The three vehicle and supplier pickers give their shown text. The category and stock pickers
// give a ResimliSecim, so that the code in the item data reaches the parameters.
AramaKriterleri AramaPaneli::kriterler() const
{
    AramaKriterleri k;
    k.hizliArama = mEdtHizliArama->text();
    k.marka = mCmbMarka->currentText();
    k.aracMarka = mCmbAracMarka->currentText();
    k.aracModel = mCmbModel->currentText();
    k.anaKategori = resimliSecim(mCmbAna);
    k.altKategori1 = resimliSecim(mCmbAlt1);
    k.altKategori2 = resimliSecim(mCmbAlt2);
    k.stokDurumu = resimliSecim(mCmbDurum);
    k.kampanya = mChkKmp->isChecked();
    k.yeniUrun = mChkYeni->isChecked();
    k.muadil = mEdtMuadil->text();
    k.tamamlayici = mEdtTamamlayici->text();
    k.orjinalKodu = mEdtOrjinalKodu->text();
    k.grupKodu = mEdtGrupKodu->text();
    k.ldYedek = mChkLDYedek->isChecked();
    return k;
}

void AramaPaneli::gecmistenYaz(const GecmisKaydi &kayit)
{
    mEdtHizliArama->setText(kayit.hizliArama);
    mChkKmp->setChecked(kayit.kampanya);
    mChkYeni->setChecked(kayit.yeniUrun);
    // An unknown or empty name makes findText return -1, which leaves the picker with no
    // selection.
    setMarka(kayit.marka);
    // The make's change handler reloads its models before the model is set.
    mCmbAracMarka->setCurrentIndex(mCmbAracMarka->findText(kayit.aracMarka));
    // This works only after the make's handler has filled mCmbModel; a model not in the reloaded
    // list gives index -1.
    mCmbModel->setCurrentIndex(mCmbModel->findText(kayit.aracModel));
    // The stock state is restored by position, not by code.
    mCmbDurum->setCurrentIndex(kayit.stokDurumIndex);
    mEdtGrupKodu->setText(kayit.grupKodu);
    mEdtOrjinalKodu->setText(kayit.orjinalKodu);
}

// This does not close the result; AramaSayfasi::Temizle does that around this call.
void AramaPaneli::temizle()
{
    for (QLineEdit *e : {mEdtHizliArama, mEdtMuadil, mEdtTamamlayici, mEdtGrupKodu, mEdtOrjinalKodu})
        e->clear();
    setMarka(QString());
    {
        // The cascades would reload the models; Clear empties them instead.
        const QSignalBlocker blok(mCmbAracMarka);
        mCmbAracMarka->setCurrentIndex(mCmbAracMarka->findText(QString()));
    }
    for (QCheckBox *c : {mChkKmp, mChkYeni, mChkLDYedek})
        c->setChecked(false);
    // With its signal blocked, the main category does not refill sub-category 1, which is emptied
    // by hand below together with the models.
    for (QComboBox *c : {mCmbModel, mCmbAna, mCmbDurum, mCmbAlt2}) {
        const QSignalBlocker blok(c);
        c->setCurrentIndex(-1);
    }
    mCmbAlt1->clear();
    mCmbModel->clear();
}

// Each plain list gets an empty string at index 0 so it can be reset to blank. The blockers keep
// aracMarkaDegisti from loading models while the list is filled.
void AramaPaneli::secimleriYukle()
{
    const auto doldur = [](QComboBox *kutu, const QStringList &adlar) {
        const QSignalBlocker blok(kutu);
        kutu->clear();
        kutu->addItems(QStringList{QString()} + adlar);
    };
    doldur(mCmbMarka, SecimListeleri::tedarikciler(mDb));
    doldur(mCmbAracMarka, SecimListeleri::aracMarkalari(mDb));
    // Only the categories are appended: the blank design-time item from olustur stays at index 0.
    const QSignalBlocker blok(mCmbAna);
    resimliEkle(mCmbAna, SecimListeleri::anaKategoriler(mDb));
    mCmbAna->setCurrentIndex(-1);
}

void AramaPaneli::altKategori2Yukle()
{
    const QList<SecimOgesi> ogeler = SecimListeleri::altKategoriler2(mDb);
    // An empty result keeps whatever items the picker already has.
    if (ogeler.isEmpty())
        return;
    const QSignalBlocker blok(mCmbAlt2);
    mCmbAlt2->clear();
    resimliEkle(mCmbAlt2, ogeler);
    mCmbAlt2->setCurrentIndex(-1);
}

void AramaPaneli::resimliEkle(QComboBox *kutu, const QList<SecimOgesi> &ogeler)
{
    for (const SecimOgesi &o : ogeler)
        kutu->addItem(o.aciklama, o.deger);
}

// Runs on every index change of the main category, including -1, which gives an empty description
// and also returns early.
void AramaPaneli::anaKategoriDegisti()
{
    // The blank item leaves the sub-categories as they are.
    const ResimliSecim ana = resimliSecim(mCmbAna);
    if (ana.aciklama.isEmpty())
        return;
    const QSignalBlocker blok(mCmbAlt1);
    mCmbAlt1->clear();
    // The chosen code is sent with '%' appended, e.g. data "12" asks for "12%".
    resimliEkle(mCmbAlt1, SecimListeleri::altKategoriler(mDb, ana.deger + QLatin1Char('%')));
    mCmbAlt1->setCurrentIndex(-1);
}

void AramaPaneli::aracMarkaDegisti()
{
    // Clearing with signals unblocked empties the models even when the make is now blank.
    mCmbModel->clear();
    mCmbModel->setCurrentIndex(-1);
    if (!mCmbAracMarka->currentText().isEmpty())
        mCmbModel->addItems(SecimListeleri::aracModelleri(mDb, mCmbAracMarka->currentText()));
    // Adding items to an empty combo box makes the first one current, so the selection is reset
    // again after the load.
    mCmbModel->setCurrentIndex(-1);
}

void AramaPaneli::setAraniyorAciklamasi(const QString &aciklama)
{
    // This changes only the shown text; the code "S6" sent to the search stays the same.
    mCmbDurum->setItemText(kAraniyorIndex, aciklama);
}

void AramaPaneli::setHizliArama(const QString &metin) { mEdtHizliArama->setText(metin); }
void AramaPaneli::setMarka(const QString &marka) { mCmbMarka->setCurrentIndex(mCmbMarka->findText(marka)); }
void AramaPaneli::setMuadil(const QString &muadil) { mEdtMuadil->setText(muadil); }
void AramaPaneli::setTamamlayici(const QString &liste) { mEdtTamamlayici->setText(liste); }
void AramaPaneli::setGrupKodu(const QString &kod) { mEdtGrupKodu->setText(kod); }
void AramaPaneli::setBulEtkin(bool etkin) { mBtnBul->setEnabled(etkin); }
void AramaPaneli::setGorunumMetni(const QString &metin) { mBtnGorunum->setText(metin); }

void AramaPaneli::hizliAramaOdakla()
{
    mEdtHizliArama->setFocus();
}

} // namespace b2b
