#pragma once

#include "core/colour_table.h"
#include "core/colour_view.h"
#include "core/page_colours.h"

#include <optional>

namespace tavelin {

class ProfileFile;

// Where a colour text comes from, which decides how it is read: typed ones
// mean what the user typed, a page's mean what a browser shows.
enum class ColourTextSource {
    HexEntry,     // typed, perhaps with a Japanese input method
    ColourTable,  // a value line picked from the colour table
    Page,         // an attribute of a page's body tag
};

// The page colours being edited and the procedures that carry them to the
// window. The window owns one document for its whole life.
class ColourDocument {
public:
    // colourTablePath is the named-colour file (color.txt beside the program).
    ColourDocument(ColourView& view, QString colourTablePath);

    ColourDocument(const ColourDocument&) = delete;
    ColourDocument& operator=(const ColourDocument&) = delete;

    // Makes category the one being edited, as its option button does. With
    // carryOver the scroll bars keep the colour shown, which the next tick
    // gives the new category; otherwise they show the category's own colour.
    void ChooseCategory(int category, bool carryOver);

    // The poll's stage while the colour table is closed: the scroll bars'
    // positions become the current category's colour, then the preview is
    // repainted and the tag rebuilt.
    void SliderStage(const Channels& positions);

    // The poll's stage while the colour table is open: the selected row's
    // value line becomes the current category's colour, the scroll bars
    // follow it when scrollBarsFollow is set, and preview and tag are
    // redrawn. Nothing happens while no row is selected.
    void TableStage(std::optional<qsizetype> selectedRow, bool scrollBarsFollow);

    // Fills the fifteen channels from the settings file, as at start-up.
    void LoadColours(const ProfileFile& settings);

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

    // Appends another whole copy of the colour table file to the table and
    // to the window's list, each line without the spaces at its ends when
    // trimLines is set. A file that cannot be read appends nothing, and the
    // table stops growing when it is full.
    void LoadColourTable(bool trimLines);

    // Sets the three channels of category from a colour text read as its
    // source says, and does nothing else: scroll bars, preview and tag are
    // left to the caller. A text that gives no colour (an empty or all-space
    // typed text, an empty or "transparent" value from a page) leaves the
    // category as it is.
    void ApplyColourText(QStringView text, int category, ColourTextSource source);

    // Takes the colours a page gives: each colour text the page sets
    // replaces its category's colour, the others keep theirs. Preview and
    // tag are redrawn whether anything was found or not.
    void ImportBodyColours(const PageColourTexts& found);

    const ColourTable& colourTable() const { return colourTable_; }

    PageColours pageColours{};
    int currentCategory = 0;

private:
    ColourView& view_;
    QString colourTablePath_;
    ColourTable colourTable_;
    QString tag_;  // the last tag built, its storage reused by the next
};

}  // namespace tavelin
