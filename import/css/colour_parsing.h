#pragma once

// The colour parser's parts, shared between its files.

#include "import/css/colour_value.h"
#include "import/css/token_cursor.h"

#include <optional>

namespace tavelin::css {

// Colour functions and math functions nested deeper than this make a value
// invalid, so that no input can exhaust the stack.
inline constexpr int maximumNesting = 32;

// One <color> at the cursor, which moves past it only if it is one.
std::optional<ColourValue> ConsumeColour(TokenCursor& cursor, int depth);

// rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch() and
// color() at the cursor, absolute or relative.
std::optional<ColourValue> ConsumeColourFunction(TokenCursor& cursor, int depth);

std::optional<ColourValue> ConsumeColourMix(TokenCursor& cursor, int depth);
std::optional<ColourValue> ConsumeLightDark(TokenCursor& cursor, int depth);

}  // namespace tavelin::css
