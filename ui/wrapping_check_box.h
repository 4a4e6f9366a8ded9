#pragma once

#include <QCheckBox>

namespace tavelin {

// A check box whose caption wraps onto further lines inside the box, as
// captions of classic form check boxes do, instead of being cut off.
class WrappingCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect captionRect() const;
};

}  // namespace tavelin
