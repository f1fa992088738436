/*
 * Reads the first row of TB_AYARLAR and returns the passive message when that user type's passive
 * flag is set; any other type, no row or a clear flag gives nullopt.
 */
#include "programaktif.h"

#include "db/query.h"

namespace b2b {

std::optional<QString> ProgramPasifMesaji(Database &db, int kullaniciTipi)
{
    if (kullaniciTipi != 0 && kullaniciTipi != 1)
        return std::nullopt;
    Query q(db, QStringLiteral("SELECT PROGRAMMUSTERI_ISPASSIVE,PROGRAMPLASIYER_ISPASSIVE,PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"),
            CommandTimeout::RunTime);
    q.exec();
    if (!q.next())
        return std::nullopt;
    const bool pasif = kullaniciTipi == 0 ? q.bit(QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"))
                                          : q.bit(QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"));
    if (!pasif)
        return std::nullopt;
    return q.text(QStringLiteral("PROGRAMPASSIVE_MESSAGE"));
}

} // namespace b2b
