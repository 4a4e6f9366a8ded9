#include "core/colour_history.h"

#include "core/rounding.h"

namespace tavelin {

namespace {

bool ShowAlike(const PageColours& a, const PageColours& b)
{
    for (int category = 0; category < CategoryCount; ++category) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            if (RoundHalfEven(a[category][channel]) != RoundHalfEven(b[category][channel]))
                return false;
        }
    }
    return true;
}

}  // namespace

void ColourHistory::Reset(const PageColours& colours)
{
    steps_.clear();
    done_ = 0;
    settled_ = colours;
}

bool ColourHistory::Settle(const PageColours& colours)
{
    // Most ticks change nothing: comparing fifteen numbers is all they cost.
    if (colours == settled_)
        return false;
    const PageColours before = settled_;
    settled_ = colours;
    if (ShowAlike(before, colours))
        return false;
    steps_.resize(done_);
    steps_.push_back({before, colours});
    if (static_cast<qsizetype>(steps_.size()) > Capacity)
        steps_.pop_front();
    done_ = static_cast<qsizetype>(steps_.size());
    return true;
}

std::optional<PageColours> ColourHistory::Undo()
{
    if (!canUndo())
        return std::nullopt;
    --done_;
    settled_ = steps_[done_].before;
    return settled_;
}

std::optional<PageColours> ColourHistory::Redo()
{
    if (!canRedo())
        return std::nullopt;
    settled_ = steps_[done_].after;
    ++done_;
    return settled_;
}

}  // namespace tavelin
