#include "dberror.h"

namespace b2b {

DbError::DbError(Kind kind, const QString &text, const QString &sqlState)
    : std::runtime_error(text.toStdString())
    , mKind(kind)
    , mText(text)
    , mSqlState(sqlState)
{}

} // namespace b2b
