#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

class QObject;
class QTimer;

namespace b2b {

/** Whole minutes of the day: hours × 60 + minutes; seconds are dropped (14:35:59 → 875). */
double TimeToMinute(const QTime &time);

/** A stopped timer of sahip, named so that tests and tenant layouts find it. */
QTimer *adliZamanlayici(QObject *sahip, const QString &ad, int saniye);

/**
 * The data of the Qt resource ":/<type>/<name>": data() and size() of the result. An
 * uncompressed resource is not copied. Throws std::runtime_error when the resource is
 * missing, a folder, empty or cannot be decompressed.
 */
QByteArray GetResourceAsPointer(const QString &name, const QString &type);

} // namespace b2b
