/*
 * Small helpers for building windows: named line edits, a painted background colour, and an event
 * filter that moves a frameless window when its background is dragged.
 */
#include "pencereparcalari.h"

#include <QColor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace b2b {

QLineEdit *saltOkunurAlan(const QString &ad, const QString &metin, QWidget *parent)
{
    auto *alan = new QLineEdit(metin, parent);
    alan->setObjectName(ad);
    alan->setReadOnly(true);
    // Puts the cursor at the start after the text is set, so a long value shows its beginning.
    alan->setCursorPosition(0);
    return alan;
}

QLineEdit *adliKutu(const QString &ad, int genislik)
{
    auto *kutu = new QLineEdit;
    kutu->setObjectName(ad);
    kutu->setMinimumWidth(genislik);
    return kutu;
}

void zeminRengiVer(QWidget &pencere, const QColor &renk)
{
    if (!renk.isValid())
        return;
    QPalette renkler = pencere.palette();
    renkler.setColor(QPalette::Window, renk);
    pencere.setPalette(renkler);
    // Without auto fill, the palette's Window colour is not painted behind the widget.
    pencere.setAutoFillBackground(true);
}

ArkaplanSuruklemesi::ArkaplanSuruklemesi(QWidget &pencere)
    : QObject(&pencere)
    , mPencere(pencere)
{
    pencere.installEventFilter(this);
}

bool ArkaplanSuruklemesi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne != &mPencere)
        return false;
    switch (olay->type()) {
    case QEvent::MouseButtonPress: {
        const auto *fare = static_cast<QMouseEvent *>(olay);
        if (fare->button() == Qt::LeftButton)
            mTutamak = fare->globalPosition().toPoint() - mPencere.frameGeometry().topLeft();
        break;
    }
    case QEvent::MouseMove: {
        const auto *fare = static_cast<QMouseEvent *>(olay);
        if (mTutamak && (fare->buttons() & Qt::LeftButton))
            mPencere.move(fare->globalPosition().toPoint() - *mTutamak);
        break;
    }
    case QEvent::MouseButtonRelease:
        mTutamak.reset();
        break;
    default:
        break;
    }
    return false;
}

} // namespace b2b
