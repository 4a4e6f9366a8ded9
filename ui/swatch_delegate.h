#pragma once

#include <QStyledItemDelegate>

namespace tavelin {

// Draws a list row whose decoration is a colour as Qt does, a square of that
// colour, and frames the square in grey so that colours close to the list's
// own background still show.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tavelin
