#pragma once

#include <QString>

#include <optional>

namespace b2b {

class Database;

/**
 * ProgramAktifMi: the message to show when the program is switched passive for this user
 * type (0 customers, 1 sales representatives); empty when it may run. Office staff (2) and
 * other types are never stopped.
 */
std::optional<QString> ProgramPasifMesaji(Database &db, int kullaniciTipi);

} // namespace b2b
