#pragma once

#include "core/colour_history.h"
#include "core/colour_table.h"
#include "core/colour_view.h"
#include "core/page_colours.h"
#include "core/view_settings.h"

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

    // Fills the fifteen channels from the settings file, as at start-up, and
    // starts the history from them.
    void LoadColours(const ProfileFile& settings);

    // Puts category's colour into the scroll bars, gives the sample word the
    // category's caption (the background has none) and repaints the preview.
    // The caller has already made category the current one.
    void ShowCategory(int category);

    // Paints the current category: the box for the background, the sample
    // word for the others.
    void UpdatePreview();

    // Replaces the tag box's text with the colours written afresh in the
    // chosen form: a body tag, or a style sheet.
    void BuildBodyTag();

    // Chooses the tag box's form. Once a tag has been built, the box is
    // rewritten at once in the new form, of the colours it showed, which
    // need not be the stored ones: while the colour table is open with no
    // row selected, no tick rebuilds the tag.
    void SetTagForm(TagForm form);
    TagForm tagForm() const { return tagForm_; }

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

    // Ends the step under way (see ColourHistory): whatever the colours
    // show differently since the last one ended becomes one step.
    void SettleStep();

    // Take back the last step or do again the last one taken back: all
    // fifteen values become what they were, the scroll bars show the
    // current category's colour so that the next tick keeps it, and preview
    // and tag are redrawn. A change not yet settled is a step of its own
    // first. Give whether there was a step.
    bool Undo();
    bool Redo();

    const ColourHistory& history() const { return history_; }
    const ColourTable& colourTable() const { return colourTable_; }

    PageColours pageColours{};
    int currentCategory = 0;

private:
    void WriteTag(const PageColours& colours);
    void RestoreColours(const PageColours& colours);

    ColourView& view_;
    QString colourTablePath_;
    ColourTable colourTable_;
    QString tag_;  // the last tag built, its storage reused by the next
    TagForm tagForm_ = TagForm::Body;
    std::optional<PageColours> tagColours_;  // what the tag box shows; nothing before the first tag
    ColourHistory history_;
};

}  // namespace tavelin
