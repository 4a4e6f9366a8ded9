#include "import/css/css_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavelin::css {

namespace {

// Components are single precision; a value beyond it is the largest there is,
// and one that is not a number is 0, as the browser computes them.
float FiniteChannel(float value)
{
    if (std::isnan(value))
        return 0;
    constexpr float largest = std::numeric_limits<float>::max();
    return std::clamp(value, -largest, largest);
}

float LightnessLimit(ColourSpace space)
{
    return space == ColourSpace::Oklab || space == ColourSpace::Oklch ? 1.0f : 100.0f;
}

// Hue means nothing for these colours; the browser drops it when converting.
bool HueIsPowerless(const Colour& colour)
{
    if (colour.alpha == 0 && !colour.alphaMissing)
        return true;
    switch (colour.space) {
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        // The browser counts a chroma up to 0.02 as none; white converted
        // to Oklch keeps a chroma of some 0.00005 from rounding.
        return colour.channels[1] <= 0.02f;
    case ColourSpace::Hsl:
        return colour.channels[1] == 0;
    case ColourSpace::Hwb:
        return colour.channels[1] + colour.channels[2] >= 1;
    default:
        return false;
    }
}

Colour Converted(Colour colour, ColourSpace space)
{
    colour.channels = ConvertChannels(colour.space, space, colour.channels);
    colour.space = space;
    for (float& v : colour.channels)
        v = FiniteChannel(v);
    colour.missing = {};
    if (HasHue(space) && HueIsPowerless(colour))
        colour.missing[HasHueFirst(space) ? 0 : 2] = true;
    return colour;
}

// Channels that mean the same in different spaces, which keep "none" across
// a conversion for mixing: reds, greens, blues (x, y and z among them),
// lightness, colourfulness (chroma and saturation), hue, and Lab's a and b.
enum class Analogue : std::uint8_t { None, Red, Green, Blue, Lightness, Colourfulness, Hue, OpponentA, OpponentB };

std::array<Analogue, 3> Analogues(ColourSpace space)
{
    switch (space) {
    case ColourSpace::Lab:
    case ColourSpace::Oklab:
        return {Analogue::Lightness, Analogue::OpponentA, Analogue::OpponentB};
    case ColourSpace::Lch:
    case ColourSpace::Oklch:
        return {Analogue::Lightness, Analogue::Colourfulness, Analogue::Hue};
    case ColourSpace::Hsl:
        return {Analogue::Hue, Analogue::Colourfulness, Analogue::Lightness};
    case ColourSpace::Hwb:
        return {Analogue::Hue, Analogue::None, Analogue::None};
    default:
        return {Analogue::Red, Analogue::Green, Analogue::Blue};
    }
}

}  // namespace

Colour MakeColour(ColourSpace space, Components channels, float alpha, std::array<bool, 3> missing, bool alphaMissing)
{
    Colour colour{space, channels, alphaMissing ? 0 : std::clamp(FiniteChannel(alpha), 0.0f, 1.0f), missing,
                  alphaMissing};
    for (int i = 0; i < 3; ++i) {
        float& v = colour.channels[std::size_t(i)];
        v = missing[std::size_t(i)] ? 0 : FiniteChannel(v);
    }
    if (HasLightnessFirst(space))
        colour.channels[0] = std::clamp(colour.channels[0], 0.0f, LightnessLimit(space));
    if (HasHueLast(space))
        colour.channels[1] = std::max(colour.channels[1], 0.0f);
    return colour;
}

Colour MakeRgb(int red, int green, int blue, int alpha)
{
    return MakeColour(ColourSpace::LegacySrgb, {float(red), float(green), float(blue)}, float(alpha) / 255.0f);
}

Colour ConvertColour(const Colour& colour, ColourSpace space)
{
    if (colour.space == space)
        return colour;
    Colour converted = Converted(colour, space);
    // rgb() becomes color(srgb) by scaling alone, and the browser keeps its
    // missing channels missing.
    if (colour.space == ColourSpace::LegacySrgb && space == ColourSpace::Srgb)
        converted.missing = colour.missing;
    return converted;
}

Colour ConvertKeepingMissing(const Colour& colour, ColourSpace space)
{
    if (colour.space == space)
        return colour;
    Colour converted = Converted(colour, space);
    const std::array<Analogue, 3> from = Analogues(colour.space);
    const std::array<Analogue, 3> to = Analogues(space);
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (colour.missing[i] && from[i] != Analogue::None && from[i] == to[j]) {
                converted.missing[j] = true;
                converted.channels[j] = 0;
            }
        }
    }
    return converted;
}

}  // namespace tavelin::css
