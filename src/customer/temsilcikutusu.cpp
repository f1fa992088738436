/*
 * Builds a group box that shows the representative's name, phone and e-mail, hidden until yukle
 * finds a representative. A flat tool button with the theme's mail icon, or a drawn envelope when
 * the theme lacks one, emits mesajIstendi. The labels can be selected with the mouse, so the
 * details can be copied.
 */
#include "temsilcikutusu.h"

#include "carisorgulari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace b2b {

namespace {

/** An envelope, for when the icon theme has no mail icon. */
QIcon zarf()
{
    // A transparent 32x32 pixmap, so only the envelope is drawn over the background.
    QPixmap resim(32, 32);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel coordinates keep the outline sharp; the flap is a polyline from both top corners
    // to a point at the centre, 10 below the top.
    const QRectF govde(3.5, 7.5, 25, 17);
    p.setPen(QPen(QColor(0x2f, 0x5d, 0x8a), 1.5));
    p.setBrush(QColor(0xf4, 0xf8, 0xfc));
    p.drawRoundedRect(govde, 2, 2);
    p.drawPolyline(QPolygonF{govde.topLeft(), QPointF(govde.center().x(), govde.top() + 10), govde.topRight()});
    return QIcon(resim);
}

} // namespace

TemsilciKutusu::TemsilciKutusu(QWidget *parent)
    : QGroupBox(QStringLiteral("Müşteri Temsilciniz"), parent)
{
    setObjectName(QStringLiteral("grpTemsilci"));
    // Stays hidden until yukle finds a representative.
    hide();

    auto *resim = new QToolButton(this);
    resim->setObjectName(QStringLiteral("imgTemsilciMesaj"));
    // The theme icon is used when there is one, the drawn envelope otherwise.
    resim->setIcon(QIcon::fromTheme(QStringLiteral("mail-send"), zarf()));
    resim->setIconSize(QSize(32, 32));
    resim->setAutoRaise(true);
    resim->setCursor(Qt::PointingHandCursor);
    connect(resim, &QToolButton::clicked, this, &TemsilciKutusu::mesajIstendi);

    mAd = new QLabel(this);
    QFont kalin = mAd->font();
    kalin.setBold(true);
    mAd->setFont(kalin);
    mTelefon = new QLabel(this);
    mEposta = new QLabel(this);
    for (QLabel *label : {mAd, mTelefon, mEposta})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *bilgiler = new QVBoxLayout;
    bilgiler->setSpacing(2);
    bilgiler->addWidget(mAd);
    bilgiler->addWidget(mTelefon);
    bilgiler->addWidget(mEposta);
    auto *duzen = new QHBoxLayout(this);
    duzen->addWidget(resim, 0, Qt::AlignTop);
    duzen->addLayout(bilgiler, 1);
}

bool TemsilciKutusu::yukle(Database &db, const QString &plasiyerKodu)
{
    const std::optional<Temsilci> temsilci = CariSorgulari::temsilci(db, plasiyerKodu);
    // When none is found the labels keep their old text, but the box is hidden.
    if (temsilci) {
        mAd->setText(temsilci->ad);
        mTelefon->setText(temsilci->telefon);
        mEposta->setText(temsilci->eposta);
    }
    setVisible(temsilci.has_value());
    return temsilci.has_value();
}

} // namespace b2b
