#pragma once

#include <QStringList>

namespace b2b {

/**
 * Statement text with ":NAME" parameters turned into positional "?" markers.
 * Quoted text, quoted identifiers, comments and "::" casts are left alone; a name may occur
 * more than once. Names compare case-insensitively.
 */
class NamedSql
{
public:
    explicit NamedSql(const QString &sql);

    QString positional() const { return mPositional; }
    /** Upper-cased parameter names, one per marker, in order. */
    const QStringList &markers() const { return mMarkers; }
    bool hasParameter(const QString &name) const;

private:
    QString mPositional;
    QStringList mMarkers;
};

} // namespace b2b
