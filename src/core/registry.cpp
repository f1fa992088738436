/*
 * Writes string values under HKEY_LOCAL_MACHINE\SOFTWARE: on Windows through QSettings in native
 * format on the registry path, elsewhere into one ini file whose group path mirrors the registry
 * key. Each call opens the key, writes one value and syncs before reporting success.
 */
#include "registry.h"

#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace b2b {

namespace {

/** HKEY_LOCAL_MACHINE\SOFTWARE\key: the real registry on Windows, an ini file elsewhere. */
std::unique_ptr<QSettings> yazilimAnahtari(const QString &key)
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + key,
                                       QSettings::NativeFormat);
#else
    // Every key shares this one file; the key path becomes a group inside it.
    auto tree = std::make_unique<QSettings>(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/b2b/HKEY_LOCAL_MACHINE.ini"),
        QSettings::IniFormat);
    // QSettings separates sub-keys with '/'.
    QString path = QStringLiteral("SOFTWARE\\") + key;
    // For example "Microsoft\MSSQLServer\Client\ConnectTo" becomes the group
    // "SOFTWARE/Microsoft/MSSQLServer/Client/ConnectTo".
    tree->beginGroup(path.replace(u'\\', u'/'));
    return tree;
#endif
}

} // namespace

bool RegYaz(const QString &key, const QString &valueName, const QString &text)
{
    const auto settings = yazilimAnahtari(key);
    // A key the process may not write, for example for lack of rights, gives false before anything
    // is set.
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings->setValue(valueName, text);
    // Syncing now makes the status check below reflect the write.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace b2b
