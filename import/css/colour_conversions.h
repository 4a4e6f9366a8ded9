#pragma once

#include "import/css/colour_space.h"

#include <array>

namespace tavelin::css {

// Three channels in the units of their space (see ColourSpace).
using Components = std::array<float, 3>;

// The channels of a colour in space to, from its channels in space from.
// The arithmetic is single precision and takes the routes the browser takes
// (through XYZ D50 with the ICC matrices of its graphics library), so that
// converted values agree with its computed values to the digits it writes.
// Nothing is clipped or gamut mapped.
Components ConvertChannels(ColourSpace from, ColourSpace to, const Components& channels);

// Gamma-encoded sRGB, 0 to 1 within gamut, the form a colour is drawn in.
Components ToSrgb(ColourSpace from, const Components& channels);

}  // namespace tavelin::css
