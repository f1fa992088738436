#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QColor;
class QLineEdit;
class QWidget;

namespace b2b {

/** A named field that shows a value and cannot be edited, its start in view. */
QLineEdit *saltOkunurAlan(const QString &ad, const QString &metin, QWidget *parent);

/** A named, empty field at least genislik pixels wide. */
QLineEdit *adliKutu(const QString &ad, int genislik = 140);

/** Paints the window's background in the colour; an invalid colour keeps the style's. */
void zeminRengiVer(QWidget &pencere, const QColor &renk);

/**
 * Lets a window be moved by dragging its background (windows without a caption bar):
 * presses that its children take do not start a drag.
 */
class ArkaplanSuruklemesi : public QObject
{
public:
    explicit ArkaplanSuruklemesi(QWidget &pencere);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QWidget &mPencere;
    std::optional<QPoint> mTutamak;
};

} // namespace b2b
