#pragma once

#include "import/css/css_colour.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavelin::css {

enum class ColourScheme : std::uint8_t { Light, Dark };

// A system colour keyword (Canvas, LinkText, …, the deprecated ones such as
// ButtonHighlight, and the browser's -webkit-link and -webkit-activelink),
// as an index into the table of their values.
struct SystemColour {
    std::uint8_t index = 0;

    friend bool operator==(const SystemColour&, const SystemColour&) = default;
};

std::optional<SystemColour> SystemColourNamed(std::string_view name);

// The colour the browser gives the keyword in that scheme. -webkit-link is
// the visited link colour inside a visited link.
Colour SystemColourValue(SystemColour colour, ColourScheme scheme, bool insideVisitedLink = false);

}  // namespace tavelin::css
