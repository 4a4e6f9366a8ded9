#include "ui/swatch_delegate.h"

#include <QApplication>
#include <QPainter>

namespace tavelin {

void SwatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
    if (index.data(Qt::DecorationRole).userType() != QMetaType::QColor)
        return;
    const QRect square = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, option.widget);
    painter->save();
    painter->setPen(Qt::gray);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(square.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace tavelin
