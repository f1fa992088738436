/*
 * Shows supplier names as fixed-size cards in a wrapping grid and returns the one clicked. The
 * list's key presses pass through eventFilter, which turns a printable character into a jump to
 * the first card that starts with it. A click stores the name in mSecilen and accepts; İptal
 * rejects and leaves the name empty.
 */
#include "tfrmtedarikcilistesi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

// Every card has this size; with uniform item sizes the view lays the cards out on this grid.
constexpr QSize kKart(150, 44);
// Spacing in pixels around each card.
constexpr int kAralik = 6;

} // namespace

TfrmTedarikciListesi::TfrmTedarikciListesi(const QStringList &markalar, QWidget *parent)
    : QDialog(parent)
    , mLstMarka(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmTedarikciListesi"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    setModal(true);

    mLstMarka->setObjectName(QStringLiteral("lstMarka"));
    for (const QString &marka : markalar) {
        auto *kart = new QListWidgetItem(marka, mLstMarka);
        kart->setSizeHint(kKart);
        kart->setTextAlignment(Qt::AlignCenter);
        // A long name is cut on the card.
        kart->setToolTip(marka);
    }
    mLstMarka->setViewMode(QListView::IconMode);
    mLstMarka->setFlow(QListView::LeftToRight);
    mLstMarka->setWrapping(true);
    // Adjust lays the cards out again when the window is resized, so the rows rewrap to the new
    // width.
    mLstMarka->setResizeMode(QListView::Adjust);
    // Static keeps the cards from being dragged.
    mLstMarka->setMovement(QListView::Static);
    mLstMarka->setUniformItemSizes(true);
    mLstMarka->setSpacing(kAralik);
    mLstMarka->setSelectionMode(QAbstractItemView::SingleSelection);
    mLstMarka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mLstMarka->setWordWrap(true);
    mLstMarka->setStyleSheet(QStringLiteral(
        "QListView::item { border: 1px solid palette(mid); border-radius: 4px;"
        " background: palette(button); font-weight: bold; }"
        "QListView::item:hover { border-color: palette(highlight); }"
        "QListView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    mLstMarka->installEventFilter(this);
    // Only a mouse click chooses; moving the current card by arrow keys or letters does not close
    // the dialog.
    connect(mLstMarka, &QListWidget::itemClicked, this, [this](const QListWidgetItem *kart) {
        mSecilen = kart->text();
        accept();
    });

    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // It is not auto-default, so it does not become the button that Enter presses while focus is
    // elsewhere.
    btnIptal->setAutoDefault(false);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmTedarikciListesi::reject);

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mLstMarka, 1);
    layout->addLayout(alt);
    resize(720, 480);
}

bool TfrmTedarikciListesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == mLstMarka && olay->type() == QEvent::KeyPress) {
        const QString metin = static_cast<QKeyEvent *>(olay)->text();
        if (!metin.isEmpty() && metin.at(0).isPrint()) {
            harfeGit(metin.at(0));
            // The key is consumed so the list's own keyboard search does not move as well; arrows
            // and other keys without printable text pass on.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTedarikciListesi::harfeGit(QChar harf)
{
    for (int i = 0; i < mLstMarka->count(); ++i) {
        QListWidgetItem *kart = mLstMarka->item(i);
        // Case-sensitive: typing a lower-case a skips names that start with A. With no match the
        // current card stays.
        if (kart->text().startsWith(harf, Qt::CaseSensitive)) {
            mLstMarka->setCurrentItem(kart);
            mLstMarka->scrollToItem(kart);
            return;
        }
    }
}

} // namespace b2b
