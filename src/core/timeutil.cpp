/*
 * Small helpers: the minutes of the day from a time, the bytes of a Qt resource looked up by type
 * folder and name, and a named, stopped timer owned by a parent.
 */
#include "timeutil.h"

#include <QResource>
#include <QTimer>

#include <stdexcept>

namespace b2b {

double TimeToMinute(const QTime &time)
{
    return time.hour() * 60.0 + time.minute();
}

QByteArray GetResourceAsPointer(const QString &name, const QString &type)
{
    // The type is the folder: name "logo" with type "png" gives ":/png/logo".
    const QString path = QStringLiteral(":/%1/%2").arg(type, name);
    const QResource resource(path);
    // A folder or a resource that does not decompress gives no data either.
    const QByteArray data = resource.isValid() ? resource.uncompressedData() : QByteArray();
    if (data.isEmpty())
        throw std::runtime_error(QStringLiteral("Kaynak bulunamadı ya da boş: %1").arg(path).toStdString());
    return data;
}

QTimer *adliZamanlayici(QObject *sahip, const QString &ad, int saniye)
{
    auto *timer = new QTimer(sahip);
    timer->setObjectName(ad);
    timer->setInterval(saniye * 1000);
    return timer;
}

} // namespace b2b
