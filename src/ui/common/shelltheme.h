#pragma once

#include <QColor>

class QAbstractItemView;
class QWidget;

namespace b2b {

class TProperties;

/**
 * The settings' colours on the main window shell. The style sheet addresses the shell's
 * widgets by name: the toolbar band "pnlUst" with the main toolbar "tbrMain", the toolbars
 * on its right and their buttons, and the customer name bar "pnlMusteriAdi" with its labels,
 * of which the active-time clock "lblAktifSure" sits on the light end of the gradient.
 */
class ShellTheme
{
public:
    /** A Windows colour value: blue in the high byte, red in the low byte. */
    static QColor fromBgr(quint32 bgr);

    /** Form colour and text as the palette, the gradients and toolbar text as a style sheet. */
    static void apply(QWidget &mainWindow, const TProperties &props);

    /**
     * A grid's colours: header text, first and alternate rows, the selected row and its
     * text, and the background of an editor open in a cell.
     */
    static void izgaraStili(QAbstractItemView &grid, const TProperties &props);
};

} // namespace b2b
