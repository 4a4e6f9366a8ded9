#pragma once

#include "core/colour_view.h"

#include <QStringView>

#include <array>

namespace tavelin {

// Categories: 0 background, 1 text, 2 link, 3 active link, 4 visited link.
// Channels: 0 red, 1 green, 2 blue.
inline constexpr int CategoryCount = 5;
inline constexpr int ChannelCount = 3;

// The five page colours by category and channel. Entries are real numbers
// because a hand-edited settings file may hold fractions; each use rounds.
using PageColours = std::array<std::array<double, ChannelCount>, CategoryCount>;

// The body attribute of each category, in category order.
inline constexpr std::array<QStringView, CategoryCount> attributeNames = {u"bgcolor", u"text", u"link", u"alink",
                                                                          u"vlink"};

// The colour that category shows on screen: its channels rounded.
Rgb ColourOf(const PageColours& colours, int category);

}  // namespace tavelin
