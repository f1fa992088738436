#include "resimalani.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>

#include <algorithm>

namespace b2b {

// Shows a still QImage or, for GIF data, a playing QMovie. kare returns the movie's current frame
// when there is one and the image otherwise. paintEvent draws that frame either fitted to the
// widget or at actual size, and a left-button release inside the widget switches between the two.
ResimAlani::ResimAlani(QWidget *parent)
    : QWidget(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::PointingHandCursor);
}

bool ResimAlani::yukle(const QByteArray &veri, const QByteArray &bicim)
{
    if (bicim == "GIF") {
        // The buffer and the movie are both parented to the widget. When the data is not a valid
        // movie, both are deleted at once and the load fails.
        auto *kaynak = new QBuffer(this);
        kaynak->setData(veri);
        auto *film = new QMovie(kaynak, bicim, this);
        if (!film->isValid()) {
            delete film;
            delete kaynak;
            return false;
        }
        mFilm = film;
        // Every new frame schedules a repaint, which draws the movie's current image through kare.
        connect(mFilm, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
        mFilm->start();
        return true;
    }
    if (!mResim.loadFromData(veri, bicim.constData()))
        return false;
    update();
    return true;
}

QImage ResimAlani::kare() const
{
    return mFilm ? mFilm->currentImage() : mResim;
}

int ResimAlani::kareSayisi() const
{
    if (mFilm)
        return mFilm->frameCount();
    // A still picture counts as one frame, and an empty one as zero.
    return mResim.isNull() ? 0 : 1;
}

void ResimAlani::paintEvent(QPaintEvent *)
{
    const QImage resim = kare();
    if (resim.isNull())
        return;
    QSize boyut = resim.size();
    if (!mGercekBoyut)
        boyut.scale(size(), Qt::KeepAspectRatio);
    QRect hedef(QPoint(), boyut);
    hedef.moveCenter(rect().center());
    // Larger than the page at actual size: its top left stays in view.
    hedef.moveTopLeft(QPoint(std::max(0, hedef.left()), std::max(0, hedef.top())));
    QPainter p(this);
    // Smoothing is needed only when the picture is scaled; at actual size the pixels are drawn as
    // they are.
    p.setRenderHint(QPainter::SmoothPixmapTransform, !mGercekBoyut);
    p.drawImage(hedef, resim);
}

void ResimAlani::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ResimAlani::mouseReleaseEvent(QMouseEvent *event)
{
    // Other buttons, and releases outside the widget, go to the base class and leave the size mode
    // unchanged.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return QWidget::mouseReleaseEvent(event);
    mGercekBoyut = !mGercekBoyut;
    update();
}

} // namespace b2b
