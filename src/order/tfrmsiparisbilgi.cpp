/*
 * Asks for an order's shipping method and, when balance follow-up is on, whether the order's
 * balance is followed. With shipping types from the server, the combo shows them as a three-column
 * table, and the current code's description and detail appear below it. With no types, the combo
 * becomes a free text field. secimGoster keeps the two read-only fields in step with the combo's
 * text. tamam accepts only once a method is chosen, and sevkSekli and bakiyeTakibi then give the
 * results.
 */
#include "tfrmsiparisbilgi.h"

#include "core/messageservice.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Field names of the shipping-type rows, used both to fill the popup table and to look up a code's
// description and detail.
const QString kSevkTipi = QStringLiteral("SEVK_TIPI");
const QString kAciklama = QStringLiteral("SEVK_ACIKLAMA");
const QString kDetay = QStringLiteral("SEVK_DETAY");
/** The server keeps at most this much of a shipping method. */
constexpr int kSevkUzunlugu = 50;

} // namespace

TfrmSiparisBilgi::TfrmSiparisBilgi(const RowSet &sevkTipleri, bool bakiyeTakibi, bool ikinciSecili, QWidget *parent)
    : QDialog(parent)
    , mTipler(sevkTipleri)
    , mBakiyeTakibi(bakiyeTakibi)
    , mSevkSekli(new QComboBox)
    , mDetay(new QLineEdit)
    , mAciklama(new QPlainTextEdit)
    , mBakiyeGrubu(new QGroupBox(QStringLiteral("Bakiye Takibi")))
    , mBakiye(new QComboBox)
{
    setObjectName(QStringLiteral("frmSiparisBilgi"));
    setWindowTitle(QStringLiteral("Sipariş Bilgi"));
    setModal(true);

    mSevkSekli->setObjectName(QStringLiteral("cmbSevkSekli"));
    if (mTipler.isEmpty()) {
        // Nothing to choose from: the method is typed.
        mSevkSekli->setEditable(true);
        // The typed method can be no longer than kSevkUzunlugu characters.
        mSevkSekli->lineEdit()->setMaxLength(kSevkUzunlugu);
        connect(mSevkSekli, &QComboBox::editTextChanged, this, &TfrmSiparisBilgi::secimGoster);
    } else {
        // The model is parented to the combo and deleted with it. Column 0 holds the code, which
        // is what the combo shows as its current text.
        auto *model = new QStandardItemModel(0, 3, mSevkSekli);
        model->setHorizontalHeaderLabels({QStringLiteral("Sevk Tipi"), QStringLiteral("Açıklama"), QStringLiteral("Detay")});
        for (int i = 0; i < mTipler.size(); ++i)
            model->appendRow({new QStandardItem(mTipler.text(i, kSevkTipi)), new QStandardItem(mTipler.text(i, kAciklama)),
                              new QStandardItem(mTipler.text(i, kDetay))});
        auto *liste = new QTableView;
        liste->setSelectionBehavior(QAbstractItemView::SelectRows);
        liste->verticalHeader()->hide();
        liste->horizontalHeader()->setStretchLastSection(true);
        liste->setMinimumWidth(700);
        mSevkSekli->setModel(model);
        mSevkSekli->setView(liste);
        liste->setColumnWidth(0, 180);
        liste->setColumnWidth(1, 380);
        mSevkSekli->setMaxVisibleItems(20);
        connect(mSevkSekli, &QComboBox::currentTextChanged, this, &TfrmSiparisBilgi::secimGoster);
        // ikinciSecili picks index 1 only when a second entry exists. Otherwise it stays on the
        // first entry, which tamam treats as no choice.
        mSevkSekli->setCurrentIndex(ikinciSecili && mTipler.size() > 1 ? 1 : 0);
    }

    mDetay->setObjectName(QStringLiteral("edtSevkDetay"));
    mDetay->setReadOnly(true);
    mAciklama->setObjectName(QStringLiteral("memSevkAciklama"));
    mAciklama->setReadOnly(true);
    mAciklama->setFixedHeight(60);
    auto *sevkGrubu = new QGroupBox(QStringLiteral("Sevkiyat Şekli"));
    auto *sevkDuzeni = new QVBoxLayout(sevkGrubu);
    sevkDuzeni->addWidget(mSevkSekli);
    sevkDuzeni->addWidget(mDetay);
    sevkDuzeni->addWidget(mAciklama);

    mBakiyeGrubu->setObjectName(QStringLiteral("grpBakiyeTakibi"));
    mBakiye->setObjectName(QStringLiteral("cmbBakiyeTakibi"));
    mBakiye->addItem(QStringLiteral("BAKİYE TAKİBİ VAR"), QStringLiteral("BVAR"));
    mBakiye->addItem(QStringLiteral("BAKİYE TAKİBİ YAPILMASIN"), QStringLiteral("BYOK"));
    (new QVBoxLayout(mBakiyeGrubu))->addWidget(mBakiye);
    // The group is always built but is shown only with balance follow-up; without it,
    // bakiyeTakibi() ignores the combo.
    mBakiyeGrubu->setVisible(bakiyeTakibi);

    auto *tamamDugmesi = new QPushButton(QStringLiteral("Tamam"));
    tamamDugmesi->setObjectName(QStringLiteral("btnTamam"));
    tamamDugmesi->setDefault(true);
    connect(tamamDugmesi, &QPushButton::clicked, this, &TfrmSiparisBilgi::tamam);

    auto *duzen = new QVBoxLayout(this);
    duzen->addWidget(sevkGrubu);
    duzen->addWidget(mBakiyeGrubu);
    duzen->addWidget(tamamDugmesi, 0, Qt::AlignRight);
    resize(460, sizeHint().height());
    // The signals fire only when something changes, so the starting state is filled here directly.
    // With a typed method this clears both read-only fields.
    secimGoster(mSevkSekli->currentText());
}

QString TfrmSiparisBilgi::sevkSekli() const
{
    return mSevkSekli->currentText().trimmed();
}

QString TfrmSiparisBilgi::bakiyeTakibi() const
{
    // Without balance follow-up the hidden combo's value is never returned.
    return mBakiyeTakibi ? mBakiye->currentData().toString() : QString();
}

void TfrmSiparisBilgi::secimGoster(const QString &metin)
{
    // The entry whose code the text begins, letter case aside.
    int bulunan = -1;
    // Empty text matches nothing. Without this check, startsWith with an empty prefix would match
    // the first entry.
    if (!metin.isEmpty()) {
        for (int i = 0; i < mTipler.size() && bulunan < 0; ++i) {
            // The first entry in list order whose code begins with the text wins. For example,
            // "kar" matches "KARGO" before a later "KARAYOLU".
            if (mTipler.text(i, kSevkTipi).startsWith(metin, Qt::CaseInsensitive))
                bulunan = i;
        }
    }
    mDetay->setText(bulunan >= 0 ? mTipler.text(bulunan, kDetay) : QString());
    mAciklama->setPlainText(bulunan >= 0 ? mTipler.text(bulunan, kAciklama) : QString());
}

void TfrmSiparisBilgi::tamam()
{
    // With a list, index 0 is the prompt and -1 means nothing is selected. Without a list, blank
    // or whitespace-only text counts as no choice, because sevkSekli trims.
    const bool secimYok = mTipler.isEmpty() ? sevkSekli().isEmpty() : mSevkSekli->currentIndex() <= 0;
    if (secimYok) {
        MesajGoster(QStringLiteral("Lüften Sevk Şeklini seçiniz..."), MesajTuru::Uyari);
        return;
    }
    accept();
}

} // namespace b2b
