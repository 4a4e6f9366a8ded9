#include "import/css/system_colours.h"

#include "import/css/ascii_match.h"

#include <array>

namespace tavelin::css {

namespace {

struct SystemColourEntry {
    std::string_view name;  // lower case
    std::uint32_t light;    // 0xAARRGGBB
    std::uint32_t dark;
};

// What Chromium 156 on Linux gives each keyword in the light and the dark
// colour scheme, read from its computed styles.
constexpr std::array<SystemColourEntry, 44> systemColours = {{
    {"accentcolor", 0xFF0075FF, 0xFF0075FF},
    {"accentcolortext", 0xFFFFFFFF, 0xFFFFFFFF},
    {"activetext", 0xFFFF0000, 0xFFFF0000},
    {"buttonborder", 0xFF000000, 0xFFFFFFFF},
    {"buttonface", 0xFFEFEFEF, 0xFF6B6B6B},
    {"buttontext", 0xFF000000, 0xFFFFFFFF},
    {"canvas", 0xFFFFFFFF, 0xFF121212},
    {"canvastext", 0xFF000000, 0xFFFFFFFF},
    {"field", 0xFFFFFFFF, 0xFF3B3B3B},
    {"fieldtext", 0xFF000000, 0xFFFFFFFF},
    {"graytext", 0xFF808080, 0xFF808080},
    {"highlight", 0xCC0041C6, 0xCC0041C6},
    {"highlighttext", 0xFFFFFFFF, 0xFFFFFFFF},
    {"linktext", 0xFF0000EE, 0xFF9E9EFF},
    {"mark", 0xFFFFFF00, 0xFFFFFF00},
    {"marktext", 0xFF000000, 0xFF000000},
    {"selecteditem", 0xFF1967D2, 0xFF99C8FF},
    {"selecteditemtext", 0xFFFFFFFF, 0xFF3B3B3B},
    {"visitedtext", 0xFF551A8B, 0xFFD0ADF0},
    {"activeborder", 0xFF000000, 0xFFFFFFFF},
    {"activecaption", 0xFFFFFFFF, 0xFF121212},
    {"appworkspace", 0xFFFFFFFF, 0xFF121212},
    {"background", 0xFFFFFFFF, 0xFF121212},
    {"buttonhighlight", 0xFFEFEFEF, 0xFF6B6B6B},
    {"buttonshadow", 0xFFEFEFEF, 0xFF6B6B6B},
    {"captiontext", 0xFF000000, 0xFFFFFFFF},
    {"inactiveborder", 0xFF000000, 0xFFFFFFFF},
    {"inactivecaption", 0xFFFFFFFF, 0xFF121212},
    {"inactivecaptiontext", 0xFF808080, 0xFF808080},
    {"infobackground", 0xFFFFFFFF, 0xFF121212},
    {"infotext", 0xFF000000, 0xFFFFFFFF},
    {"menu", 0xFFFFFFFF, 0xFF121212},
    {"menutext", 0xFF000000, 0xFFFFFFFF},
    {"scrollbar", 0xFFFFFFFF, 0xFF121212},
    {"threeddarkshadow", 0xFF000000, 0xFFFFFFFF},
    {"threedface", 0xFFEFEFEF, 0xFF6B6B6B},
    {"threedhighlight", 0xFF000000, 0xFFFFFFFF},
    {"threedlightshadow", 0xFF000000, 0xFFFFFFFF},
    {"threedshadow", 0xFF000000, 0xFFFFFFFF},
    {"window", 0xFFFFFFFF, 0xFF121212},
    {"windowframe", 0xFF000000, 0xFFFFFFFF},
    {"windowtext", 0xFF000000, 0xFFFFFFFF},
    {"-webkit-link", 0xFF0000EE, 0xFF9E9EFF},
    {"-webkit-activelink", 0xFFFF0000, 0xFFFF9E9E},
}};

constexpr std::uint8_t webkitLinkIndex = 42;
constexpr std::uint8_t visitedTextIndex = 18;

Colour FromArgb(std::uint32_t argb)
{
    return MakeRgb(int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF), int(argb >> 24));
}

}  // namespace

std::optional<SystemColour> SystemColourNamed(std::string_view name)
{
    for (std::size_t i = 0; i < systemColours.size(); ++i) {
        if (MatchesKeyword(name, systemColours[i].name))
            return SystemColour{std::uint8_t(i)};
    }
    return std::nullopt;
}

Colour SystemColourValue(SystemColour colour, ColourScheme scheme, bool insideVisitedLink)
{
    std::uint8_t index = colour.index < systemColours.size() ? colour.index : 0;
    if (index == webkitLinkIndex && insideVisitedLink)
        index = visitedTextIndex;
    const SystemColourEntry& entry = systemColours[index];
    return FromArgb(scheme == ColourScheme::Dark ? entry.dark : entry.light);
}

}  // namespace tavelin::css
