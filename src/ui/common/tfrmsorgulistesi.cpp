/*
 * Builds the dialog around a ToplamliListe named grdListe, with an empty band above it for
 * pickers, an optional default closing button, and a starting width fitted to the visible columns.
 */
#include "tfrmsorgulistesi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace b2b {

TfrmSorguListesi::TfrmSorguListesi(const QString &baslik, QList<ListeKolonu> kolonlar, const QString &kapatma,
                                   QWidget *parent)
    : QDialog(parent)
    , mListe(new ToplamliListe(std::move(kolonlar), QStringLiteral("grdListe"), this))
    , mUstBant(new QVBoxLayout)
{
    setWindowTitle(baslik);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mUstBant);
    layout->addWidget(mListe, 1);

    if (!kapatma.isEmpty()) {
        auto *btnKapat = new QPushButton(kapatma, this);
        btnKapat->setObjectName(QStringLiteral("btnTamam"));
        btnKapat->setDefault(true);
        connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
        auto *dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        dugmeler->addWidget(btnKapat);
        layout->addLayout(dugmeler);
    }

    QTableView &tablo = mListe->tablo();
    // Visible column widths plus both frame edges, a scroll bar and 24 pixels of slack, kept
    // within 480 to 1300: columns totalling 300 give 480, totalling 2000 give 1300.
    const int kenar = 2 * tablo.frameWidth() + tablo.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    resize(std::clamp(mListe->kolonGenisligi() + kenar, 480, 1300), 420);
}

} // namespace b2b
