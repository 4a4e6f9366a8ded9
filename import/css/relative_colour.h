#pragma once

#include "import/css/colour_math.h"
#include "import/css/colour_value.h"

#include <array>
#include <memory>

namespace tavelin::css {

// One channel of a relative colour: none, a number, percentage or angle, a
// channel keyword of the origin, or a math expression over them.
struct RelativeChannel {
    enum class Kind : std::uint8_t { None, Literal, Keyword, Expression };
    Kind kind = Kind::None;
    MathType type = MathType::Number;
    double value = 0;  // a literal's value, a keyword's index (3 is alpha)
    std::shared_ptr<const MathExpression> expression;
};

// rgb(from origin r g b / alpha) and its kin: the function's space
// (LegacySrgb for rgb(), the named space for color()), the channels and the
// alpha, which is the origin's when not given.
struct RelativeColour {
    ColourValue origin;
    ColourSpace space = ColourSpace::LegacySrgb;
    std::array<RelativeChannel, 4> channels;
};

// The relative colour made from a resolved origin.
Colour ComputeRelativeColour(const RelativeColour& relative, const Colour& origin);

// What 100% of channel index (3 is alpha) is in space: 255 for rgb(), 100
// for lightness, 125 for Lab's a and b, …; 0 for a hue, which takes no
// percentage.
double PercentageBase(ColourSpace space, int index);

}  // namespace tavelin::css
