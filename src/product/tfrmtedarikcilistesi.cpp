#include "tfrmtedarikcilistesi.h"

#include "ui/common/sorgulistesimodeli.h"
#include "urunsorgulari.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

constexpr QSize kKart(150, 44);
constexpr int kAralik = 6;

} // namespace

TfrmTedarikciListesi::TfrmTedarikciListesi(Database &db, QWidget *parent)
    : QDialog(parent)
    , mMarkalar(new SorguListesiModeli({{QString(), QStringLiteral("MARKA"), ListeBicimi::Metin, kKart.width(), false,
                                          false, Qt::AlignCenter, QStringLiteral("MARKA")}},
                                        this))
    , mLstMarka(new QListView(this))
{
    setObjectName(QStringLiteral("frmTedarikciListesi"));
    setWindowTitle(QStringLiteral("Tedarikçi Listesi"));
    setModal(true);

    mLstMarka->setObjectName(QStringLiteral("lstMarka"));
    mMarkalar->setOgeBoyutu(kKart);
    mLstMarka->setModel(mMarkalar);
    mLstMarka->setViewMode(QListView::IconMode);
    mLstMarka->setFlow(QListView::LeftToRight);
    mLstMarka->setWrapping(true);
    mLstMarka->setResizeMode(QListView::Adjust);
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
    connect(mLstMarka, &QListView::clicked, this, [this](const QModelIndex &kart) {
        mSecilen = kart.data().toString();
        accept();
    });

    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    connect(btnIptal, &QPushButton::clicked, this, &TfrmTedarikciListesi::reject);

    auto *alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(btnIptal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mLstMarka, 1);
    layout->addLayout(alt);
    resize(720, 480);

    yukle(db);
}

void TfrmTedarikciListesi::yukle(Database &db)
{
    mMarkalar->doldur(UrunSorgulari::tedarikciListesi(db));
}

bool TfrmTedarikciListesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == mLstMarka && olay->type() == QEvent::KeyPress) {
        const QString metin = static_cast<QKeyEvent *>(olay)->text();
        if (!metin.isEmpty() && metin.at(0).isPrint()) {
            harfeGit(metin.at(0));
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void TfrmTedarikciListesi::harfeGit(QChar harf)
{
    for (int i = 0; i < mMarkalar->rowCount(); ++i) {
        const QModelIndex kart = mMarkalar->index(i, 0);
        if (kart.data().toString().startsWith(harf, Qt::CaseSensitive)) {
            mLstMarka->setCurrentIndex(kart);
            mLstMarka->scrollTo(kart);
            return;
        }
    }
}

} // namespace b2b
