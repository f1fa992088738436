/*
 * Copies a query's remaining rows into memory so they can be read by row index and column name
 * after the query moves on.
 */
#include "rowset.h"

#include "query.h"

#include <QSqlRecord>

namespace b2b {

RowSet::RowSet(Query &query)
{
    QSqlQuery &rows = query.sqlQuery();
    const QSqlRecord record = rows.record();
    for (int i = 0; i < record.count(); ++i) {
        mNames.append(record.fieldName(i));
        mColumns.insert(record.fieldName(i).toUpper(), i);
    }
    // Reads from the query's current position onward; rows already consumed by next() are left
    // out.
    while (rows.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(rows.value(i));
        mRows.append(std::move(row));
    }
}

QVariant RowSet::value(int row, const QString &column) const
{
    const auto found = mColumns.constFind(column.toUpper());
    // An out-of-range row or an unknown column gives an invalid QVariant instead of throwing.
    if (row < 0 || row >= mRows.size() || found == mColumns.cend())
        return {};
    return mRows[row][*found];
}

QStringList RowSet::texts(const QString &column) const
{
    QStringList result;
    result.reserve(mRows.size());
    for (int row = 0; row < mRows.size(); ++row)
        result.append(text(row, column));
    return result;
}

} // namespace b2b
