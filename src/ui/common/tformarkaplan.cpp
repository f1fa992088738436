#include "tformarkaplan.h"

#include <QScreen>

namespace b2b {

TFormArkaplan::TFormArkaplan(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("FormArkaplan"));
    // It must never take the focus from the modal window it lies behind.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette siyah = palette();
    siyah.setColor(QPalette::Window, Qt::black);
    setPalette(siyah);
    setAutoFillBackground(true);
    setWindowOpacity(100.0 / 255.0);
}

void TFormArkaplan::goster(const QWidget &pencere)
{
    // Without a window manager showMaximized() alone leaves the design size.
    if (const QScreen *ekran = pencere.screen())
        setGeometry(ekran->availableGeometry());
    showMaximized();
}

} // namespace b2b
