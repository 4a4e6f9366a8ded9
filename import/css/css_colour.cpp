#include "import/css/css_colour.h"

#include <algorithm>
#include <cmath>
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
        return colour.channels[1] <= 1e-6f;
    case ColourSpace::Hsl:
        return colour.channels[1] == 0;
    case ColourSpace::Hwb:
        return colour.channels[1] / 100.0f + colour.channels[2] / 100.0f >= 1;
    default:
        return false;
    }
}

Colour Converted(Colour colour, ColourSpace space)
{
    if (colour.space == space)
        return colour;
    colour.channels = ConvertChannels(colour.space, space, colour.channels);
    colour.space = space;
    for (float& v : colour.channels)
        v = FiniteChannel(v);
    if (HueIsPowerless(colour))
        colour.missing[HasHueFirst(space) ? 0 : 2] = true;
    return colour;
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
    Colour resolved = colour;
    resolved.missing = {};
    return Converted(resolved, space);
}

Colour ConvertKeepingMissing(const Colour& colour, ColourSpace space)
{
    return Converted(colour, space);
}

}  // namespace tavelin::css
