#pragma once

#include <QProxyStyle>

namespace tavelin {

// The look the window's layout was drawn for on every desktop: scroll bars
// with arrow buttons at both ends, where a click in the trough moves by one
// large step instead of jumping to the clicked point, and menu items that
// show a check mark when checked and nothing at all otherwise.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace tavelin
