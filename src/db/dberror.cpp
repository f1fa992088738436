/*
 * Builds database exceptions that keep the server's text and state, and turns any exception into
 * text for the user.
 */
#include "dberror.h"

#include <QRegularExpression>

namespace b2b {

DbError::DbError(Kind kind, const QString &text, const QString &sqlState)
    : std::runtime_error(text.toStdString())
    , mKind(kind)
    , mText(text)
    , mSqlState(sqlState)
{}

QString DbError::cumle() const
{
    static const QRegularExpression seviye(QStringLiteral("^\\p{Lu}+:\\s*"));
    // Only the first line counts, e.g. "ERROR:  bad value\nDETAIL: x" gives "bad value".
    return mText.section(QLatin1Char('\n'), 0, 0).trimmed().remove(seviye);
}

QString hataMetni(const std::exception &error)
{
    if (const auto *db = dynamic_cast<const DbError *>(&error))
        return db->text();
    // Our own exceptions carry UTF-8 text.
    return QString::fromUtf8(error.what());
}

} // namespace b2b
