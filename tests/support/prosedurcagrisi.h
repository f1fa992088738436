#pragma once

#include "db/procedurecall.h"

#include <QList>

#include <memory>
#include <utility>

namespace b2b::test {

/** One named input of a procedure: parameter name and value. */
using Girdi = std::pair<QString, QVariant>;

/**
 * Calls a procedure by name with these inputs and returns its rows. The rows share
 * ownership of the call, so they stay readable as long as they are held.
 */
inline std::shared_ptr<Query> cagir(Database &db, const QString &procedure, const QList<Girdi> &inputs = {},
                                    CommandTimeout timeout = CommandTimeout::Default)
{
    auto call = std::make_shared<ProcedureCall>(db, procedure, timeout);
    for (const auto &[name, value] : inputs)
        call->input(name, value);
    call->exec();
    return std::shared_ptr<Query>(call, &call->rows());
}

} // namespace b2b::test
