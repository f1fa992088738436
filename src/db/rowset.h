#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace b2b {

class Query;

/**
 * The rows of one result, held whole once the statement ran: what a logic class hands to
 * the window that shows them. Fields are read by name in any case.
 */
class RowSet
{
public:
    RowSet() = default;
    /** The rows an executed query has left to read. */
    explicit RowSet(Query &query);

    int size() const { return int(mRows.size()); }
    bool isEmpty() const { return mRows.isEmpty(); }
    const QStringList &columnNames() const { return mNames; }
    bool hasColumn(const QString &column) const { return mColumns.contains(column.toUpper()); }
    /** A field of a row; invalid for a row or a field the result lacks. */
    QVariant value(int row, const QString &column) const;
    QString text(int row, const QString &column) const { return value(row, column).toString(); }
    /** One field of every row, as text, in row order. */
    QStringList texts(const QString &column) const;

private:
    QStringList mNames;
    QHash<QString, int> mColumns;
    QList<QVariantList> mRows;
};

} // namespace b2b
