#pragma once

#include "core/rgb.h"

#include <QString>
#include <QStringList>

namespace tavelin {

// What the colour document needs of the window that shows it. The window
// implements it with its own controls; tests implement it with a recorder.
class ColourView {
public:
    virtual ~ColourView() = default;

    // The position of scroll bar HS(channel), channel 0 red, 1 green, 2 blue.
    virtual void SetScrollPosition(int channel, int position) = 0;
    // The back colour of the preview box Label1(0).
    virtual void SetPreviewBackColour(Rgb colour) = 0;
    // The text colour of the sample word Writing.
    virtual void SetSampleTextColour(Rgb colour) = 0;
    // The caption of the sample word Writing.
    virtual void SetSampleCaption(const QString& caption) = 0;
    // The whole text of the tag box Text1.
    virtual void SetTagText(const QString& text) = 0;
    // New rows at the end of the colour-table list List1.
    virtual void AppendTableRows(const QStringList& rows) = 0;
};

}  // namespace tavelin
