/*
 * A fixed 179×42 frameless panel that stays on top and, when shown, centres itself on a widget and
 * paints before returning.
 */
#include "tfrmpreloader.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace b2b {

TfrmPreloader::TfrmPreloader(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmPreloader"));
    // A raised panel with a thick edge stands in for the static edge and sizing frame.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(179, 42);

    auto *metin = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    QFont font = metin->font();
    font.setBold(true);
    metin->setFont(font);
    metin->setAlignment(Qt::AlignCenter);

    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(metin);
}

void TfrmPreloader::goster(const QWidget &merkez)
{
    // Lines up the two centres: rect().center() is (89, 20), so over a frame centred at (640, 400)
    // the top-left goes to (551, 380).
    move(merkez.frameGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    // Runs the pending paint events with user input held back, so the panel is on screen before
    // the caller blocks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace b2b
