#include "ui/colour_scroll_bar.h"

#include <QKeyEvent>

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
    triggerAction(action);
    event->accept();
}

}  // namespace tavelin
