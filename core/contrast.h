#pragma once

#include "core/page_colours.h"
#include "core/rgb.h"

#include <QString>

namespace tavelin {

// How readable colours are against each other, measured as the WCAG 2.x
// contrast ratio of their relative luminances.

// Relative luminance of a screen colour: 0 for black, 1 for white.
double RelativeLuminance(Rgb colour);

// Contrast ratio of two colours, from 1 (equal) to 21 (black and white); the
// order of the two does not matter.
double ContrastRatio(Rgb first, Rgb second);

// What a text colour's ratio against its background reaches.
enum class TextContrastLevel { Insufficient, AALargeText, AA, AAA };
TextContrastLevel TextContrastLevelOf(double ratio);

// Whether links can be told from the surrounding text by colour alone
// (at least 3:1 between the two).
bool LinkStandsOutFromText(double ratio);

// A ratio as people read it: "4.48:1".
QString ContrastRatioText(double ratio);

// The contrast of the page's text, link, active link and visited link
// against its background and of the link against the text, one line each,
// computed from the colours as the screen shows them.
QString ContrastDescription(const PageColours& colours);

// A text colour's ratio against its background and what it reaches, in the
// words of ContrastDescription: "4.48:1 AA（大きな文字のみ）".
QString TextContrastSummary(Rgb text, Rgb background);

}  // namespace tavelin
