/*
 * Wraps a single footer place in a fixed-height band with its own arrows. The arrows call the
 * place's onceki and sonraki directly, and the place ignores them until a set is loaded.
 */
#include "footerbandi.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QToolButton>

namespace b2b {

FooterBandi::FooterBandi(BannerBaglantisi baglanti, QWidget *parent)
    : QWidget(parent)
    , mFooter(new BannerYeri(QString(), QStringLiteral("Hata : "), QStringLiteral("tmrFooter"), std::move(baglanti), this))
    , mGeri(bannerOku(this, QStringLiteral("btnFooterGeri"), false))
    , mIleri(bannerOku(this, QStringLiteral("btnFooterIleri"), true))
{
    mFooter->setObjectName(QStringLiteral("imgFooter"));
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(mFooter);
    setFixedHeight(Yukseklik);
    connect(mFooter, &BannerYeri::aramaIstendi, this, &FooterBandi::aramaIstendi);
    connect(mGeri, &QToolButton::clicked, mFooter, &BannerYeri::onceki);
    connect(mIleri, &QToolButton::clicked, mFooter, &BannerYeri::sonraki);
}

void FooterBandi::baslat(int bannerSure, int tekrarLimiti)
{
    mFooter->baslat(bannerSure, tekrarLimiti);
}

void FooterBandi::durdur()
{
    mFooter->durdur();
}

void FooterBandi::setBaglantiAcici(const BaglantiAcici &acici)
{
    mFooter->setBaglantiAcici(acici);
}

void FooterBandi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The arrows are moved only once the band is at least 900 pixels wide.
    oklariYerlestir(mGeri, mIleri, event->size(), 900);
}

} // namespace b2b
