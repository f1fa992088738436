/*
 * Reports when the application enters and leaves modal state. An application-wide event filter
 * watches top-level windows show and hide, and keeps the set of modal ones that are open. It
 * signals when the first one is added and when the last one leaves.
 */
#include "modalwatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace b2b {

namespace {

// Shared by every watcher: the number of live Askiya objects; while it is above zero, modal
// windows that show are not added to the set.
int askidaSayisi = 0;

} // namespace

ModalWatcher::Askiya::Askiya()
{
    ++askidaSayisi;
}

ModalWatcher::Askiya::~Askiya()
{
    --askidaSayisi;
}

ModalWatcher::ModalWatcher(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ModalWatcher::~ModalWatcher()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalWatcher::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide)
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->isWindow())
        return false;

    if (type == QEvent::Show && widget->isModal() && !mAcik.contains(watched) && askidaSayisi == 0) {
        mAcik.insert(watched);
        // A window deleted while shown sends no hide event.
        connect(watched, &QObject::destroyed, this, &ModalWatcher::kapandi);
        if (mAcik.size() == 1)
            emit modalBegin();
    } else if (type == QEvent::Hide) {
        kapandi(watched);
    }
    return false;
}

void ModalWatcher::kapandi(QObject *pencere)
{
    // Hiding a window that was never counted, such as one shown while an Askiya lived, changes
    // nothing.
    if (!mAcik.remove(pencere))
        return;
    disconnect(pencere, &QObject::destroyed, this, &ModalWatcher::kapandi);
    if (mAcik.isEmpty())
        emit modalEnd();
}

} // namespace b2b
