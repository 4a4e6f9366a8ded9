#include "ui/colour_scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tavelin {

namespace {

QAbstractSlider::SliderAction ActionForKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

ColourScrollBar::ColourScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
}

// QScrollBar turns its keys round, as suits a bar beside a document: Right
// would move towards black. Turning the controls back with
// setInvertedControls(false) would turn the mouse wheel round as well, so
// only the keys are taken here; the wheel and the mouse stay Qt's.
// triggerAction is the path Qt's own keys take, so the change is announced
// to assistive technology as any other value change is.
void ColourScrollBar::keyPressEvent(QKeyEvent* event)
{
    const SliderAction action = ActionForKey(event->key());
    if (action == SliderNoAction) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        heldKey_ = event->key();
    triggerAction(action);
    event->accept();
}

// A held key repeats as pairs of release and press marked as auto-repeat;
// only the real release ends the gesture.
void ColourScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && event->key() == heldKey_)
        heldKey_ = 0;
    QScrollBar::keyReleaseEvent(event);
}

// Only the buttons that Qt's bar moves with count: the right one opens a
// context menu, which takes the release, and whose commands are steps of
// their own.
void ColourScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        mouseHeld_ = true;
    QScrollBar::mousePressEvent(event);
}

void ColourScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    QScrollBar::mouseReleaseEvent(event);
    if (!(event->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
        mouseHeld_ = false;
}

// A release that goes elsewhere must not leave the bar held for good, or
// no later change would ever end its step.
void ColourScrollBar::focusOutEvent(QFocusEvent* event)
{
    heldKey_ = 0;
    QScrollBar::focusOutEvent(event);
}

void ColourScrollBar::hideEvent(QHideEvent* event)
{
    heldKey_ = 0;
    mouseHeld_ = false;
    QScrollBar::hideEvent(event);
}

}  // namespace tavelin
