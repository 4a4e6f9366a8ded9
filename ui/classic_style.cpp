#include "ui/classic_style.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace tavelin {

namespace {

// The width of the highlight frame of a focused text box or list. Multi-line
// text boxes and lists get a frame as wide, so that it covers none of their
// contents.
constexpr int FocusRingWidth = 2;

bool IsScrollArea(const QWidget* widget)
{
    return qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

// Fills the one-pixel border along the inside of rect.
void FillBorder(QPainter* painter, const QRect& rect, const QBrush& brush)
{
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), brush);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), brush);
    painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), brush);
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), brush);
}

// The classic focus frame: a one-pixel border of every other pixel, black or
// white, whichever stands out from what lies beneath.
void DrawDottedFrame(QPainter* painter, const QRect& rect, const QColor& beneath)
{
    painter->save();
    painter->setBrushOrigin(rect.topLeft());
    FillBorder(painter, rect, QBrush(beneath.value() >= 128 ? Qt::black : Qt::white, Qt::Dense4Pattern));
    painter->restore();
}

// A solid ring of the given width along the inside of rect.
void DrawRing(QPainter* painter, const QRect& rect, int width, const QColor& colour)
{
    for (int i = 0; i < width; ++i)
        FillBorder(painter, rect.adjusted(i, i, -i, -i), colour);
}

QColor FocusFrameColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Highlight);
}

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_ScrollBar_LeftClickAbsolutePosition)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_DefaultFrameWidth && IsScrollArea(widget))
        return FocusRingWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect: {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QColor beneath = focus && focus->backgroundColor.isValid() ? focus->backgroundColor
                                                                         : option->palette.color(QPalette::Button);
        DrawDottedFrame(painter, option->rect, beneath);
        return;
    }
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
    case PE_PanelButtonCommand:
        // Fusion marks a focused button only after a Tab key press; here it
        // is marked however the focus came.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button && (button->state & State_HasFocus)) {
            QStyleOptionButton marked(*button);
            marked.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &marked, painter, widget);
            return;
        }
        break;
    case PE_Frame:
        if (IsScrollArea(widget)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            if (option->state & State_HasFocus)
                DrawRing(painter, option->rect, FocusRingWidth, FocusFrameColour(option->palette));
            else  // the wider frame's inner pixel in the box's own colour
                DrawRing(painter, option->rect.adjusted(1, 1, -1, -1), 1, option->palette.color(QPalette::Base));
            return;
        }
        break;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            DrawRing(painter, option->rect, FocusRingWidth, FocusFrameColour(option->palette));
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_RadioButton) {
        // An option button too narrow to show any of its caption is drawn as
        // its round button alone, centred, with the focus frame around it.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button
            && QProxyStyle::subElementRect(SE_RadioButtonContents, option, widget).left() >= option->rect.right()) {
            QStyleOptionButton indicator(*button);
            const int size = pixelMetric(PM_ExclusiveIndicatorWidth, option, widget);
            indicator.rect = QRect(0, 0, size, size);
            indicator.rect.moveCenter(option->rect.center());
            drawPrimitive(PE_IndicatorRadioButton, &indicator, painter, widget);
            if (option->state & State_HasFocus)
                DrawDottedFrame(painter, indicator.rect.adjusted(-1, -1, 1, 1) & option->rect,
                                option->palette.color(QPalette::Window));
            return;
        }
    }
    if (element == CE_MenuItem) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            QStyleOptionMenuItem unchecked(*item);
            unchecked.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &unchecked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        // Fusion frames a focused button in the highlight colour only; the
        // dotted frame inside its face is the classic mark.
        DrawDottedFrame(painter, option->rect.adjusted(3, 3, -3, -3), option->palette.color(QPalette::Button));
    }
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
        // Inside the trough, clear of the bottom row, which the window's next
        // scroll bar covers.
        const QRect trough = subControlRect(control, option, SC_ScrollBarGroove, widget);
        DrawDottedFrame(painter, trough.adjusted(1, 2, -1, -3), option->palette.color(QPalette::Button));
    }
}

}  // namespace tavelin
