#include "yuruyenyazibandi.h"

#include <QPainter>

namespace b2b {

namespace {

// A zero delay would redraw as fast as the event loop runs and blur the text.
constexpr int EnKisaGecikme = 10;

} // namespace

YuruyenYaziBandi::YuruyenYaziBandi(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("YuruyenYazi"));
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont font(QStringLiteral("Arial Narrow"));
    font.setBold(true);
    font.setPixelSize(18);
    setFont(font);

    mAdim.setInterval(IlkGecikme);
    mAdim.setTimerType(Qt::PreciseTimer);
    connect(&mAdim, &QTimer::timeout, this, &YuruyenYaziBandi::kaydir);
}

void YuruyenYaziBandi::setYazi(const QString &yazi)
{
    mAdim.stop();
    mYazi = yazi;
    // Always markup with the text escaped: a hint that merely looks like markup would be read as such.
    setToolTip(QStringLiteral("<p>%1</p>").arg(yazi.toHtmlEscaped()));
    mKonum = width();
    update();
    if (!mYazi.isEmpty())
        mAdim.start();
}

void YuruyenYaziBandi::setGecikme(int ms)
{
    mAdim.setInterval(std::max(ms, EnKisaGecikme));
}

void YuruyenYaziBandi::kaydir()
{
    // Once the text has left on the left it comes in again from the right.
    if (--mKonum < -fontMetrics().horizontalAdvance(mYazi))
        mKonum = width();
    update();
}

void YuruyenYaziBandi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mKonum = std::min(mKonum, width());
}

void YuruyenYaziBandi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x20, 0x20, 0x20));
    p.setPen(Qt::yellow);
    p.drawText(QRect(mKonum, 0, fontMetrics().horizontalAdvance(mYazi) + 1, height()),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, mYazi);
}

} // namespace b2b
