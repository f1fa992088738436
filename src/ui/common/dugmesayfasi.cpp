/*
 * Lays out tool buttons row by row in a three-column grid that stays pinned to the top-left of the
 * page.
 */
#include "dugmesayfasi.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

constexpr int kSutun = 3;

} // namespace

DugmeSayfasi::DugmeSayfasi(QWidget *parent)
    : QWidget(parent)
    , mIzgara(new QGridLayout)
{
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(mIzgara);
    duzen->addStretch();
    // Stretch on the empty fourth column and below the grid keeps the buttons at their minimum
    // size in the top-left corner.
    mIzgara->setColumnStretch(kSutun, 1);
}

QPushButton *DugmeSayfasi::dugmeEkle(const QString &metin, const QString &ad, std::function<void()> eylem)
{
    auto *dugme = new QPushButton(metin, this);
    dugme->setObjectName(ad);
    dugme->setMinimumSize(220, 48);
    connect(dugme, &QPushButton::clicked, this, std::move(eylem));
    // Buttons fill a row before starting the next: the fifth button (mAdet 4) goes to row 1,
    // column 1.
    mIzgara->addWidget(dugme, mAdet / kSutun, mAdet % kSutun);
    ++mAdet;
    return dugme;
}

} // namespace b2b
