#pragma once

#include <QHash>
#include <QStringList>

namespace b2b {

/**
 * Which designated behaviours a tenant gets. The set is configuration (firmalar.json in
 * the program's resources), keyed by feature and listing company short names.
 */
class FirmaOzellikleri
{
public:
    /** Throws std::runtime_error when the configuration is missing or malformed. */
    explicit FirmaOzellikleri(const QString &kaynak = QStringLiteral(":/config/firmalar.json"));

    bool var(const QString &ozellik, const QString &companyBr) const;

private:
    QHash<QString, QStringList> mFirmalar;
};

} // namespace b2b
