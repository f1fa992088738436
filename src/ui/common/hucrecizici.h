#pragma once

#include <QStyledItemDelegate>

namespace b2b {

/**
 * Cells of the product grids: text wraps and makes its row taller, numbers stay on one line;
 * indicator cells hold only their icon or picture, placed as the column aligns its values.
 */
class HucreCizici : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace b2b
