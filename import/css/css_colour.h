#pragma once

#include "import/css/colour_conversions.h"

#include <array>

namespace tavelin::css {

// An absolute colour: its space, three channels in that space's units and an
// alpha from 0 to 1. A channel given as "none" is missing: it holds 0, and
// colour mixing takes the other colour's value for it.
struct Colour {
    ColourSpace space = ColourSpace::LegacySrgb;
    Components channels{};
    float alpha = 1;
    std::array<bool, 3> missing{};
    bool alphaMissing = false;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// A colour as a colour function makes it: lightness kept within its range,
// chroma at least 0, alpha within 0 to 1, missing channels 0.
Colour MakeColour(ColourSpace space, Components channels, float alpha, std::array<bool, 3> missing = {},
                  bool alphaMissing = false);

// Red, green and blue 0 to 255 and alpha 1.
Colour MakeRgb(int red, int green, int blue, int alpha = 255);

// The colour in another space. Missing channels count as 0 and are missing
// no longer (except that rgb() keeps them in color(srgb), as the browser
// does); a hue that means nothing (a chroma up to 0.02, no saturation, or a
// fully transparent colour) is missing in the new space.
Colour ConvertColour(const Colour& colour, ColourSpace space);

// The same for colour mixing: a missing channel makes the channel that
// means the same in the new space missing (red and x, lightness, chroma and
// saturation, hue, Lab's a and b), so that the mix takes the other colour's.
Colour ConvertKeepingMissing(const Colour& colour, ColourSpace space);

}  // namespace tavelin::css
