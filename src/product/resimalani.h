#pragma once

#include <QImage>
#include <QWidget>

class QMovie;

namespace b2b {

/**
 * One product picture filling its page: stretched to fit (aspect kept) or at its actual size,
 * a click switches between the two. A GIF plays. It offers no pop-up menu.
 */
class ResimAlani : public QWidget
{
    Q_OBJECT
public:
    explicit ResimAlani(QWidget *parent = nullptr);

    /** Decodes the picture in the given format ("BMP", "JPG", "PNG", "GIF"); false leaves it empty. */
    bool yukle(const QByteArray &veri, const QByteArray &bicim);

    /** The frame shown now; null while empty. */
    QImage kare() const;
    bool hareketli() const { return mFilm != nullptr; }
    int kareSayisi() const;
    bool gercekBoyut() const { return mGercekBoyut; }

protected:
    void paintEvent(QPaintEvent *event) override;
    /** Taken here, so that a click on the picture does not drag the window behind it. */
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage mResim;
    QMovie *mFilm = nullptr;
    bool mGercekBoyut = false;
};

} // namespace b2b
