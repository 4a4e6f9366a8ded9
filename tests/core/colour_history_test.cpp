#include "core/colour_history.h"

#include <gtest/gtest.h>

namespace tavelin {
namespace {

PageColours WithBackground(double red)
{
    PageColours colours{};
    colours[0] = {red, 0, 0};
    return colours;
}

TEST(ColourHistory, StepsAreTakenBackAndDoneAgainInOrder)
{
    ColourHistory history;
    history.Reset(WithBackground(1));
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(history.Settle(WithBackground(2)));
    EXPECT_TRUE(history.Settle(WithBackground(3)));

    EXPECT_EQ(history.Undo(), WithBackground(2));
    EXPECT_EQ(history.Undo(), WithBackground(1));
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.Redo(), WithBackground(2));
    EXPECT_EQ(history.Redo(), WithBackground(3));
    EXPECT_EQ(history.Redo(), std::nullopt);
    EXPECT_TRUE(history.canUndo());
}

TEST(ColourHistory, WhatShowsNoChangeIsNoStep)
{
    ColourHistory history;
    history.Reset(WithBackground(127.5));
    EXPECT_FALSE(history.Settle(WithBackground(127.5)));
    EXPECT_FALSE(history.Settle(WithBackground(128)));  // the scroll bar's rounding of a hand-edited value
    EXPECT_FALSE(history.canUndo());
    // The rounded value is where the next step starts.
    EXPECT_TRUE(history.Settle(WithBackground(129)));
    EXPECT_EQ(history.Undo(), WithBackground(128));
}

// Everything between two settlements is one step, however many ticks it took.
TEST(ColourHistory, ChangesBetweenSettlementsAreOneStep)
{
    ColourHistory history;
    history.Reset(WithBackground(0));
    EXPECT_TRUE(history.Settle(WithBackground(50)));
    EXPECT_FALSE(history.Settle(WithBackground(50)));
    EXPECT_EQ(history.Undo(), WithBackground(0));
    EXPECT_FALSE(history.canUndo());
}

TEST(ColourHistory, ANewStepAfterUndoClearsWhatCouldBeDoneAgain)
{
    ColourHistory history;
    history.Reset(WithBackground(0));
    history.Settle(WithBackground(1));
    history.Settle(WithBackground(2));
    history.Undo();
    EXPECT_TRUE(history.canRedo());
    EXPECT_TRUE(history.Settle(WithBackground(9)));
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.Undo(), WithBackground(1));
    EXPECT_EQ(history.Undo(), WithBackground(0));
}

TEST(ColourHistory, KeepsTheLatestStepsUpToItsCapacity)
{
    ColourHistory history;
    history.Reset(WithBackground(0));
    const int steps = ColourHistory::Capacity + 5;
    for (int n = 1; n <= steps; ++n)
        history.Settle(WithBackground(n % 256));
    int undone = 0;
    std::optional<PageColours> last;
    while (const std::optional<PageColours> colours = history.Undo()) {
        last = colours;
        ++undone;
    }
    EXPECT_EQ(undone, ColourHistory::Capacity);
    EXPECT_EQ(last, WithBackground(5 % 256));
    EXPECT_GE(ColourHistory::Capacity, 100);
}

}  // namespace
}  // namespace tavelin
