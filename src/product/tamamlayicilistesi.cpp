#include "tamamlayicilistesi.h"

namespace b2b {

// Wraps each code in quotes and doubles any quote inside it.
QString tamamlayiciListesi(const QStringList &stokKodlari)
{
    if (stokKodlari.isEmpty())
        return {};
    QStringList literaller;
    literaller.reserve(stokKodlari.size());
    for (const QString &kod : stokKodlari) {
        QString metin = kod;
        // For example, O'K is written as 'O''K'.
        metin.replace(QLatin1Char('\''), QLatin1String("''"));
        literaller.append(QLatin1Char('\'') + metin + QLatin1Char('\''));
    }
    return QLatin1String(" (") + literaller.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace b2b
