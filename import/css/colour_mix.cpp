#include "import/css/colour_mix.h"

#include "import/css/ascii_match.h"

#include <cmath>

namespace tavelin::css {

namespace {

float Blend(float from, float to, double progress)
{
    return float(from + (to - from) * progress);
}

float HueBetween(float from, float to, double progress, HueMethod method)
{
    const float difference = to - from;
    switch (method) {
    case HueMethod::Shorter:
        if (difference > 180.0f)
            from += 360.0f;
        else if (difference < -180.0f)
            to += 360.0f;
        break;
    case HueMethod::Longer:
        if (difference > 0.0f && difference < 180.0f)
            from += 360.0f;
        else if (difference > -180.0f && difference <= 0.0f)
            to += 360.0f;
        break;
    case HueMethod::Increasing:
        if (to < from)
            to += 360.0f;
        break;
    case HueMethod::Decreasing:
        if (from < to)
            from += 360.0f;
        break;
    }
    const float hue = Blend(from, to, progress);
    return std::fmod(std::fmod(hue, 360.0f) + 360.0f, 360.0f);
}

// A channel missing in one colour takes the other's value.
void FillMissing(Colour& first, Colour& second)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (first.missing[i] && !second.missing[i]) {
            first.channels[i] = second.channels[i];
            first.missing[i] = false;
        } else if (second.missing[i] && !first.missing[i]) {
            second.channels[i] = first.channels[i];
            second.missing[i] = false;
        }
    }
    if (first.alphaMissing && !second.alphaMissing) {
        first.alpha = second.alpha;
        first.alphaMissing = false;
    } else if (second.alphaMissing && !first.alphaMissing) {
        second.alpha = first.alpha;
        second.alphaMissing = false;
    }
}

// Which channels alpha multiplies: all but a hue.
std::array<bool, 3> PremultipliedChannels(ColourSpace space)
{
    return {!HasHueFirst(space), true, !HasHueLast(space)};
}

// Multiplies the channels by alpha and returns alpha, which becomes 1.
float Premultiply(Colour& colour)
{
    const float alpha = colour.alpha;
    if (colour.alphaMissing)
        return alpha;
    const std::array<bool, 3> multiplied = PremultipliedChannels(colour.space);
    for (std::size_t i = 0; i < 3; ++i) {
        if (multiplied[i])
            colour.channels[i] *= alpha;
    }
    colour.alpha = 1;
    return alpha;
}

void Unpremultiply(Colour& colour)
{
    if (colour.alphaMissing || colour.alpha == 0)
        return;
    const std::array<bool, 3> multiplied = PremultipliedChannels(colour.space);
    for (std::size_t i = 0; i < 3; ++i) {
        if (multiplied[i])
            colour.channels[i] /= colour.alpha;
    }
}

}  // namespace

std::optional<HueMethod> HueMethodNamed(std::string_view name)
{
    if (MatchesKeyword(name, "shorter"))
        return HueMethod::Shorter;
    if (MatchesKeyword(name, "longer"))
        return HueMethod::Longer;
    if (MatchesKeyword(name, "increasing"))
        return HueMethod::Increasing;
    if (MatchesKeyword(name, "decreasing"))
        return HueMethod::Decreasing;
    return std::nullopt;
}

MixProportions MixProportionsOf(std::optional<double> firstPercentage, std::optional<double> secondPercentage)
{
    double first = firstPercentage.value_or(50) / 100.0;
    double second = secondPercentage.value_or(50) / 100.0;
    if (firstPercentage && !secondPercentage)
        second = 1.0 - first;
    else if (secondPercentage && !firstPercentage)
        first = 1.0 - second;
    const double sum = first + second;
    // Two zeros leave nothing of either colour: the browser mixes them
    // half and half and makes the result fully transparent.
    if (sum == 0)
        return {0.5, 0};
    return {second / sum, sum < 1.0 ? sum : 1.0};
}

Colour MixColours(ColourSpace space, HueMethod method, const Colour& first, const Colour& second,
                  const MixProportions& proportions)
{
    Colour from = ConvertKeepingMissing(first, space);
    Colour to = ConvertKeepingMissing(second, space);
    FillMissing(from, to);
    const float fromAlpha = Premultiply(from);
    const float toAlpha = Premultiply(to);
    const double progress = proportions.secondShare;

    Components channels{};
    std::array<bool, 3> missing{};
    for (std::size_t i = 0; i < 3; ++i) {
        missing[i] = from.missing[i] && to.missing[i];
        const bool hue = (i == 0 && HasHueFirst(space)) || (i == 2 && HasHueLast(space));
        channels[i] = hue ? HueBetween(from.channels[i], to.channels[i], progress, method)
                          : Blend(from.channels[i], to.channels[i], progress);
    }
    const bool alphaMissing = from.alphaMissing && to.alphaMissing;
    Colour mixed = MakeColour(space, channels, Blend(fromAlpha, toAlpha, progress), missing, alphaMissing);
    Unpremultiply(mixed);
    mixed.alpha = float(mixed.alpha * proportions.alphaFactor);
    if (IsLegacy(space))
        mixed = ConvertColour(mixed, ColourSpace::Srgb);
    return mixed;
}

}  // namespace tavelin::css
