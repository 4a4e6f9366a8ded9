#pragma once

#include <QScrollBar>

namespace tavelin {

// A horizontal bar for one colour channel, black at the left end and white
// at the right, whose arrow and paging keys move the thumb the way they
// point: Right and Up towards white, Left and Down towards black, Page Up
// and Page Down a large step likewise, Home to 0 and End to the maximum.
class ColourScrollBar : public QScrollBar {
public:
    explicit ColourScrollBar(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tavelin
