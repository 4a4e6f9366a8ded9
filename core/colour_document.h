#pragma once

#include "core/colour_view.h"
#include "core/page_colours.h"

namespace tavelin {

// The page colours being edited and the procedures that carry them to the
// window. The window owns one document for its whole life.
class ColourDocument {
public:
    // colourTablePath is the named-colour file (color.txt beside the program).
    ColourDocument(ColourView& view, QString colourTablePath);

    ColourDocument(const ColourDocument&) = delete;
    ColourDocument& operator=(const ColourDocument&) = delete;

    // Puts category's colour into the scroll bars, gives the sample word the
    // category's caption (the background has none) and repaints the preview.
    // The caller has already made category the current one.
    void ShowCategory(int category);

    // Paints the current category: the box for the background, the sample
    // word for the others.
    void UpdatePreview();

    // Replaces the tag box's text with a tag made afresh from the colours.
    void BuildBodyTag();

    // Moves the three scroll bars to category's rounded channels.
    void SetScrollBarsFrom(int category);

    PageColours pageColours{};
    int currentCategory = 0;

private:
    ColourView& view_;
    QString colourTablePath_;
};

}  // namespace tavelin
