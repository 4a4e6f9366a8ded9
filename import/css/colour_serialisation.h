#pragma once

#include "import/css/css_colour.h"

#include <string>

namespace tavelin::css {

enum class ColourTextPrecision {
    // As the browser writes a computed colour: rgb()/rgba() with whole
    // channels for legacy colours, six significant digits for the others.
    Browser,
    // Every channel to the last bit of its single-precision value, in the
    // colour's own function, so that reading the text again gives exactly
    // this colour.
    Exact,
};

std::string ColourText(const Colour& colour, ColourTextPrecision precision = ColourTextPrecision::Browser);

// A number with at most significantDigits significant digits as the browser
// writes numbers: trailing zeros dropped, an exponent ("1.23457e+8",
// "1.00000e-10") below 1e-6 or from 10^significantDigits on.
std::string FormatNumber(double value, int significantDigits = 6);

}  // namespace tavelin::css
