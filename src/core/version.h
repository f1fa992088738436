#pragma once

#include <QString>

namespace b2b {

/**
 * Programs carry their version as this marker followed by "major.minor.release.build" and a
 * zero byte, because only Windows files have version resources.
 */
inline constexpr char kVersiyonIsareti[] = "B2B-FILEVERSION:";

/**
 * "%d.%d.%d.%d" of the file version of fileName; empty when the file cannot be read or has
 * no version. Windows reads the version resource first; everywhere the first well-formed
 * marker in the file's bytes counts.
 */
QString VersiyonAl(const QString &fileName);

/** The version this program was built as, the one its own marker holds. */
QString programVersiyonu();

} // namespace b2b
