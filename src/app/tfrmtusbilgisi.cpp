/*
 * Builds a fixed-size help dialog that lists key combinations with their descriptions, in one
 * column or, when a second list is given, two side by side. A local helper turns each list into a
 * grid with the keys in bold and the descriptions beside them, and the constructor places these
 * grids above a right-aligned OK button. The size is fixed only after every layout is in place, so
 * the height follows the content.
 */
#include "tfrmtusbilgisi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

// One grid per list: the key text in column 0 and its description in column 1, one row per entry
// in list order, with the labels owned by parent.
QGridLayout *sutun(const QList<TfrmTusBilgisi::Satir> &satirlar, QWidget *parent)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    QFont kalin = parent->font();
    kalin.setBold(true);
    for (const TfrmTusBilgisi::Satir &satir : satirlar) {
        // Taking rowCount() as the next row appends each entry below the previous one.
        const int row = grid->rowCount();
        auto *tus = new QLabel(satir.tuslar, parent);
        tus->setFont(kalin);
        grid->addWidget(tus, row, 0);
        grid->addWidget(new QLabel(satir.aciklama, parent), row, 1);
    }
    // The description column takes the spare width, and the stretch row after the last entry keeps
    // the rows packed at the top when the column is shorter than its neighbour.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return grid;
}

} // namespace

TfrmTusBilgisi::TfrmTusBilgisi(const QList<Satir> &genel, const QList<Satir> &plasiyer, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    setObjectName(QStringLiteral("frmTusBilgisi"));

    auto *sutunlar = new QHBoxLayout;
    sutunlar->setSpacing(24);
    sutunlar->addLayout(sutun(genel, this), 1);
    // An empty plasiyer list adds no second column, and the width below follows this choice.
    if (!plasiyer.isEmpty())
        sutunlar->addLayout(sutun(plasiyer, this), 1);

    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setDefault(true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(sutunlar);
    duzen->addWidget(tamam, 0, Qt::AlignRight);

    // The height must be taken from sizeHint() after every layout and the button are added, or it
    // would not fit the rows.
    setFixedWidth(plasiyer.isEmpty() ? 235 : 541);
    setFixedHeight(sizeHint().height());
}

} // namespace b2b
