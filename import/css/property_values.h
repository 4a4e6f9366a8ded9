#pragma once

#include "import/css/colour_value.h"
#include "import/css/css_token.h"
#include "import/css/system_colours.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace tavelin::css {

// The longhands a page's five colours depend on.
enum class Property : std::uint8_t { Color, BackgroundColor, BackgroundImage, ColorScheme };

inline constexpr int PropertyCount = 4;

enum class CssWideKeyword : std::uint8_t { None, Initial, Inherit, Unset, Revert, RevertLayer };

// The colour schemes a color-scheme value names.
struct ColourSchemes {
    bool normal = true;
    bool light = false;
    bool dark = false;
};

// The syntax a value that waits for substitution is read in once var() has
// been replaced: the longhand's own, or that of the shorthand it was
// written for.
enum class ValueSyntax : std::uint8_t { Longhand, Background, All };

// What one declaration gives one longhand, before the cascade.
struct DeclaredValue {
    CssWideKeyword keyword = CssWideKeyword::None;
    std::optional<ColourValue> colour;  // Color, BackgroundColor
    bool image = false;                 // BackgroundImage: whether a layer has an image
    ColourSchemes schemes;              // ColorScheme
    // A value holding var(), env() or attr(): its text as written, read in
    // syntax once substituted.
    std::string_view unsubstituted;
    ValueSyntax syntax = ValueSyntax::Longhand;
    // How the value is written, which decides for the browser check whether
    // a declaration of color sets the page's text colour: as inherit, unset
    // or currentcolor, or as revert or revert-layer.
    bool writtenAsInherit = false;
    bool writtenAsRevert = false;
};

struct LonghandValues {
    std::array<std::pair<Property, DeclaredValue>, PropertyCount> values;
    int count = 0;
};

// Whether a declaration of that property (lower case) can touch the page's
// colours: color, background-color, background-image, color-scheme, and the
// shorthands background and all.
bool IsPageColourProperty(std::string_view lowerName);

// A declaration of such a property as the browser reads it: the longhands
// it sets. Nothing when it is invalid. A value holding var() is valid as it
// stands and read only once substituted.
std::optional<LonghandValues> ReadDeclaration(std::string_view lowerName, ComponentValues value, bool quirksMode);

// A longhand's value read from what var() substitution made of a value
// written in that syntax; nothing when the result is invalid.
std::optional<DeclaredValue> ReadSubstitutedValue(Property property, ValueSyntax syntax, ComponentValues value,
                                                  bool quirksMode);

// The CSS-wide keyword that is the whole value, or None.
CssWideKeyword CssWideKeywordOf(ComponentValues value);

// Whether the value holds var(), env() or attr(); nothing when one of them
// is malformed, which makes the declaration invalid.
std::optional<bool> HoldsSubstitution(ComponentValues value);

// The text of the values as they stand in their sheet, from the first to
// the end of the last, comments between them included.
std::string_view SourceText(ComponentValues value);

std::optional<ColourSchemes> ReadColourSchemes(ComponentValues value);

// The scheme an element is drawn in, as the browser chooses it for a light
// preference: that of its color-scheme, or for "normal" the page's, which
// its <meta name="color-scheme"> gives.
ColourScheme UsedColourScheme(const ColourSchemes& element, const ColourSchemes& page);

}  // namespace tavelin::css
