#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace b2b::test {

/** Runs f on the modal window that opens next, from the event loop it runs in. */
inline void modaldaYap(std::function<void(QDialog &)> f)
{
    QTimer::singleShot(0, qApp, [f = std::move(f)] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        f(*dialog);
        // A check that failed inside leaves the dialog open: close it so that the test ends.
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->reject();
    });
}

} // namespace b2b::test
