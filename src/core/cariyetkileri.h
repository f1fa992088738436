#pragma once

#include <QString>

#include <optional>

namespace b2b {

class Database;
class TProgramUser;

/** What a customer login may see and do, per terminal (ap_CariYetkiGetir). */
struct CariYetkileri
{
    bool SIPARIS_GECME = true;
    bool ARAMA_YAPSIN = true;
    bool HAREKET_GORME = true;
    bool YASLANDIRMA_GORME = true;
    bool POS_KULLANIM = true;
    bool BEKLEMEVRAK_GORME = true;
    bool ENCOKSATAN_GORME = true;
    bool REPXPERT_GORME = true;
    bool RESIM_GOSTER = true;
    bool MUADIL_GOSTER = true;
    /** When set, the stock quantity column is hidden. */
    bool MIKTAR_GOSTERME = false;
};

/**
 * YetkiYukle: allows ordering and searching, then reads the customer's permissions and
 * copies the two flags into the user. No row: nothing else changes and the result is empty.
 */
std::optional<CariYetkileri> YetkiYukle(Database &db, TProgramUser &user, const QString &cariKodu, int terminalNo);

} // namespace b2b
