#pragma once

#include "query.h"

#include <memory>

namespace b2b {

/**
 * A server procedure called by name with named input and output parameters and an
 * optional row set:
 *
 *     ProcedureCall call(db, "ap_X");
 *     call.input("CARIKOD", code).output("SONUC").exec();
 *     int sonuc = call.outputValue("SONUC").toInt();
 *     while (call.rows().next()) ...
 */
class ProcedureCall
{
public:
    ProcedureCall(Database &db, const QString &procedure, CommandTimeout timeout = CommandTimeout::Default);
    ~ProcedureCall();

    ProcedureCall &input(const QString &name, const QVariant &value);
    ProcedureCall &output(const QString &name);
    ProcedureCall &exec();

    QVariant outputValue(const QString &name) const;
    /** The procedure's rows; empty when it returned none. */
    Query &rows();

private:
    Database &mDb;
    QString mProcedure;
    CommandTimeout mTimeout;
    QStringList mInputNames;
    QVariantList mInputValues;
    QStringList mOutputs;
    QHash<QString, QVariant> mOutputValues;
    std::unique_ptr<Query> mRows;
};

} // namespace b2b
