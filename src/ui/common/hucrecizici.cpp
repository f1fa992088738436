/*
 * Adjusts cell painting for the product grids. Right-aligned cells lose word wrap. A cell that has
 * an icon but no text gets its background and selection drawn by the style, and then the icon is
 * painted on its own, aligned like the column's values.
 */
#include "hucrecizici.h"

#include <QApplication>
#include <QPainter>

namespace b2b {

void HucreCizici::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Right alignment marks numbers, so they stay on one line.
    if (option->displayAlignment & Qt::AlignRight)
        option->features &= ~QStyleOptionViewItem::WrapText;
}

void HucreCizici::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem secenek = option;
    initStyleOption(&secenek, index);
    if (!(secenek.features & QStyleOptionViewItem::HasDecoration) || !secenek.text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QIcon ikon = secenek.icon;
    const QSize boyut = secenek.decorationSize;
    secenek.icon = QIcon();
    secenek.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget *widget = secenek.widget;
    QStyle *stil = widget ? widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &secenek, painter, widget);
    // The icon is placed in the cell inset by 2 and 1 pixels and clipped to that area, so a larger
    // icon cannot spill outside the cell.
    const QRect hucre = secenek.rect.adjusted(2, 1, -2, -1);
    ikon.paint(painter, QStyle::alignedRect(secenek.direction, secenek.displayAlignment, boyut, hucre).intersected(hucre));
}

} // namespace b2b
