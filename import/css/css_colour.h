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
// no longer; a hue that means nothing (no chroma, no saturation, or a fully
// transparent colour) is missing in the new space.
Colour ConvertColour(const Colour& colour, ColourSpace space);

// The same, keeping missing channels missing where they stand, as colour
// mixing converts its colours.
Colour ConvertKeepingMissing(const Colour& colour, ColourSpace space);

}  // namespace tavelin::css
