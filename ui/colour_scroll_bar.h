#pragma once

#include <QScrollBar>

namespace tavelin {

// A horizontal bar for one colour channel, black at the left end and white
// at the right, whose arrow and paging keys move the thumb the way they
// point: Right and Up towards white, Left and Down towards black, Page Up
// and Page Down a large step likewise, Home to 0 and End to the maximum.
//
// The bar also tells whether the user is in the middle of moving it: a mouse
// button held on it, from press to release, whether dragging the thumb or
// holding an arrow or the trough, or a key that moves it held down, through
// its auto-repeat. The window makes each such gesture one step to undo.
class ColourScrollBar : public QScrollBar {
public:
    explicit ColourScrollBar(QWidget* parent = nullptr);

    bool isHeld() const { return mouseHeld_ || heldKey_ != 0; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool mouseHeld_ = false;
    int heldKey_ = 0;  // the key moving the bar, while it is down
};

}  // namespace tavelin
