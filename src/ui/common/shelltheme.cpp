#include "shelltheme.h"

#include "core/tproperties.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace b2b {

namespace {

QString gradient(const QColor &start, const QColor &stop, bool vertical)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:%1, y2:%2, stop:0 %3, stop:1 %4)")
        .arg(vertical ? 0 : 1)
        .arg(vertical ? 1 : 0)
        .arg(start.name(), stop.name());
}

} // namespace

QColor ShellTheme::fromBgr(quint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void ShellTheme::apply(QWidget &mainWindow, const TProperties &props)
{
    // The palette reaches every child that no style sheet rule names.
    QPalette palette = mainWindow.palette();
    palette.setColor(QPalette::Window, fromBgr(props.P_FormColor));
    palette.setColor(QPalette::WindowText, fromBgr(props.P_FormTextColor));
    mainWindow.setPalette(palette);

    const QColor buttonStop = fromBgr(props.P_TopBarButtonColorStop);
    mainWindow.setStyleSheet(QStringLiteral(
        "#pnlUst { background: %1; }"
        // The toolbars show the band's gradient through them, so that bars of any height match.
        "#pnlUst QToolBar { background: transparent; border: none; spacing: 2px; }"
        "#pnlUst QToolButton { color: %7; background: transparent; border: 1px solid transparent;"
        " border-radius: 3px; padding: 2px 4px; }"
        "#pnlUst #tbrMain QToolButton { color: %2; }"
        // The overflow arrow of a toolbar too narrow for its buttons needs all of its room.
        "#pnlUst QToolBarExtension { padding: 0px; }"
        "#pnlUst QToolButton:hover, #pnlUst QToolButton:checked, #pnlUst QToolButton:pressed"
        " { background: %3; border-color: %4; }"
        "#pnlMusteriAdi { background: %5; }"
        "#pnlMusteriAdi QLabel { color: %6; background: transparent; }"
        "#pnlMusteriAdi #lblAktifSure { color: %7; }")
            .arg(gradient(fromBgr(props.P_TopBarColorStart), fromBgr(props.P_TopBarColorStop), true),
                 fromBgr(props.P_TopBarTextColor).name(),
                 gradient(fromBgr(props.P_TopBarButtonColorStart), buttonStop, true),
                 buttonStop.darker(125).name(),
                 gradient(fromBgr(props.P_NameBarColorStart), fromBgr(props.P_NameBarColorStop), false),
                 fromBgr(props.P_NameBarTextColor).name(),
                 fromBgr(props.P_FormTextColor).name()));
}

void ShellTheme::izgaraStili(QAbstractItemView &grid, const TProperties &props)
{
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, fromBgr(props.P_GridFirstColor));
    palette.setColor(QPalette::AlternateBase, fromBgr(props.P_GridNextColor));
    palette.setColor(QPalette::Highlight, fromBgr(props.P_GridActiveColor));
    palette.setColor(QPalette::HighlightedText, fromBgr(props.P_GridActiveTextColor));
    // A grid that has lost the focus keeps showing its selected row in the same colours.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, fromBgr(props.P_GridActiveColor));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, fromBgr(props.P_GridActiveTextColor));
    grid.setPalette(palette);
    grid.setAlternatingRowColors(true);

    QHeaderView *header = nullptr;
    if (auto *table = qobject_cast<QTableView *>(&grid))
        header = table->horizontalHeader();
    else if (auto *tree = qobject_cast<QTreeView *>(&grid))
        header = tree->header();
    if (header) {
        QPalette headerPalette = header->palette();
        headerPalette.setColor(QPalette::ButtonText, fromBgr(props.P_HeaderTextColor));
        headerPalette.setColor(QPalette::WindowText, fromBgr(props.P_HeaderTextColor));
        header->setPalette(headerPalette);
    }

    // Cell editors are children of the grid, so the rule reaches every delegate's editor.
    grid.setStyleSheet(QStringLiteral("QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus"
                                      " { background-color: %1; }")
                           .arg(fromBgr(props.P_ComponentsFocusColor).name()));
}

} // namespace b2b
