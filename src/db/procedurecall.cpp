/*
 * Collects named inputs and upper-cased output names; exec then builds the dialect's call text and
 * runs it. Without outputs, the call's own rows are the result. With outputs, it reads the single
 * returned row inside a transaction and stores each output. When the row-set column holds a cursor
 * name, it fetches that cursor's rows before the transaction ends.
 */
#include "procedurecall.h"

#include "dberror.h"
#include "sqldialect.h"
#include "transaction.h"

#include <QSqlError>

namespace b2b {

ProcedureCall::ProcedureCall(Database &db, const QString &procedure, CommandTimeout timeout)
    : mDb(db)
    , mProcedure(procedure)
    , mTimeout(timeout)
{}

ProcedureCall::~ProcedureCall() = default;

ProcedureCall &ProcedureCall::input(const QString &name, const QVariant &value)
{
    mInputNames.append(name);
    mInputValues.append(value);
    return *this;
}

ProcedureCall &ProcedureCall::output(const QString &name)
{
    mOutputs.append(name.toUpper());
    return *this;
}

ProcedureCall &ProcedureCall::exec()
{
    const SqlDialect &dialect = mDb.dialect();
    const QString text = dialect.procedureCall(mProcedure, mInputNames);
    const auto bindInputs = [this](Query &query) {
        for (qsizetype i = 0; i < mInputNames.size(); ++i)
            query.bind(mInputNames.at(i), mInputValues.at(i));
    };

    // Cleared first so that a repeated exec never keeps values from an earlier run.
    mOutputValues.clear();
    if (mOutputs.isEmpty()) {
        mRows = std::make_unique<Query>(mDb, text, mTimeout);
        bindInputs(*mRows);
        mRows->exec();
        return *this;
    }

    // The row set cursor lives only inside the transaction that opened it.
    Transaction transaction(mDb);
    Query call(mDb, text, mTimeout);
    bindInputs(call);
    call.exec();
    // With no row, the outputs cannot be read, so the call is treated as a failed statement.
    if (!call.next())
        throw DbError(DbError::Kind::Statement, QStringLiteral("%1 sonuç döndürmedi.").arg(mProcedure));
    for (const QString &name : std::as_const(mOutputs))
        mOutputValues.insert(name, call.value(name));
    const QString rowSet = dialect.rowSetOutput();
    if (call.hasColumn(rowSet) && !call.value(rowSet).isNull()) {
        mRows = std::make_unique<Query>(mDb, dialect.fetchCursor(call.text(rowSet)), mTimeout);
        // Read the rows now: the cursor closes with the transaction.
        mRows->sqlQuery().setForwardOnly(false);
        mRows->exec();
    } else {
        mRows.reset();
    }
    return *this;
}

QVariant ProcedureCall::outputValue(const QString &name) const
{
    const auto found = mOutputValues.constFind(name.toUpper());
    if (found == mOutputValues.cend())
        throw DbError(DbError::Kind::Usage, QStringLiteral("%1 için böyle bir çıkış parametresi yok: %2").arg(mProcedure, name));
    return *found;
}

Query &ProcedureCall::rows()
{
    // Without a row set, a statement that yields no rows is used instead, so callers can loop on
    // next() without a check.
    if (!mRows)
        mRows = std::make_unique<Query>(mDb, QStringLiteral("SELECT 1 WHERE false"));
    return *mRows;
}

} // namespace b2b
