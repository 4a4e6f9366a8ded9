#pragma once

#include "import/css/css_colour.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavelin::css {

// Which way round the hue circle a mix goes.
enum class HueMethod : std::uint8_t { Shorter, Longer, Increasing, Decreasing };

std::optional<HueMethod> HueMethodNamed(std::string_view name);

// How much of each colour a color-mix() takes, from the percentages it gives
// (0 to 100 each, or none): the share of the second colour, and the factor
// on the result's alpha when the two add up to less than 100.
struct MixProportions {
    double secondShare = 0.5;
    double alphaFactor = 1;
};

MixProportions MixProportionsOf(std::optional<double> firstPercentage, std::optional<double> secondPercentage);

// color-mix(in space method, first, second) with those proportions: both
// colours converted to space, a channel missing in one taken from the other,
// alpha premultiplied, hue interpolated by method. A mix in hsl or hwb comes
// out in sRGB, as the browser writes it.
Colour MixColours(ColourSpace space, HueMethod method, const Colour& first, const Colour& second,
                  const MixProportions& proportions);

}  // namespace tavelin::css
