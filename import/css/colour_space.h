#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavelin::css {

// The spaces a colour is kept in: the space its own syntax names, so that it
// serialises as the browser writes it and converts as the browser converts it.
enum class ColourSpace : std::uint8_t {
    LegacySrgb,  // hex, names, rgb(): red, green, blue 0 to 255
    Hsl,         // hue in degrees, saturation and lightness 0 to 1
    Hwb,         // hue in degrees, whiteness and blackness 0 to 1
    Srgb,        // color(srgb): 0 to 1, as are the other RGB spaces
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,    // lightness 0 to 100, a, b
    Lch,    // lightness 0 to 100, chroma, hue in degrees
    Oklab,  // lightness 0 to 1, a, b
    Oklch,  // lightness 0 to 1, chroma, hue in degrees
};

// hex, names, rgb(), hsl() and hwb(): serialised as rgb() with whole channels.
constexpr bool IsLegacy(ColourSpace space)
{
    return space == ColourSpace::LegacySrgb || space == ColourSpace::Hsl || space == ColourSpace::Hwb;
}

// Lab, LCH, Oklab and Oklch, whose first channel is a lightness.
constexpr bool HasLightnessFirst(ColourSpace space)
{
    return space == ColourSpace::Lab || space == ColourSpace::Lch || space == ColourSpace::Oklab
        || space == ColourSpace::Oklch;
}

// LCH and Oklch: chroma second, hue third.
constexpr bool HasHueLast(ColourSpace space)
{
    return space == ColourSpace::Lch || space == ColourSpace::Oklch;
}

// HSL and HWB: hue first.
constexpr bool HasHueFirst(ColourSpace space)
{
    return space == ColourSpace::Hsl || space == ColourSpace::Hwb;
}

constexpr bool HasHue(ColourSpace space)
{
    return HasHueFirst(space) || HasHueLast(space);
}

// The name color() and color-mix() give the space ("srgb", "xyz-d65", "lab",
// …); the legacy spaces by their function names.
std::string_view ColourSpaceName(ColourSpace space);

// The space a color() function names ("xyz" is "xyz-d65"), in any ASCII case.
std::optional<ColourSpace> PredefinedSpaceNamed(std::string_view name);

// The space color-mix() interpolates in, after "in": the predefined spaces,
// the Lab family, hsl and hwb.
std::optional<ColourSpace> InterpolationSpaceNamed(std::string_view name);

}  // namespace tavelin::css
