#pragma once

#include <QStringList>

class QWidget;

namespace b2b {

struct FirmaProfili;
class TProgramUser;

/**
 * The widget part of a tenant profile: items, pages and grids under kok found by their
 * objectName. Returns the names the window does not have, which are skipped.
 */
[[nodiscard]] QStringList uygula(QWidget *kok, const FirmaProfili &profil, const TProgramUser &user);

} // namespace b2b
