/*
 * Scans statement text once, from left to right, and copies it into a positional form. Each
 * stretch that cannot hold a parameter (quoted text, E'' strings, dollar-quoted bodies, comments
 * and "::" casts) is copied whole. Each ":name" becomes "?", and its upper-cased name is recorded
 * in order. The helpers return the index just past the stretch they skip, or the text's length
 * when that stretch is never closed.
 */
#include "namedsql.h"

namespace b2b {

namespace {

bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

/** Index just past the closing quote; doubled quotes stay inside. */
qsizetype skipQuoted(const QString &sql, qsizetype i, QChar quote)
{
    for (++i; i < sql.size(); ++i) {
        if (sql.at(i) == quote) {
            if (i + 1 < sql.size() && sql.at(i + 1) == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return sql.size();
}

/** Index just past an E'...' string, where a backslash escapes the next character. */
qsizetype skipEscaped(const QString &sql, qsizetype i)
{
    for (++i; i < sql.size(); ++i) {
        if (sql.at(i) == QLatin1Char('\\'))
            ++i;
        else if (sql.at(i) == QLatin1Char('\''))
            return i + 1;
    }
    return sql.size();
}

/** The "$tag$" that opens a dollar-quoted text at i, or an empty text. */
QString dollarTag(const QString &sql, qsizetype i)
{
    qsizetype end = i + 1;
    // The tag body also stops at a digit, so "$1" yields no tag and its "$" is copied as a plain
    // character.
    while (end < sql.size() && isNameChar(sql.at(end)) && !sql.at(end).isDigit())
        ++end;
    return end < sql.size() && sql.at(end) == QLatin1Char('$') ? sql.mid(i, end - i + 1) : QString();
}

} // namespace

NamedSql::NamedSql(const QString &sql)
{
    mPositional.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        qsizetype end = i + 1;
        // An E or e right before the quote opens a backslash-escaped string only when it starts a
        // word, so "e'..." counts but "name'..." does not.
        const bool escapeString = c == QLatin1Char('\'') && i > 0 && sql.at(i - 1).toUpper() == QLatin1Char('E')
                                  && (i == 1 || !isNameChar(sql.at(i - 2)));
        if (escapeString) {
            end = skipEscaped(sql, i);
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            end = skipQuoted(sql, i, c);
        } else if (c == QLatin1Char('$') && !dollarTag(sql, i).isEmpty()) {
            const QString tag = dollarTag(sql, i);
            end = sql.indexOf(tag, i + tag.size());
            end = end < 0 ? sql.size() : end + tag.size();
        } else if (c == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? sql.size() : end;
        } else if (c == QLatin1Char('/') && sql.mid(i, 2) == QLatin1String("/*")) {
            end = sql.indexOf(QLatin1String("*/"), i + 2);
            end = end < 0 ? sql.size() : end + 2;
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char(':')) {
                // A "::" cast is copied as it stands, so "x::int" never becomes a marker named
                // int.
                end = i + 2;
            } else if (i + 1 < sql.size() && isNameStart(sql.at(i + 1))) {
                end = i + 1;
                while (end < sql.size() && isNameChar(sql.at(end)))
                    ++end;
                // Each occurrence adds its own marker, so ":ID ... :id" gives two entries, both
                // "ID", and both are bound to the same value.
                mMarkers.append(sql.mid(i + 1, end - i - 1).toUpper());
                mPositional.append(QLatin1Char('?'));
                i = end;
                continue;
            }
        }
        mPositional.append(QStringView(sql).mid(i, end - i));
        i = end;
    }
}

// Compares in upper case, matching how the markers are stored.
bool NamedSql::hasParameter(const QString &name) const
{
    return mMarkers.contains(name.toUpper());
}

} // namespace b2b
