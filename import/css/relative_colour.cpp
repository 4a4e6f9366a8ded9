#include "import/css/relative_colour.h"

#include <cmath>

namespace tavelin::css {

namespace {

bool IsHueChannel(ColourSpace space, int index)
{
    return (index == 0 && HasHueFirst(space)) || (index == 2 && HasHueLast(space));
}

double ChannelValue(const RelativeChannel& channel, ColourSpace space, int index,
                    const std::array<double, 4>& keywordValues)
{
    MathType type = channel.type;
    double value = channel.value;
    if (channel.kind == RelativeChannel::Kind::Keyword) {
        value = keywordValues[std::size_t(channel.value)];
        type = MathType::Number;
    } else if (channel.kind == RelativeChannel::Kind::Expression) {
        value = channel.expression->Evaluate(keywordValues);
        type = channel.expression->Type();
    }
    return type == MathType::Percentage ? value / 100.0 * PercentageBase(space, index) : value;
}

}  // namespace

double PercentageBase(ColourSpace space, int index)
{
    if (index == 3)
        return 1;
    if (IsHueChannel(space, index))
        return 0;
    switch (space) {
    case ColourSpace::LegacySrgb:
        return 255;
    case ColourSpace::Hsl:
    case ColourSpace::Hwb:
        return 100;
    case ColourSpace::Lab:
        return index == 0 ? 100 : 125;
    case ColourSpace::Lch:
        return index == 0 ? 100 : 150;
    case ColourSpace::Oklab:
    case ColourSpace::Oklch:
        return index == 0 ? 1 : 0.4;
    default:
        return 1;
    }
}

Colour ComputeRelativeColour(const RelativeColour& relative, const Colour& origin)
{
    const ColourSpace space = relative.space;
    const Colour converted = ConvertColour(origin, space);
    std::array<double, 4> keywordValues = {converted.channels[0], converted.channels[1], converted.channels[2],
                                           converted.alpha};
    // HSL and HWB keep saturation, lightness, whiteness and blackness as
    // fractions; their keywords are percentages' numbers.
    if (HasHueFirst(space)) {
        keywordValues[1] = converted.channels[1] * 100.0f;
        keywordValues[2] = converted.channels[2] * 100.0f;
    }
    Components channels{};
    std::array<bool, 3> missing{};
    for (int i = 0; i < 3; ++i) {
        const RelativeChannel& channel = relative.channels[std::size_t(i)];
        missing[std::size_t(i)] = channel.kind == RelativeChannel::Kind::None;
        float value = float(ChannelValue(channel, space, i, keywordValues));
        if (IsHueChannel(space, i))
            value = float(std::fmod(std::fmod(double(value), 360.0) + 360.0, 360.0));
        else if (HasHueFirst(space))
            value /= 100.0f;
        channels[std::size_t(i)] = std::isnan(value) ? 0.0f : value;
    }
    const RelativeChannel& alpha = relative.channels[3];
    const bool alphaMissing = alpha.kind == RelativeChannel::Kind::None;
    const Colour colour = MakeColour(space, channels, float(ChannelValue(alpha, space, 3, keywordValues)), missing,
                                     alphaMissing);
    return IsLegacy(space) ? ConvertColour(colour, ColourSpace::Srgb) : colour;
}

}  // namespace tavelin::css
