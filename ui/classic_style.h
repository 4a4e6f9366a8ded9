#pragma once

#include <QProxyStyle>

namespace tavelin {

// The look the window's layout was drawn for on every desktop: scroll bars
// with arrow buttons at both ends, where a click in the trough moves by one
// large step instead of jumping to the clicked point, and menu items that
// show a check mark when checked and nothing at all otherwise.
//
// Every control that has the keyboard focus shows it, however the focus got
// there (Fusion alone shows it only after the Tab key has been used): buttons,
// option buttons, check boxes and list rows a dotted frame, scroll bars a
// dotted frame inside the trough, text boxes and lists a frame in the
// highlight colour.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

}  // namespace tavelin
