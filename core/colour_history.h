#pragma once

#include "core/page_colours.h"

#include <QtGlobal>

#include <deque>
#include <optional>

namespace tavelin {

// The steps that can be taken back and done again: each one the fifteen
// values before and after one user action.
//
// Steps are not pushed by the actions themselves. Most changes reach the
// colours later, at a tick of the poll (a scroll bar moved, a category that
// takes the colour over, a row picked in the colour table), and some never do
// (a hex entry that the table's pick overrides at the next tick). So the
// history keeps the colours as they stood when the last step ended, and the
// window settles it whenever no action is under way: whatever changed since
// then is one step. A drag or a held key is one step because the window does
// not settle while it lasts.
class ColourHistory {
public:
    // More than any user takes back by hand; a step is 240 bytes.
    static constexpr qsizetype Capacity = 1000;

    // Starts afresh from colours, with nothing to take back or do again.
    void Reset(const PageColours& colours);

    // Ends the step under way at colours. It is recorded when the colours
    // show differently than at its start (a fraction rounded away, as the
    // scroll bars do to a value from a hand-edited file, is no change) and
    // then clears what could be done again. Gives whether it was recorded.
    bool Settle(const PageColours& colours);

    // The colours before the last step, which become the settled ones;
    // nothing when there is no step to take back.
    std::optional<PageColours> Undo();

    // The colours after the last step taken back, which become the settled
    // ones; nothing when there is none.
    std::optional<PageColours> Redo();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < static_cast<qsizetype>(steps_.size()); }

private:
    struct Step {
        PageColours before;
        PageColours after;
    };

    std::deque<Step> steps_;
    qsizetype done_ = 0;  // steps_[0, done_) can be taken back, the rest done again
    PageColours settled_{};
};

}  // namespace tavelin
