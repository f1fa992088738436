/*
 * Installs one shared key filter, owned by the window, on its input boxes. The filter turns a
 * plain Enter or Return into a Tab press sent to the same box, so focus moves to the next field.
 */
#include "enterileilerle.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace b2b {

namespace {

class EnterFiltresi : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        const auto *tus = static_cast<QKeyEvent *>(olay);
        if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) || tus->modifiers() != Qt::NoModifier)
            return false;
        // An open choice list takes Enter as its own.
        if (auto *secim = qobject_cast<QComboBox *>(nesne); secim && secim->view()->isVisible())
            return false;
        // The synthetic Tab goes through the box's normal event handling, so focus moves as if the
        // user had pressed Tab. Returning true stops the Enter from reaching a default button.
        QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(nesne, &sekme);
        return true;
    }
};

} // namespace

void enterIleIlerle(QWidget &pencere)
{
    auto *filtre = new EnterFiltresi(&pencere);
    for (QWidget *kutu : pencere.findChildren<QWidget *>()) {
        if (qobject_cast<QLineEdit *>(kutu) || qobject_cast<QComboBox *>(kutu) || qobject_cast<QAbstractSpinBox *>(kutu)
            || qobject_cast<QCheckBox *>(kutu))
            kutu->installEventFilter(filtre);
    }
}

} // namespace b2b
