#pragma once

#include "database.h"
#include "namedsql.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace b2b {

/**
 * One statement with ":NAME" parameters bound by name, and its rows read by column name
 * (case-insensitive). Every failure throws DbError with the server's text.
 */
class Query
{
public:
    Query(Database &db, const QString &sql, CommandTimeout timeout = CommandTimeout::Default);

    /** Throws when the text has no such parameter. */
    Query &bind(const QString &name, const QVariant &value);
    /** Runs the statement; every parameter of the text must have been bound. It may run again with new values. */
    Query &exec();

    bool next();
    QVariant value(const QString &column) const;
    bool hasColumn(const QString &column) const;
    QStringList columnNames() const;

    QString text(const QString &column) const { return value(column).toString(); }
    int integer(const QString &column) const { return value(column).toInt(); }
    double real(const QString &column) const { return value(column).toDouble(); }
    /** An "E"/"H" text flag: true exactly for "E". */
    bool eFlag(const QString &column) const { return text(column) == QLatin1String("E"); }
    /** A bit column read as a boolean; NULL is false. */
    bool bit(const QString &column) const { return value(column).toBool(); }

    int numRowsAffected() const { return mQuery.numRowsAffected(); }
    /** For grid models that page through the rows themselves. */
    QSqlQuery &sqlQuery() { return mQuery; }

private:
    int columnIndex(const QString &column) const;

    Database &mDb;
    NamedSql mSql;
    CommandTimeout mTimeout;
    QHash<QString, QVariant> mValues;
    QSqlQuery mQuery;
    bool mHazir = false;
    QHash<QString, int> mColumns;
};

} // namespace b2b
