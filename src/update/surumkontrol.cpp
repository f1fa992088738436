/*
 * Reads the required version from the first tb_ayarlar row, trimmed, and compares it with the
 * running one.
 */
#include "surumkontrol.h"

#include "db/query.h"

namespace b2b {

bool surumFarkli(Database &db, const QString &programVersiyonu)
{
    Query query(db, QStringLiteral("select VERSIYON from tb_ayarlar"));
    query.exec();
    const QString gereken = query.next() ? query.text(QStringLiteral("VERSIYON")).trimmed() : QString();
    return gereken != programVersiyonu;
}

} // namespace b2b
