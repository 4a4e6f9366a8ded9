#pragma once

#include "core/rgb.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavelin {

// Categories: 0 background, 1 text, 2 link, 3 active link, 4 visited link.
inline constexpr int CategoryCount = 5;

// The five page colours by category and channel. Entries are real numbers
// because a hand-edited settings file may hold fractions; each use rounds.
using PageColours = std::array<std::array<double, ChannelCount>, CategoryCount>;

// The body attribute of each category, in category order.
inline constexpr std::array<QStringView, CategoryCount> attributeNames = {u"bgcolor", u"text", u"link", u"alink",
                                                                          u"vlink"};

// What the window calls each category, beside its option button and
// wherever it speaks of one.
inline constexpr std::array<QStringView, CategoryCount> categoryNames = {u"背景", u"文字", u"リンク前", u"リンク中",
                                                                         u"リンク後"};

// What the window calls each channel, beside its scroll bar.
inline constexpr std::array<QStringView, ChannelCount> channelNames = {u"赤", u"緑", u"青"};

// The colour text that a page gives each category, in category order;
// nothing where the page sets none.
using PageColourTexts = std::array<std::optional<QString>, CategoryCount>;

// The colour that category shows on screen: its channels rounded.
Rgb ColourOf(const PageColours& colours, int category);

}  // namespace tavelin
