#include "query.h"

#include "dberror.h"

#include <QSqlError>
#include <QSqlRecord>

namespace b2b {

Query::Query(Database &db, const QString &sql, CommandTimeout timeout)
    : mDb(db)
    , mSql(sql)
    , mTimeout(timeout)
    , mQuery(db.handle())
{}

Query &Query::bind(const QString &name, const QVariant &value)
{
    if (!mSql.hasParameter(name))
        throw DbError(DbError::Kind::Usage, QStringLiteral("Sorguda böyle bir parametre yok: %1").arg(name));
    // PostgreSQL text cannot hold NUL and a driver may cut the value there: refuse it here,
    // where the caller still knows which value it was.
    if (value.typeId() == QMetaType::QString && value.toString().contains(QChar(0)))
        throw DbError(DbError::Kind::Usage,
                      QStringLiteral("Metin değeri NUL karakteri içeremez (parametre %1).").arg(name));
    mValues.insert(name.toUpper(), value);
    return *this;
}

Query &Query::exec()
{
    mDb.useTimeout(mTimeout);
    mColumns.clear();
    bool ok;
    if (mSql.markers().isEmpty()) {
        // Nothing to bind: run as plain text, which also allows several statements.
        ok = mQuery.exec(mSql.positional());
    } else {
        // Prepared once: a statement run again with new values (a document's lines) costs
        // one round trip instead of three.
        if (!mHazir && !mQuery.prepare(mSql.positional()))
            throw mDb.error(mQuery.lastError());
        mHazir = true;
        int sira = 0;
        for (const QString &marker : mSql.markers()) {
            const auto value = mValues.constFind(marker);
            if (value == mValues.cend())
                throw DbError(DbError::Kind::Usage, QStringLiteral("Parametre değeri verilmedi: %1").arg(marker));
            mQuery.bindValue(sira++, *value);
        }
        ok = mQuery.exec();
    }
    if (!ok) {
        // A failed statement is prepared afresh next time (the connection may have been reset).
        mHazir = false;
        throw mDb.error(mQuery.lastError());
    }
    const QSqlRecord record = mQuery.record();
    for (int i = 0; i < record.count(); ++i)
        mColumns.insert(record.fieldName(i).toUpper(), i);
    return *this;
}

bool Query::next()
{
    return mQuery.next();
}

int Query::columnIndex(const QString &column) const
{
    const auto found = mColumns.constFind(column.toUpper());
    if (found == mColumns.cend())
        throw DbError(DbError::Kind::Usage, QStringLiteral("Sonuçta böyle bir sütun yok: %1").arg(column));
    return *found;
}

QVariant Query::value(const QString &column) const
{
    return mQuery.value(columnIndex(column));
}

bool Query::hasColumn(const QString &column) const
{
    return mColumns.contains(column.toUpper());
}

QStringList Query::columnNames() const
{
    QStringList names;
    const QSqlRecord record = mQuery.record();
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

} // namespace b2b
