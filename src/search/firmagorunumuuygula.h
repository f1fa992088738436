#pragma once

class QWidget;

namespace b2b {

struct FirmaProfili;
class TProgramUser;

/**
 * The widget part of a tenant profile: items, pages and grids under kok found by their
 * objectName; names the window does not have are skipped.
 */
void uygula(QWidget *kok, const FirmaProfili &profil, const TProgramUser &user);

} // namespace b2b
