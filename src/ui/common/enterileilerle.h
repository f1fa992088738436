#pragma once

class QWidget;

namespace b2b {

/**
 * Enter in one of the window's input boxes (text, choice, date, tick box) moves on to the
 * next field instead of pressing a button. Covers the boxes the window has when called.
 */
void enterIleIlerle(QWidget &pencere);

} // namespace b2b
