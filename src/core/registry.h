#pragma once

#include <QString>

namespace b2b {

/**
 * Writes a string value below HKEY_LOCAL_MACHINE\SOFTWARE, creating the key when missing;
 * key uses backslashes ("Microsoft\MSSQLServer\Client\ConnectTo"). False on any error.
 * Windows writes the registry; other systems keep the same tree in the ini file
 * b2b/HKEY_LOCAL_MACHINE.ini of the generic configuration folder.
 */
bool RegYaz(const QString &key, const QString &valueName, const QString &text);

} // namespace b2b
