#include "b2bapplication.h"

#include "hatayakalayici.h"

#include "db/dberror.h"

#include <QTextStream>

namespace b2b {

namespace {

void yazdir(const std::exception &e)
{
    QTextStream(stderr) << hataSinifAdi(e) << ": " << hataMetni(e) << Qt::endl;
}

} // namespace

B2bApplication::B2bApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool B2bApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        // Nothing may leave notify: Qt's event loop cannot unwind.
        if (!mHataYakalayici) {
            yazdir(e);
            return false;
        }
        try {
            mHataYakalayici->yakala(receiver, e);
        } catch (const std::exception &handlerError) {
            // The handler's own failure, such as an unwritable log: the one place left to say it.
            yazdir(e);
            yazdir(handlerError);
        }
        return false;
    }
}

} // namespace b2b
