/*
 * Reads and writes single keys of an ini file through QSettings in ini format, opening a fresh
 * QSettings on every call so each read sees the file as it is on disk and each write is synced
 * before returning. Keys are addressed as "section/key", and a relative file name is resolved
 * against the executable's folder.
 */
#include "inifile.h"

#include "messageservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace b2b {

namespace {

QString programDosyasi(const QString &fileName)
{
    // absoluteFilePath leaves an absolute file name as it is and joins a relative one to the
    // program folder.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(fileName);
}

QString anahtarYolu(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

} // namespace

QString IniOku(const QString &fileName, const QString &section, const QString &key,
               const QString &defaultValue)
{
    const QSettings ini(programDosyasi(fileName), QSettings::IniFormat);
    // A missing file is not an error for QSettings and falls through to the default; only a file
    // that cannot be read or parsed shows the message and returns empty.
    if (ini.status() != QSettings::NoError) {
        MesajGoster(QStringLiteral("Ini dosyadan okunamadı"), MesajTuru::Hata);
        return QString();
    }
    const QVariant value = ini.value(anahtarYolu(section, key), defaultValue);
    // An unquoted value with commas, written by another tool, comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool IniYaz(const QString &fileName, const QString &section, const QString &key, const QString &value)
{
    QSettings ini(programDosyasi(fileName), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !ini.isWritable())
        return false;
    ini.setValue(anahtarYolu(section, key), value);
    // Syncing now makes the status below reflect this write; otherwise a failure would surface
    // only when the QSettings object is destroyed.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

} // namespace b2b
