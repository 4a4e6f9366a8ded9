#pragma once

#include "core/page_colours.h"

namespace tavelin {

class ProfileFile;

// Fills all fifteen channels from the "Tavelin" section, keys "0;0" to "4;2".
// A missing or unreadable value is 0; values are kept within 0 to 255.
void LoadColours(PageColours& colours, const ProfileFile& settings);

// Writes all fifteen channels, one entry at a time, in the order 0;0 to 4;2.
void SaveColours(const PageColours& colours, const ProfileFile& settings);

// A channel value as loaded from a hand-edited file, brought within 0 to 255;
// NaN counts as 0.
double ClampChannel(double value);

// The shortest decimal text that reads back as value: "64", "127.5".
QString ChannelText(double value);

}  // namespace tavelin
