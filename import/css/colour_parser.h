#pragma once

#include "import/css/colour_value.h"
#include "import/css/css_token.h"

#include <optional>
#include <string_view>

namespace tavelin::css {

struct ColourSyntax {
    // The hashless hex colour quirk: a value that is a lone identifier,
    // number or dimension spelling three or six hex digits ("ff0000",
    // "123", "00ff00") is that hex colour. Set it when the page is in
    // quirks mode and the property is one of those the quirk is for.
    bool hashlessHexQuirk = false;
};

// Whether the hashless hex colour quirk is for this property (color,
// background-color, the border colours), given in lower case.
bool IsQuirkyColourProperty(std::string_view property);

// A <color> that is the whole value (white space around it allowed), as the
// browser reads it; nothing if the value is no valid colour.
std::optional<ColourValue> ParseColour(ComponentValues value, ColourSyntax syntax = {});

}  // namespace tavelin::css
