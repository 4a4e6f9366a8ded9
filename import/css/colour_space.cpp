#include "import/css/colour_space.h"

#include "import/css/ascii_match.h"

#include <array>
#include <utility>

namespace tavelin::css {

namespace {

constexpr std::array<std::pair<ColourSpace, std::string_view>, 15> spaceNames = {{
    {ColourSpace::LegacySrgb, "rgb"},
    {ColourSpace::Hsl, "hsl"},
    {ColourSpace::Hwb, "hwb"},
    {ColourSpace::Srgb, "srgb"},
    {ColourSpace::SrgbLinear, "srgb-linear"},
    {ColourSpace::DisplayP3, "display-p3"},
    {ColourSpace::A98Rgb, "a98-rgb"},
    {ColourSpace::ProphotoRgb, "prophoto-rgb"},
    {ColourSpace::Rec2020, "rec2020"},
    {ColourSpace::XyzD50, "xyz-d50"},
    {ColourSpace::XyzD65, "xyz-d65"},
    {ColourSpace::Lab, "lab"},
    {ColourSpace::Lch, "lch"},
    {ColourSpace::Oklab, "oklab"},
    {ColourSpace::Oklch, "oklch"},
}};

std::optional<ColourSpace> SpaceNamed(std::string_view name, bool predefinedOnly)
{
    if (MatchesKeyword(name, "xyz"))
        return ColourSpace::XyzD65;
    for (const auto& [space, spaceName] : spaceNames) {
        if (predefinedOnly && (IsLegacy(space) || HasLightnessFirst(space)))
            continue;
        if (MatchesKeyword(name, spaceName) && space != ColourSpace::LegacySrgb)
            return space;
    }
    return std::nullopt;
}

}  // namespace

std::string_view ColourSpaceName(ColourSpace space)
{
    return spaceNames[std::size_t(space)].second;
}

std::optional<ColourSpace> PredefinedSpaceNamed(std::string_view name)
{
    return SpaceNamed(name, true);
}

std::optional<ColourSpace> InterpolationSpaceNamed(std::string_view name)
{
    return SpaceNamed(name, false);
}

}  // namespace tavelin::css
